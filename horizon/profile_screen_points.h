#pragma once
// A profile's skyline across the visible azimuths as a list of screen points, refined until
// the curve looks smooth on the screen: points ordered by decreasing angle, the two window
// edges and (in a staircase profile) the nodes marked as vertices.
#include <vector>

#include "foundation/geometry/points_rects.h"

class T3DHorizonDrawer;
class THorizonProfile;

struct TProfileScreenPoint {
    double angle = 0.0;   // radians, a longitude of frame 1; may be negative
    FPoint point;
    bool vertex = false;
};
using TProfileScreenPoints = std::vector<TProfileScreenPoint>;

// The window of angles b <= angle < a (each taken into a turn, b a turn lower when above a).
TProfileScreenPoints BuildScreenPoints(double a, double b, const THorizonProfile& profile,
                                       const T3DHorizonDrawer& drawer);
// One pass over at most 200 segments; true when a point was added.
bool RefineScreenPoints(TProfileScreenPoints& points, const THorizonProfile& profile, const T3DHorizonDrawer& drawer);
// The window around the view's centre longitude that the skyline is built over: the
// projector's width in radians, at most half a turn.
TProfileScreenPoints ScreenPointsForView(const THorizonProfile& profile, const T3DHorizonDrawer& drawer);
// The quick pixel distance |dx| + |dy| - min(|dx|, |dy|) / 2 on whole pixels.
double EstimatedPixelDistance(FPoint a, FPoint b);
