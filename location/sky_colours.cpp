/*
 * Works out the daylight sky in two darkening steps, first by the observer's height and then by
 * the Sun's, and returns the night sky as soon as either step is complete. The Earth's Sun term is
 * first lowered by an eclipse. The horizon glow is a blend of the twice darkened sky and the
 * night's glow, with extra red for a low Sun.
 */
#include "location/sky_colours.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/angle_functions.h"

namespace {

constexpr double kFullDaylight = 17450.0;
constexpr double kFadeEnd = 5450.0;
constexpr double kFullNight = -29000.0;

// Lowers every channel by trunc(largest × f), not below 0.
TRGBColor Darken(const TRGBColor& colour, double f) {
    // The same amount is taken from each channel, so the smaller ones reach 0 first: 0x9999,
    // 0xCCCC, 0xFFFF with f = 0.5 lose 32767 each and become 6554, 19661, 32768.
    const uint16_t largest = std::max({colour.Red(), colour.Green(), colour.Blue()});
    const auto k = int32_t(std::trunc(double(largest) * f));
    auto lower = [k](uint16_t c) { return uint16_t(c < k ? 0 : c - k); };
    return TRGBColor(lower(colour.Red()), lower(colour.Green()), lower(colour.Blue()));
}

uint16_t Channel(double value) { return uint16_t(std::trunc(std::clamp(value, 0.0, 65535.0))); }

}  // namespace

double DaylightSkyCeiling(bool earth) { return earth ? 40000.0 : 30000.0; }

SkyColours ComputeDaylightSky(bool earth, double elevationMetres, double sunScale, double eclipsed) {
    const TRGBColor daylight = earth ? TRGBColor(0x9999, 0xCCCC, 0xFFFF) : TRGBColor(0xFFFF, 0xCCCC, 0x9999);
    const double low = earth ? 5000.0 : 3000.0;
    const double high = DaylightSkyCeiling(earth);
    const double f = InverseLerp(low, high, elevationMetres);
    if (!(f < 1.0)) return NightSky();
    SkyColours out;
    int32_t brightness = int32_t(std::trunc(1000.0 * f)) - 300;
    TRGBColor sky = Darken(daylight, f);
    double S = sunScale;
    if (earth) {
        const double a = std::min(S, kFullDaylight);
        // A total eclipse goes 85% of the way to full night: 17450 becomes −22032.5, so f2 is 0.85
        // and some daylight remains.
        S = a - (a - kFullNight) * 0.85 * eclipsed;
    }
    const double f2 = 1.0 - InverseLerp(kFullNight, kFullDaylight, S);
    const double f3 = 1.0 - InverseLerp(kFullNight, kFadeEnd, S);
    if (!(f2 < 1.0)) return NightSky();
    sky = Darken(sky, f2);
    out.sky = sky;
    out.glow = sky;
    if (f2 > 0.0) {
        // The red gain peaks at S = 0, 52350 above the sky's red, and is gone at full daylight.
        const double r = std::min(std::trunc((kFullDaylight - std::fabs(S)) * 3.0 + sky.Red()), 65500.0);
        const TRGBColor night = NightSky().glow;
        out.glow = TRGBColor(Channel(night.Red() * f2 + r * (1.0 - f2)),
                             Channel(night.Green() * f2 + sky.Green() * (1.0 - f2)),
                             Channel(night.Blue() * f2 + sky.Blue() * (1.0 - f2)));
    }
    if (S >= 0.0 && S < kFullDaylight && brightness == -300) {
        brightness = -150;
    } else {
        brightness += int32_t(std::trunc((700.0 - brightness) * f3));
    }
    out.brightness = int16_t(brightness);
    return out;
}
