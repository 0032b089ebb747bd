#pragma once
// Small numeric routines called everywhere: clamps with a defined answer for a NaN, a fast
// distance estimate for hit-testing and screen spacing, exact point distances, and the
// mapping between a 0..1 slider position and a value on a logarithmic scale.
#include <cstddef>
#include <cstdint>

#include "foundation/geometry/points_rects.h"

// In place: a NaN becomes the midpoint (low + high) / 2, then below low gives low, then
// above high gives high (so with low > high the result is always high).
void ClampDouble(double* value, double low, double high);
// As ClampDouble; the midpoint is computed in double and stored as float.
void ClampFloat(float* value, float low, float high);
// max(value, low), then min(that, high).
int32_t ClampInt(int32_t value, int32_t low, int32_t high);

// dx + dy - min(dx, dy) / 2: exact along the axes, up to about 12% over on diagonals.
// The integer form halves by a shift (rounding down); its result saturates at INT32_MAX.
int32_t ApproxDistanceInt(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
double ApproxDistance(double x0, double y0, double x1, double y1);
float ApproxDistanceF(float x0, float y0, float x1, float y1);

// Exact Euclidean distances.
double PointDistance(const QDPoint& a, const QDPoint& b);
double FPointDistance(const FPoint& a, const FPoint& b);

uint16_t Max3U16(uint16_t a, uint16_t b, uint16_t c);
void ClearBytes(void* bytes, size_t count);

// Logarithmic scale from a (position 0) to b (position 1); a and b non-zero and of one
// sign. The value is a (b / a)^t, clamped into the scale; positions clamp into 0..1. With
// a == b the value is a and the position 0.5; a scale whose logarithm is undefined gives
// the middle of the result's interval.
double ValueFromLogPosition(double position, double a, double b);
double LogPositionFromValue(double value, double a, double b);
