#pragma once
// The compass inset's geometry: directions of the local horizon frame (x toward longitude 0,
// z up) seen on a horizon disc tilted 20 degrees toward the viewer and drawn in a square.
#include <vector>

#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"

// The point of the direction in the inset (vertical first); answers the depth, positive on
// the far side of the disc.
double ProjectToCompass(const TCartesian& direction, const FRect& inset, FPoint& point);
// The same for the direction's level part (the vertical component removed).
double ProjectLevelToCompass(TCartesian direction, const FRect& inset, FPoint& point);
// About one step per 3 pixels of the inset's width over the angle (radians), at least one.
int CompassSteps(const FRect& inset, double angle);
// The disc: its centre, then the rim from longitude -pi all the way round.
std::vector<FPoint> CompassDiscOutline(const FRect& inset);
// The field-of-view wedge: the centre, then the arc of width w (radians) around lon0.
std::vector<FPoint> CompassWedgeOutline(const FRect& inset, double lon0, double w);
