#pragma once
// The magnitude a body drawn as a point is shown at: adapted to the sky's brightness, the
// view, the kind of body and the category's offset, on the stars' scale (hundredths of a
// magnitude, larger fainter), and the test for a point standing on the Sun's disc.
#include <cstdint>
#include <optional>

#include "foundation/geometry/points_rects.h"

struct TPointMagnitudeInputs {
    int32_t magnitude = 0;        // computed, plus the caller's offset
    bool eclipsed = false;        // in its parent's shadow
    int32_t skyLimit = 0x7FFF;    // the sky background's limiting magnitude (0x7FFF: none)
    int32_t faintLimit = 650;     // the first value of the stars' magnitude range
    bool isSun = false;
    bool parentIsSun = true;
    int32_t bodyType = 1;
    bool farView = false;         // seen from beyond 50 semi-major axes of its orbit
    bool printing = false;
    int32_t categoryOffset = 0;   // the category's point offset
};

// Nothing when the point is fainter than the sky lets through; else the magnitude to draw.
std::optional<int32_t> AdaptPointMagnitude(const TPointMagnitudeInputs& in);

// A satellite's point (drawn where a picture would stand): only the category's offset, a
// satellite or an asteroid never brighter than 0.00; nothing when fainter than the sky lets
// through, and while printing no brighter than 9.00 above the faint limit.
std::optional<int32_t> SatellitePointMagnitude(const TPointMagnitudeInputs& in);

// The point lies on the Sun's disc: inside the Sun's square (left and top inclusive) and
// nearer its centre (truncated to whole pixels) than half its width.
bool IsInFrontOfSun(FPoint point, const FRect& sunRect);
// The black dot of a body in front of the Sun: (F - m) / 100 pixels for its adapted
// magnitude, never smaller than its disc nor than 2 pixels. Dark against the Sun, it shows
// even where the sky's light hides the body's own (no magnitude).
float TransitDotDiameter(std::optional<int32_t> magnitude, int32_t faintLimit, double discDiameter);

// A star dot's diameter in pixels for a magnitude against the faint limit: 1 pixel at the
// limit, growing by 0.6 pixel a magnitude, at most 12.
float PointDotDiameter(int32_t magnitude, int32_t faintLimit);
