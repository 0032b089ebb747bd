#pragma once
// Selections turned into places: the key packing of a direction, the scale at which the view
// frames an object of a magnitude, which of two picked objects wins a click, and an object
// found by its exact name among a situation's layers.
#include <cstdint>
#include <memory>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"

class TProjector;
class TSelection;
class TSituation;

// The point of the x and y of a unit vector as 16.16 fixed values; components outside
// -1..1 are taken at the nearer end and a NaN as 0, so the key is always defined.
QDPoint VectorToPoint(const TCartesian& unit);
// The upper halves of two fixed values: h from the first, v from the second.
QDPoint FixedPairToPoint(int32_t first, int32_t second);
// The point as one key: h in the upper half, v in the lower.
uint32_t PointKey(QDPoint point);

// The scale (pixels per radian) at which a frame of that width shows an object of the
// magnitude well: never below the pane's scale, which magnitudes under 3.5 keep.
double ZoomScaleForMagnitude(double magnitude, double paneScale, int32_t frameWidth);

// Whether the candidate (pick distance b in radians, rank rb: magnitude x 100) replaces the
// best so far (a, ra): a brighter object wins when at most two pixels farther, another only
// when more than two pixels nearer.
bool CompareValueAndRank(double a, int16_t ra, double b, int16_t rb, const TProjector& projector);

// Whether a label of an object drawn at the point can be seen: the point was projected, and
// the frame meets the rectangle reaching 300 x the text scale above and below it and 1000 x
// the text scale to either side. A point that is not a number has no label.
bool LabelAnchorCanShow(FPoint point, bool projected, float textScale, const QDRect& frame);
// The anchor in whole pixels for the label placement; false when a coordinate is not a
// number or lies more than 30000 pixels out, where no label is queued.
bool LabelAnchorPixels(FPoint point, int32_t& v, int32_t& h);

// A new selection of the first object so named in the searchable layers of the situation, in
// its layer order; null when none has it.
std::unique_ptr<TSelection> FindSelectionByName(const LString& name, TSituation* situation);
