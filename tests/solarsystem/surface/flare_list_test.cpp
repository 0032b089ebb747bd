// The Sun's lens flare apart from drawing: its list file's values and keys, where each image
// lands between the Sun and the view centre, the conditions of a frame with a flare, and
// when the ground hides the Sun.
#include <cmath>
#include <gtest/gtest.h>

#include "foundation/values/value_list.h"
#include "solarsystem/surface/flare_list.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

TEST(FlareList, ValuesAreReadFieldByFieldAndClamped) {
    // The fields are name, position, intensity, brightness and tint, split at commas, with the
    // blanks around them dropped.
    const TFlareImageSpec full = ParseFlareValue(LStr255("flare2.jpg, 0.4, 0.3, 0.8, 0"));
    EXPECT_EQ(Text(full.name), "flare2.jpg");
    EXPECT_DOUBLE_EQ(full.position, 0.4);
    EXPECT_DOUBLE_EQ(full.intensity, 0.3);
    EXPECT_DOUBLE_EQ(full.brightness, 0.8);
    EXPECT_FALSE(full.tinted);
    // Three fields lie outside their ranges and move to the nearest limit. The tint of 256 is
    // 0x100, whose low byte is 0, so it counts as untinted.
    const TFlareImageSpec clamped = ParseFlareValue(LStr255("a.jpg, 5, -1, 7, 256"));
    EXPECT_DOUBLE_EQ(clamped.position, 3.0) << "a position of 5 is used as 3";
    EXPECT_DOUBLE_EQ(clamped.intensity, 0.0) << "an intensity of -1 as 0";
    EXPECT_DOUBLE_EQ(clamped.brightness, 1.0);
    EXPECT_FALSE(clamped.tinted) << "only the low byte of the tint counts";
    // An empty field still holds its place, so 0.5 is the intensity and not the position. Fields
    // missing at the end take full brightness and the tint.
    const TFlareImageSpec sparse = ParseFlareValue(LStr255("b.jpg, , 0.5"));
    EXPECT_DOUBLE_EQ(sparse.position, 0.0) << "no position: on the Sun";
    EXPECT_DOUBLE_EQ(sparse.intensity, 0.5);
    EXPECT_DOUBLE_EQ(sparse.brightness, 1.0);
    EXPECT_TRUE(sparse.tinted);
    // The text is exactly three characters long, the longest that is refused. Its position of 2 is
    // dropped along with the name.
    const TFlareImageSpec tooShort = ParseFlareValue(LStr255("x,2"));
    EXPECT_EQ(tooShort.name.Length(), 0) << "three characters or fewer are not read";
    EXPECT_DOUBLE_EQ(tooShort.position, 0.0);
}

TEST(FlareList, KeysMustBeConsecutive) {
    TValueList list(nullptr);
    list.SetCStringPair("Flare0", "one.jpg, 0");
    list.SetCStringPair("Flare1", "two.jpg, 1");
    // Reading counts up from Flare0 and stops at the first number that is absent. With no Flare2,
    // this entry is never reached and two images remain.
    list.SetCStringPair("Flare3", "four.jpg, 2");
    const std::vector<TFlareImageSpec> images = ReadFlareList(list, LStr255("Flare"));
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(Text(images[1].name), "two.jpg");
}

TEST(FlareList, ImagesLieOnTheLineFromTheSunThroughTheCentre) {
    // FPoint holds v before h. The position scales the step from the Sun to the centre, here 100
    // in v and 250 in h: position 2 gives 100 + 2 × 100 = 300 and 50 + 2 × 250 = 550.
    const FPoint sun{100, 50}, centre{200, 300};
    const FPoint atSun = FlareImageCentre(sun, centre, 0.0), atCentre = FlareImageCentre(sun, centre, 1.0),
                 mirror = FlareImageCentre(sun, centre, 2.0);
    EXPECT_FLOAT_EQ(atSun.v, 100);
    EXPECT_FLOAT_EQ(atSun.h, 50);
    EXPECT_FLOAT_EQ(atCentre.v, 200);
    EXPECT_FLOAT_EQ(atCentre.h, 300);
    EXPECT_FLOAT_EQ(mirror.v, 300);
    EXPECT_FLOAT_EQ(mirror.h, 550);
}

TEST(FlareList, AFrameShowsTheFlareOnlyWhenEveryConditionHolds) {
    // The base has to want a flare by itself; otherwise the cases expecting false would pass
    // whatever they change. Conditions not set here rely on the defaults of the struct.
    TFlareConditions base;
    base.sunRadiusPixels = 8.0;
    base.fieldOfView = 0.8;
    base.observerDistance = 1.0;
    ASSERT_TRUE(FlareWanted(base));
    struct Case {
        const char* what;
        // A lambda without captures converts to a plain function pointer, so the table needs no
        // wrapper. The limits themselves are allowed: a radius of exactly 20 pixels and a field of
        // exactly 10° still show the flare, while 0.17 radians, about 9.7°, does not.
        void (*change)(TFlareConditions&);
        bool wanted;
    } cases[] = {
        {"flare switched off", [](TFlareConditions& c) { c.lensFlareEnabled = false; }, false},
        {"glare mode 1", [](TFlareConditions& c) { c.glareMode = 1; c.skyGlow = true; }, false},
        {"glare mode 3 without a sky glow", [](TFlareConditions& c) { c.glareMode = 3; }, false},
        {"glare mode 3 with a sky glow", [](TFlareConditions& c) { c.glareMode = 3; c.skyGlow = true; }, true},
        {"glare mode 7 counts as on", [](TFlareConditions& c) { c.glareMode = 7; }, true},
        {"planets hidden", [](TFlareConditions& c) { c.planetsShown = false; }, false},
        {"Sun off the screen", [](TFlareConditions& c) { c.sunOnScreen = false; }, false},
        {"Sun 20 px in radius", [](TFlareConditions& c) { c.sunRadiusPixels = 20.0; }, true},
        {"Sun over 20 px in radius", [](TFlareConditions& c) { c.sunRadiusPixels = 20.5; }, false},
        {"field of 10°", [](TFlareConditions& c) { c.fieldOfView = 0.17453292519943295; }, true},
        {"field under 10°", [](TFlareConditions& c) { c.fieldOfView = 0.17; }, false},
        {"observer 70.5 AU away", [](TFlareConditions& c) { c.observerDistance = 70.5; }, false},
        {"Sun behind the ground", [](TFlareConditions& c) { c.sunHiddenByGround = true; }, false},
        {"Sun behind the Moon", [](TFlareConditions& c) { c.sunHiddenByMoon = true; }, false},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh copy of the base, so a wrong result points to the conditions
        // named in that case alone.
        TFlareConditions conditions = base;
        c.change(conditions);
        EXPECT_EQ(FlareWanted(conditions), c.wanted) << c.what;
    }
}

TEST(FlareList, TheGroundHidesTheSunOnceItsUpperLimbIsBelowTheHorizon) {
    // The Sun is hidden when altitude plus radius is below the horizon. With a dip of -0.02, an
    // altitude of -0.01 puts the upper limb at -0.0053, still visible, and -0.03 puts it at
    // -0.0253, hidden.
    const double radius = 0.0047;   // the Sun's apparent radius, radians
    struct Case {
        const char* what;
        // The dip is the horizon's own altitude in radians, so a horizon seen from a height is
        // negative.
        double altitude, dip;
        bool hidden;
    } cases[] = {
        {"high in the sky", 0.5, 0.0, false},
        {"centre on the horizon", 0.0, 0.0, false},
        {"upper limb just above the horizon", -radius + 1e-4, 0.0, false},
        {"upper limb just below the horizon", -radius - 1e-4, 0.0, true},
        {"far below the horizon", -0.8, 0.0, true},
        {"below the level but above a dipped horizon", -0.01, -0.02, false},
        {"below a dipped horizon", -0.03, -0.02, true},
    };
    for (const Case& c : cases) EXPECT_EQ(SunBelowHorizon(c.altitude, radius, c.dip), c.hidden) << c.what;
}

// A panorama's hills hide the Sun as the horizon does; where it draws none, or draws its
// ground lower than the dipped horizon, the horizon counts.
TEST(FlareList, TheDrawnGroundsSkylineHidesTheSunBehindIt) {
    const double radius = 0.0047, degree = 0.017453292519943295;
    struct Case {
        const char* what;
        // NaN as the skyline means that the panorama draws no ground in that direction.
        double altitude, skyline;
        bool hidden;
    } cases[] = {
        {"behind a hill of 7.7 degrees", 3.7 * degree, 7.7 * degree, true},
        {"its upper limb just over the hill", 7.7 * degree - radius + 1e-4, 7.7 * degree, false},
        {"above a low skyline", 3.7 * degree, 2.0 * degree, false},
        {"no skyline in its direction", 3.7 * degree, std::nan(""), false},
        {"set, under a skyline below the dipped horizon", -0.03, -0.04, true},
        {"over the horizon, a skyline below it", -0.01, -0.04, false},
    };
    // GroundTopAltitude picks the higher of the horizon, here -0.02, and the skyline, and its
    // result stands in for the dip. For the Sun at -0.03 the upper limb is at -0.0253: above the
    // skyline of -0.04 but below the horizon, so it is hidden.
    for (const Case& c : cases)
        EXPECT_EQ(SunBelowHorizon(c.altitude, radius, GroundTopAltitude(-0.02, c.skyline)), c.hidden) << c.what;
}

TEST(FlareList, AnImageReachingBelowTheHorizonLiesOverTheGround) {
    // Here the lower edge decides, altitude minus half-size, where the Sun's test uses the upper
    // limb. An edge exactly on the horizon is not over the ground. At half - 0.01 the edge lies at
    // -0.01, still above a horizon dipped to -0.02.
    const double half = 0.05;   // the image's angular half-size, radians
    struct Case {
        const char* what;
        double altitude, dip;
        bool overGround;
    } cases[] = {
        {"high in the sky", 0.5, 0.0, false},
        {"its lower edge on the horizon", half, 0.0, false},
        {"its lower edge just below the horizon", half - 1e-4, 0.0, true},
        {"its centre on the ground", -0.2, 0.0, true},
        {"above a dipped horizon", half - 0.01, -0.02, false},
        {"a direction off the sky", std::nan(""), 0.0, true},
    };
    // A NaN altitude has to give true, although a plain "less than" comparison with NaN is false;
    // a rewrite of the condition must keep that result.
    for (const Case& c : cases) EXPECT_EQ(FlareImageOverGround(c.altitude, half, c.dip), c.overGround) << c.what;
}

}  // namespace
