/*
 * Evens out picture rows that crowd together towards the axis, averaging each row along its
 * length. The elevation at a row's middle gives the number of texels to average, and rows with a
 * run below 2 stay untouched.
 */
#include "horizon/panorama/converging_rows.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "render/pixels/pixel_block.h"

int32_t ConvergingRunLength(const TConvergingRows& rows, double elevation, int32_t width) {
    const double c = std::cos(std::clamp(elevation, -90.0, 90.0) * std::numbers::pi / 180.0);
    const double along = rows.rowDegreesPerTexel * c;   // true degrees a texel spans along the row
    if (!(rows.columnDegreesPerTexel > 0.0) || width < 1) return 1;
    // With 0.1 degrees per texel both ways, elevation 60 gives 0.1 / 0.05 = 2 texels. The small
    // addition keeps a quotient rounded just under 2 from dropping to 1.
    const double run = along > 0.0 ? rows.columnDegreesPerTexel / along : double(width);
    return int32_t(std::clamp(std::floor(run + 1e-9), 1.0, double(width)));
}

void AverageConvergingRows(const TPixelBlock& pixels, const TConvergingRows& rows) {
    if (!pixels.IsDrawable() || pixels.BitsPerPixel() != 32) return;
    const int32_t w = pixels.width, h = pixels.height;
    std::vector<uint8_t> row(size_t(w) * 4);
    for (int32_t v = 0; v < h; ++v) {
        const double elevation =
            rows.topElevation + (rows.bottomElevation - rows.topElevation) * (double(v) + 0.5) / double(h);
        const int32_t run = ConvergingRunLength(rows, elevation, w);
        if (run < 2) continue;
        uint8_t* line = pixels.base + ptrdiff_t(v) * pixels.rowBytes;
        // The averages overwrite the line while later windows still need its old texels, so they
        // read this copy.
        std::copy(line, line + row.size(), row.begin());
        const int32_t before = run / 2;
        // A texel past an end is the end's own where the row does not close round the axis.
        auto at = [&](int32_t h2, int channel) -> uint32_t {
            if (rows.wraps) h2 = ((h2 % w) + w) % w;
            else h2 = std::clamp(h2, 0, w - 1);
            return row[size_t(h2) * 4 + channel];
        };
        for (int channel = 0; channel < 4; ++channel) {
            uint32_t sum = 0;
            // Sums the window of texel 0; each step then adds one texel and drops one. A run of 4
            // covers x - 2 to x + 1.
            for (int32_t k = -before; k < run - before; ++k) sum += at(k, channel);
            for (int32_t x = 0; x < w; ++x) {
                line[size_t(x) * 4 + channel] = uint8_t((sum + uint32_t(run) / 2) / uint32_t(run));
                sum += at(x + run - before, channel);
                sum -= at(x - before, channel);
            }
        }
    }
}
