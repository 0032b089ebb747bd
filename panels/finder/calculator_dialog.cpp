/*
 * Runs the eyepiece calculator as a dialog tied to one indicator. Its fields start from the value
 * store, and their messages lead to Calculate, which reads the panes, leaves the sums to
 * CalculateField, and writes the unknown, the answer and the store only when the result is valid.
 * That store is therefore also where a refused apparent field finds its text again. OK passes the
 * result to the edit dialog and the indicator. OK, Cancel and the indicator's end close through
 * KeepPlacementAndClose, and mClosing keeps late messages and leave actions from acting.
 */
#include "panels/finder/calculator_dialog.h"
#include "panels/finder/panels_finder_services.h"

#include "foundation/text/angle_text.h"
#include "framework/app/application.h"
#include "framework/commander/commander.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/framework_messages.h"
#include "framework/windows/dialog_handler.h"
#include "layers/finder/indicator.h"
#include "layers/finder/indicator_dialog_port.h"
#include "location/field_values.h"
#include "panels/panel_string_lists.h"
#include "panels/widgets/validated_fields.h"
#include "scene/selection/selection.h"
#include "foundation/geometry/unit_factors.h"

namespace {

constexpr PaneIDT kApparentField = FourCC("EyFi"), kTelescopeField = FourCC("TeFo");
constexpr PaneIDT kEyepieceField = FourCC("EyFo"), kMagnificationField = FourCC("Magn");
constexpr PaneIDT kTelescopeRadio = FourCC("TeRa"), kEyepieceRadio = FourCC("EyRa"), kMagnificationRadio = FourCC("MaRa");
constexpr PaneIDT kAnswer = FourCC("Answ");
constexpr uint32_t kDiameterField = FourCC("Widt");

// Indexes into the value store; gFactoryValues and any store handed over must follow this order.
enum : int { kApparentValue, kTelescopeValue, kEyepieceValue, kMagnificationValue };

// The four agree with each other: 1000 / 25 gives the magnification 40, and 50 degrees / 40 a true
// field of 1.25 degrees.
double gFactoryValues[4] = {50.0, 1000.0, 25.0, 40.0};
TWindowPlacement gFactoryPlacement;

}  // namespace

double* GetCalculatorValues() {
    double* kept = PanelsFinderServices().calculatorValues;
    return kept != nullptr ? kept : gFactoryValues;
}

TWindowPlacement& GetCalculatorPlacement() {
    TWindowPlacement* kept = PanelsFinderServices().calculatorPlacement;
    return kept != nullptr ? *kept : gFactoryPlacement;
}

TCalculatorDialog* OpenCalculatorDialog(TIndicatorDialogPort* editDialog, TIndicator* indicator) {
    auto* dialog = OpenLayoutDialog<TCalculatorDialog>(kCalculatorLayout, gApplication);
    if (dialog == nullptr) return nullptr;
    dialog->SetUp(editDialog, indicator);
    const TWindowPlacement& placement = GetCalculatorPlacement();
    if (placement.IsSet()) dialog->MoveToGlobal(QDPoint{placement.top, placement.left});
    dialog->ShowPane();
    return dialog;
}

TCalculatorDialog::~TCalculatorDialog() {
    // Set first, so that a leave action or message set off by the teardown finds the dialog
    // closing and does nothing.
    mClosing = true;
    // The leave action captures this, so the field must not keep it past this point.
    if (auto* apparent = dynamic_cast<LEditText*>(FindPaneWithId(kApparentField))) apparent->SetLeaveAction(nullptr);
    if (mIndicator != nullptr) mIndicator->DetachListener(this);
}

void TCalculatorDialog::SetUp(TIndicatorDialogPort* editDialog, TIndicator* indicator) {
    mEditDialog = editDialog;
    mIndicator = indicator;
    if (mIndicator != nullptr) mIndicator->AttachListener(this);
}

void TCalculatorDialog::OnCreationComplete() {
    LDialogBox::OnCreationComplete();
    // Read before Calculate below replaces the caption with an answer; afterwards the '*' of the
    // template would be gone.
    if (LPane* answer = FindPaneWithId(kAnswer)) answer->GetCaption(mAnswerTemplate);
    const double* values = GetCalculatorValues();
    LStr255 text;
    FormatSignedDMS(values[kApparentValue] * kRadiansPerDegree, text, true);
    if (auto* apparent = dynamic_cast<LEditText*>(FindPaneWithId(kApparentField))) {
        apparent->SetCaption(text);
        // Checked when left, as the number fields beside it are.
        apparent->SetLeaveAction([this] { RefuseUnreadableApparentField(); });
    }
    const std::pair<PaneIDT, int> fields[] = {
        {kTelescopeField, kTelescopeValue}, {kEyepieceField, kEyepieceValue}, {kMagnificationField, kMagnificationValue}};
    for (auto [id, value] : fields)
        if (auto* field = dynamic_cast<TFloatField*>(FindPaneWithId(id))) field->SetValue(values[value]);
    Calculate();
}

TCalculatorResult TCalculatorDialog::Calculate() {
    auto* magnification = dynamic_cast<TFloatField*>(FindPaneWithId(kMagnificationField));
    auto* telescope = dynamic_cast<TFloatField*>(FindPaneWithId(kTelescopeField));
    auto* eyepiece = dynamic_cast<TFloatField*>(FindPaneWithId(kEyepieceField));
    TCalculatorState state;
    if (magnification != nullptr) state.magnification = magnification->GetValue();
    if (telescope != nullptr) state.telescope = telescope->GetValue();
    if (eyepiece != nullptr) state.eyepiece = eyepiece->GetValue();
    // The unknown is the first field that cannot be typed in.
    auto off = [](TFloatField* field) { return field != nullptr && !field->EnabledAndVisible(); };
    TCalculatorUnknown unknown = TCalculatorUnknown::kNone;
    TFloatField* unknownField = nullptr;
    if (off(magnification)) {
        unknown = TCalculatorUnknown::kMagnification;
        unknownField = magnification;
    } else if (off(telescope)) {
        unknown = TCalculatorUnknown::kTelescope;
        unknownField = telescope;
    } else if (off(eyepiece)) {
        unknown = TCalculatorUnknown::kEyepiece;
        unknownField = eyepiece;
    }
    LStr255 apparentText;
    if (LPane* apparent = FindPaneWithId(kApparentField)) apparent->GetCaption(apparentText);
    const TCalculatorResult result = CalculateField(state, unknown, apparentText);
    if (!result.valid) return result;   // the last valid answer stays
    // With no field off there is nothing to write back: the three values are taken as typed and
    // only the true field is worked out.
    if (unknownField != nullptr) {
        const double value = unknown == TCalculatorUnknown::kMagnification ? state.magnification
                             : unknown == TCalculatorUnknown::kTelescope   ? state.telescope
                                                                             : state.eyepiece;
        // Silent while written, because a message from this field would lead ReceiveMessage back
        // into Calculate; the former state is restored rather than assumed to be on.
        const bool was = unknownField->IsBroadcasting();
        unknownField->StopBroadcasting();
        unknownField->SetValue(value);
        unknownField->SetBroadcasting(was);
    }
    LStr255 answer;
    FormatCalculatorAnswer(mAnswerTemplate, result.trueField, answer);
    if (LPane* pane = FindPaneWithId(kAnswer)) pane->SetCaption(answer);
    double* values = GetCalculatorValues();
    // Radians from the parser become the degrees the store holds, so 0.8727 is kept as about 50.
    values[kApparentValue] = state.apparentField * kDegreesPerRadian;
    values[kTelescopeValue] = state.telescope;
    values[kEyepieceValue] = state.eyepiece;
    values[kMagnificationValue] = state.magnification;
    return result;
}

bool TCalculatorDialog::RefuseUnreadableApparentField() {
    auto* apparent = dynamic_cast<LEditText*>(FindPaneWithId(kApparentField));
    if (apparent == nullptr) return false;
    LStr255 text;
    apparent->GetCaption(text);
    // While closing, even unreadable text is let go, so no refusal is told for a dialog on its way
    // out.
    if (mClosing || ReadDirectionAngleField(text)) return false;
    // The field of the last answer is shown again, and the field gets the keyboard back once
    // the user has read why.
    TellFieldRefusalLater(AngleRefusal(apparent), LStr255(kFieldRefusalsListID, kRefusalWentBackItem),
                          apparent->GetOwnNativeWindow());
    FormatSignedDMS(GetCalculatorValues()[kApparentValue] * kRadiansPerDegree, text, true);
    apparent->SetCaption(text);
    // The other fields may have changed while the text was unreadable, so the answer is worked out
    // anew from the restored one.
    Calculate();
    return true;
}

// The choice is not stored: it is the disabled pane itself, which Calculate finds again as the
// unknown. Choosing the telescope, for example, disables its field and enables the other two.
void TCalculatorDialog::ChooseUnknown(PaneIDT radio) {
    const std::pair<PaneIDT, PaneIDT> pairs[] = {
        {kTelescopeRadio, kTelescopeField}, {kEyepieceRadio, kEyepieceField}, {kMagnificationRadio, kMagnificationField}};
    for (auto [button, field] : pairs) {
        LPane* pane = FindPaneWithId(field);
        if (pane == nullptr) continue;
        if (button == radio)
            pane->DisablePane();
        else
            pane->EnablePane();
    }
}

void TCalculatorDialog::KeepPlacementAndClose() {
    if (mClosing) return;
    mClosing = true;
    // The rectangle is read while the window still exists, so this must come before PerformClose.
    GetCalculatorPlacement().Keep(GetClientScreenRect());
    PerformClose();
}

void TCalculatorDialog::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == msg_BroadcasterDied || mClosing) return;
    if (number == msg_SelectionDying) {
        // The working copy went with its edit dialog.
        mIndicator = nullptr;
        // Both pointers are cleared before closing, so the destructor does not detach from an
        // indicator that is dying.
        mEditDialog = nullptr;
        KeepPlacementAndClose();
        return;
    }
    switch (number) {
    case msg_OK: {
        // The apparent field's refusal waits with the number fields', told before the dialog goes.
        const bool apparentRefused = RefuseUnreadableApparentField();
        // RefuseFieldsBeforeOK comes first in the test so that it runs even when the apparent
        // field was refused; either refusal keeps the dialog open.
        if (RefuseFieldsBeforeOK(*this) || apparentRefused) break;
        const TCalculatorResult result = Calculate();
        if (result.valid && mIndicator != nullptr && mEditDialog != nullptr) {
            if (mEditDialog->HasControl(kDiameterField)) {
                LStr255 text;
                FormatDegrees(result.trueField, text, 3, true);
                mEditDialog->SetText(kDiameterField, text);
            }
            // Given in unrounded radians after the text is set, so the size does not depend on the
            // text shown.
            mIndicator->SetSize(result.trueField);
        }
        KeepPlacementAndClose();
        break;
    }
    case msg_Cancel: KeepPlacementAndClose(); break;
    case int32_t(kTelescopeRadio):
    case int32_t(kEyepieceRadio):
    case int32_t(kMagnificationRadio):
        // Only a radio button reporting 1 chooses; one reporting another value would otherwise
        // switch off its own field as well.
        if (message->GetFirstValue() == 1) ChooseUnknown(PaneIDT(number));
        break;
    case int32_t(kApparentField):
    case int32_t(kTelescopeField):
    case int32_t(kEyepieceField):
    case int32_t(kMagnificationField): Calculate(); break;
    default:
        if (number == 104 || number < 0) LDialogBox::ReceiveMessage(message);
        break;
    }
}
