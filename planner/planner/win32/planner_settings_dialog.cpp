/*
 * Copies the planner's settings into the controls of a dialog, and back again on OK.
 * OpenPlannerSettings makes the dialog, SetUp fills the controls and attaches the dialog as their
 * listener, and clicks then arrive in ReceiveMessage. Until StoreSettings runs, changes live only
 * in the controls. A control that the layout lacks is passed over both ways, and its setting keeps
 * its value.
 */
#include "planner/planner/win32/planner_settings_dialog.h"

#include "framework/controls/control.h"
#include "framework/framework_messages.h"
#include "framework/windows/dialog_handler.h"
#include "panels/neo_slider.h"
#include "planner/planner/planner_browser.h"
#include "planner/planner/planner_panel.h"
#include "foundation/geometry/unit_factors.h"

namespace {

// The values serve as ids for finding panes and, for the deep-sky box and the two buttons, also as
// the message numbers that ReceiveMessage switches on.
constexpr PaneIDT kStarsBox = 0x53746172;        // 'Star'
constexpr PaneIDT kPlanetsBox = 0x506C616E;      // 'Plan'
constexpr PaneIDT kCometsBox = 0x436F6D65;       // 'Come'
constexpr PaneIDT kDeepSkyBox = 0x44656570;      // 'Deep'
constexpr PaneIDT kDarkOnlyBox = 0x4461726B;     // 'Dark'
constexpr PaneIDT kSuggestBox = 0x53756767;      // 'Sugg'
constexpr PaneIDT kDeepSkyOptions = 0x44697361;  // 'Disa'
constexpr PaneIDT kAltitudeSlider = 0x416C7453;  // 'AltS'
constexpr PaneIDT kFormatGroup = 0x52614770;     // 'RaGp'
constexpr PaneIDT kTextFormat = 0x54784669;      // 'TxFi'
constexpr PaneIDT kTabsFormat = 0x53705368;      // 'SpSh'
constexpr PaneIDT kExportButton = 0x4578706F;    // 'Expo'
constexpr PaneIDT kClearButton = 0x436C4661;     // 'ClFa'

}  // namespace

TPlannerSettings::TPlannerSettings(LStream* stream) : LDialogBox(stream) {}

void TPlannerSettings::ListenTo(PaneIDT id) {
    if (auto* control = dynamic_cast<LControl*>(FindPaneWithId(id))) control->AttachListener(this);
}

// The value is set before the dialog listens, so the first filling of a box brings no message
// here; SetUp therefore sets the state of the deep-sky options itself.
void TPlannerSettings::SetBox(PaneIDT id, bool on) {
    if (LPane* box = FindPaneWithId(id)) {
        box->SetNumericValue(on ? 1 : 0);
        ListenTo(id);
    }
}

int32_t TPlannerSettings::BoxValue(PaneIDT id) {
    LPane* box = FindPaneWithId(id);
    return box != nullptr ? box->GetNumericValue() : -1;
}

void TPlannerSettings::EnableDeepSkyOptions(bool on) {
    if (LPane* options = FindPaneWithId(kDeepSkyOptions)) {
        if (on) options->EnablePane();
        else options->DisablePane();
    }
}

void TPlannerSettings::SetUp(TPlannerPanel* panel) {
    mPanel = panel;
    SetBox(kStarsBox, sStarLimit != 0);
    SetBox(kPlanetsBox, sShowPlanets);
    SetBox(kCometsBox, sShowComets);
    SetBox(kDeepSkyBox, sDeepSkyLimit != 0);
    EnableDeepSkyOptions(sDeepSkyLimit != 0);
    SetBox(kDarkOnlyBox, sDeepSkyDarkOnly);
    SetBox(kSuggestBox, sSuggest);
    if (auto* slider = dynamic_cast<TNeoSlider*>(FindPaneWithId(kAltitudeSlider))) {
        // The slider works in degrees and the setting in radians: the default 0.17453 shows as 10,
        // and StoreSettings turns it back.
        slider->SetHighValue(sMinimumAltitude * kDegreesPerRadian, true);
        slider->AttachListener(this);
    }
    if (FindPaneWithId(kFormatGroup) != nullptr) {
        SetBox(kTextFormat, sExportFormat == kPlannerExportText);
        SetBox(kTabsFormat, sExportFormat == kPlannerExportTabs);
    }
    for (PaneIDT id : {kExportButton, PaneIDT(msg_OK), PaneIDT(msg_Cancel), kClearButton}) ListenTo(id);
}

int32_t TPlannerSettings::ChosenExportFormat() {
    // Only the text button is asked: a value of 1 means text, and 0 means tabs.
    const int32_t text = BoxValue(kTextFormat);
    if (text < 0) return sExportFormat;
    return text == 1 ? kPlannerExportText : kPlannerExportTabs;
}

void TPlannerSettings::StoreSettings() {
    // A limit passes through a tick box, so only 0 or 100000 comes out: a stored 500 shows as
    // ticked, and OK makes it 100000.
    if (int32_t on = BoxValue(kStarsBox); on >= 0) sStarLimit = on == 1 ? kPlannerCandidateLimit : 0;
    if (int32_t on = BoxValue(kPlanetsBox); on >= 0) sShowPlanets = on == 1;
    if (int32_t on = BoxValue(kCometsBox); on >= 0) sShowComets = on == 1;
    if (int32_t on = BoxValue(kDeepSkyBox); on >= 0) sDeepSkyLimit = on == 1 ? kPlannerCandidateLimit : 0;
    if (int32_t on = BoxValue(kDarkOnlyBox); on >= 0) sDeepSkyDarkOnly = on == 1;
    if (int32_t on = BoxValue(kSuggestBox); on >= 0) sSuggest = on == 1;
    if (auto* slider = dynamic_cast<TNeoSlider*>(FindPaneWithId(kAltitudeSlider)))
        sMinimumAltitude = slider->GetHighValue() * kRadiansPerDegree;
    // The format too waits for OK: Cancel keeps the one stored.
    sExportFormat = ChosenExportFormat();
}

void TPlannerSettings::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
    case msg_OK:
        StoreSettings();
        // The list is rebuilt after the settings are stored, so that the new ones fill it, and
        // nothing of the dialog is used after PerformClose.
        if (mPanel != nullptr && mPanel->GetBrowser() != nullptr) mPanel->GetBrowser()->Rebuild();
        PerformClose();
        break;
    case msg_Cancel:
        PerformClose();
        break;
    case kDeepSkyBox:
        // This only switches the dependent options on or off; the limit itself waits for OK.
        EnableDeepSkyOptions(message->GetFirstValue() == 1);
        break;
    case kExportButton:
        // The report takes the format now shown without storing it, and the dialog stays open.
        if (mPanel != nullptr) mPanel->ExportReport(ChosenExportFormat());
        break;
    case kClearButton:
        // The list is cleared at once, not at OK, and Cancel has no step that brings it back.
        if (mPanel != nullptr && mPanel->GetBrowser() != nullptr) mPanel->GetBrowser()->ClearPlannerList();
        break;
    default:
        break;
    }
}

TPlannerSettings* OpenPlannerSettings(TPlannerPanel* panel, LCommander* superCommander) {
    auto* dialog = OpenLayoutDialog<TPlannerSettings>(kPlannerSettingsLayout, superCommander);
    if (dialog == nullptr) return nullptr;
    dialog->SetUp(panel);
    dialog->ShowPane();
    return dialog;
}
