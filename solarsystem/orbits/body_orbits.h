#pragma once
// The orbits of a body's children within one frame: whether a body's orbit is shown, the
// size and visibility tests that decide whether it is worth a drawer, and building, drawing
// (far part before the parent, near part after it) and deleting the drawers.
#include <cstdint>
#include <vector>

#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "solarsystem/orbits/orbit_view.h"

class TDynamicPlanet;
class TOrbitDrawer;

// One frame as the orbits see it.
struct TOrbitFrame {
    TOrbitView view;
    int32_t changeCount = 0;   // the situation's: bodies with this view stamp are current
};

// The orbit switch counts only while the option set governing the body's type is enabled.
bool IsOrbitShown(const TDynamicPlanet& body, const TOrbitSettings& settings);
// Records, at its serial index, every body of the subtree that has a child whose orbit is
// shown; the table grows as needed.
void MarkOrbitParents(TDynamicPlanet& body, const TOrbitSettings& settings, std::vector<TDynamicPlanet*>& table);

// The size on the screen (pixels) of an orbit size AU across around a reference body at
// distance with the direction given; false when it is too small or cannot reach the view.
bool MeasureOrbitExtent(const TOrbitView& view, double size, double distance, const TCartesian& direction,
                        double& extent);

// t: Julian centuries of dynamical time since J2000.
void BuildChildOrbits(TDynamicPlanet& body, const TOrbitFrame& frame, double t);
void BuildOrbit(TDynamicPlanet& body, const TOrbitFrame& frame, double t);
// part: kOrbitFarPart or kOrbitNearPart.
void DrawChildOrbits(TDynamicPlanet& body, const TOrbitFrame& frame, int32_t part);
void DrawOrbitPart(TDynamicPlanet& body, int32_t part);
void DeleteChildOrbits(TDynamicPlanet& body);
// The body's drawer of this frame, or null.
TOrbitDrawer* GetOrbitDrawer(const TDynamicPlanet& body);
// The orbit as the drawer takes it: the body's elements and matrix, its direct parent.
TOrbitShape MakeOrbitShape(TDynamicPlanet& body, bool inverted);
