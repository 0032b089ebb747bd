// Daylight sky colours at worked heights and Sun heights, and the night answers of places
// without a daylight sky.
#include "location/sky_colours.h"

#include <gtest/gtest.h>

#include "location/planet_location.h"

namespace {

const TRGBColor kEarthDay(0x9999, 0xCCCC, 0xFFFF);
const TRGBColor kNightGlow(0x2EE0, 0x2EE0, 0x2EE0);

void ExpectNight(const SkyColours& c, const char* what) {
    EXPECT_EQ(c.sky, TRGBColor(0, 0, 0)) << what;
    EXPECT_EQ(c.glow, kNightGlow) << what;
    EXPECT_EQ(c.brightness, 32767) << what;
}

}  // namespace

TEST(SkyColours, EarthGroundInFullDaylight) {
    const SkyColours c = ComputeDaylightSky(true, 0.0, 40000.0, 0.0);
    EXPECT_EQ(c.sky, kEarthDay);
    EXPECT_EQ(c.glow, kEarthDay);
    EXPECT_EQ(c.brightness, -300);
}

TEST(SkyColours, HalfWayUpTheEarthsAtmosphere) {
    const SkyColours c = ComputeDaylightSky(true, 22500.0, 40000.0, 0.0);
    const int k = 0xFFFF / 2;   // trunc(0xFFFF × 0.5)
    EXPECT_EQ(c.sky, TRGBColor(0x9999 - k, 0xCCCC - k, 0xFFFF - k));
    EXPECT_EQ(c.brightness, 200);
}

TEST(SkyColours, LowSunOnTheGround) {
    const SkyColours c = ComputeDaylightSky(true, 0.0, 1000.0, 0.0);
    EXPECT_EQ(c.brightness, -150);
    // Twilight: f2 = 1 − 30000/46450; the sky is darkened by trunc(0xFFFF × f2).
    const double f2 = 1.0 - 30000.0 / 46450.0;
    const int k = int(0xFFFF * f2);
    EXPECT_EQ(c.sky, TRGBColor(0x9999 - k, 0xCCCC - k, 0xFFFF - k));
    // Red glow: the night glow towards (17450 − 1000) × 3 + sky red.
    const double r = (17450.0 - 1000.0) * 3.0 + (0x9999 - k);
    EXPECT_EQ(c.glow.Red(), uint16_t(0x2EE0 * f2 + r * (1.0 - f2)));
    EXPECT_EQ(c.glow.Blue(), uint16_t(0x2EE0 * f2 + (0xFFFF - k) * (1.0 - f2)));
}

TEST(SkyColours, TotalEclipseAtNoon) {
    const SkyColours c = ComputeDaylightSky(true, 0.0, 40000.0, 1.0);
    // S = 17450 − 46450 × 0.85 = −22032.5; f2 = 1 − 6967.5/46450 ≈ 0.85.
    const double f2 = 1.0 - (-22032.5 + 29000.0) / 46450.0;
    EXPECT_NEAR(f2, 0.85, 1e-12);
    EXPECT_EQ(c.sky.Red(), 0);
    EXPECT_EQ(c.sky.Green(), 0);
    EXPECT_EQ(c.sky.Blue(), 0xFFFF - int(0xFFFF * f2));
    // Brightness rises from −300 by the night fade f3 of S over −29000 … 5450.
    const double f3 = 1.0 - (-22032.5 + 29000.0) / 34450.0;
    EXPECT_EQ(c.brightness, -300 + int((700.0 + 300.0) * f3));
}

TEST(SkyColours, NightAnswers) {
    ExpectNight(ComputeDaylightSky(true, 40000.0, 40000.0, 0.0), "above the Earth's sky");
    ExpectNight(ComputeDaylightSky(false, 30000.0, 40000.0, 0.0), "above the other sky");
    ExpectNight(ComputeDaylightSky(true, 0.0, -29000.0, 0.0), "Sun far down");
    // The other daylight sky is not capped by eclipses and has its own colour.
    EXPECT_EQ(ComputeDaylightSky(false, 0.0, 40000.0, 1.0).sky, TRGBColor(0xFFFF, 0xCCCC, 0x9999));
    // Unbound and off-sky places answer the night.
    for (int32_t code : {4, 5}) {
        TPlanetLocation place(code);
        TRGBColor sky(1, 1, 1), glow;
        int16_t brightness = 0;
        place.GetSkyColours(sky, glow, brightness);
        EXPECT_EQ(sky, TRGBColor(0, 0, 0)) << code;
        EXPECT_EQ(glow, kNightGlow) << code;
        EXPECT_EQ(brightness, 32767) << code;
    }
}
