// What the ground view computes: the apparent horizon and its dip, the dark sky by the Sun's
// upper limb, the ground colours, whether the ground can be in view, the compass points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "foundation/core/lstring.h"
#include "foundation/geometry/refraction.h"
#include "foundation/text/angle_text.h"
#include "foundation/time/localizer.h"
#include "horizon/ground_geometry.h"
#include "location/location.h"
#include "scene/view/projector.h"
#include "tests/ephemeris/dynamic_test_support.h"
#include "tests/foundation/time/fake_situation.h"
#include "support/angle_units.h"

namespace {

constexpr double kEarthRadiusAU = 4.2635232519425197e-05;
constexpr double kMetreAU = 6.684587124055793e-12;
using caelix_test::kDegree;

class ApparentHorizon : public testing::Test {
protected:
    void SetUp() override {
        earth = system.Add(system.root, 4, 1);
        earth->GetStaticBody()->SetRadius(kEarthRadiusAU);
        moon = system.Add(earth, 5, 3);
        moon->GetStaticBody()->SetRadius(kEarthRadiusAU * 0.2727);
    }
    dynamic_test::SolarSystem system;
    TDynamicPlanet* earth = nullptr;
    TDynamicPlanet* moon = nullptr;
};

// On the Earth near the ground the horizon lies 34' below the level, and the air lifts what
// lies there back onto the level, where it is drawn; the Moon has neither.
TEST_F(ApparentHorizon, NearTheGroundRefractionOnTheEarthOnly) {
    EXPECT_TRUE(earth->SeesRefractedSky(300.0));
    EXPECT_FALSE(earth->SeesRefractedSky(400.0));
    EXPECT_FALSE(moon->SeesRefractedSky(0.0));
    for (double h : {0.0, 300.0}) {
        EXPECT_DOUBLE_EQ(ApparentHorizonSine(*earth, h), std::sin(ApparentAltitude(std::asin(-0.009890619607)))) << h;
        EXPECT_NEAR(std::asin(ApparentHorizonSine(*earth, h)) / kDegree * 60.0, 0.0, 0.5) << h;
    }
    EXPECT_EQ(ApparentHorizonSine(*moon, 0.0), 0.0);
}

// Above 333 m on the Earth the horizon dips by the angle whose sine is sqrt(1 - (r/(r+h))^2).
TEST_F(ApparentHorizon, HigherUpTheHorizonDips) {
    for (double h : {400.0, 1000.0, 9000.0, 1.0e6}) {
        const double r = kEarthRadiusAU, a = r + h * kMetreAU;
        EXPECT_NEAR(ApparentHorizonSine(*earth, h), -std::sqrt(1.0 - (r / a) * (r / a)), 1e-9) << h;
    }
    EXPECT_NEAR(std::asin(ApparentHorizonSine(*earth, 1000.0)) / kDegree, -1.015, 0.001);
    EXPECT_GE(ApparentHorizonSine(*earth, 1.0e12), -1.0);
}

// Dark once the Sun's upper limb is below the horizon lowered by 34': at 1 AU the centre
// then stands 50' down.
TEST(SkyDark, SunsUpperLimbBelowTheRefractedHorizon) {
    const auto c = [](double arcMinutes) { return std::sin(arcMinutes / 60.0 * kDegree); };
    EXPECT_TRUE(IsSunBelowHorizon(c(-51.0), 1.0));
    EXPECT_FALSE(IsSunBelowHorizon(c(-49.0), 1.0));
    EXPECT_FALSE(IsSunBelowHorizon(-1.0, 0.0));   // on the Sun itself
    EXPECT_TRUE(IsSunBelowHorizon(c(-40.0), 30.0));   // far from the Sun its disc is small
}

TEST(GroundColour, ByCase) {
    struct Case {
        const char* what;
        TGroundColourCase input;
        TRGBColor colour;
    };
    const TRGBColor mars(50000, 30000, 20000);
    const Case cases[] = {
        {"printing in colour", {true, true, false, true, true, mars}, TRGBColor(50000, 50000, 50000)},
        {"printing black and white", {true, false, false, false, true, mars}, TRGBColor(0, 0, 0)},
        {"busy", {false, true, true, false, true, mars}, TRGBColor(32768, 32768, 32768)},
        {"Earth by night", {false, true, false, true, true, mars}, TRGBColor(0, 0x1111, 0)},
        {"Mars by night", {false, true, false, true, false, mars}, TRGBColor(0x1111, 0x1111, 0x1111)},
        {"Earth by day", {false, true, false, false, true, mars}, TRGBColor(0, 0x4444, 0)},
        {"Mars by day", {false, true, false, false, false, mars}, mars},
    };
    for (const Case& c : cases) EXPECT_EQ(GroundColourFor(c.input), c.colour) << c.what;
}

// Each label stands where the view's direction rows name the same point: they read the local
// longitude backwards (azimuth = 360° - longitude), so east lies at longitude 270°, where the
// `e` key turns the view.
TEST(CompassPoints, LabelledAsTheDirectionRowsNameThem) {
    const double z = -0.2;
    struct Case {
        int16_t item;
        double azimuth;
    };
    for (const Case c : {Case{1, 0}, Case{2, 180}, Case{3, 270}, Case{4, 90}, Case{5, 45}, Case{6, 315}, Case{7, 135},
                         Case{8, 225}}) {
        const TCartesian v = CompassDirection(c.item, z);
        EXPECT_NEAR(v.Length(), 1.0, 1e-9) << c.item;
        EXPECT_EQ(v.z, z);
        const double longitude = std::atan2(v.y, v.x);
        double azimuth = 360.0 - longitude / kDegree;
        if (azimuth >= 360.0) azimuth -= 360.0;
        EXPECT_NEAR(azimuth, c.azimuth, 1e-9) << c.item;
        const LStr255 label(kCompassLabelsListID, c.item);
        LStr255 named;
        DescribeDirection(2.0 * std::numbers::pi - longitude, named, false);
        EXPECT_EQ(ToStdString(label), ToStdString(named)) << c.item;
    }
}

// A label stands centred 42 pixels under its point, pulled inside the view where it would
// pass the lower edge or a side (labels of points near the lower edge were cut off).
TEST(CompassLabels, StandUnderTheirPointsAndInsideTheView) {
    const FRect view(0, 0, 400, 600);   // 600 wide, 400 high
    struct Case {
        FPoint point;
        int32_t width;
        FPoint origin;
    };
    for (const Case& c : {Case{{100, 200}, 15, {142, 193}},   // half of 15 rounds toward zero
                          Case{{380, 300}, 20, {394, 290}},   // near the lower edge: 3 and the descent above it
                          Case{{390, 4}, 20, {394, 3}},       // the lower left corner
                          Case{{200, 595}, 20, {242, 577}}}) {
        const FPoint origin = CompassLabelOrigin(c.point, c.width, view, 3);
        EXPECT_EQ(origin.v, c.origin.v) << c.point.v << "," << c.point.h;
        EXPECT_EQ(origin.h, c.origin.h) << c.point.v << "," << c.point.h;
    }
}

// The view's lower middle point below the horizon, or less than 34 degrees above it.
TEST(GroundInView, ByTheLowerMiddleOfTheView) {
    clock_test::FakeSituation<TLocation> situation;
    TLocalizer localizer(&situation);
    localizer.SetMode(cmd_OrientLocal);
    const FRect view(0, 0, 400, 600);
    struct Case {
        double gazeLatitude;
        bool inView;
    };
    for (const Case c : {Case{0.0, true}, Case{40.0 * kDegree, true}, Case{80.0 * kDegree, false}}) {
        auto projector = MakeProjector(kProjectionFlat, VPoint{400, 600}, c.gazeLatitude, 0.0, 900.0, &localizer);
        EXPECT_EQ(IsGroundInView(*projector, view, 0.0), c.inView) << c.gazeLatitude;
    }
}

// The Sun's reflection strip: only for a scenery under a bright sky with filled ground and
// away from the Sun; it lengthens towards a low Sun and widens with the observer's height.
TEST(SunReflection, WantedOnlyForASceneryUnderABrightSky) {
    EXPECT_TRUE(WantsSunReflection(2, true, false, 1, 4));
    EXPECT_FALSE(WantsSunReflection(1, true, false, 1, 4));   // a panorama
    EXPECT_FALSE(WantsSunReflection(2, false, false, 1, 4));  // switched off
    EXPECT_FALSE(WantsSunReflection(2, true, true, 1, 4));    // dark sky
    EXPECT_FALSE(WantsSunReflection(2, true, false, 0, 4));   // only the horizon line
    EXPECT_FALSE(WantsSunReflection(2, true, false, 1, 1));   // standing on the Sun
}

TEST(SunReflection, HalfAxesFollowTheSunAndTheHeight) {
    const double pi = 3.14159265358979323846;
    const double c30 = std::cos(pi / 6.0);
    const TCartesian low(std::cos(pi / 180.0), 0.0, std::sin(pi / 180.0));
    struct Case {
        TCartesian towards;
        double gaze, elevation;
        QDPoint a, b;
    } cases[] = {
        {TCartesian(c30, 0.0, 0.5), 0.0, 0.0, {28, 0}, {0, 85}},           // Sun 30 degrees up, looked at
        {low, pi / 2.0, 0.0, {0, -458}, {14, 0}},                          // 1 degree up: as if 3.5
        {TCartesian(c30, 0.0, 0.5), 0.0, 1000.0, {170, 0}, {0, 85}},       // higher up, widest
    };
    for (const Case& c : cases) {
        QDPoint a, b;
        ComputeSunReflection(c.towards, c.gaze, c.elevation, 1000.0, a, b);
        EXPECT_EQ(a.v, c.a.v);
        EXPECT_EQ(a.h, c.a.h);
        EXPECT_EQ(b.v, c.b.v);
        EXPECT_EQ(b.h, c.b.h);
    }
}

}  // namespace
