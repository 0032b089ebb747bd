#pragma once
// The measures of the finder drawings, apart from the drawing itself: ring radii, the
// size below which a finder shrinks to a cross, the corners of a camera field and where a
// name label goes. Sizes in radians, screen points in pixels (v down, h right).
#include <array>

#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"

constexpr double kFinderDegree = 0.017453292519943295;
// A finder whose measure truncates below this many pixels is drawn as the cross.
constexpr int kFinderSmallestPixels = 6;
constexpr float kFinderCrossArm = 6.0f;

// The Telrad's three ring radii in pixels (0.25, 1 and 2 degrees at the scale).
std::array<double, 3> TelradRingRadii(double scale);
// The two circles of the Rigel Quickfinder (0.5 and 2 degrees across).
std::array<double, 2> RigelRingRadii(double scale);
// Whether the Telrad and Rigel Quickfinder shrink to the cross: 2 degrees under 6 pixels.
bool FinderShrinksToCross(double scale);
// A circle finder's radius in whole pixels.
int CircleFinderRadius(double scale, double diameter);

// The four corners c0..c3 of a rectangle square to the screen around p.
std::array<FPoint, 4> ScreenRectangleCorners(FPoint p, double scale, double width, double height);
// The four corner directions of a field laid along the equatorial grid around the unit
// direction c (frame 4), turned by the roll from north toward east. A field too large for
// the sphere is shrunk to fit (its corners then lie a quarter turn from c).
std::array<TCartesian, 4> AlignedRectangleCorners(const TCartesian& c, double width, double height, double roll);

// Where a name label's base line starts: its test rectangle lies d below the point, as
// tall as the ascent plus one and as wide as the text, centred; false when that rectangle
// misses the view and no label is drawn.
bool PlaceFinderLabel(FPoint point, double d, int ascent, int textWidth, const FRect& view, FPoint& pen);
