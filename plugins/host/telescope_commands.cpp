// The telescope commands 8200 to 8207: routed to the telescope plug-in, their menu status
// asked of it, and the link through which the telescope panel reaches the same operations.
#include "plugins/host/plugin_manager.h"

#include "foundation/time/flowing_time.h"
#include "framework/commander/commander.h"
#include "framework/windows/window_layering.h"
#include "location/location.h"
#include "plugins/bridge/plugins_bridge_services.h"
#include "plugins/bridge/telescope_link.h"
#include "plugins/host/plugin_records.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "toolbox/hook_list.h"
#include <algorithm>

namespace {

// The numbers must stay consecutive: the handlers test the range from kConfigure to kSync, and
// selectors are worked out from the distance to kConnect.
constexpr int32_t kConfigure = 8200, kSendTime = 8201, kSendPlace = 8202, kConnect = 8203, kDisconnect = 8204,
                  kFollow = 8205, kSlew = 8206, kSync = 8207;

bool OnEarthsSurface(TScene* scene) {
    TLocation* location = scene != nullptr ? scene->GetSituation()->GetLocation() : nullptr;
    return location != nullptr && location->IsOnEarth();
}

// The other windows step aside while the plug-in may show a dialog of its own.
struct SuspendedWindows {
    // Tied to a scope so that the windows resume on every return or exception. Copying is barred
    // because a second destructor would resume them twice.
    SuspendedWindows() { SuspendWindowsForModal(nullptr); }
    ~SuspendedWindows() { ResumeWindowsAfterModal(); }
    SuspendedWindows(const SuspendedWindows&) = delete;
    SuspendedWindows& operator=(const SuspendedWindows&) = delete;
};

// Turns requests about a scene into plug-in records and selectors. It holds only a reference, so
// the plug-in must outlive it.
class THostTelescopeLink : public TTelescopeLink {
public:
    explicit THostTelescopeLink(TPlugin& telescope) : mTelescope(telescope) {}

    int16_t DoOperation(int32_t selector, void* param) override {
        return int16_t(mTelescope.DoOperation(selector, param));
    }
    void SendViewToTelescopeA(TScene* scene) override { SendView(scene, kSelTelescopeView8206); }
    void SendViewToTelescopeB(TScene* scene) override { SendView(scene, kSelTelescopeView8207); }
    void SendTimeToTelescope(TScene* scene) override {
        if (scene == nullptr) return;
        // The plug-in gets the address of a local variable, valid only during the call; the
        // records sent below are passed the same way.
        double julianDay = scene->GetSituation()->GetTime()->GetJulianDay();
        mTelescope.DoOperation(kSelTelescopeTime, &julianDay);
    }
    void SendLocationToTelescope(TScene* scene) override {
        // Away from the Earth's surface, or without a scene, nothing is sent.
        if (!OnEarthsSurface(scene)) return;
        PluginLocationRecord record;
        FillLocationRecord(scene, scene->GetSituation()->GetLocation(), record);
        mTelescope.DoOperation(kSelTelescopeLocation, &record);
    }

private:
    void SendView(TScene* scene, int32_t selector) {
        if (scene == nullptr) return;
        PluginViewRecord record;
        FillViewRecord(scene, record);
        mTelescope.DoOperation(selector, &record);
    }

    TPlugin& mTelescope;
};

}  // namespace

void UPlugins::InstallTelescopeLink() {
    TPlugin* telescope = GetTelescopePlugin();
    if (telescope == nullptr) return;
    mTelescopeLink = std::make_unique<THostTelescopeLink>(*telescope);
    InstallServicesField(PluginsBridgeServices, InstallPluginsBridgeServices, &TPluginsBridgeServices::telescopeLink,
                         mTelescopeLink.get());
}

void UPlugins::RemoveTelescopeLink() {
    // The shared field is cleared only while it still names this link, so one installed by
    // somebody else stays. This must come before the reset, or the field would point to a
    // destroyed object.
    if (GetTelescopeLink() == mTelescopeLink.get())
        InstallServicesField(PluginsBridgeServices, InstallPluginsBridgeServices, &TPluginsBridgeServices::telescopeLink,
                             nullptr);
    mTelescopeLink.reset();
}

// Answers whether the command was dealt with. Without a link, configure, connect, disconnect and
// follow answer false, while the sending commands are still claimed.
bool UPlugins::HandleTelescopeCommand(int32_t command) {
    if (command < kConfigure || command > kSync) return false;
    TTelescopeLink* link = mTelescopeLink.get();
    TScene* front = TScene::GetCurrentScene();
    switch (command) {
    case kConfigure:
    case kConnect:
    case kDisconnect:
    case kFollow: {
        if (link == nullptr) return false;
        if (command == kConfigure) {
            SuspendedWindows suspended;
            link->DoOperation(kSelTelescope8200, nullptr);
        } else {
            // The selectors run parallel to the commands: kFollow is 8205, so it gives
            // kSelTelescope8203 + 2. Only connecting and disconnecting refresh the panels.
            link->DoOperation(kSelTelescope8203 + (command - kConnect), nullptr);
            if (command != kFollow) RefreshTelescopePanels();
        }
        return true;
    }
    default: {
        // Handled with or without a telescope: nothing else may take these numbers.
        if (link == nullptr) return true;
        SuspendedWindows suspended;
        if (command == kSendTime) link->SendTimeToTelescope(front);
        else if (command == kSendPlace) link->SendLocationToTelescope(front);
        else if (command == kSlew) link->SendViewToTelescopeA(front);
        else link->SendViewToTelescopeB(front);
        return true;
    }
    }
}

// True means the command belongs to this range, not that it is enabled. The name is read and
// written as a length-prefixed text, so its buffer must have room for whatever text the plug-in
// puts in the record.
bool UPlugins::GetTelescopeCommandStatus(int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                                         unsigned char* name) {
    if (command < kConfigure || command > kSync) return false;
    TTelescopeLink* link = mTelescopeLink.get();
    const bool anyTime = command == kConfigure || command == kConnect || command == kDisconnect;
    TScene* front = TScene::GetCurrentScene();
    // With no link, or no front scene for a command that needs one, the outputs keep the values
    // the caller gave them.
    if (link == nullptr || (!anyTime && front == nullptr)) return true;
    PluginCommandStatusRecord record{};
    record.command = command;
    // The length byte is copied too, hence the + 1: a 7-letter name takes 8 bytes.
    if (name != nullptr) std::copy_n(name, size_t(name[0]) + 1, record.itemText);
    link->DoOperation(kSelTelescopeStatus, &record);
    enabled = record.enabled != 0;
    if (anyTime) {
        usesMark = record.checked != 0;
        mark = kCheckMark;
    } else {
        // These commands always claim the mark, so an unchecked one sets it to 0; the others claim
        // it only when checked.
        usesMark = true;
        mark = record.checked != 0 ? kCheckMark : 0;
    }
    if (name != nullptr) std::copy_n(record.itemText, size_t(record.itemText[0]) + 1, name);
    // Overrides the plug-in's answer, since SendLocationToTelescope would send nothing from such a
    // place.
    if (command == kSendPlace && !OnEarthsSurface(front)) enabled = false;
    return true;
}
