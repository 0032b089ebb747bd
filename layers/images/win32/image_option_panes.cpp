// The image options in their dialog: check boxes, two sliders and four colour swatches.
#include <algorithm>
#include <cmath>

#include "foundation/messaging/broadcaster.h"
#include "framework/controls/real_range_control.h"
#include "framework/views/view.h"
#include "layers/images/image_options.h"

namespace {

enum : int32_t {
    kOnOffPane = 21000,
    kLabelsPane = 21012,
    kOpacitySlider = 21025,
    kLabelLimitSlider = 21026,
};

// Answers null when the view has no such pane or it is of another class, so the caller tests the
// result.
template <class T>
T* PaneIn(LView& view, int32_t id) {
    return dynamic_cast<T*>(view.FindPaneWithId(PaneIDT(id)));
}

}  // namespace

void TImageOptions::AttachPanes(LView& view) {
    SetOnOffPaneId(kOnOffPane);
    SetLabelViewPaneId(kLabelsPane);
    // The two pane ids are set for any set asked; fields and listeners are bound only for the set
    // being edited.
    if (GetOptionsBeingEdited() != this) return;
    TLabelOptions::AttachPanes(view);
    AttachOptionFieldPanes(*this, view, Fields());
    for (int32_t id : {kOpacitySlider, kLabelLimitSlider})
        if (auto* pane = PaneIn<LBroadcaster>(view, id)) pane->AttachListener(this);
}

void TImageOptions::UpdatePanes(LView& view) {
    if (GetOptionsBeingEdited() != this) return;
    TLabelOptions::UpdatePanes(view);
    UpdateOptionFieldPanes(*this, view, Fields());
    const bool listening = IsListening();
    // Listening is off while the sliders are set, so a message they send on being moved cannot
    // come back and write the fields. The former state is then restored, not simply turned on.
    StopListening();
    if (auto* slider = dynamic_cast<LRealRangeControl*>(view.FindPaneWithId(kOpacitySlider)))
        slider->SetHighValue(double(pictureOpacity), true);
    if (auto* slider = dynamic_cast<LRealRangeControl*>(view.FindPaneWithId(kLabelLimitSlider)))
        slider->SetHighValue(double(labelLimit), true);
    SetListening(listening);
}

void TImageOptions::ReceiveMessage(TMessage* message) {
    // A message from no slider gives its own value; either is truncated and held to the range.
    auto sliderValue = [&](int32_t& field, int32_t low, int32_t high) {
        auto* slider = dynamic_cast<LRealRangeControl*>(reinterpret_cast<LPane*>(message->GetSecondValue()));
        const double v = slider != nullptr ? slider->GetHighValue() : double(message->GetFirstValue());
        // The clamp is done in double before the cast, because a double outside int32_t has no
        // defined conversion. Opacity 70000.9 becomes 70000, then 65535. A NaN or infinity leaves
        // the field as it was.
        if (std::isfinite(v)) field = int32_t(std::clamp(std::trunc(v), double(low), double(high)));
    };
    switch (message->GetNumber()) {
        case kOpacitySlider: sliderValue(pictureOpacity, 0, 65535); break;
        case kLabelLimitSlider: sliderValue(labelLimit, 0, 32767); break;
        default:
            // A message of no slider and no table field goes to the base class, and the early
            // return skips the redraw below.
            if (!TakeOptionFieldMessage(*this, *message, Fields())) {
                TLabelOptions::ReceiveMessage(message);
                return;
            }
    }
    RedrawAssociatedScene();
}
