// The comet, asteroid and satellite sets in their dialogs: each listens to its own panes (and
// to its label view, the set's labels pane), and fills them with listening suspended.
#include <initializer_list>

#include "framework/controls/real_range_control.h"
#include "framework/views/view.h"
#include "solarsystem/options/comet_options.h"
#include "solarsystem/options/minor_body_options.h"

namespace {

LPane* PaneIn(LView& view, int32_t id) { return view.FindPaneWithId(PaneIDT(id)); }

// The label part's panes within the set's labels pane, then the set's own panes.
void AttachSetPanes(TSolarSystemOptions& set, LView& view, std::initializer_list<int32_t> panes) {
    set.SetLabelViewPaneId(set.GetLabelsPaneId());
    set.TLabelOptions::AttachPanes(view);
    for (int32_t id : panes)
        if (auto* pane = dynamic_cast<LBroadcaster*>(PaneIn(view, id))) pane->AttachListener(&set);
}

void ShowBox(LView& view, int32_t id, bool on) {
    if (LPane* box = PaneIn(view, id)) box->SetNumericValue(on ? 1 : 0);
}

void ShowSlider(LView& view, int32_t id, double value) {
    if (auto* slider = dynamic_cast<LRealRangeControl*>(PaneIn(view, id))) slider->SetHighValue(value, true);
}

}  // namespace

void TCometOptions::AttachPanes(LView& view) {
    AttachSetPanes(*this, view, {kLabelFaintPane, kTailPicturesPane, kTailBrightnessPane});
}

void TCometOptions::UpdatePanes(LView& view) {
    TLabelOptions::UpdatePanes(view);
    const bool listening = IsListening();
    StopListening();
    ShowBox(view, kLabelFaintPane, labelFaintComets);
    ShowBox(view, kTailPicturesPane, showTailPictures);
    ShowSlider(view, kTailBrightnessPane, tailBrightness);
    if (LPane* group = PaneIn(view, kPicturePanesGroup)) showTailPictures ? group->EnablePane() : group->DisablePane();
    SetListening(listening);
}

void TAsteroidOptions::AttachPanes(LView& view) { AttachSetPanes(*this, view, {kLabelFaintPane, kOffsetPane}); }

void TAsteroidOptions::UpdatePanes(LView& view) {
    TLabelOptions::UpdatePanes(view);
    const bool listening = IsListening();
    StopListening();
    ShowBox(view, kLabelFaintPane, labelFaintAsteroids);
    ShowSlider(view, kOffsetPane, pointBrightnessOffset);
    SetListening(listening);
}

void TSatelliteOptions::AttachPanes(LView& view) { AttachSetPanes(*this, view, {kLabelFaintPane, kOffsetPane}); }

void TSatelliteOptions::UpdatePanes(LView& view) {
    TLabelOptions::UpdatePanes(view);
    const bool listening = IsListening();
    StopListening();
    ShowBox(view, kLabelFaintPane, labelFaintSatellites);
    ShowSlider(view, kOffsetPane, pointBrightnessOffset);
    SetListening(listening);
}
