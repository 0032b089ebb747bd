/*
 * Scales a frame rate by the program's state, bounds it, and inverts it into a timer interval.
 */
#include "scene/view/redraw_rate.h"

#include <algorithm>
#include <cmath>

double ComputeRedrawRate(const TRedrawRateInput& input) {
    double rate = input.frameRate;
    if (!input.onDuty) rate *= input.backgroundFactor;
    if (input.recordingMovie) rate = 0.001;
    if (input.realTime) rate *= 0.5;
    // std::clamp would hand a NaN back, since its comparisons with one are false.
    if (std::isnan(rate)) rate = 0.001;
    return std::clamp(rate, 0.001, 1000.0);
}

double RedrawInterval(double rate, bool openGL) { return (1.0 / rate) * (openGL ? 1.0 : kGdiSlowdown); }
