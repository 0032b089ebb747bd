/*
 * Picks round steps, time units and decimal counts for graph labels; the axis decimals come from
 * the rounded step, not the raw one.
 */
#include "planner/graphs/graph_scale.h"

#include <cmath>

double RoundToSignificant(double x, bool nearest) {
    if (x == 0.0 || !std::isfinite(x)) return x;
    const double magnitude = std::fabs(x);
    const double power = std::pow(10.0, std::floor(std::log10(magnitude)));
    // The division may land a hair below a limit that x meets exactly (0.7 / 0.1).
    double f = magnitude / power * (1.0 + 1e-12);
    if (f >= 10.0) f /= 10.0;
    double digit;
    // For 0.03, f is 3: the nearest rule gives 0.05, the floor rule 0.02.
    if (nearest) digit = f < 1.5 ? 1.0 : f < 3.0 ? 2.0 : f < 7.0 ? 5.0 : 10.0;
    else digit = f < 2.0 ? 1.0 : f < 5.0 ? 2.0 : 5.0;
    return std::copysign(digit * power, x);
}

// The first match wins, so finer units come first; half a day is 12 hours, past the hour limit,
// and is labelled in days.
GraphTimeUnit ChooseGraphTimeUnit(double stepDays) {
    if (stepDays * 86400.0 < 60.0) return {86400.0, 6};
    if (stepDays * 1440.0 < 60.0) return {1440.0, 7};
    if (stepDays * 24.0 < 10.0) return {24.0, 8};
    if (stepDays < 200.0) return {1.0, 10};
    if (stepDays / 365.0 < 100.0) return {1.0 / 365.0, 13};
    return {1.0 / 36525.0, 50};
}

int16_t GraphOffsetDecimals(double value) {
    if (value == 0.0) return 1;
    const double v = std::fabs(value);
    int16_t d = 2;
    if (v < 0.1) ++d;
    if (v < 0.01) ++d;
    if (v >= 1.0) --d;
    if (v >= 10.0) --d;
    if (v >= 100.0) --d;
    return d < 0 ? 0 : d;
}

// A step of 7 needs no decimals when rounded to 10, but one when floored to 5.
int16_t GraphAxisDecimals(double step, bool nearest) {
    return GraphOffsetDecimals(RoundToSignificant(step, nearest));
}
