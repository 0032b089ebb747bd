// The comet, asteroid and satellite sets in their dialogs: each listens to its own panes (and
// to its label view, the set's labels pane), and fills them with listening suspended.
#include <initializer_list>
#include <utility>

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

// Shows the switches in their boxes and the values in their sliders without hearing them.
void FillPanes(TSolarSystemOptions& set, LView& view, std::initializer_list<std::pair<int32_t, bool>> boxes,
               std::initializer_list<std::pair<int32_t, double>> sliders) {
    const bool listening = set.IsListening();
    set.StopListening();
    for (const auto& [id, on] : boxes)
        if (LPane* box = PaneIn(view, id)) box->SetNumericValue(on ? 1 : 0);
    for (const auto& [id, value] : sliders)
        if (auto* slider = dynamic_cast<LRealRangeControl*>(PaneIn(view, id))) slider->SetHighValue(value, true);
    set.SetListening(listening);
}

}  // namespace

void TCometOptions::AttachPanes(LView& view) {
    AttachSetPanes(*this, view, {kLabelFaintPane, kTailPicturesPane, kTailBrightnessPane});
}

void TCometOptions::UpdatePanes(LView& view) {
    TLabelOptions::UpdatePanes(view);
    FillPanes(*this, view, {{kLabelFaintPane, labelFaintComets}, {kTailPicturesPane, showTailPictures}},
              {{kTailBrightnessPane, tailBrightness}});
    if (LPane* group = PaneIn(view, kPicturePanesGroup)) showTailPictures ? group->EnablePane() : group->DisablePane();
}

void TAsteroidOptions::AttachPanes(LView& view) { AttachSetPanes(*this, view, {kLabelFaintPane, kOffsetPane}); }

void TAsteroidOptions::UpdatePanes(LView& view) {
    TLabelOptions::UpdatePanes(view);
    FillPanes(*this, view, {{kLabelFaintPane, labelFaintAsteroids}}, {{kOffsetPane, pointBrightnessOffset}});
}

void TSatelliteOptions::AttachPanes(LView& view) { AttachSetPanes(*this, view, {kLabelFaintPane, kOffsetPane}); }

void TSatelliteOptions::UpdatePanes(LView& view) {
    TLabelOptions::UpdatePanes(view);
    FillPanes(*this, view, {{kLabelFaintPane, labelFaintSatellites}}, {{kOffsetPane, pointBrightnessOffset}});
}
