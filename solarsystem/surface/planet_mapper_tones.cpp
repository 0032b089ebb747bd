#include "solarsystem/surface/planet_mapper.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/angle_functions.h"
#include "solarsystem/solar_system_preferences.h"

namespace {


double Wave(double x) { return (256.0 / kAngleTwoPi) * std::sin(kAngleTwoPi * x / 256.0); }

// 1 over the lower mid tones, falling off steeply below them and gently above.
double Bump(double x) {
    constexpr double low = 256.0 / 4.0;
    constexpr double high = 256.0 / 2.5;
    double g = 1.0;
    if (x < low) {
        const double t = (x - low) * 6.0 / 256.0;
        g = std::exp(-std::pow(t, 6));
    } else if (x > high) {
        const double t = (x - high) * 6.0 / 256.0;
        g = std::exp(-t * t);
    }
    return 64.0 * g;
}

std::array<uint8_t, 256> BuildToneTable(double amount) {
    std::array<uint8_t, 256> table{};
    // NaN counts as 0: the table is then the identity.
    const double a = amount > 0.0 ? std::min(amount, 1.0) : 0.0;
    for (int i = 0; i < 256; ++i) {
        const double x = double(i);
        const double tone = std::trunc(x + a * (Bump(x) - 0.7 * Wave(x)));
        table[size_t(i)] = uint8_t(std::clamp(tone, 0.0, 255.0));
    }
    return table;
}

// Built at the default strength from the start: a globe drawn before the preferences are
// read keeps its map's tones instead of turning black.
double gSurfaceContrast = TSolarSystemPreferences::kDefaultSurfaceContrast;
std::array<uint8_t, 256> gToneTable = BuildToneTable(gSurfaceContrast);

}  // namespace

void TPlanetMapper::SetSurfaceContrast(double amount) {
    gSurfaceContrast = amount;
    gToneTable = BuildToneTable(amount);
}

double TPlanetMapper::GetSurfaceContrast() { return gSurfaceContrast; }

const std::array<uint8_t, 256>& TPlanetMapper::GetToneTable() { return gToneTable; }
