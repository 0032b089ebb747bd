/*
 * Shows a scene's horizontal field of view as text and, on a click, offers a menu of other fields.
 * The menu's commands carry positions in the preset and indicator lists, and ChoiceMade looks the
 * angle up again by that position. Both kinds of choice end in SetSceneFieldOfView, which keeps
 * the field from going below the edition's smallest and records the change for undo.
 */
#include "panels/tools/fov_display.h"
#include "panels/panels_services.h"

#include <string>

#include "foundation/text/angle_text.h"
#include "foundation/time/info_lines.h"
#include "foundation/values/product_identity.h"
#include "framework/drawing/text_drawing.h"
#include "framework/drawing/text_layout.h"
#include "framework/drawing/text_traits.h"
#include "panels/tools/field_presets.h"
#include "panels/tools/fov_unit_dialog.h"
#include "panels/tools/tool_popup.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "scene/tracking/view_actions.h"

namespace {

constexpr int16_t kIndicatorTemplateItem = 1;
constexpr int16_t kFieldHeadingItem = 24;
constexpr int16_t kPresetHeadingItem = 25;
constexpr int16_t kIndicatorHeadingItem = 26;
constexpr int16_t kPresetEditorItem = 27;
// This limit and the next are exclusive: 2499 is the highest preset command accepted.
constexpr int32_t kLastPresetCommand = 2500;
constexpr int32_t kLastIndicatorCommand = 1599;
constexpr int kMostListedIndicators = 10;


void AppendItem(HMENU menu, int32_t command, const std::string& text, bool enabled) {
    AppendMenuA(menu, MF_STRING | (enabled ? 0u : MF_GRAYED), UINT_PTR(command), text.c_str());
}

}  // namespace

void SetSceneFieldOfView(TScene& scene, double field) {
    TSituation* situation = scene.GetSituation();
    // The view has to be captured before the field changes, or undo would have no earlier field to
    // go back to. With no situation the field still changes, but the action is dropped
    // unsubmitted.
    std::unique_ptr<TZoomAction> before = TZoomAction::OfView(scene);
    scene.SetFieldOfView(UsableFieldAngle(field), false);
    if (situation == nullptr) return;
    situation->SetModified(true);
    situation->SubmitUndoableAction(before.release());
}

// ---- the menu ----

void TFieldPopupHelper::BuildMenu(HMENU menu) {
    AppendItem(menu, cmd_FieldHeading, ToStdString(LStr255(kToolbarTextsListID, kFieldHeadingItem)), false);
    if (mScene != nullptr) {
        LStr255 current;
        FormatSignedDMS(mScene->GetFieldOfViewExtents(true).horizontal, current, true);
        AppendItem(menu, cmd_FieldCurrent, "   " + ToStdString(current), true);
    }
    const std::vector<TUnit>& presets = TFieldPresets::Get().GetPresets();
    if (!presets.empty()) {
        AppendItem(menu, cmd_FieldPresetHeading, ToStdString(LStr255(kToolbarTextsListID, kPresetHeadingItem)), false);
        // The presets are kept ascending, so walking from the end lists the widest first. The
        // command still counts from the list's start: of three presets the items carry 3, 2 and 1
        // above the base. The test comes before the decrement, so the loop body never sees an
        // index wrapped below 0.
        for (size_t i = presets.size(); i-- > 0;)
            AppendItem(menu, cmd_FirstFieldPreset + int32_t(i) + 1, "   " + ToStdString(presets[i].GetName()), true);
    }
    AddIndicatorItems(menu);
    AppendItem(menu, cmd_FieldPresetEditor, ToStdString(LStr255(kToolbarTextsListID, kPresetEditorItem)), true);
}

// The shown indicators with their sizes, at most ten; each keeps its place in the list as
// its command, so a hidden one leaves a gap.
void TFieldPopupHelper::AddIndicatorItems(HMENU menu) {
    const FieldIndicatorSource source = PanelsServices().fieldIndicators;
    if (!TFieldPresets::Get().ShowsIndicators() || source == nullptr) return;
    const std::vector<TFieldIndicator> indicators = source();
    if (indicators.empty()) return;
    AppendItem(menu, cmd_FieldIndicatorHeading, ToStdString(LStr255(kToolbarTextsListID, kIndicatorHeadingItem)),
               false);
    int listed = 0;
    for (size_t i = 0; i < indicators.size() && listed < kMostListedIndicators; ++i) {
        // A hidden indicator does not use up one of the ten places.
        if (!indicators[i].shown) continue;
        LStr255 text(kToolbarTextsListID, kIndicatorTemplateItem), size;
        FormatDegrees(indicators[i].size, size, 2, true);
        // The size goes in before the name, so an indicator whose name contains "@1" keeps it as
        // plain text.
        ReplaceFirstMarker(text, "@1", size);
        ReplaceFirstMarker(text, "@2", indicators[i].name);
        AppendItem(menu, cmd_FirstFieldIndicator + int32_t(i) + 1, "   " + ToStdString(text), true);
        ++listed;
    }
}

bool TFieldPopupHelper::ChoiceMade(int32_t command) {
    // Handled before the scene test, so the editor can be opened without a scene too.
    if (command == cmd_FieldPresetEditor) {
        RunFieldPresetEditor();
        return true;
    }
    if (mScene == nullptr) return true;
    if (command > cmd_FirstFieldPreset && command < kLastPresetCommand) {
        const std::vector<TUnit>& presets = TFieldPresets::Get().GetPresets();
        const size_t n = size_t(command - cmd_FirstFieldPreset);
        // The position counts from 1, as the command must exceed the base, so n - 1 cannot wrap. A
        // position beyond the end of the list is ignored.
        if (n <= presets.size()) SetSceneFieldOfView(*mScene, presets[n - 1].GetUnitLength());
    } else if (const FieldIndicatorSource source = PanelsServices().fieldIndicators;
               command > cmd_FirstFieldIndicator && command < kLastIndicatorCommand && source != nullptr) {
        // The list as it is now: an indicator deleted since the menu was built is not there.
        const std::vector<TFieldIndicator> indicators = source();
        const size_t n = size_t(command - cmd_FirstFieldIndicator);
        if (n <= indicators.size()) SetSceneFieldOfView(*mScene, indicators[n - 1].size);
    }
    return true;
}

// ---- the display ----

TFOVDisplay::TFOVDisplay(LStream* stream) : LPane(stream) {}

TFOVDisplay::~TFOVDisplay() { TSceneAssociationMixin::SetScene(nullptr); }

void TFOVDisplay::DrawContent() {
    auto* scene = dynamic_cast<TScene*>(GetAssociatedScene());
    QDRect frame;
    if (scene == nullptr || !GetFrameRectLocal(frame)) return;
    ApplyWindowColours();
    FillBackground(frame);
    // The text is made afresh from the scene at each draw, so a change of field needs only a
    // redraw of the pane.
    FormatFieldOfView(scene->GetFieldOfViewExtents(true).horizontal, mText);
    ApplyTextStyleById(kFieldTextStyle);
    DrawStringInBox(mText.PStringPtr(), frame, teCenter, true);
}

void TFOVDisplay::OnClick(SMouseDownEvent&) {
    const TProductIdentity* edition = GetProductIdentity(false);
    auto* scene = dynamic_cast<TScene*>(GetAssociatedScene());
    QDRect frame;
    // In an edition without extended controls, or with no scene, a click does nothing and the pane
    // only displays.
    if (edition == nullptr || !edition->HasExtendedControls() || scene == nullptr || !GetFrameRectLocal(frame)) return;
    TFieldPopupHelper helper(scene);
    // The menu is placed from the frame's top left corner; the point takes its vertical coordinate
    // first.
    helper.TrackPopup(this, QDPoint{frame.top, frame.left});
}
