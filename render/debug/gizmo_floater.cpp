/*
 * Fills the window's sliders and check boxes from a tuning record held in a function-level static,
 * and writes their changes back into it. The layout registry builds the window from a stream;
 * OnCreationComplete then sets the controls and connects the window as their listener. From there
 * each message is matched to its sender, the record takes that control's value and the scene is
 * asked to redraw. The record, not the window, owns the values, so closing the window loses none.
 */
#include "render/debug/gizmo_floater.h"

#include "framework/controls/control.h"
#include "framework/controls/real_range_control.h"
#include "framework/layout/class_registry.h"
#include "framework/windows/dialog_handler.h"
#include "render/render_services.h"

namespace {

TGizmoFloater* gGizmoFloater = nullptr;

// Whether the message's sender is this pane: the address is only compared, never followed.
bool SentBy(const TMessage& message, LPane* pane) {
    // A pane missing from the layout must not match a message whose second value is zero.
    if (pane == nullptr) return false;
    const intptr_t sender = message.GetSecondValue();
    if (sender == reinterpret_cast<intptr_t>(pane)) return true;
    // The LControl part of a pane may lie at another address than its LPane part, so a sender
    // given as either pointer is accepted.
    auto* control = dynamic_cast<LControl*>(pane);
    return control != nullptr && sender == reinterpret_cast<intptr_t>(control);
}

// Packs three letters and a digit into four bytes, first letter highest: "Sli" and 3 give
// 0x536C6933. The index must lie in 0..9 to stay one digit.
PaneIDT NumberedID(const char* stem, int index) {
    return PaneIDT(uint32_t(uint8_t(stem[0])) << 24 | uint32_t(uint8_t(stem[1])) << 16 | uint32_t(uint8_t(stem[2])) << 8 |
                   uint32_t('0' + index));
}

}  // namespace

TTuningRecord TTuningRecord::Initial() {
    TTuningRecord record;
    for (int i = 0; i < kSliderCount; ++i) {
        // Places 0 and 1 belong to panes 'Sli1' and 'Sli2', as pane numbers start at 1.
        const bool range = i < 2;
        record.sliders[size_t(i)] = range ? TTuningSlider{true, -20, -10, 10, 20} : TTuningSlider{false, 0, 0, 10, 20};
    }
    return record;
}

TTuningRecord& TuningRecord() {
    static TTuningRecord record = TTuningRecord::Initial();
    return record;
}

PaneIDT TGizmoFloater::SliderID(int index) { return NumberedID("Sli", index); }
PaneIDT TGizmoFloater::CheckBoxID(int index) { return NumberedID("che", index); }

TGizmoFloater::TGizmoFloater(LStream* stream) : LWindow(stream) { gGizmoFloater = this; }

TGizmoFloater::~TGizmoFloater() {
    // A later window may have taken the pointer over, so only the window it names clears it.
    if (gGizmoFloater == this) gGizmoFloater = nullptr;
}

TGizmoFloater* TGizmoFloater::Current() { return gGizmoFloater; }

void TGizmoFloater::RegisterClass() {
    RegisterLayoutClass(kClassID, [](LStream& stream) -> std::unique_ptr<LayoutObject> {
        return std::make_unique<TGizmoFloater>(&stream);
    });
}


void TGizmoFloater::OnCreationComplete() {
    LWindow::OnCreationComplete();
    SetupControls();
    ConnectListenerToPanes(this, this, kLayoutID);
}

void TGizmoFloater::SetupControls() {
    const TTuningRecord& record = TuningRecord();
    for (int i = 1; i <= TTuningRecord::kSliderCount; ++i) {
        LPane* pane = FindPaneWithId(SliderID(i));
        auto* slider = dynamic_cast<LRealRangeControl*>(pane);
        if (slider == nullptr) continue;
        const TTuningSlider& values = record.sliders[size_t(i - 1)];
        slider->SetMinimum(values.minimum);
        slider->SetMaximum(values.maximum);
        if (values.range) slider->SetLowValue(values.low, true);
        slider->SetHighValue(values.high, true);
        // The check keeps a repeated call from attaching the window twice.
        if (auto* broadcaster = dynamic_cast<LBroadcaster*>(pane); broadcaster && !broadcaster->ContainsListener(this))
            broadcaster->AttachListener(this);
    }
    for (int i = 1; i <= TTuningRecord::kCheckBoxCount; ++i)
        if (LPane* box = FindPaneWithId(CheckBoxID(i))) box->SetNumericValue(record.checks[size_t(i - 1)] ? 1 : 0);
}

void TGizmoFloater::ListenToMessage(TMessage* message) {
    // A broadcaster's death is no change of value, so it neither touches the record nor redraws.
    if (message == nullptr || message->GetNumber() == msg_BroadcasterDied) return;
    TTuningRecord& record = TuningRecord();
    bool stored = false;
    for (int i = 1; i <= TTuningRecord::kSliderCount && !stored; ++i) {
        LPane* pane = FindPaneWithId(SliderID(i));
        auto* slider = dynamic_cast<LRealRangeControl*>(pane);
        if (slider == nullptr || !SentBy(*message, pane)) continue;
        TTuningSlider& values = record.sliders[size_t(i - 1)];
        if (values.range) values.low = slider->GetLowValue();
        values.high = slider->GetHighValue();
        stored = true;
    }
    for (int i = 1; i <= TTuningRecord::kCheckBoxCount && !stored; ++i) {
        LPane* box = FindPaneWithId(CheckBoxID(i));
        if (!SentBy(*message, box)) continue;
        record.checks[size_t(i - 1)] = box->GetNumericValue() == 1;
        stored = true;
    }
    // Runs after the record is written, so the redraw sees the new value; messages from other
    // senders cause none.
    if (auto refresh = RenderServices().refreshScene; stored && refresh != nullptr) refresh();
}
