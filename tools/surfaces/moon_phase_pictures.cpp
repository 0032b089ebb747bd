/*
 * Projects a sphere straight onto a square picture, with no perspective. RenderMoonPhase turns the
 * age into a Sun direction, then lifts a 4 x 4 grid of points per pixel onto the near half of a
 * unit sphere. Each lit point takes its colour through SampleMap, weighted by the Sun's angle.
 */
#include "moon_phase_pictures.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/theories/moon_phase.h"

namespace {

constexpr int kSubsamples = 4;
// The width of the terminator's soft edge, in cosine of the Sun's incidence.
constexpr double kTerminatorSoftness = 0.08;

void SampleMap(const Image& map, double lon, double lat, double rgb[3]) {
    const double u = 0.5 + lon / (2 * M_PI), v = 0.5 - lat / M_PI;
    const int x = std::clamp(int(u * map.width), 0, map.width - 1);
    // At the south pole v is 1 and the product equals map.height, so the clamp brings it back to
    // the last row.
    const int y = std::clamp(int(v * map.height), 0, map.height - 1);
    for (int k = 0; k < 3; ++k) rgb[k] = map.rgb[(size_t(y) * map.width + x) * 3 + k];
}

}  // namespace

double MoonPhasePictureAge(int index) {
    return std::min(index + 0.5, moon_phase::kSynodicMonthDays - 0.25);
}

Image RenderMoonPhase(const Image& map, double ageDays, int size) {
    Image out;
    out.width = out.height = size;
    out.rgb.assign(size_t(size) * size * 3, 0);
    // The Sun's direction from the Moon: behind it at new moon, behind the observer at full;
    // while waxing the Sun lies west, to the right for a northern observer.
    const double phase = 2 * M_PI * ageDays / moon_phase::kSynodicMonthDays;
    const double sun[3] = {std::sin(phase), 0.0, -std::cos(phase)};
    // Leaves a one-pixel black margin: size 60 gives radius 29 about centre 30. The size must
    // exceed 2, or the divisions by radius fail.
    const double radius = size / 2.0 - 1.0, centre = size / 2.0;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            double sum[3] = {0, 0, 0};
            for (int sy = 0; sy < kSubsamples; ++sy)
                for (int sx = 0; sx < kSubsamples; ++sx) {
                    const double x = (px + (sx + 0.5) / kSubsamples - centre) / radius;
                    const double y = (centre - py - (sy + 0.5) / kSubsamples) / radius;
                    const double r2 = x * x + y * y;
                    if (r2 > 1.0) continue;
                    const double z = std::sqrt(1.0 - r2);
                    const double lit = x * sun[0] + y * sun[1] + z * sun[2];
                    // Brightness changes only near the terminator: lit -0.04 gives 0, 0 gives 0.5,
                    // and 0.04 or more gives full map colour.
                    const double shade = std::clamp((lit + kTerminatorSoftness / 2) / kTerminatorSoftness, 0.0, 1.0);
                    if (shade <= 0) continue;
                    double rgb[3];
                    SampleMap(map, std::atan2(x, z), std::asin(std::clamp(y, -1.0, 1.0)), rgb);
                    for (int k = 0; k < 3; ++k) sum[k] += rgb[k] * shade;
                }
            // Dividing by all 16 samples, skipped ones included, smooths the limb: 8 bright
            // samples give half brightness.
            for (int k = 0; k < 3; ++k)
                out.rgb[(size_t(py) * size + px) * 3 + k] =
                    uint8_t(std::clamp(sum[k] / (kSubsamples * kSubsamples) + 0.5, 0.0, 255.0));
        }
    return out;
}
