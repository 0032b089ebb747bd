/*
 * Runs two modal dialogs over the shared preset store: an editor for the whole list, and a smaller
 * one in which a new preset is named and sized. The editor copies the presets into a list pane,
 * lets the base dialog handle the editing and writes the rows back on OK. The new-preset dialog
 * keeps its unit in a local owner until both size and name are accepted, then hands it over.
 * Angles are held in radians and turned into text or back at the edges. Both dialogs remember
 * where they stood, whichever way they close.
 */
#include "panels/tools/fov_unit_dialog.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "foundation/foundation_string_lists.h"
#include "foundation/text/angle_text.h"
#include "foundation/time/time_step.h"
#include "framework/app/application.h"
#include "framework/controls/control.h"
#include "framework/framework_messages.h"
#include "framework/windows/alert.h"
#include "framework/windows/dialog_handler.h"
#include "framework/windows/window.h"
#include "location/field_values.h"
#include "panels/panel_string_lists.h"
#include "panels/tools/field_presets.h"
#include "panels/widgets/unit_list.h"
#include "toolbox/win32/system_events.h"

namespace {

constexpr int16_t kNewUnitNameItem = 18;   // list 10021
// Ten degrees in radians, about 0.1745; the angle text offered first in the new-preset dialog is
// made from it.
constexpr double kNewPresetAngle = 10.0 * std::numbers::pi / 180.0;

}  // namespace

void TFOVUnitDialog::OnCreationComplete() {
    TUnitDialog::OnCreationComplete();
    // The check box may be absent from the layout. Its value is set before the listener is
    // attached, so this first setting does not come back as a message.
    if (auto* show = dynamic_cast<LControl*>(FindPaneWithId(kShowIndicatorsPaneID))) {
        show->SetNumericValue(TFieldPresets::Get().ShowsIndicators() ? 1 : 0);
        show->AttachListener(this);
    }
}

void TFOVUnitDialog::ReceiveMessage(TMessage* message) {
    if (message->GetNumber() == kShowIndicatorsPaneID) {
        // Takes effect at the click, not at OK: cancelling the editor afterwards does not put the
        // old setting back.
        TFieldPresets::Get().SetShowsIndicators(message->GetFirstValue() == 1);
        return;
    }
    TUnitDialog::ReceiveMessage(message);
}

void TFOVUnitDialog::FormatUnitValue(double angle, LString& text) { FormatAngleLargestUnit(angle, text, true); }

// Loops until a valid OK or a Cancel. A refused OK breaks out of the switch with done still false,
// so the dialog and its text stay as they are.
void TFOVUnitDialog::AddNewUnit() {
    StDialogHandler handler(kNewFieldPresetLayout, gApplication);
    LWindow* dialog = handler.GetDialog();
    MoveToRememberedPlace(*dialog, GetNewUnitPlace());
    auto unit = std::make_unique<TUnit>();
    unit->GetName().AssignResource(kDateTimeWordsListID, kNewUnitNameItem);
    unit->SetUnitLength(kNewPresetAngle);
    LPane* name = dialog->FindPaneWithId(kUnitNamePaneID);
    LPane* size = dialog->FindPaneWithId(kUnitSizePaneID);
    if (name != nullptr) name->SetCaption(unit->GetName());
    if (size != nullptr) {
        LStr255 text;
        FormatUnitValue(unit->GetUnitLength(), text);
        size->SetCaption(text);
    }
    dialog->ShowPane();
    DriveUnitDialog(kNewFieldPresetLayout, *dialog);
    for (bool done = false; !done;) {
        switch (handler.RunOnce()) {
            case kUnitNamePaneID:
                if (name != nullptr) name->GetCaption(unit->GetName());
                break;
            case msg_OK: {
                // The name as it stands: a change and the press may come in one pass.
                if (name != nullptr) name->GetCaption(unit->GetName());
                LStr255 text;
                if (size != nullptr) size->GetCaption(text);
                // A missing size pane gives no angle and so takes the same refusal as unreadable
                // text.
                const std::optional<double> angle = size != nullptr ? ReadDirectionAngleField(text) : std::nullopt;
                // Closing would lose what was typed, and a field of no size cannot be shown.
                if (!angle || !IsUsablePresetAngle(*angle)) {
                    ShowListNoteAlert(kFieldRefusalsListID, kRefusedFieldOfViewItem, kRefusalKeptItem);
                    break;
                }
                // The size is judged first, then the name; the length is stored after both pass,
                // so a refused press leaves the unit's length untouched.
                if (RefuseUnnamedUnit(*unit)) break;
                unit->SetUnitLength(*angle);
                AdoptNewUnit(unit);
                done = true;
                break;
            }
            case msg_Cancel: done = true; break;
            default: break;
        }
    }
    SetNewUnitPlace(ContentTopLeft(*dialog));
}

void RunFieldPresetEditor() {
    StDialogHandler handler(kFieldPresetEditorLayout, gApplication);
    auto* dialog = dynamic_cast<TFOVUnitDialog*>(handler.GetDialog());
    if (dialog == nullptr) return;
    MoveToRememberedPlace(*dialog, TUnitDialog::GetEditorPlace());
    TFieldPresets& presets = TFieldPresets::Get();
    TUnitList* list = dialog->GetUnitList();
    if (list != nullptr) {
        std::vector<const TUnit*> units;
        for (const TUnit& preset : presets.GetPresets()) units.push_back(&preset);
        list->SetUnits(units);
        LCommander::ChangeTarget(list);
    }
    dialog->ShowPane();
    DriveUnitDialog(kFieldPresetEditorLayout, *dialog);
    int32_t answer = 0;
    while (answer != msg_OK && answer != msg_Cancel) answer = handler.RunOnce();
    if (answer == msg_OK && list != nullptr) {
        // Sorting comes last because the rows are copied back in list order. Rows count from 1,
        // hence the loop's start and its inclusive end.
        std::vector<TUnit>& kept = presets.GetPresets();
        kept.clear();
        for (uint32_t row = 1; row <= list->CountUnits(); ++row)
            if (const TUnit* unit = list->UnitAt(row)) kept.push_back(*unit);
        presets.Sort();
    }
    TUnitDialog::SetEditorPlace(ContentTopLeft(*dialog));
}
