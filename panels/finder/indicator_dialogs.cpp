/*
 * Takes a finder indicator from the choice of its kind to its place in the list, and edits or
 * deletes listed ones. The add dialog makes the object at OK, closes, and passes it to an edit
 * dialog. That dialog edits a clone, mWorkingCopy: control messages go to it through
 * ApplyDialogMessage, with the dialog as its port, and Keep copies the settings back on OK. mOwned
 * holds an indicator not yet listed. For angle fields the dialog remembers the last accepted text
 * and, from the first typing on, a snapshot of the copy, so that a refusal can undo both.
 */
#include "panels/finder/indicator_dialogs.h"

#include <cmath>

#include "framework/app/application.h"
#include "framework/commander/commander.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/framework_messages.h"
#include "framework/views/multi_panel_view.h"
#include "framework/views/radio_group_view.h"
#include "framework/windows/dialog_handler.h"
#include "layers/finder/finder_geometry.h"
#include "layers/finder/indicator.h"
#include "layers/finder/telrad_handler.h"
#include "panels/finder/calculator_dialog.h"
#include "panels/panel_string_lists.h"
#include "panels/widgets/validated_fields.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kCloseBox = 104;
constexpr PaneIDT kKindRadios = FourCC("Radi");
constexpr PaneIDT kCircleRadio = FourCC("Circ"), kRectangleRadio = FourCC("Rect");
constexpr PaneIDT kRigelRadio = FourCC("Rige"), kTelradRadio = FourCC("Telr");
constexpr PaneIDT kPlacementPanels = FourCC("Mult"), kPlacementChoice = FourCC("Posi");
constexpr PaneIDT kDeleteButton = FourCC("Dele");

constexpr double kNewCircleDiameter = 5.0 * kFinderDegree;
constexpr double kNewRectangleWidth = 5.0 * kFinderDegree;
constexpr double kNewRectangleHeight = 2.0 * kFinderDegree;

// A radio id outside the four gives null, on which CreateIndicator closes the dialog without
// opening an editor.
std::unique_ptr<TIndicator> MakeIndicatorOfKind(PaneIDT radio) {
    switch (radio) {
    case kCircleRadio: return std::make_unique<TCircleIndicator>(kNewCircleDiameter);
    case kRectangleRadio: return std::make_unique<TRectangleIndicator>(kNewRectangleWidth, kNewRectangleHeight);
    case kRigelRadio: return std::make_unique<TRigelQuickfinderIndicator>();
    case kTelradRadio: return std::make_unique<TTelradIndicator>();
    default: return nullptr;
    }
}

TEditIndicatorDialog* CreateEditDialog(const TIndicator& indicator) {
    // The indicator chooses the layout; the caller must still call SetIndicator before the dialog
    // is used.
    const int16_t layout = indicator.GetEditLayout();
    return MakeLayoutWindow<TEditIndicatorDialog>(layout, gApplication);
}

// The rest of opening: the scene, the listened controls, the fields, then the window.
TEditIndicatorDialog* FinishOpening(TEditIndicatorDialog* dialog, TScene* scene) {
    if (scene != nullptr) dialog->SetScene(scene);
    // SetIndicator must have run by now: both this and FillDialog go through the working copy.
    ConnectListenerToPanes(dialog, dialog, dialog->GetWorkingCopy()->GetEditLayout());
    // FillDialog writes through the port, and SetText notes each text as the one a refused field
    // returns to. Without a scene it is given a null situation.
    dialog->GetWorkingCopy()->FillDialog(*dialog, scene != nullptr ? scene->GetSituation() : nullptr);
    dialog->ShowPane();
    return dialog;
}

}  // namespace

// ---- opening ----

TAddIndicatorDialog* OpenAddIndicatorDialog(TScene* scene) {
    auto* dialog = OpenLayoutDialog<TAddIndicatorDialog>(kAddIndicatorLayout, gApplication);
    if (dialog == nullptr) return nullptr;
    if (scene != nullptr) dialog->SetScene(scene);
    dialog->ShowPane();
    return dialog;
}

TAddIndicatorDialog* OpenAddIndicatorDialogAt(TScene* scene, const TCartesian& direction, int16_t dv, int16_t dh) {
    TAddIndicatorDialog* dialog = OpenAddIndicatorDialog(scene);
    // The window is already shown, which does no harm because the position is read only when OK
    // creates the indicator.
    if (dialog != nullptr) dialog->SetFixed(direction, kEquatorialFrame, dv, dh);
    return dialog;
}

TEditIndicatorDialog* OpenIndicatorEditDialog(TIndicator* listed, TScene* scene) {
    if (listed == nullptr) return nullptr;
    TEditIndicatorDialog* dialog = CreateEditDialog(*listed);
    if (dialog == nullptr) return nullptr;
    dialog->SetIndicator(listed);
    return FinishOpening(dialog, scene);
}

TEditIndicatorDialog* OpenNewIndicatorEditDialog(std::unique_ptr<TIndicator> created, TScene* scene) {
    if (created == nullptr) return nullptr;
    TEditIndicatorDialog* dialog = CreateEditDialog(*created);
    if (dialog == nullptr) return nullptr;   // the new indicator goes
    // Ownership moves into the dialog; from here on closing without Keep destroys the indicator.
    dialog->SetIndicator(std::move(created));
    return FinishOpening(dialog, scene);
}

// ---- the add dialog ----

TAddIndicatorDialog::~TAddIndicatorDialog() {
    // Marks the dialog as closing before the scene is let go, and the qualified call below passes
    // by the override, which would take a null host as a reason to close.
    mClosing = true;
    TSceneAssociationMixin::SetScene(nullptr);
}

void TAddIndicatorDialog::SetScene(TSceneAssociationHost* host) {
    TSceneAssociationMixin::SetScene(host);
    // A null host means the scene is going, and the dialog does not outlast it; mClosing keeps
    // PerformClose from being called twice.
    if (host == nullptr && !mClosing) {
        mClosing = true;
        PerformClose();
    }
}

void TAddIndicatorDialog::SetCentred(int16_t dv, int16_t dh) {
    mCentred = true;
    mVerticalOffset = dv;
    mHorizontalOffset = dh;
    // This and SetFixed are exclusive: each clears the other's flag, so the last call decides.
    mHasFixedPosition = false;
}

void TAddIndicatorDialog::SetFixed(const TCartesian& direction, int32_t frame, int16_t dv, int16_t dh) {
    mCentred = false;
    mVerticalOffset = dv;
    mHorizontalOffset = dh;
    mHasFixedPosition = true;
    mFixedPosition = direction;
    mFrame = frame;
}

void TAddIndicatorDialog::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == msg_OK) {
        // A click on OK checks the fields as Return does: a refused one keeps the dialog.
        if (!RefuseFieldsBeforeOK(*this)) CreateIndicator();
    } else if (number == msg_Cancel) {
        mClosing = true;
        PerformClose();
    } else if (number == kCloseBox || number < 0) {
        LDialogBox::ReceiveMessage(message);
    }
}

void TAddIndicatorDialog::CreateIndicator() {
    auto* radios = dynamic_cast<LRadioGroupView*>(FindPaneWithId(kKindRadios));
    std::unique_ptr<TIndicator> indicator = radios != nullptr ? MakeIndicatorOfKind(radios->GetCurrentRadioId()) : nullptr;
    if (indicator != nullptr) {
        indicator->SetCentred(mCentred);
        indicator->SetOffsets(mVerticalOffset, mHorizontalOffset);
        if (mHasFixedPosition) indicator->SetFixedPosition(mFixedPosition, mFrame);
    }
    // Fetched before PerformClose deletes the dialog; after that only the two locals, scene and
    // indicator, may be used.
    TScene* scene = dynamic_cast<TScene*>(GetAssociatedScene());
    mClosing = true;
    PerformClose();   // deletes this dialog
    if (indicator != nullptr) OpenNewIndicatorEditDialog(std::move(indicator), scene);
}

// ---- the edit dialog ----

TEditIndicatorDialog::~TEditIndicatorDialog() {
    // Set before anything is let go: LeaveAngleField returns at once while it is true.
    mClosing = true;
    for (LEditText* field : mCheckedFields) field->SetLeaveAction(nullptr);
    TSceneAssociationMixin::SetScene(nullptr);
    if (mIndicator != nullptr && mOwned == nullptr) mIndicator->DetachListener(this);
    // The calculator of the working copy hears it go and closes.
    mWorkingCopy.reset();
}

TScene* TEditIndicatorDialog::GetScene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

TSituation* TEditIndicatorDialog::GetSituation() const {
    TScene* scene = GetScene();
    return scene != nullptr ? scene->GetSituation() : nullptr;
}

void TEditIndicatorDialog::TakeIndicator(TIndicator* indicator) {
    if (auto* panels = dynamic_cast<LMultiPanelView*>(FindPaneWithId(kPlacementPanels))) {
        // All panels are built at once so that fields on those not yet shown can be found by
        // CheckAngleFieldsWhenLeft and FillDialog.
        panels->BuildAllPanels();
        if (auto* choice = dynamic_cast<LControl*>(FindPaneWithId(kPlacementChoice))) choice->AttachListener(panels);
    }
    mIndicator = indicator;
    // The clone is what the fields change, so Cancel has nothing to undo in the original.
    mWorkingCopy.reset(static_cast<TIndicator*>(indicator->Clone().release()));
}

void TEditIndicatorDialog::CheckAngleFieldsWhenLeft() {
    for (const uint32_t pane : kIndicatorAngleFields) {
        auto* field = dynamic_cast<LEditText*>(FindPaneWithId(PaneIDT(pane)));
        if (field == nullptr) continue;
        field->SetLeaveAction([this, pane] { LeaveAngleField(pane); });
        mCheckedFields.push_back(field);
    }
}

void TEditIndicatorDialog::SetIndicator(TIndicator* listed) {
    TakeIndicator(listed);
    CheckAngleFieldsWhenLeft();
    // Destroyed elsewhere (Delete in another dialog), it takes this dialog with it.
    listed->AttachListener(this);
}

void TEditIndicatorDialog::SetIndicator(std::unique_ptr<TIndicator> created) {
    // Stored first, so that the raw pointer in mIndicator refers to an object the dialog owns. No
    // listener is attached, as the dialog itself holds the only ownership.
    mOwned = std::move(created);
    TakeIndicator(mOwned.get());
    CheckAngleFieldsWhenLeft();
}

void TEditIndicatorDialog::SetScene(TSceneAssociationHost* host) {
    TSceneAssociationMixin::SetScene(host);
    if (host == nullptr) Close();
}

void TEditIndicatorDialog::Close() {
    // Several events can ask for the close, such as a scene and an indicator going together; only
    // the first gets through.
    if (mClosing) return;
    mClosing = true;
    PerformClose();
}

void TEditIndicatorDialog::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    // Once Delete or the destructor has dropped the working copy, nothing below may run, since the
    // field handling counts on it.
    if (number == msg_BroadcasterDied || mWorkingCopy == nullptr) return;
    if (number == msg_SelectionDying) {
        auto* dying = dynamic_cast<TSelectionMessage*>(message);
        // Only the end of a listed indicator being edited closes the dialog; other dying
        // selections are ignored.
        if (dying != nullptr && dying->GetSelection() == mIndicator && mOwned == nullptr) {
            mIndicator = nullptr;
            Close();
        }
        return;
    }
    switch (number) {
    case msg_OK: {
        // An angle refused waits with the number fields' refusals, told before the dialog goes.
        const bool angleRefused = RefuseUnreadableAngleField() != 0;
        // RefuseFieldsBeforeOK stands first so that it runs even after an angle was refused; Keep
        // needs both to pass.
        if (!RefuseFieldsBeforeOK(*this) && !angleRefused) Keep();
        break;
    }
    case msg_Cancel: Close(); break;
    case int32_t(kDeleteButton): Delete(); break;
    case kCloseBox: LDialogBox::ReceiveMessage(message); break;
    default:
        if (number < 0)
            LDialogBox::ReceiveMessage(message);
        else {
            // Must come before the change is applied, for the snapshot has to hold the copy as it
            // was before the typing.
            NoteTypingIn(uint32_t(number));
            mWorkingCopy->ApplyDialogMessage(uint32_t(number), int32_t(message->GetFirstValue()), GetSituation(), *this);
        }
        break;
    }
}

void TEditIndicatorDialog::Keep() {
    if (mIndicator == nullptr) return Close();
    // Done before the indicator joins the list, so that panels hear of it with its final settings.
    mIndicator->CopySettings(*mWorkingCopy);
    TTelradLH* handler = GetTelradHandler();
    if (mOwned != nullptr) {
        // A new indicator joins the list, and every open panel lists it.
        if (handler != nullptr) handler->AppendIndicator(std::move(mOwned));
    } else if (handler != nullptr) {
        handler->AnnounceChange(mIndicator);
    }
    TScene::RedrawAllScenes(false);
    Close();
}

void TEditIndicatorDialog::Delete() {
    // Dropping the copy first closes its calculator and makes ReceiveMessage ignore whatever the
    // rest sets off.
    mWorkingCopy.reset();
    if (mOwned != nullptr) {
        mOwned.reset();
    } else if (mIndicator != nullptr) {
        // Out of the list and destroyed: its rows and its other dialogs hear it go.
        mIndicator->DetachListener(this);
        TTelradLH* handler = GetTelradHandler();
        std::unique_ptr<TIndicator> removed = handler != nullptr ? handler->RemoveIndicator(mIndicator) : nullptr;
        // Cleared before the object is destroyed on the next line, as the destructor would
        // otherwise detach from it.
        mIndicator = nullptr;
        removed.reset();
        TScene::RedrawAllScenes(false);
    }
    Close();
}

// ---- the port ----

bool TEditIndicatorDialog::HasControl(uint32_t paneId) const { return FindPaneWithIdConst(PaneIDT(paneId)) != nullptr; }

void TEditIndicatorDialog::GetText(uint32_t paneId, LString& out) const {
    out.Assign(LStr255());
    if (LPane* pane = const_cast<TEditIndicatorDialog*>(this)->FindPaneWithId(PaneIDT(paneId))) pane->GetCaption(out);
}

void TEditIndicatorDialog::SetText(uint32_t paneId, const LString& text) {
    LPane* pane = FindPaneWithId(PaneIDT(paneId));
    if (pane == nullptr) return;
    pane->SetCaption(text);
    // The program's own value: a field refused later goes back to it.
    mShownText[paneId] = ToStdString(text);
    // Text the program sets replaces what was being typed, so the snapshot no longer applies.
    if (mTypedPane == paneId) ForgetTyping();
}

int32_t TEditIndicatorDialog::GetValue(uint32_t paneId) const {
    const LPane* pane = FindPaneWithIdConst(PaneIDT(paneId));
    return pane != nullptr ? pane->GetNumericValue() : 0;
}

void TEditIndicatorDialog::SetValue(uint32_t paneId, int32_t value) {
    if (LPane* pane = FindPaneWithId(PaneIDT(paneId))) pane->SetNumericValue(value);
}

bool TEditIndicatorDialog::GetColour(uint32_t paneId, TRGBColor& colour) const {
    auto* swatch = dynamic_cast<const LColourSwatchBase*>(FindPaneWithIdConst(PaneIDT(paneId)));
    if (swatch == nullptr) return false;
    swatch->GetSwatchColour(colour);
    return true;
}

void TEditIndicatorDialog::SetColour(uint32_t paneId, const TRGBColor& colour) {
    if (auto* swatch = dynamic_cast<LColourSwatchBase*>(FindPaneWithId(PaneIDT(paneId)))) swatch->SetSwatchColour(colour);
}

void TEditIndicatorDialog::SetEnabled(uint32_t paneId, bool enabled) {
    LPane* pane = FindPaneWithId(PaneIDT(paneId));
    if (pane == nullptr) return;
    if (enabled)
        pane->EnablePane();
    else
        pane->DisablePane();
}

void TEditIndicatorDialog::ShowControl(uint32_t paneId) {
    if (LPane* pane = FindPaneWithId(PaneIDT(paneId))) pane->ShowPane();
}

void TEditIndicatorDialog::Listen(uint32_t paneId) {
    auto* control = dynamic_cast<LBroadcaster*>(FindPaneWithId(PaneIDT(paneId)));
    // Attached only once, or each change could arrive twice.
    if (control != nullptr && !control->ContainsListener(this)) control->AttachListener(this);
}

// ---- angle fields refused ----

void TEditIndicatorDialog::LeaveAngleField(uint32_t paneId) {
    if (mWorkingCopy == nullptr || mClosing) return;
    LStr255 text;
    GetText(paneId, text);
    if (!IndicatorAngleTextReads(IndicatorAngleRuleOf(*mWorkingCopy, paneId), text)) {
        TellRefusedAngle(paneId);
        RestoreAngleField(paneId);
        return;
    }
    // Text that reads becomes the new fallback: after "12 30" is accepted, a refused "12 75" goes
    // back to "12 30".
    mShownText[paneId] = ToStdString(text);
    if (mTypedPane == paneId) ForgetTyping();
}

// Catches at OK a field whose leave action has not run, as when the keyboard is still in it.
// Returns its pane id, or 0 when none is refused; one field is handled per call.
uint32_t TEditIndicatorDialog::RefuseUnreadableAngleField() {
    if (mWorkingCopy == nullptr) return 0;
    const uint32_t unread = FirstUnreadableIndicatorField(*mWorkingCopy, *this);
    if (unread == 0) return 0;
    TellRefusedAngle(unread);
    // Restored before SelectAndTarget, so the selection covers the text put back.
    RestoreAngleField(unread);
    SelectAndTarget(unread);
    return unread;
}

// Told as the number fields tell, once the program is idle, and the field gets the keyboard
// back then. "95" in an altitude is an angle, only past a pole: it is told with its range.
void TEditIndicatorDialog::TellRefusedAngle(uint32_t paneId) {
    auto* field = dynamic_cast<LEditText*>(FindPaneWithId(PaneIDT(paneId)));
    const TIndicatorAngleRule rule = IndicatorAngleRuleOf(*mWorkingCopy, paneId);
    const LStr255 message = rule == TIndicatorAngleRule::kFromEquator
                                ? PoleAngleRefusal(field)
                                : AngleRefusal(field, rule == TIndicatorAngleRule::kAboveZero);
    TellFieldRefusalLater(message, LStr255(kFieldRefusalsListID, kRefusalWentBackItem),
                          field != nullptr ? field->GetOwnNativeWindow() : nullptr);
}

void TEditIndicatorDialog::RestoreAngleField(uint32_t paneId) {
    // What the copy read from the text on the way (13° 15' of "12 75") goes back with it.
    if (mTypedPane == paneId && mBeforeTyping != nullptr) mWorkingCopy->CopySettings(*mBeforeTyping);
    // Only after the settings are copied back, since this destroys the snapshot.
    ForgetTyping();
    const auto shown = mShownText.find(paneId);
    if (shown == mShownText.end()) return;
    // With the dialog deaf, the restored text does not come back as a message that NoteTypingIn
    // would take for typing.
    const bool was = SetListening(false);
    LPane* pane = FindPaneWithId(PaneIDT(paneId));
    if (pane != nullptr) pane->SetCaption(LStr255(shown->second.c_str()));
    SetListening(was);
}

void TEditIndicatorDialog::NoteTypingIn(uint32_t paneId) {
    // A snapshot is taken at the first message from an angle field and kept for the following
    // ones: typing "12 75" leaves it as the copy stood before the "1". Fields without an angle
    // rule take none.
    if (mTypedPane == paneId || IndicatorAngleRuleOf(*mWorkingCopy, paneId) == TIndicatorAngleRule::kNone) return;
    mBeforeTyping.reset(static_cast<TIndicator*>(mWorkingCopy->Clone().release()));
    mTypedPane = paneId;
}

void TEditIndicatorDialog::ForgetTyping() {
    mTypedPane = 0;
    mBeforeTyping.reset();
}

void TEditIndicatorDialog::SelectAndTarget(uint32_t paneId) {
    auto* field = dynamic_cast<LEditText*>(FindPaneWithId(PaneIDT(paneId)));
    if (field == nullptr) return;
    LCommander::ChangeTarget(field);
    field->SelectAllText();
}

bool TEditIndicatorDialog::SetListening(bool on) {
    // The former state is returned so the caller can put it back, even if listening was already
    // off.
    const bool was = IsListening();
    LListener::SetListening(on);
    return was;
}

// The calculator attaches itself to this indicator, so it closes when that one is destroyed.
void TEditIndicatorDialog::OpenCalculator(TIndicator& indicator) { OpenCalculatorDialog(this, &indicator); }
