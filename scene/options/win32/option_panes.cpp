// How the option sets show their values in the panes of an options view and hear them back:
// the on/off box, the label view's panes and the magnitude panes.
#include <initializer_list>

#include "foundation/time/timers.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "framework/controls/real_range_control.h"
#include "framework/views/view.h"
#include "scene/options/font_pane_hooks.h"
#include "scene/options/magnitude_options.h"
#include "scene/options/option_fields.h"
#include "scene/options/options.h"

namespace {

// The panes inside a label view.
constexpr int32_t kLabelsBox = 20060;
constexpr int32_t kFontPopup = 20061;
constexpr int32_t kStylePopup = 20062;
constexpr int32_t kShownWithLabels = 20066;
// The label panes the set listens to besides its colour swatches (the size box's text
// reaches it through the options view).
constexpr int32_t kListenedLabelPanes[] = {kLabelsBox, kFontPopup, kStylePopup};

}  // namespace

void TOptions::AttachPanes(LView& view) {
    // A pane id of -1 stands for a set without an on/off box.
    if (mOnOffPaneId == -1) return;
    if (auto* box = dynamic_cast<LControl*>(view.FindPaneWithId(PaneIDT(mOnOffPaneId)))) box->AttachListener(this);
}

void TOptions::UpdatePanes(LView& view) {
    if (mOnOffPaneId == -1) return;
    auto* box = dynamic_cast<LControl*>(view.FindPaneWithId(PaneIDT(mOnOffPaneId)));
    if (box == nullptr) return;
    // The set listens to this box, so listening is off during the write; otherwise the value could
    // come back as if the user had changed it. The old state is put back instead of plain true,
    // because a caller may already have stopped the listening.
    const bool listening = IsListening();
    StopListening();
    box->SetNumericValue(mEnabled ? 1 : 0);
    SetListening(listening);
}

namespace {

// Null both for the id -1 and for a pane that is missing or no view; the callers then leave the
// label panes alone.
LView* LabelViewIn(LView& view, int32_t id) {
    return id == -1 ? nullptr : dynamic_cast<LView*>(view.FindPaneWithId(PaneIDT(id)));
}

template <class T>
T* PaneIn(LView& view, int32_t id) {
    return dynamic_cast<T*>(view.FindPaneWithId(PaneIDT(id)));
}

}  // namespace

void TLabelOptions::AttachPanes(LView& view) {
    TOptions::AttachPanes(view);
    LView* labels = LabelViewIn(view, mLabelViewPaneId);
    if (labels == nullptr) return;
    // The fixed ids are looked up inside the label view and not in the whole options view, so
    // several label views may use the same ids and each still reaches its own set.
    for (int32_t id : kListenedLabelPanes)
        if (auto* control = PaneIn<LControl>(*labels, id)) control->AttachListener(this);
    AttachOptionFieldPanes(*this, *labels, Fields());
}

void TLabelOptions::UpdatePanes(LView& view) {
    TOptions::UpdatePanes(view);
    LView* labels = LabelViewIn(view, mLabelViewPaneId);
    if (labels == nullptr) return;
    // The base class has put listening back by the time it returns, so it must be stopped again
    // for the writes below.
    const bool listening = IsListening();
    StopListening();
    if (auto* box = PaneIn<LControl>(*labels, kLabelsBox)) {
        box->SetNumericValue(mLabelsShown ? 1 : 0);
        // This pane follows the labels box: usable while labels are shown, disabled otherwise. It
        // is touched only where the layout has the box too.
        if (LPane* shown = labels->FindPaneWithId(kShownWithLabels))
            mLabelsShown ? shown->EnablePane() : shown->DisablePane();
    }
    // The family is chosen through a hook, which may be unset; the popup then keeps what it shows.
    if (LPane* fonts = labels->FindPaneWithId(PaneIDT(kFontPopup)); fonts != nullptr && GetFontPaneHooks().selectFamily)
        GetFontPaneHooks().selectFamily(fonts, mTextStyle->name);
    // The popup's items count from 1 and the styles from 0, so style 2 selects item 3. A style
    // outside 0 to 3 selects item 1.
    if (auto* popup = PaneIn<LControl>(*labels, kStylePopup))
        popup->SetNumericValue(mTextStyle->style >= 0 && mTextStyle->style <= 3 ? mTextStyle->style + 1 : 1);
    UpdateOptionFieldPanes(*this, *labels, Fields());
    SetListening(listening);
}


void TMagnitudeOptions::AttachPanes(LView& view) {
    TLabelOptions::AttachPanes(view);
    // Only a broadcaster is asked for here, so these panes need not be of the class that
    // UpdatePanes later casts them to.
    for (int32_t id : {limitsSwitchPane, limitsSliderPane, offsetSliderPane, resetButtonPane}) {
        if (id == -1) continue;
        if (auto* broadcaster = dynamic_cast<LBroadcaster*>(view.FindPaneWithId(PaneIDT(id))))
            broadcaster->AttachListener(this);
    }
}

void TMagnitudeOptions::UpdatePanes(LView& view) {
    TLabelOptions::UpdatePanes(view);
    const bool listening = IsListening();
    StopListening();
    // An id of -1 gives null, and a cast of null stays null, so unused ids and missing panes are
    // skipped by the same tests below.
    auto find = [&](int32_t id) { return id == -1 ? nullptr : view.FindPaneWithId(PaneIDT(id)); };
    if (auto* slider = dynamic_cast<LRealRangeControl*>(find(offsetSliderPane)))
        slider->SetHighValue(double(magnitudeOffset), true);
    if (auto* box = dynamic_cast<LControl*>(find(limitsSwitchPane))) box->SetNumericValue(limitsOn ? 1 : 0);
    if (auto* slider = dynamic_cast<LRealRangeControl*>(find(limitsSliderPane))) {
        // The limits are held in hundredths and shown as fractions: a faintLimit of 650 sets the
        // slider's high end to 6.5. Dividing by 100.0 keeps the decimals.
        slider->SetLowValue(brightLimit / 100.0, true);
        slider->SetHighValue(faintLimit / 100.0, true);
    }
    SetListening(listening);
}

namespace {

LRealRangeControl* SendingSlider(const TMessage& message) {
    // Sliders send themselves, as a pane, in the second value.
    return dynamic_cast<LRealRangeControl*>(reinterpret_cast<LPane*>(message.GetSecondValue()));
}

}  // namespace

void TMagnitudeOptions::ReceiveMessage(TMessage* message) {
    // Must come before the number is compared with pane ids, since a message from a dying
    // broadcaster is no user input.
    if (DyingBroadcaster(message) != nullptr) return;
    const int32_t number = message->GetNumber();
    // Pane members that are not in use also hold -1, so without this test a message numbered -1
    // would be taken for one from an absent limits switch.
    if (number == -1) {
        TLabelOptions::ReceiveMessage(message);
        return;
    }
    if (number == limitsSwitchPane) {
        TakeLimitsSwitch(int32_t(message->GetFirstValue()));
    } else if (number == limitsSliderPane) {
        LRealRangeControl* slider = SendingSlider(*message);
        if (slider == nullptr) return;
        // Both ends are passed on at each change, so TakeLimitsSlider gets the pair whichever end
        // moved.
        TakeLimitsSlider(slider->GetLowValue(), slider->GetHighValue());
    } else if (number == offsetSliderPane) {
        LRealRangeControl* slider = SendingSlider(*message);
        if (slider == nullptr) return;
        // The Shift key is read when the message is handled; the message itself does not carry it.
        TakeOffsetSlider(slider->GetHighValue(), IsShiftKeyDown());
    } else if (number == resetButtonPane) {
        SetMagnitudeDefaults();
    } else {
        // Other panes belong to the base class. Returning here leaves out the redraw below, which
        // is for the four magnitude panes.
        TLabelOptions::ReceiveMessage(message);
        return;
    }
    RedrawAssociatedScene();
}

// ---- the panes of the fields in a set's table ----

void option_fields::AttachFieldPane(TOptions& set, LView& view, int32_t paneId) {
    if (auto* pane = dynamic_cast<LBroadcaster*>(view.FindPaneWithId(PaneIDT(paneId)))) pane->AttachListener(&set);
}

void option_fields::ShowInFieldPane(LView& view, int32_t paneId, TOptionPane pane, double value) {
    LPane* found = view.FindPaneWithId(PaneIDT(paneId));
    if (found == nullptr) return;
    // Both kinds of check box show any non-zero value as ticked, so -1 and 1 look the same. Other
    // kinds are shown only if the pane is a range control, by its high value.
    const bool box = pane == TOptionPane::kCheckBox || pane == TOptionPane::kCheckBoxAtOne;
    if (box) found->SetNumericValue(value != 0 ? 1 : 0);
    else if (auto* slider = dynamic_cast<LRealRangeControl*>(found)) slider->SetHighValue(value, true);
}

// The colour type of the value selects this overload, so the pane kind is not needed and stays
// unnamed.
void option_fields::ShowInFieldPane(LView& view, int32_t paneId, TOptionPane, const TRGBColor& value) {
    if (auto* swatch = dynamic_cast<LColourSwatchBase*>(view.FindPaneWithId(PaneIDT(paneId))))
        swatch->SetSwatchColour(value);
}
