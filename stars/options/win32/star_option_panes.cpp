// The star options' panes in an options dialog: which pane shows which field, how a value
// goes to the pane and how a pane's value comes back.
#include <algorithm>
#include <cmath>

#include "framework/controls/control.h"
#include "framework/controls/real_range_control.h"
#include "framework/views/multi_panel_view.h"
#include "framework/views/view.h"
#include "foundation/time/flowing_time.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "stars/options/star_option_panes.h"
#include "stars/options/star_options.h"
#include "stars/stars_services.h"

namespace {

using namespace star_panes;

// The class switches' boxes, by class code.
constexpr int32_t kClassBoxes[6] = {20427, 20430, 20431, 20428, 20429, 20432};
// The panes shown and heard by hand, besides those of the set's field table.
constexpr int32_t kPlainPanes[] = {kReservedSwitch1Box, kShowShortVectorsBox, kVectorsSwitch,    kHideFlatStarsBox,
                                   kReservedSwitch2,    kDistanceCutSwitch,   kLabelStylePopup};
constexpr int32_t kSliders[] = {kVectorScaleSlider, kNearStarLimitSlider, kDistanceSlider, kLabelCountSlider};
constexpr uint32_t kTabStrip = 0x5374536C;   // 'StSl'
constexpr uint32_t kPanels = 0x4D756C74;     // 'Mult'
// Turns a stored parallax limit back into light years by division: a limit of 217 gives 65232.66 /
// 217, about 300.6.
constexpr double kLightYearsPerParallaxUnit = 3.261633 / 0.00005;
// The other direction of the same conversion: 20000 divided by this is again about 65232.7, so
// this constant and the one above must be changed together or the distance thumbs will drift each
// time the dialog is shown.
constexpr double kParsecsPerLightYear = 0.30659488667179907;
// In hundredths of a magnitude like nearStarFaintLimit itself, so this stands for 230.00.
constexpr int32_t kNoNearStarLimit = 23000;
constexpr int32_t kFirstTab = 1;

template <class T>
T* PaneIn(LView& view, int32_t id) {
    // Null both when the view has no such pane and when the pane is of another type. Callers test
    // for it, which is what lets a dialog show any subset of the panes.
    return dynamic_cast<T*>(view.FindPaneWithId(PaneIDT(id)));
}

// A distance thumb in light years as a parallax limit; 0 or less counts as 0.01 light year.
int32_t ParallaxLimitOf(double lightYears) {
    // Written as a negated test so that a NaN lands here too.
    if (!(lightYears > 0.0)) lightYears = 0.01;
    // The fraction is cut, so a round trip is not exact: 300 light years give 217.4, stored as
    // 217, which is shown again as 300.6. Beyond about 65233 light years the result is 0, which
    // UpdatePanes takes as an infinite distance.
    const double limit = std::trunc(20000.0 / (lightYears * kParsecsPerLightYear));
    // A very small distance would give a limit too large for 32 bits; it is held at the largest
    // value, since converting it as it stands would be undefined.
    return std::isfinite(limit) && limit < 2147483647.0 ? int32_t(limit) : 2147483647;
}

}  // namespace

void TStarOptions::AttachPanes(LView& view) {
    // The ids of the panes the base class looks after are set before its own AttachPanes is called
    // below.
    SetOnOffPaneId(kOnOffPane);
    SetLabelViewPaneId(kLabelView);
    limitsSwitchPane = kMagnitudeCutBox;
    limitsSliderPane = kMagnitudeCutSlider;
    offsetSliderPane = kOffsetSlider;
    resetButtonPane = kMagnitudeDefaults;
    // Every tab's panes must exist before they are looked for.
    if (auto* panels = PaneIn<LMultiPanelView>(view, int32_t(kPanels))) panels->BuildAllPanels();
    TMagnitudeOptions::AttachPanes(view);
    if (auto* tabs = PaneIn<LBroadcaster>(view, int32_t(kTabStrip))) tabs->AttachListener(this);
    auto listen = [&](int32_t id) {
        if (auto* pane = PaneIn<LBroadcaster>(view, id)) pane->AttachListener(this);
    };
    // A pane handled in TakePaneValue has to be in one of these three lists or in the field table,
    // or this class does not attach itself to it.
    for (int32_t id : kPlainPanes) listen(id);
    for (int32_t id : kClassBoxes) listen(id);
    for (int32_t id : kSliders) listen(id);
    AttachOptionFieldPanes(*this, view, Fields());
}

void TStarOptions::UpdatePanes(LView& view) {
    TMagnitudeOptions::UpdatePanes(view);
    // Setting a pane's value must not come back through ReceiveMessage as if the user had changed
    // it. The earlier state is kept and put back at the end, so a caller that had already stopped
    // listening stays deaf.
    const bool listening = IsListening();
    StopListening();
    if (LPane* tabs = view.FindPaneWithId(PaneIDT(kTabStrip))) {
        // The service is optional; without it the dialog opens on the first tab.
        const auto startTab = StarsServices().optionsStartTab;
        tabs->SetNumericValue(startTab != nullptr ? startTab() : kFirstTab);
    }
    // Panes that this dialog lacks are passed over.
    auto set = [&](int32_t id, int32_t value) {
        if (auto* control = PaneIn<LControl>(view, id)) control->SetNumericValue(value);
    };
    // Two of the boxes below show the opposite of their field: the short vectors box is on when
    // hideShortVectors is off, and the flat stars box is on when showFlatStarsAway is off.
    // TakePaneValue turns both round again.
    UpdateOptionFieldPanes(*this, view, Fields());
    set(kReservedSwitch1Box, reservedSwitch1 ? 1 : 0);
    set(kShowShortVectorsBox, hideShortVectors ? 0 : 1);
    set(kVectorsSwitch, properMotionVectorsOn ? 1 : 0);
    set(kHideFlatStarsBox, showFlatStarsAway ? 0 : 1);
    set(kReservedSwitch2, reservedSwitch2 ? 1 : 0);
    set(kDistanceCutSwitch, distanceCutOn ? 1 : 0);
    set(kLabelStylePopup, labelStyle);
    for (size_t i = 0; i < 6; ++i) set(kClassBoxes[i], showClass[i] ? 1 : 0);
    if (auto* slider = PaneIn<LRealRangeControl>(view, kVectorScaleSlider)) slider->SetHighValue(vectorScale, true);
    // The field counts hundredths and the slider whole magnitudes: 500 is shown as 5.0.
    if (auto* slider = PaneIn<LRealRangeControl>(view, kNearStarLimitSlider))
        slider->SetHighValue(nearStarFaintLimit / 100.0, true);
    if (auto* slider = PaneIn<LRealRangeControl>(view, kLabelCountSlider)) slider->SetHighValue(maxStarLabels, true);
    // Parallax falls with distance, so the near limit, the larger number, belongs to the low
    // thumb: 326163 is shown as 0.2 light year.
    if (auto* slider = PaneIn<LRealRangeControl>(view, kDistanceSlider)) {
        // A limit of 0 is an infinite distance: that thumb stays where it is.
        if (nearParallaxLimit != 0) slider->SetLowValue(kLightYearsPerParallaxUnit / nearParallaxLimit, true);
        if (farParallaxLimit != 0) slider->SetHighValue(kLightYearsPerParallaxUnit / farParallaxLimit, true);
    }
    SetListening(listening);
}

// The set's own panes are tried first, and a change they take is redrawn here without the base
// class hearing of it. What is left goes on to TMagnitudeOptions, except for the messages stopped
// in between.
void TStarOptions::ReceiveMessage(TMessage* message) {
    if (DyingBroadcaster(message) != nullptr) return;
    if (TakePaneValue(*message)) {
        RedrawAssociatedScene();
        return;
    }
    // TakePaneValue has declined these, so they end here and do not reach the base class.
    const int32_t number = message->GetNumber();
    if (number == int32_t(kTabStrip) || number == kVectorScaleSlider || number == kNearStarLimitSlider ||
        number == kDistanceSlider || number == kLabelCountSlider)
        return;   // a slider still being dragged, or the tabs
    // The message still goes on to the base class afterwards; stopping the clock is an extra step,
    // not the handling of the slider.
    if (number == kOffsetSlider) {
        // Well beyond the zoom's own limit, stop the clock: each frame would draw too many stars.
        auto* slider = dynamic_cast<LRealRangeControl*>(reinterpret_cast<LPane*>(message->GetSecondValue()));
        auto* scene = dynamic_cast<TScene*>(GetAssociatedScene());
        TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
        if (slider != nullptr && slider->GetHighValue() > 300.0 && situation != nullptr)
            situation->GetTime()->SetRunning(kStopped);
    }
    TMagnitudeOptions::ReceiveMessage(message);
}

// True means the message was one of this set's and the scene needs a redraw; false leaves it to
// ReceiveMessage to drop or pass on.
bool TStarOptions::TakePaneValue(const TMessage& message) {
    if (TakeOptionFieldMessage(*this, message, Fields())) return true;
    const int32_t number = message.GetNumber();
    const intptr_t value = message.GetFirstValue();
    for (size_t i = 0; i < 6; ++i) {
        if (number != kClassBoxes[i]) continue;
        showClass[i] = value != 0;
        return true;
    }
    switch (number) {
        case kReservedSwitch1Box: reservedSwitch1 = value == 1; return true;
        // The box says "show" and the field "hide", so an unticked box (0) sets the field.
        case kShowShortVectorsBox: hideShortVectors = value == 0; return true;
        case kVectorsSwitch: properMotionVectorsOn = uint8_t(value) != 0; return true;
        case kHideFlatStarsBox: showFlatStarsAway = value == 0; return true;
        case kReservedSwitch2: reservedSwitch2 = uint8_t(value) != 0; return true;
        case kDistanceCutSwitch: distanceCutOn = uint8_t(value) != 0; return true;
        // Clamped before it is narrowed to 16 bits: 65537 becomes 7, where narrowing first would
        // have wrapped it to 1.
        case kLabelStylePopup: labelStyle = int16_t(std::clamp<intptr_t>(value, 1, 7)); return true;
        default: break;
    }
    for (int32_t id : kSliders) {
        if (number != id) continue;
        // The message carries the pane as an LPane pointer in an integer. It is turned back into
        // exactly that type first, and dynamic_cast then finds the slider, or null for a pane of
        // another kind.
        auto* slider = dynamic_cast<LRealRangeControl*>(reinterpret_cast<LPane*>(message.GetSecondValue()));
        if (slider == nullptr) return false;
        // The dragged thumb's value arrives again when it is let go; only the label count
        // follows the drag.
        if (slider->IsDragging() && id != kLabelCountSlider) return false;
        return TakeSliderValue(id, *slider);
    }
    return false;
}

// Reads the thumbs into the fields. A value that is not finite leaves the vector scale, the
// magnitude limit and the label count as they were, yet the message still counts as taken.
bool TStarOptions::TakeSliderValue(int32_t pane, const LRealRangeControl& slider) {
    const double high = slider.GetHighValue();
    switch (pane) {
        case kVectorScaleSlider:
            // The test for a finite value is needed because std::clamp hands a NaN back unchanged.
            if (std::isfinite(high)) vectorScale = std::clamp(high, 0.0, 100.0);
            return true;
        case kNearStarLimitSlider:
            // The thumb at the very end of the slider means no limit, whatever magnitude the
            // slider ends at. Elsewhere the value is kept in hundredths, so 5.25 becomes 525, and
            // is held between -30.00 and 230.00.
            if (high == slider.GetMaximum())
                nearStarFaintLimit = kNoNearStarLimit;
            else if (std::isfinite(high))
                nearStarFaintLimit = int32_t(std::clamp(std::trunc(high * 100.0), -3000.0, double(kNoNearStarLimit)));
            return true;
        case kDistanceSlider:
            // Both limits are taken whichever thumb moved. The low thumb gives the larger number:
            // 0.2 light year becomes 326163.
            nearParallaxLimit = ParallaxLimitOf(slider.GetLowValue());
            farParallaxLimit = ParallaxLimitOf(high);
            return true;
        case kLabelCountSlider:
            // Cut to a whole count, 14.9 to 14; the upper bound of 1000 also keeps it within 16
            // bits.
            if (std::isfinite(high)) maxStarLabels = int16_t(std::clamp(std::trunc(high), 0.0, 1000.0));
            return true;
        default: return false;
    }
}
