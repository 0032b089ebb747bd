#pragma once
// Where the per-frame selection hands what it decides: the planet layer implements these
// (its depth-sorted draw list, the planet collector, the name queue, the found-object
// records), so that the bodies choose without knowing the layer.
#include <cstdint>

#include "foundation/geometry/points_rects.h"

class TDynamicPlanet;

class TBodyDrawList {
public:
    virtual ~TBodyDrawList() = default;
    // A body to draw this frame; the list keeps its records sorted by depth (AU).
    virtual void AddBody(TDynamicPlanet& body, FPoint screen, double depth, bool hasTrail, bool onScreen,
                         bool alwaysDraw) = 0;
    // Every body the visit keeps is offered to the situation's planet collector.
    virtual void OfferToCollector(TDynamicPlanet& /*body*/) {}
    // A name label at the screen point, with its priority (hundredths of a magnitude,
    // smaller first), the disc's screen radius and the side it starts on (right, or left of
    // the object).
    virtual void AddLabel(TDynamicPlanet& /*body*/, FPoint /*point*/, int32_t /*priority*/, float /*radius*/,
                          bool /*leftOfObject*/) {}
};

// The bodies found near a direction: the layer makes a found-object record for each.
class TBodyFoundList {
public:
    virtual ~TBodyFoundList() = default;
    // sine: of the angle between the body and the direction.
    virtual void AddFound(TDynamicPlanet& body, double sine) = 0;
};
