/*
 * Runs two dialogs over the program's time-step list. RunTimeUnitEditor fills a list pane from the
 * steps, waits for OK or Cancel, and on OK rebuilds the steps from the rows; AddNewUnit runs a
 * dialog of its own and offers its result through AdoptNewUnit. Lengths are held in days and
 * turned into hours only for showing and typing. Both save the window's place however the dialog
 * ends.
 */
#include "panels/time/time_unit_dialog.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "foundation/foundation_string_lists.h"
#include "foundation/time/time_step_list.h"
#include "framework/app/application.h"
#include "framework/framework_messages.h"
#include "framework/windows/alert.h"
#include "framework/windows/dialog_handler.h"
#include "framework/windows/window.h"
#include "panels/panel_string_lists.h"
#include "panels/widgets/unit_list.h"
#include "panels/widgets/validated_fields.h"
#include "framework/controls/edit_text.h"

namespace {

constexpr int16_t kHoursWordItem = 17;   // list 10021
constexpr int16_t kNewUnitNameItem = 18;
constexpr int16_t kEditorHeight = 216;
constexpr double kHoursPerDay = 24.0;

// The finite test also turns away NaN; zero and negative lengths fail the second test.
bool IsUsableHours(double hours) { return std::isfinite(hours) && hours > 0.0; }

}  // namespace

void TTimeUnitDialog::FormatUnitValue(double days, LString& text) {
    char digits[64];
    // A length of 0.5 days gives "12.000000000000000 " before the word is added. snprintf cuts a
    // number too long for the buffer instead of writing past it.
    std::snprintf(digits, sizeof digits, "%.15f ", days * kHoursPerDay);
    text.Assign(LStr255(digits));
    text.Append(LStr255(kDateTimeWordsListID, kHoursWordItem));
}

void TTimeUnitDialog::AddNewUnit() {
    StDialogHandler handler(kNewTimeUnitLayout, gApplication);
    LWindow* dialog = handler.GetDialog();
    MoveToRememberedPlace(*dialog, GetNewUnitPlace());
    auto unit = std::make_unique<TTimeStep>();
    unit->GetName().AssignResource(kDateTimeWordsListID, kNewUnitNameItem);
    // The new unit starts at one day, so the size field opens with 24.
    unit->SetUnitLength(1.0);
    LPane* name = dialog->FindPaneWithId(kUnitNamePaneID);
    auto* size = dynamic_cast<TFloatField*>(dialog->FindPaneWithId(kUnitSizePaneID));
    if (name != nullptr) name->SetCaption(unit->GetName());
    if (size != nullptr) size->SetValue(unit->GetUnitLength() * kHoursPerDay);
    dialog->ShowPane();
    DriveUnitDialog(kNewTimeUnitLayout, *dialog);
    for (bool done = false; !done;) {
        switch (handler.RunOnce()) {
            case kUnitNamePaneID:
                if (name != nullptr) name->GetCaption(unit->GetName());
                break;
            case kUnitSizePaneID: {
                // Read as typed: a lone "-" on the way to "-5" put 24 back, and the 5 typed
                // next replaced it, so that -5 became 5 hours. OK reads the whole text.
                double hours = 0.0;
                // While the text does not read as a number, the unit keeps the length it had.
                if (size != nullptr && size->ReadTypedValue(hours)) unit->SetUnitLength(hours / kHoursPerDay);
                break;
            }
            case msg_OK: {
                // A click on OK checks the size as Return does: a refused one keeps the dialog.
                if (RefuseFieldsBeforeOK(*dialog)) break;
                // The name as it stands: a change and the press may come in one pass.
                if (name != nullptr) name->GetCaption(unit->GetName());
                // Without a size field the unit's own length is used, converted to hours so that
                // the same check applies.
                const double hours = size != nullptr ? size->GetValue() : unit->GetUnitLength() * kHoursPerDay;
                // A unit of no length, or of a length going backwards or without end, would
                // make the clock stand or run wild: refused and told, the dialog stays.
                if (!IsUsableHours(hours)) {
                    ShowListNoteAlert(kFieldRefusalsListID, kRefusedTimeUnitLengthItem, kRefusalKeptItem);
                    break;
                }
                if (RefuseUnnamedUnit(*unit)) break;
                unit->SetUnitLength(hours / kHoursPerDay);
                if (!AdoptNewUnit(unit)) break;
                done = true;
                break;
            }
            case msg_Cancel: done = true; break;
            default: break;
        }
    }
    SetNewUnitPlace(ContentTopLeft(*dialog));
}

void RunTimeUnitEditor() {
    StDialogHandler handler(kTimeUnitEditorLayout, gApplication);
    auto* dialog = dynamic_cast<TTimeUnitDialog*>(handler.GetDialog());
    if (dialog == nullptr) return;
    MoveToRememberedPlace(*dialog, TUnitDialog::GetEditorPlace());
    TUnitList* list = dialog->GetUnitList();
    TimeStepList& steps = GetTimeStepList();
    if (list != nullptr) {
        // These pointers are borrowed; the step list keeps ownership of the units.
        std::vector<const TUnit*> units;
        for (const auto& step : steps) units.push_back(step.get());
        list->SetUnits(units);
    }
    const QDRect content = dialog->GetContentRectGlobal();
    // The width stays as the layout gave it; only the height is fixed.
    dialog->ResizeContentTo(int16_t(content.right - content.left), kEditorHeight);
    if (list != nullptr) LCommander::ChangeTarget(list);
    dialog->ShowPane();
    DriveUnitDialog(kTimeUnitEditorLayout, *dialog);
    int32_t answer = 0;
    while (answer != msg_OK && answer != msg_Cancel) answer = handler.RunOnce();
    // Cancel leaves the steps untouched. The list is tested as well, because clearing without rows
    // to read would empty the program's list.
    if (answer == msg_OK && list != nullptr) {
        steps.clear();
        // Rows count from 1, so the last one equals CountUnits() and an empty list skips the loop.
        for (uint32_t row = 1; row <= list->CountUnits(); ++row) {
            const TUnit* unit = list->UnitAt(row);
            if (unit == nullptr) continue;
            // Only the name and length are carried over; the rest of the step keeps its defaults.
            auto step = std::make_unique<TTimeStep>();
            step->SetName(unit->GetName());
            step->SetUnitLength(unit->GetUnitLength());
            steps.push_back(std::move(step));
        }
        // The rows come in the order of the pane, so the list is put in order again.
        SortTimeSteps(steps);
    }
    TUnitDialog::SetEditorPlace(ContentTopLeft(*dialog));
}
