/*
 * Opens a small dialog filled with the current Julian day of a scene's clock and, on OK, moves
 * that clock to the typed day. Open creates the dialog, and SetScene then looks up the situation
 * and fills and selects the field. ReceiveMessage handles OK and Cancel and ends in Close, which
 * remembers the dialog's place for the next Open. SetScene with null closes the dialog too, and
 * mClosing keeps these ways out from closing it twice.
 */
#include "panels/time/julian_dialog.h"

#include "foundation/time/edition_limits.h"
#include "foundation/time/flowing_time.h"
#include "framework/app/application.h"
#include "framework/framework_messages.h"
#include "framework/windows/alert.h"
#include "framework/windows/dialog_handler.h"
#include "panels/panel_string_lists.h"
#include "panels/widgets/validated_fields.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"
#include "toolbox/sound.h"
#include "framework/controls/edit_text.h"

#include <algorithm>

namespace {

constexpr PaneIDT kJulianFieldID = 0x4A756C44;   // 'JulD'
constexpr int16_t kTypedDayUndoItem = 19;
constexpr int16_t kDateInsideTakenItem = 11;

// Both coordinates at -999 mean that no place is remembered; a point with just one of them at -999
// still counts as a place.
QDPoint gRememberedPlace{-999, -999};

}  // namespace

QDPoint TJulianDialog::GetRememberedPlace() { return gRememberedPlace; }
void TJulianDialog::SetRememberedPlace(QDPoint topLeft) { gRememberedPlace = topLeft; }

TJulianDialog::TJulianDialog(LStream* stream) : LDialogBox(stream) {}

TJulianDialog::~TJulianDialog() {
    // Set first, so that a detach coming back through SetScene or Close cannot start PerformClose
    // on a dialog already being destroyed.
    mClosing = true;
    TSceneAssociationMixin::SetScene(nullptr);
}

TJulianDialog* TJulianDialog::Open(TScene* scene) {
    if (scene == nullptr || scene->GetSituation() == nullptr) return nullptr;
    auto* dialog = OpenLayoutDialog<TJulianDialog>(kJulianDialogLayout, gApplication);
    if (dialog == nullptr) return nullptr;
    dialog->SetScene(scene);
    if (gRememberedPlace.h != -999 || gRememberedPlace.v != -999) dialog->MoveToGlobal(gRememberedPlace);
    dialog->ShowPane();
    return dialog;
}

void TJulianDialog::SetScene(TSceneAssociationHost* host) {
    TSceneAssociationMixin::SetScene(host);
    if (host == nullptr) {
        // The scene is going: the dialog must not keep its situation, so it goes too.
        mSituation = nullptr;
        mField = nullptr;
        // This way out skips Close, so the remembered place stays as it was.
        if (!mClosing) {
            mClosing = true;
            PerformClose();
        }
        return;
    }
    auto* scene = dynamic_cast<TScene*>(host);
    mSituation = scene != nullptr ? scene->GetSituation() : nullptr;
    LCommander::ChangeTarget(this);
    mField = dynamic_cast<TFloatField*>(FindPaneWithId(kJulianFieldID));
    if (mField == nullptr || mSituation == nullptr || mSituation->GetTime() == nullptr) return;
    mField->SetValue(mSituation->GetTime()->GetJulianDay());
    LCommander::ChangeTarget(mField);
    mField->SelectAllText();
}

void TJulianDialog::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == msg_BroadcasterDied) return;
    if (number != msg_OK && number != msg_Cancel) return;
    // A click on OK checks the day as Return does: a refused one keeps the dialog.
    if (number == msg_OK && RefuseFieldsBeforeOK(*this)) return;
    if (number == msg_OK && mField != nullptr && mSituation != nullptr && mSituation->GetTime() != nullptr) {
        TFlowingTime* time = mSituation->GetTime();
        // The former day is read before the clock moves, since the undoable action below is given
        // it.
        const double old = time->GetJulianDay();
        const double typed = mField->GetValue();
        // Both limits are themselves allowed: with limits 10 and 20, a typed 25 becomes 20 and the
        // user is told, while 20 passes unchanged.
        const double taken = std::clamp(typed, GetEarliestJulianDay(), GetLatestJulianDay());
        if (taken != typed) {
            // The nearest day the edition shows is taken: the field shows it while the user is told.
            mField->SetValue(taken);
            ShowAlertDialog(0, kFieldRefusalsListID, EditionDateRefusal(), LStr255(kFieldRefusalsListID, kDateInsideTakenItem),
                            kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
        }
        time->SetJulianDay(taken, false);
        mSituation->SubmitUndoableAction(
            new TTimeAction(mSituation, old, kRedoTextsListID, kTypedDayUndoItem, true));
        mSituation->BroadcastRefresh(false);
        PlaySoundResource(kJulianDaySetSound);
    }
    Close();
}

void TJulianDialog::Close() {
    if (mClosing) return;
    mClosing = true;
    // The place is measured before PerformClose, while the dialog still has its frame.
    const QDRect place = GetClientScreenRect();
    gRememberedPlace = QDPoint{place.top, place.left};
    PerformClose();
}
