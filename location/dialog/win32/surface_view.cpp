/*
 * Links a map view with its zoom buttons, scroll bars and centring button, in both directions.
 * Messages from the controls become zoom and centre calls on the map, and the map's change message
 * brings the bars to its new state. Positions pass between them as fractions from 0 to 1, scaled
 * by each bar's maximum. Listening is suspended while the bars are updated, as they would
 * otherwise drive the map in turn.
 */
#include "location/dialog/win32/surface_view.h"

#include <algorithm>
#include <cmath>

#include "framework/controls/control.h"
#include "framework/controls/scroll_bar.h"
#include "location/dialog/win32/map_views.h"
#include "location/map_geometry.h"

void TSurfaceView::OnCreationComplete() {
    TViewWithLocation::OnCreationComplete();
    // A pane that is absent or is not a control is passed over, so the panel also works with fewer
    // controls.
    for (PaneIDT id : {kMapZoomInID, kMapZoomOutID, kMapVerticalID, kMapHorizontalID, kMapCentreID})
        if (auto* control = dynamic_cast<LControl*>(FindPaneWithId(id))) control->AttachListener(this);
    if (TLocationMapView* map = Map()) map->AttachListener(this);
    // Gives the bars their first state, before the map has sent a change message.
    FollowMap();
}

TLocationMapView* TSurfaceView::Map() { return dynamic_cast<TLocationMapView*>(FindPaneWithId(kLocationMapClassID)); }

LControl* TSurfaceView::Bar(PaneIDT id) { return dynamic_cast<LControl*>(FindPaneWithId(id)); }

void TSurfaceView::SetLocation(TLocation* location) {
    TViewWithLocation::SetLocation(location);
    if (TLocationMapView* map = Map()) map->SetLocation(location);
}

void TSurfaceView::ReceiveMessage(TMessage* message) {
    TLocationMapView* map = Map();
    switch (message->GetNumber()) {
    case msg_ScrollBarPart:
    case msg_ScrollBarThumbSet:
        ScrollStep(*message);
        return;
    case msg_PictureViewChanged:
        FollowMap();
        return;
    default:
        break;
    }
    if (map == nullptr) return;
    // The controls are told apart by message numbers equal to their pane ids.
    switch (uint32_t(message->GetNumber())) {
    case kMapZoomInID:
        map->ZoomAboutViewCentre(kMapZoomStep);
        break;
    case kMapZoomOutID:
        // The reciprocal factor makes one step out undo one step in: 1.2 times 1/1.2 is 1.
        map->ZoomAboutViewCentre(1.0 / kMapZoomStep);
        break;
    case kMapHorizontalID:
        if (LControl* bar = Bar(kMapHorizontalID))
            map->SetCentreH(ScrollBarFraction(bar->GetNumericValue(), bar->GetMaxValue()));
        break;
    case kMapVerticalID:
        if (LControl* bar = Bar(kMapVerticalID))
            map->SetCentreV(ScrollBarFraction(bar->GetNumericValue(), bar->GetMaxValue()));
        break;
    case kMapCentreID:
        if (FindPaneWithId(kMapCentreID) != nullptr) map->CentreOnLocation();
        break;
    default:
        break;
    }
}

void TSurfaceView::ScrollStep(TMessage& message) {
    auto* scroll = dynamic_cast<TScrollerMessage*>(&message);
    TLocationMapView* map = Map();
    LScrollBar* bar = scroll != nullptr ? scroll->GetScrollBar() : nullptr;
    if (bar == nullptr || map == nullptr) return;
    const int32_t maximum = bar->GetMaxValue();
    double s = 0.0;
    // A moved thumb arrives either as its own message or as a part click with the thumb part, and
    // both take the position from the message. A value of 30 with a maximum of 120 gives 0.25; a
    // maximum of 0 gives the middle, avoiding a division by zero.
    if (message.GetNumber() == msg_ScrollBarThumbSet || scroll->GetPart() == kScrollBarThumb) {
        // The thumb: where the user put it.
        s = maximum != 0 ? double(message.GetFirstValue()) / double(maximum) : 0.5;
    } else {
        // Arrow and page clicks step from the bar's present position by an amount that depends on
        // the zoom. The leading :: is needed because this method hides the free function of the
        // same name.
        s = ScrollBarFraction(bar->GetNumericValue(), maximum) + ::ScrollStep(map->Geometry().Zoom(), scroll->GetPart());
    }
    s = std::clamp(s, 0.0, 1.0);
    // The bar holds whole numbers, so 0.257 of 100 shows as 25, while the map gets the unrounded
    // fraction below.
    bar->SetNumericValue(int32_t(std::trunc(double(maximum) * s)));
    if (bar->GetPaneID() == kMapHorizontalID) map->SetCentreH(s);
    else map->SetCentreV(s);
}

void TSurfaceView::FollowMap() {
    TLocationMapView* map = Map();
    LControl* horizontal = Bar(kMapHorizontalID);
    LControl* vertical = Bar(kMapVerticalID);
    if (map == nullptr || horizontal == nullptr || vertical == nullptr) return;
    // Setting the bars must not move the map again.
    const bool listening = IsListening();
    StopListening();
    // At zoom 1 or less there is nothing to pan, so both bars rest in the middle and are disabled.
    if (map->Geometry().Zoom() <= 1.0) {
        for (LControl* bar : {horizontal, vertical}) {
            bar->SetNumericValue(int32_t(std::trunc(bar->GetMaxValue() * 0.5)));
            bar->DisablePane();
        }
    } else {
        const FPoint s = map->Geometry().ScrollPosition();
        horizontal->EnablePane();
        vertical->EnablePane();
        horizontal->SetNumericValue(int32_t(std::trunc(horizontal->GetMaxValue() * double(s.h))));
        vertical->SetNumericValue(int32_t(std::trunc(vertical->GetMaxValue() * double(s.v))));
    }
    // Restores the earlier state instead of simply switching listening on, so a panel that was not
    // listening stays that way.
    SetListening(listening);
}
