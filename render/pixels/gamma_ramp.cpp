/*
 * Scales a saved display gamma ramp into a new one, judges a ramp by its middle entries, or
 * overwrites it with a straight line.
 */
#include "render/pixels/gamma_ramp.h"
#include "foundation/core/numeric_convert.h"
#include <algorithm>
#include <cmath>

GammaRamp ScaleGammaRamp(const GammaRamp& saved, double factor) {
    if (factor == 1.0) return saved;
    // NaN goes to 0 as well: the clamp keeps it, the truncation makes it 0.
    const double f = std::clamp(factor, 0.0, 1.0);
    GammaRamp scaled;
    for (size_t i = 0; i < scaled.size(); ++i) {
        // A factor of 0.5 turns a saved 40000 into 30000 in red and 20000 in green and blue; at 0
        // red still keeps half.
        const double k = i < 256 ? 0.5 * f + 0.5 : f;
        scaled[i] = TruncateToUInt16(std::min(double(saved[i]) * k, 65535.0));
    }
    return scaled;
}

bool IsGammaRampPlausible(const GammaRamp& ramp) {
    // A linear ramp has 32768 in all three places and passes.
    const double r = ramp[128], g = ramp[256 + 128], b = ramp[512 + 128];
    const double mean = (r + g + b) / 3.0;
    const double allowed = mean / 4.0;
    return std::fabs(r - mean) <= allowed && std::fabs(g - mean) <= allowed && std::fabs(b - mean) <= allowed &&
           std::fabs(mean - 32767.5) <= 16383.75;
}

void ResetGammaRampToLinear(GammaRamp& ramp) {
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = uint16_t((i % 256) * 256);
}
