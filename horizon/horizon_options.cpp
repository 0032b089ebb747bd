#include "horizon/horizon_options.h"

#include <memory>

#include "ephemeris/dynamic/planet_layer_links.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/stream.h"
#include "foundation/time/localizer.h"
#include "foundation/values/product_identity.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "horizon/horizon_drawer.h"
#include "horizon/horizon_editing.h"
#include "location/planet_location.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_action.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kOptionsGroup = 1500;
constexpr int16_t kNameItem = 14;
constexpr int16_t kHandlerNameItem = 7;
constexpr int16_t kToggleTextsListID = 10175;
constexpr int16_t kShowHorizonItem = 13;
constexpr int16_t kHideHorizonItem = 14;
constexpr int16_t kShownUndoItem = 44;
constexpr int16_t kHiddenUndoItem = 45;
constexpr char kShowOnlyEdition = 'y';

void SetIdentityOf(THorizonOptions& set) {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, kNameItem);
    set.SetIdentity(kHorizonOptionsKind, name);
}

bool IsPlanetLocation(TSituation* situation) {
    return situation != nullptr && dynamic_cast<TPlanetLocation*>(situation->GetLocation()) != nullptr;
}

bool ViewsLocalHorizon(TSituation* situation) {
    TLocalizer* localizer = situation != nullptr ? situation->GetLocalizer() : nullptr;
    return localizer != nullptr && localizer->GetMode() == cmd_OrientLocal;
}

T3DHorizonDrawer* SceneryDrawerOf(TSituation* situation) {
    auto* location = situation != nullptr ? dynamic_cast<TPlanetLocation*>(situation->GetLocation()) : nullptr;
    bool isDefault = false;
    return location != nullptr ? location->GetSceneryDrawer(isDefault) : nullptr;
}

// A ground style of a stored set outside the known ones is taken as the default.
uint8_t KnownGroundStyle(uint8_t style) { return style <= 2 ? style : 1; }

}  // namespace

THorizonOptions::THorizonOptions() : TOptions(kOptionsGroup) { SetIdentityOf(*this); }

THorizonOptions::~THorizonOptions() = default;

uint8_t THorizonOptions::GetGroundMode() const {
    if (groundStyle == 0 && horizonSource == kHorizonSourcePanorama) return 2;
    return groundStyle;
}

void THorizonOptions::GetHandlerName(LString& text) const { text.AssignStringListItem(kLayerNamesListID, kHandlerNameItem); }

void THorizonOptions::ResetToDefaults() {
    TOptions::ResetToDefaults();
    SetEnabled(true);
    horizonSource = kHorizonSourcePanorama;
    showCompassLabels = true;
    showSceneryPictures = true;
    showSunReflection = true;
    picturesIgnoreDaylight = false;
    groundStyle = 1;
}

void THorizonOptions::CopyFrom(const TOptions& other) {
    TOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const THorizonOptions*>(&other);
    if (o == nullptr) return;
    groundStyle = o->groundStyle;
    showSceneryPictures = o->showSceneryPictures;
    showCompassLabels = o->showCompassLabels;
    showSunReflection = o->showSunReflection;
    picturesIgnoreDaylight = o->picturesIgnoreDaylight;
    horizonSource = o->horizonSource;
    panoramaName = o->panoramaName;
}

// ---- persistence ----

void THorizonOptions::ReadFromStream(LStream& stream, int32_t version) {
    TOptions::ReadFromStream(stream, version);
    SkipOldOptionFields(stream, version);
    SetIdentityOf(*this);
    groundStyle = KnownGroundStyle(uint8_t(stream.ReadByte()));
    showSceneryPictures = stream.ReadBoolean();
    showCompassLabels = stream.ReadBoolean();
    showSunReflection = stream.ReadBoolean();
    picturesIgnoreDaylight = false;
    horizonSource = kHorizonSourcePanorama;
    if (version <= 20) return;
    picturesIgnoreDaylight = stream.ReadBoolean();
    horizonSource = uint8_t(stream.ReadByte());
    unsigned char name[256];
    stream.ReadPascalString(name);
    panoramaName.Assign(name);
}

void THorizonOptions::WriteToStream(LStream& stream, int32_t version) const {
    TOptions::WriteToStream(stream, version);
    stream.WriteByte(int8_t(groundStyle));
    stream.WriteBoolean(showSceneryPictures);
    stream.WriteBoolean(showCompassLabels);
    stream.WriteBoolean(showSunReflection);
    stream.WriteBoolean(picturesIgnoreDaylight);
    stream.WriteByte(int8_t(horizonSource));
    stream.WritePascalString(panoramaName.PStringPtr());
}

void THorizonOptions::ReadFromValueList(const TValueList& list) {
    TOptions::ReadFromValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> const LStr255& {
        MakeKey(kHorizonKeysListID, item, key);
        return key;
    };
    list.GetChar(k(1), groundStyle);
    list.GetBoolean(k(2), showSceneryPictures);
    list.GetBoolean(k(3), showCompassLabels);
    list.GetBoolean(k(4), showSunReflection);
    list.GetBoolean(k(5), picturesIgnoreDaylight);
    list.GetChar(k(6), horizonSource);
    LStr255 name;
    if (list.GetString(k(7), name) && name.Length() > 0) panoramaName = name;
    groundStyle = KnownGroundStyle(groundStyle);
}

void THorizonOptions::WriteToValueList(TValueList& list) const {
    TOptions::WriteToValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> const LStr255& {
        MakeKey(kHorizonKeysListID, item, key);
        return key;
    };
    list.SetChar(k(1), groundStyle, false);
    list.SetBoolean(k(2), showSceneryPictures, false);
    list.SetBoolean(k(3), showCompassLabels, false);
    list.SetBoolean(k(4), showSunReflection, false);
    list.SetBoolean(k(5), picturesIgnoreDaylight, false);
    list.SetChar(k(6), horizonSource, false);
    list.SetString(k(7), panoramaName, false);
}

// ---- panel ----

void THorizonOptions::ReceiveMessage(TMessage* message) {
    const bool on = message->GetFirstValue() == 1;
    switch (message->GetNumber()) {
        case kSourceNonePane:
            if (!on) return;
            SetHorizonEditing(nullptr, false);
            horizonSource = kHorizonSourceNone;
            break;
        case kSourceSceneryPane:
            if (!on) return;
            horizonSource = kHorizonSourceScenery;
            break;
        case kSourcePanoramaPane:
            if (!on) return;
            SetHorizonEditing(nullptr, false);
            horizonSource = kHorizonSourcePanorama;
            break;
        case kGroundStyle1Pane:
        case kGroundStyle0Pane:
        case kGroundStyle2Pane:
            if (!on) return;
            groundStyle = message->GetNumber() == kGroundStyle1Pane ? 1 : message->GetNumber() == kGroundStyle0Pane ? 0 : 2;
            break;
        case kCompassLabelsPane: showCompassLabels = on; break;
        case kSceneryPicturesPane: showSceneryPictures = on; break;
        case kSunReflectionPane: showSunReflection = on; break;
        case kPicturesDaylightPane: picturesIgnoreDaylight = message->GetFirstValue() == 0; break;
        default:
            if (ReceivePanelMessage(message)) break;
            TOptions::ReceiveMessage(message);
            return;
    }
    RedrawAssociatedScene();
    RefreshPanelOf(message);
}

// ---- commands ----

void THorizonOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                       uint16_t& mark, LString& name) {
    switch (command) {
        case cmd_ToggleHorizon: {
            // This edition only shows a hidden horizon again.
            if (const TProductIdentity* edition = GetProductIdentity(false);
                edition != nullptr && edition->GetEditionLetter() == kShowOnlyEdition) {
                enabled = !IsEnabled();
                usesMark = false;
                mark = IsEnabled() ? kCheckMark : 0;
                name.AssignStringListItem(kToggleTextsListID, kShowHorizonItem);
                return;
            }
            enabled = IsPlanetLocation(situation);
            usesMark = false;
            const bool shown = IsEnabled() && (situation == nullptr || ViewsLocalHorizon(situation));
            mark = shown ? kCheckMark : 0;
            name.AssignStringListItem(kToggleTextsListID, shown ? kHideHorizonItem : kShowHorizonItem);
            return;
        }
        case cmd_HorizonOptions:
        case cmd_SaveSceneryAs:
            enabled = IsPlanetLocation(situation);
            usesMark = false;
            return;
        case cmd_HorizonEditing:
            enabled = horizonSource == kHorizonSourceScenery && SceneryDrawerOf(situation) != nullptr;
            usesMark = true;
            mark = IsHorizonEditing() ? kCheckMark : 0;
            return;
        case cmd_SaveScenery: {
            T3DHorizonDrawer* drawer = SceneryDrawerOf(situation);
            enabled = drawer != nullptr && drawer->IsModified();
            usesMark = false;
            return;
        }
        default: TOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
    }
}

bool THorizonOptions::HandleCommand(TSituation* situation, int32_t command) {
    switch (command) {
        case cmd_ToggleHorizon: ToggleHorizon(situation); return true;
        case cmd_HorizonEditing: SetHorizonEditing(situation, !IsHorizonEditing()); return true;
        case cmd_HorizonOptions: RunDialog(situation, GetDialogId()); return true;
        case cmd_SaveScenery:
            if (T3DHorizonDrawer* drawer = SceneryDrawerOf(situation);
                drawer != nullptr && drawer->IsModified() && drawer->WriteFile() != noErr)
                TellHorizonSaveFailed();
            return true;
        case cmd_SaveSceneryAs:
            if (T3DHorizonDrawer* drawer = SceneryDrawerOf(situation)) drawer->SaveAs();
            return true;
        default: return TOptions::HandleCommand(situation, command);
    }
}

// Showing the horizon in a view of another frame first asks to turn the view to the local
// horizon; when the horizon was already shown, turning is all that happens.
void THorizonOptions::ToggleHorizon(TSituation* situation) {
    if (situation == nullptr) return;
    std::unique_ptr<TFastHandleStream> before = SnapshotOptionSets(*situation);
    if (!ViewsLocalHorizon(situation)) {
        if (!AskToTurnToLocalHorizon()) return;
        situation->HandleCommand(cmd_OrientLocal, nullptr);
        if (IsEnabled()) return;
    }
    SetHorizonEditing(situation, false);
    ToggleEnabled();
    situation->SubmitUndoableAction(
        new TOptionsAction(std::move(before), situation, IsEnabled() ? kShownUndoItem : kHiddenUndoItem));
    situation->SetModified(true);
    situation->BroadcastRefresh(false);
}

THorizonOptions* HorizonOptionsOf(const TPlanetLayerLinks* layer) {
    return layer != nullptr ? dynamic_cast<THorizonOptions*>(layer->GetHorizonOptionSet()) : nullptr;
}

void RegisterHorizonOptionsClass() {
    RegisterOptionsClass(kHorizonOptionsClassId, [] { return std::make_unique<THorizonOptions>(); });
    SetGroundModeReader([](const TOptions& options) -> uint8_t {
        const auto* horizon = dynamic_cast<const THorizonOptions*>(&options);
        return horizon != nullptr ? horizon->GetGroundMode() : 0;
    });
}
