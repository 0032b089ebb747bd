/*
 * Shows a telescope plug-in's command status as a panel of buttons and passes button presses back
 * to it. A press arrives in ReceiveMessage, which runs the matching operation through the link;
 * UpdateButtons then asks the plug-in for its status again and resets enabling, titles and the
 * follow switch. The flag mUpdating joins the two, so that values set by the panel are not taken
 * for clicks. Living panels register themselves in one list, through which a change made elsewhere
 * can refresh them together.
 */
#include "panels/toolbar/telescope_panel.h"

#include "framework/controls/control.h"
#include "framework/windows/window_layering.h"
#include "panels/panel_string_lists.h"
#include "panels/tabs/scene_tabs.h"
#include "plugins/bridge/telescope_link.h"
#include "scene/pane/scene.h"
#include "scene/pane/telescope_following.h"
#include <algorithm>
#include <vector>
#if __has_include("panels/status/status_pane.h")
#include "panels/status/status_pane.h"
// The header's presence at build time decides this; without it SetStatusText compiles to a body
// that drops its arguments.
#define CAELIX_HAS_STATUS_PANE 1
#endif

namespace {

// The ids of the buttons and of the fold switch double as message numbers: ReceiveMessage compares
// the incoming number with them.
constexpr PaneIDT kConfigure = FourCC("Conf"), kConnect = FourCC("Conn"), kSlew = FourCC("Slew"),
                  kFollow = FourCC("Foll"), kSync = FourCC("Sync"), kTime = FourCC("Time"),
                  kPlace = FourCC("Loca"), kFoldSwitch = FourCC("StUp"), kStatusSection = FourCC("SUpP"),
                  kBelowOne = FourCC("StGB"), kBelowTwo = FourCC("CtPa"), kStatusDisplay = FourCC("Stat");
constexpr int16_t kHelpList = 3012;
constexpr int16_t kConnectTitle = 1, kDisconnectTitle = 2;
constexpr int32_t kFoldGap = 20;

struct Button {
    PaneIDT id;
    int16_t helpItem;
    int32_t command;
};
// UpdateButtons also walks this table to disable the buttons when there is no link, so a button
// missing here would stay enabled then.
constexpr Button kButtons[] = {{kConfigure, 1, 8200}, {kConnect, 2, 8203}, {kSlew, 3, 8206}, {kFollow, 4, 8205},
                               {kSync, 5, 8207},      {kTime, 6, 8201},    {kPlace, 7, 8202}};

// The plug-in is asked afresh at each call and nothing is kept, so the answers before and after an
// operation can differ; Connect relies on that.
bool Enabled(TTelescopeLink& link, int32_t command) { return AskTelescopeStatus(link, command).enabled != 0; }

// A null pane is accepted, so a layout may leave a button out.
void EnableIf(LPane* pane, bool on) {
    if (pane == nullptr) return;
    if (on) pane->EnablePane();
    else pane->DisablePane();
}

// A sender runs with the program's other windows stepped aside.
template <class Send>
void SendSuspended(Send send) {
    // The send runs to its end between the two calls, which is why the callers' lambdas can
    // capture local variables by reference.
    SuspendWindowsForModal(nullptr);
    send();
    ResumeWindowsAfterModal();
}

}  // namespace

namespace {
std::vector<TTelescopePanel*>& LivingPanels() {
    // Built at first use, so it exists before the first panel registers. The pointers do not own
    // the panels; the constructor adds one and the destructor takes it out.
    static std::vector<TTelescopePanel*> panels;
    return panels;
}

}  // namespace

void RefreshAllTelescopePanels() {
    // The loop walks the live list, so UpdateButtons must not create or destroy a panel.
    for (TTelescopePanel* panel : LivingPanels()) panel->UpdateButtons();
}

TTelescopePanel::TTelescopePanel(LStream* stream) : TPanel(stream) {
    LivingPanels().push_back(this);
}

TTelescopePanel::~TTelescopePanel() {
    auto& panels = LivingPanels();
    panels.erase(std::remove(panels.begin(), panels.end(), this), panels.end());
}

TScene* TTelescopePanel::GetScene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

void TTelescopePanel::OnCreationComplete() {
    TPanel::OnCreationComplete();
    for (const Button& button : kButtons) {
        LPane* pane = FindPaneWithId(button.id);
        if (pane == nullptr) continue;
        if (auto* control = dynamic_cast<LControl*>(pane)) control->AttachListener(this);
        pane->SetHelpString(kHelpList, button.helpItem);
    }
    // The fold switch stands outside the table: it has no plug-in command and stays usable without
    // the plug-in.
    if (auto* fold = dynamic_cast<LControl*>(FindPaneWithId(kFoldSwitch))) fold->AttachListener(this);
}

void TTelescopePanel::SetScene(TSceneAssociationHost* scene) {
    TPanel::SetScene(scene);
    // When the scene is taken away the buttons keep their last state.
    if (scene != nullptr) UpdateButtons();
}

void TTelescopePanel::UpdateButtons() {
    // Setting the follow switch's value makes it announce the value, as a click would.
    const bool outer = !mUpdating;
    mUpdating = true;
    // Clears the flag on the early return as well as at the end. A nested call finds the flag set,
    // gets outer == false and leaves it set for the call around it.
    struct Done {
        bool& flag;
        bool outer;
        ~Done() {
            if (outer) flag = false;
        }
    } done{mUpdating, outer};
    TTelescopeLink* link = GetTelescopeLink();
    LPane* connect = FindPaneWithId(kConnect);
    if (link == nullptr) {
        for (const Button& button : kButtons) EnableIf(FindPaneWithId(button.id), false);
        if (connect != nullptr) connect->SetCaption(LStr255(kTelescopeStatusListID, kConnectTitle));
        return;
    }
    EnableIf(FindPaneWithId(kConfigure), Enabled(*link, 8200));
    if (connect != nullptr) {
        // One button serves two commands. With 8203 enabled it gets title 1, otherwise with 8204
        // enabled title 2; with neither it goes back to title 1 and is disabled.
        int16_t title = kConnectTitle;
        bool on = true;
        if (Enabled(*link, 8203)) title = kConnectTitle;
        else if (Enabled(*link, 8204)) title = kDisconnectTitle;
        else on = false;
        connect->SetCaption(LStr255(kTelescopeStatusListID, title));
        EnableIf(connect, on);
    }
    EnableIf(FindPaneWithId(kSlew), Enabled(*link, 8206));
    if (LPane* follow = FindPaneWithId(kFollow)) {
        const bool on = Enabled(*link, 8205);
        TScene* scene = GetScene();
        // The switch shows whether this panel's scene follows, not whether the plug-in does;
        // without a scene it shows 0.
        follow->SetNumericValue(scene != nullptr && FollowsTelescope(scene) ? 1 : 0);
        EnableIf(follow, on);
    }
    EnableIf(FindPaneWithId(kSync), Enabled(*link, 8207));
    EnableIf(FindPaneWithId(kTime), Enabled(*link, 8201));
    EnableIf(FindPaneWithId(kPlace), Enabled(*link, 8202));
}

void TTelescopePanel::Connect(LPane* sender) {
    TTelescopeLink* link = GetTelescopeLink();
    if (link == nullptr) return;
    int16_t title = kConnectTitle;
    if (Enabled(*link, 8203)) {
        link->DoOperation(kSelTelescope8203, nullptr);
        // Success is read from the status: if 8203 is still enabled after the operation, no
        // connection was made and the title stays.
        title = Enabled(*link, 8203) ? kConnectTitle : kDisconnectTitle;
    } else {
        // Here the operation's own result decides, with 0 taken as disconnected.
        title = link->DoOperation(kSelTelescope8204, nullptr) == 0 ? kConnectTitle : kDisconnectTitle;
    }
    if (sender != nullptr) sender->SetCaption(LStr255(kTelescopeStatusListID, title));
    UpdateButtons();
}

void TTelescopePanel::SwitchFollowing() {
    TTelescopeLink* link = GetTelescopeLink();
    TScene* scene = GetScene();
    if (link == nullptr || scene == nullptr) return;
    // The scene's flag changes first, so that the question about remaining followers below already
    // counts its new state.
    SetFollowsTelescope(scene, !FollowsTelescope(scene));
    // The plug-in keeps following while any view still follows it.
    const bool pluginFollows = AskTelescopeStatus(*link, 8205).checked != 0;
    // With two scenes following, switching one off leaves a follower and sends nothing; switching
    // off the second leaves none, so 8205 goes to the plug-in.
    if (!pluginFollows || !AnySceneFollowsTelescope()) link->DoOperation(kSelTelescope8205, nullptr);
    UpdateButtons();
}

void TTelescopePanel::ReceiveMessage(TMessage* message) {
    // Without this return, setting the follow switch in UpdateButtons would reach SwitchFollowing
    // and flip the scene's state back.
    if (mUpdating) return;
    const auto number = PaneIDT(message->GetNumber());
    TTelescopeLink* link = GetTelescopeLink();
    TScene* scene = GetScene();
    if (number == kFoldSwitch) {
        LPane* fold = FindPaneWithId(kFoldSwitch);
        // A missing switch gives -1, which neither folds nor unfolds.
        const int32_t value = fold != nullptr ? fold->GetNumericValue() : -1;
        if (value == 1) UnfoldStatus();
        else if (value == 0) FoldStatus();
        return;
    }
    // Tested after the fold switch, so folding works without the plug-in.
    if (link == nullptr) return;
    if (number == kConfigure) {
        SendSuspended([&] { link->DoOperation(kSelTelescope8200, nullptr); });
        UpdateButtons();
    } else if (number == kConnect) {
        Connect(FindPaneWithId(kConnect));
    } else if (number == kFollow) {
        SwitchFollowing();
    } else if (number == kSlew) {
        SendSuspended([&] { link->SendViewToTelescopeA(scene); });
    } else if (number == kSync) {
        SendSuspended([&] { link->SendViewToTelescopeB(scene); });
    } else if (number == kTime) {
        SendSuspended([&] { link->SendTimeToTelescope(scene); });
    } else if (number == kPlace) {
        SendSuspended([&] { link->SendLocationToTelescope(scene); });
    }
}

void TTelescopePanel::MoveBelowStatus(int32_t dv) {
    for (PaneIDT id : {kBelowOne, kBelowTwo})
        if (LPane* pane = FindPaneWithId(id)) pane->ShiftFrameBy(0, dv, true);
}

namespace {
// The section's bottom in its own coordinates: its height.
int32_t SectionHeight(const LPane& section) {
    int16_t width = 0, height = 0;
    section.CopyFrameSize(width, height);
    return height;
}
}  // namespace

void TTelescopePanel::UnfoldStatus() {
    LPane* section = FindPaneWithId(kStatusSection);
    if (section == nullptr) return;
    // A section 100 high moves the panes below down by 120. They make room before the section is
    // shown, so it does not appear on top of them.
    MoveBelowStatus(SectionHeight(*section) + kFoldGap);
    section->ShowPane();
}

void TTelescopePanel::FoldStatus() {
    LPane* section = FindPaneWithId(kStatusSection);
    if (section == nullptr) return;
    const int32_t height = SectionHeight(*section);
    section->HidePane();
    // Takes back exactly the distance UnfoldStatus added. Neither method checks whether the
    // section is showing, so the two have to alternate.
    MoveBelowStatus(-(height + kFoldGap));
}

void TTelescopePanel::SetStatusText(const unsigned char* statusText, const unsigned char* detailText,
                                    double firstAngle, double secondAngle) {
#ifdef CAELIX_HAS_STATUS_PANE
    if (auto* status = dynamic_cast<TStatusPane*>(FindPaneWithId(kStatusDisplay)))
        status->SetStatus(statusText, detailText, firstAngle, secondAngle);
#else
    // The status display's class is not part of this program yet.
    (void)statusText, (void)detailText, (void)firstAngle, (void)secondAngle;
#endif
}

TTelescopePanel* FindTelescopePanel(TScene& scene, bool& hasStrip) {
    hasStrip = false;
    TTelescopePanel* found = nullptr;
    // The strip's panels are associated with the strip's scene as the strip itself is.
    for (TSceneAssociationMixin* associate : scene.GetAssociations()) {
        if (dynamic_cast<TSceneTabs*>(associate) != nullptr || dynamic_cast<TPanel*>(associate) != nullptr)
            hasStrip = true;
        // The first telescope panel wins, but the walk goes on. Such a panel is itself a TPanel,
        // so a non-null result comes with hasStrip true; null with hasStrip true means a strip
        // without this panel.
        if (auto* panel = dynamic_cast<TTelescopePanel*>(associate); panel != nullptr && found == nullptr) found = panel;
    }
    return found;
}
