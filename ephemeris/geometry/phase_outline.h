#pragma once
// The night part of a body's disc as a screen polygon: the dark half of the limb joined to
// the terminator, a half-ellipse whose half-width across the disc is r·|cos i| (i the
// phase angle). Before first quarter the terminator bulges into the lit half (a crescent),
// after it into the dark half (a gibbous disc). The disc is taken as the circle of the
// body's screen radius, seen without perspective.
#include <cstdint>
#include <vector>

#include "foundation/geometry/points_rects.h"

namespace phase_outline {

// What the drawing paints for the night side.
enum : uint8_t {
    kPaintOutline = 0,   // the polygon in the night colour
    kPaintWholeDisc = 1, // the whole disc in the night colour
    kPaintNothing = 2,   // the disc is fully lit
};

// The thresholds of the phase cosine beyond which no outline is drawn.
constexpr double kWholeDiscDark = -0.99999;
constexpr double kWholeDiscLit = 0.999999;

struct TPhaseOutline {
    uint8_t state = kPaintNothing;
    std::vector<FPoint> points;   // closed implicitly: the last point joins the first
};

// Points on each half of the outline for a disc of the given screen diameter (the limb's
// count split between the two halves).
int32_t HalfOutlinePointCount(double screenDiameter);

// centre and radius of the disc in pixels; sunward: the screen direction from the centre
// to the bright limb (any length). A radius that is not a positive number, or a sunward
// direction of zero length, gives no polygon: the whole disc dark when more than half of
// it is dark, else nothing.
TPhaseOutline MakePhaseOutline(FPoint centre, double radius, double phaseCosine, FPoint sunward);

}  // namespace phase_outline
