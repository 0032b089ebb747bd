// Sliders with their number fields, and the plain number fields of the element editors.
#include "solarsystem/editors/win32/linked_sliders.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/messaging/broadcaster.h"
#include "framework/views/view.h"
#include "framework/windows/alert.h"
#include "panels/neo_slider.h"
#include "panels/panel_string_lists.h"
#include "panels/widgets/number_text.h"
#include "panels/widgets/validated_fields.h"

namespace {

constexpr int16_t kFieldWentBackItem = 10;

TNeoSlider* SliderOf(LView& view, uint32_t id) { return dynamic_cast<TNeoSlider*>(view.FindPaneWithId(PaneIDT(id))); }

TFloatField* FieldOf(LView& view, const TNeoSlider& slider) {
    if (slider.GetHighFieldID() == 0) return nullptr;
    return dynamic_cast<TFloatField*>(view.FindPaneWithId(PaneIDT(slider.GetHighFieldID())));
}

// The field the user is typing in.
bool IsBeingTyped(const TFloatField& field) { return LCommander::GetTarget() == &field; }

// Whether the field's text already says the value, to the field's decimals.
bool TextSays(TFloatField& field, double value) {
    const double shown = ReadRealText(field.GetTextString());
    return std::isfinite(shown) && std::fabs(shown - value) <= 0.5 * std::pow(10.0, -std::max<int>(field.GetDecimals(), 0));
}

}  // namespace

void FillLinkedSlider(LView& view, uint32_t id, double minimum, double maximum, double value) {
    TNeoSlider* slider = SliderOf(view, id);
    if (slider == nullptr) return;
    slider->SetUnbounded(true);
    slider->SetMaximum(maximum);
    slider->SetMinimum(minimum);
    SetLinkedValue(view, id, value);
}

void SetLinkedValue(LView& view, uint32_t id, double value) {
    TNeoSlider* slider = SliderOf(view, id);
    if (slider == nullptr) return;
    slider->SetUnbounded(true);
    slider->SetHighValue(value, true);
    TFloatField* field = FieldOf(view, *slider);
    if (field == nullptr) return;
    // What the user is typing stays as typed while it says the value (a limited value is
    // written back); the field writes its own value out when it is left.
    if (IsBeingTyped(*field) && TextSays(*field, value)) return;
    field->SetValue(value);
}

void ListenToLinked(LView& view, uint32_t id, LListener* listener) {
    TNeoSlider* slider = SliderOf(view, id);
    if (slider == nullptr) return;
    slider->AttachListener(listener);
    if (TFloatField* field = FieldOf(view, *slider)) field->AttachListener(listener);
}

void SetFieldRange(LView& view, uint32_t id, double minimum, double maximum) {
    TFloatField* field = dynamic_cast<TFloatField*>(view.FindPaneWithId(PaneIDT(id)));
    if (TNeoSlider* slider = SliderOf(view, id)) field = FieldOf(view, *slider);
    if (field != nullptr) field->SetRange(minimum, maximum);
}

void SetFieldClamp(LView& view, uint32_t id, double minimum, double maximum) {
    SetFieldRange(view, id, minimum, maximum);
    TFloatField* field = dynamic_cast<TFloatField*>(view.FindPaneWithId(PaneIDT(id)));
    if (TNeoSlider* slider = SliderOf(view, id)) field = FieldOf(view, *slider);
    if (field != nullptr) field->SetClampsToRange(true);
}

namespace {

// More digits typed after it may still bring the number into the range ("0" on the way
// to "0.5" above a minimum of 0.0047).
bool MayStillReach(double value, const TFloatField& field) {
    return (value >= 0.0 && value < field.GetMinimum()) || (value < 0.0 && value > field.GetMaximum());
}

// The refused number's field and slider go back to what the field held when the user began
// typing in it (the keys typed since may already have moved the element), and the user is told.
double PutBackOutOfRange(TNeoSlider& slider, TFloatField& field) {
    const double previous = field.GetLastValidValue();
    // Put back first: the alert takes the target from the field, which then reads its text.
    slider.SetHighValue(previous, true);
    slider.InvalidateFrame();
    field.SetValue(previous);
    ShowAlertDialog(0, kFieldRefusalsListID, field.RangeMessage(), LStr255(kFieldRefusalsListID, kFieldWentBackItem),
                    kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
    return previous;
}

// A field whose owner clamps its values shows the nearer end of its range, the slider with
// it, and the user is told.
double PullInToRange(TNeoSlider& slider, TFloatField& field, double value) {
    const double taken = std::clamp(value, field.GetMinimum(), field.GetMaximum());
    slider.SetHighValue(taken, true);
    slider.InvalidateFrame();
    field.SetValue(taken);
    field.TellPulledIn();
    return taken;
}

}  // namespace

bool ReadLinkedValue(LView& view, uint32_t id, const TMessage& message, double& value) {
    TNeoSlider* slider = SliderOf(view, id);
    if (slider == nullptr) return false;
    TFloatField* field = FieldOf(view, *slider);
    const intptr_t sender = message.GetSecondValue();
    if (field != nullptr && sender == reinterpret_cast<intptr_t>(static_cast<LControl*>(field))) {
        // Only what the user types counts: the field also announces the text written into it
        // when the slider moves, which would come back as a second, stale change. A text
        // that is no number yet (being typed) changes nothing.
        if (!IsBeingTyped(*field)) return false;
        // An empty text is no number yet, and a text that says the slider's value is no
        // change (the field says its value again when it loses the target).
        const std::string text = field->GetTextString();
        value = ReadRealText(text);
        if (text.empty() || !std::isfinite(value) || TextSays(*field, slider->GetHighValue())) return false;
        if (!field->InRange(value)) {
            if (MayStillReach(value, *field) && !field->IsBeingLeft()) return false;
            value = field->ClampsToRange() ? PullInToRange(*slider, *field, value) : PutBackOutOfRange(*slider, *field);
            return true;
        }
        slider->SetUnbounded(true);
        slider->SetHighValue(value, false);
        slider->InvalidateFrame();
        return true;
    }
    value = slider->GetHighValue();
    if (field != nullptr) field->SetValue(value);
    return true;
}

bool ReadFloatField(LView& view, uint32_t id, double& value) {
    auto* field = dynamic_cast<TFloatField*>(view.FindPaneWithId(PaneIDT(id)));
    // "-" on the way to "-5", or "400" past a turn, is not the user's number yet.
    return field != nullptr && field->ReadTypedValue(value);
}

void WriteFloatField(LView& view, uint32_t id, double value) {
    if (auto* field = dynamic_cast<TFloatField*>(view.FindPaneWithId(PaneIDT(id)))) field->SetValue(value);
}
