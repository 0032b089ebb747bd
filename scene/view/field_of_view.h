#pragma once
// The scene's field of view is not stored: it follows from the projector's scale (pixels
// per radian) and the pane's size. These are the conversions, limits and zoom steps, apart
// from any window so that they can be checked and timed alone.
#include <cstdint>

constexpr double kLargestScale = 71582788.0;                 // pixels per radian
constexpr double kDeepZoomField = 0.00872663888888889;       // half a degree, pi as 3.14159
constexpr double kWideField = 1.0471975511965976;            // 60 degrees
constexpr double kLevelZoomField = 0.3490658503988659;       // 20 degrees

struct TFieldOfView {
    double horizontal = 0.0;
    double vertical = 0.0;
};

// The extents of a width x height frame at the reciprocal scale; with clampToPi no extent
// is reported above pi.
TFieldOfView FieldOfViewFromScale(double radiansPerPixel, int32_t width, int32_t height, bool clampToPi);
// Pixels per radian that show the field across the width.
double ScaleForFieldOfView(double field, int32_t width);
// Either extent (clamped to pi) above 60 degrees.
bool IsWideField(const TFieldOfView& field);
// The default scale: the larger dimension over the standard field of view.
double DefaultScale(int32_t width, int32_t height, double standardField);
// A scale kept between the smallest and the largest; a NaN gives the smallest.
double ClampScale(double scale, double smallest);

struct TZoomStepInput {
    double zoomSpeed = 1.0;
    double frameSeconds = 1.0 / 12.0;   // at least 1/12 s
    bool shift = false;
    bool control = false;
    bool fast = false;
    double largerExtent = 0.0;          // clamped to pi
};
// The factor one zoom step multiplies (zoom in) or divides (zoom out) the scale by.
double ZoomStepFactor(const TZoomStepInput& input);
