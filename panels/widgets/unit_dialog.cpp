/*
 * Connects the two buttons and the unit list of a unit editor and remembers where such dialogs
 * stood. The messages of all three arrive in one method, which adds, removes or re-checks the
 * Remove button. The remembered places are shared by all editors while the program runs.
 */
#include "panels/widgets/unit_dialog.h"

#include "foundation/values/unit.h"
#include "framework/controls/control.h"
#include "framework/windows/alert.h"
#include "panels/panel_string_lists.h"
#include "panels/widgets/unit_list.h"

namespace {

constexpr int16_t kNoPlace = -32768;
QDPoint gEditorPlace{kNoPlace, kNoPlace};
QDPoint gNewUnitPlace{kNoPlace, kNoPlace};

}  // namespace

QDPoint TUnitDialog::GetEditorPlace() { return gEditorPlace; }
void TUnitDialog::SetEditorPlace(QDPoint topLeft) { gEditorPlace = topLeft; }
QDPoint TUnitDialog::GetNewUnitPlace() { return gNewUnitPlace; }
void TUnitDialog::SetNewUnitPlace(QDPoint topLeft) { gNewUnitPlace = topLeft; }

void MoveToRememberedPlace(LWindow& window, QDPoint place) {
    // Either coordinate at the mark is enough to leave the window where it is.
    if (place.h != kNoPlace && place.v != kNoPlace) window.MoveToGlobal(place);
}

QDPoint ContentTopLeft(const LWindow& window) {
    const QDRect content = window.GetContentRectGlobal();
    return QDPoint{content.top, content.left};
}

bool RefuseUnnamedUnit(const TUnit& unit) {
    const LStr255& name = unit.GetName();
    // An empty name skips the loop and is refused too. Just the space counts as blank.
    for (int i = 0; i < name.Length(); ++i)
        if (name.TextPtr()[i] != ' ') return false;
    ShowListNoteAlert(kFieldRefusalsListID, kUnitNameMissingItem, kRefusalKeptItem);
    return true;
}

void TUnitDialog::OnCreationComplete() {
    LDialogBox::OnCreationComplete();
    if (auto* add = dynamic_cast<LControl*>(FindPaneWithId(kAddUnitButtonID))) {
        add->AttachListener(this);
        add->EnablePane();
    }
    if (auto* remove = dynamic_cast<LControl*>(FindPaneWithId(kRemoveUnitButtonID))) {
        remove->AttachListener(this);
        // Stays off until SetupRemoveButton, at the end, finds a selected unit.
        remove->DisablePane();
    }
    if ((mUnitList = dynamic_cast<TUnitList*>(FindPaneWithId(kUnitListPaneID))) != nullptr) mUnitList->AttachListener(this);
    SetupRemoveButton();
}

void TUnitDialog::SetupRemoveButton() {
    auto* remove = FindPaneWithId(kRemoveUnitButtonID);
    if (remove == nullptr) return;
    if (mUnitList != nullptr && !mUnitList->GetFirstSelectedCell().IsNone())
        remove->EnablePane();
    else
        remove->DisablePane();
}

bool TUnitDialog::AddToList(TUnit* unit) {
    // On false the unit still belongs to the caller: AdoptNewUnit gives up its pointer only after
    // true. The list also answers false when the user declines to replace a unit of the same name.
    if (mUnitList == nullptr || !mUnitList->AddUnit(unit)) return false;
    InvalidateFrame();
    SetupRemoveButton();
    return true;
}

void TUnitDialog::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
        case msg_TableSelectionChanged: SetupRemoveButton(); return;
        case kAddUnitButtonID: AddNewUnit(); return;
        case kRemoveUnitButtonID:
            if (mUnitList != nullptr) mUnitList->RemoveSelectedUnit();
            // Checked again whether or not the user confirmed the removal.
            SetupRemoveButton();
            return;
        case msg_BroadcasterDied:
            // The list is forgotten when it dies, so later messages do not use a dangling pointer.
            // The cast makes both sides the same base pointer for the comparison.
            if (DyingBroadcaster(message) == static_cast<LBroadcaster*>(mUnitList))
                mUnitList = nullptr;
            LDialogBox::ReceiveMessage(message);
            return;
        default: LDialogBox::ReceiveMessage(message); return;
    }
}
