// A custom catalogue's options dialog: the magnitude panes, the brightness and label-count
// sliders, the catalogue's title, and one check box for each named type; the boxes left
// over are hidden and the window loses their height.
#include <cmath>

#include "framework/controls/control.h"
#include "framework/controls/real_range_control.h"
#include "framework/drawing/text_drawing.h"
#include "framework/views/view.h"
#include "framework/windows/window.h"
#include "layers/custom/custom_di.h"
#include "layers/custom/custom_handler.h"
#include "layers/custom/custom_option_rows.h"
#include "layers/custom/custom_options.h"

namespace {

enum : int32_t {
    kOnOffPane = 21100,
    kLabelsPane = 21112,
    kLimitsSwitch = 21118,
    kLimitsSlider = 21119,
    kOffsetSlider = 21120,
    kResetButton = 21121,
    kBrightnessSlider = 21122,
    kLabelCountSlider = 21123,
    kTitlePane = 21124,
    kTypeBoxEnclosure = 21127,
};

// Null when the pane is absent or is another kind of control, so callers test the result.
LRealRangeControl* Slider(LView& view, int32_t id) {
    return dynamic_cast<LRealRangeControl*>(view.FindPaneWithId(PaneIDT(id)));
}

// Boxes are found by position but report by type: the box at index 2 is pane 5002, and if it
// stands for type 7 its message is kTypeBoxMessage + 7.
constexpr int32_t kFirstTypeBox = 5000;

LControl* TypeBox(LView& view, int32_t index) {
    return dynamic_cast<LControl*>(view.FindPaneWithId(PaneIDT(kFirstTypeBox + index)));
}

}  // namespace

void TCustomOptions::AttachPanes(LView& view) {
    SetOnOffPaneId(kOnOffPane);
    SetLabelViewPaneId(kLabelsPane);
    limitsSwitchPane = kLimitsSwitch;
    limitsSliderPane = kLimitsSlider;
    offsetSliderPane = kOffsetSlider;
    resetButtonPane = kResetButton;
    // The pane numbers above are set in any case; the dialog itself is touched only for the
    // options now being edited.
    if (GetOptionsBeingEdited() != this) return;
    TMagnitudeOptions::AttachPanes(view);
    for (int32_t id : {kLabelCountSlider, kBrightnessSlider})
        if (auto* slider = dynamic_cast<LBroadcaster*>(view.FindPaneWithId(PaneIDT(id)))) slider->AttachListener(this);
    const TCustomLH* handler = FindHandler();
    if (LPane* title = view.FindPaneWithId(kTitlePane); title != nullptr && handler != nullptr)
        title->SetCaption(handler->GetDataInterface()->GetTitle());
    LPane* enclosure = view.FindPaneWithId(kTypeBoxEnclosure);
    // A view without the enclosure has no type boxes, and nothing is left to attach or resize.
    if (enclosure == nullptr) return;
    const TCustomTypeBoxes plan = PlanCustomTypeBoxes(*this);
    const std::vector<int16_t>& types = plan.types;
    const int32_t n = int32_t(types.size());
    int16_t boxHeight = 0;
    for (int32_t i = 0; i < n; ++i) {
        LControl* box = TypeBox(view, i);
        if (box == nullptr) continue;
        int16_t width = 0;
        // The height is kept after the loop, where it tells how much the window shrinks for each
        // unused box.
        box->CopyFrameSize(width, boxHeight);
        LStr255 name(handler->GetDataInterface()->GetTypeName(types[size_t(i)]));
        // The name is cut to the box's width less 20: a box 150 wide leaves 130 for the text.
        FitStringToWidth(int16_t(width - 20), name.PStringPtr());
        box->SetValueMessage(kTypeBoxMessage + types[size_t(i)]);
        box->SetCaption(name);
        box->AttachListener(this);
    }
    LWindow* window = enclosure->GetOwnerWindow();
    const int32_t shrink = plan.shrinkBoxes;
    // A negative plan takes away the whole enclosure, and the window loses its full height. A
    // positive one counts boxes to lose: 3 boxes 18 high shorten the window by 54. Zero leaves the
    // size alone.
    if (shrink < 0) {
        int16_t width = 0, height = 0;
        enclosure->CopyFrameSize(width, height);
        enclosure->HidePane();
        if (window != nullptr) window->ResizeContentBy(0, int16_t(-height));
    } else if (shrink > 0 && window != nullptr) {
        window->ResizeContentBy(0, int16_t(-shrink * boxHeight));
    }
    // The boxes from n upward carry no type, so they are hidden whatever was done to the window.
    for (int32_t i = n; i < kMostTypeBoxes; ++i)
        if (LControl* box = TypeBox(view, i)) box->HidePane();
}

void TCustomOptions::UpdatePanes(LView& view) {
    if (GetOptionsBeingEdited() != this) return;
    TMagnitudeOptions::UpdatePanes(view);
    // Setting a control's value may send a message, which would come back to ReceiveMessage as if
    // the user had moved it. Listening is therefore off while the values are filled in, and
    // afterwards returns to its earlier state rather than being simply switched on.
    const bool listening = IsListening();
    StopListening();
    if (LRealRangeControl* slider = Slider(view, kLabelCountSlider)) slider->SetHighValue(mLabelCountLimit, true);
    if (LRealRangeControl* slider = Slider(view, kBrightnessSlider)) slider->SetHighValue(mBrightness, true);
    if (view.FindPaneWithId(kTypeBoxEnclosure) != nullptr) {
        // The same plan as in AttachPanes, so index i means the same type there and here. A change
        // to the order must reach both.
        const std::vector<int16_t> types = PlanCustomTypeBoxes(*this).types;
        for (size_t i = 0; i < types.size(); ++i)
            if (LControl* box = TypeBox(view, int32_t(i))) box->SetNumericValue(IsTypeShown(types[i]) ? 1 : 0);
    }
    SetListening(listening);
}

void TCustomOptions::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    // The message's second value holds the sending pane's address. If that pane is a range control
    // its own value is read and cut to a whole number, 7.9 giving 7; otherwise the message's first
    // value serves.
    auto sliderValue = [&]() -> double {
        auto* slider = dynamic_cast<LRealRangeControl*>(reinterpret_cast<LPane*>(message->GetSecondValue()));
        return slider != nullptr ? std::trunc(slider->GetHighValue()) : double(message->GetFirstValue());
    };
    // The range is half open: type 0 sends kTypeBoxMessage itself, and the last type sends
    // kTypeBoxMessage + kCustomGroups - 1.
    if (number >= kTypeBoxMessage && number < kTypeBoxMessage + kCustomGroups) {
        SetTypeShown(number - kTypeBoxMessage, message->GetFirstValue() != 0);
    } else if (number == kBrightnessSlider) {
        // Converting a NaN or an infinity to an integer is undefined in C++, so such a value
        // leaves the setting as it was.
        if (const double v = sliderValue(); std::isfinite(v)) SetBrightness(int32_t(v));
    } else if (number == kLabelCountSlider) {
        if (const double v = sliderValue(); std::isfinite(v)) SetLabelCountLimit(int32_t(v));
    } else {
        TMagnitudeOptions::ReceiveMessage(message);
        // Messages left to the base class skip the redraw below.
        return;
    }
    RedrawAssociatedScene();
}
