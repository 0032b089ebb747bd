// What stands before the Sun's disc on the screen and what part of it is laid again dark
// over an OpenGL daylight sky, and how a small Sun's point fades as the Moon covers it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ephemeris/drawing/screen/point_magnitude.h"
#include "ephemeris/drawing/screen/sun_eclipse.h"

namespace {

std::vector<FPoint> Circle(FPoint centre, double radius, int n, bool clockwise) {
    std::vector<FPoint> points;
    for (int i = 0; i <= n; ++i) {   // the first point repeated at the end, as limb outlines are
        const double a = (clockwise ? -1.0 : 1.0) * 2.0 * std::numbers::pi * i / n;
        points.push_back(FPoint{float(centre.v + radius * std::sin(a)), float(centre.h + radius * std::cos(a))});
    }
    return points;
}

double Area(const std::vector<FPoint>& polygon) {
    double sum = 0.0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        const FPoint a = polygon[i], b = polygon[(i + 1) % n];
        sum += double(a.h) * b.v - double(b.h) * a.v;
    }
    return std::abs(sum) / 2.0;
}

// The area two discs of radius r, d apart, share.
double LensArea(double r, double d) { return 2.0 * r * r * std::acos(d / (2.0 * r)) - d / 2.0 * std::sqrt(4.0 * r * r - d * d); }

TEST(SunCover, HowABodyCoversTheSunsDisc) {
    const FPoint sun{300.0f, 400.0f};
    constexpr double kSun = 100.0;
    struct Case {
        const char* what;
        FPoint centre;
        double radius;
        bool asPoint;
        ESunCover cover;
    } cases[] = {
        {"the Moon within the disc (annular)", {300.0f, 410.0f}, 90.0, false, ESunCover::kWhole},
        {"the Moon over a part of the disc", {300.0f, 500.0f}, 98.0, false, ESunCover::kPart},
        {"a Moon larger than the Sun (total)", {300.0f, 400.0f}, 104.0, false, ESunCover::kPart},
        {"the Moon just clear of the limb", {300.0f, 599.0f}, 99.0, false, ESunCover::kNone},
        {"the Moon far off", {100.0f, 100.0f}, 98.0, false, ESunCover::kNone},
        {"a planet's dot on the disc (transit)", {360.0f, 430.0f}, 0.5, true, ESunCover::kDot},
        {"a planet's dot beside the disc", {300.0f, 501.0f}, 0.5, true, ESunCover::kNone},
        {"a point's disc would reach the Sun, its dot does not", {300.0f, 502.0f}, 3.0, true, ESunCover::kNone},
        {"no disc", {300.0f, 400.0f}, 0.0, false, ESunCover::kNone},
    };
    for (const Case& c : cases) EXPECT_EQ(SunCoverOf(c.centre, c.radius, c.asPoint, sun, kSun), c.cover) << c.what;
    EXPECT_EQ(SunCoverOf(sun, 10.0, false, sun, 0.0), ESunCover::kNone) << "no Sun disc";
}

// The part of the Moon's outline laid dark is the lens both discs share: its area is the
// lens's whichever way the outlines turn, and none of it lies outside the Sun.
TEST(SunCover, ClippedOutlineIsTheSharedLens) {
    const FPoint sun{300.0f, 400.0f};
    constexpr double r = 100.0;
    for (double d : {30.0, 100.0, 170.0})
        for (bool moonClockwise : {false, true})
            for (bool sunClockwise : {false, true}) {
                const FPoint moon{300.0f, float(400.0 + d)};
                const std::vector<FPoint> part =
                    ClipToConvex(Circle(moon, r, 360, moonClockwise), Circle(sun, r, 360, sunClockwise));
                const double expected = LensArea(r, d);
                EXPECT_NEAR(Area(part), expected, 0.01 * expected) << d;
                for (const FPoint& p : part) {
                    EXPECT_LE(std::hypot(p.v - sun.v, p.h - sun.h), r + 0.01) << d;
                    EXPECT_LE(std::hypot(p.v - moon.v, p.h - moon.h), r + 0.01) << d;
                }
            }
    const std::vector<FPoint> small = Circle(FPoint{300.0f, 410.0f}, 50.0, 90, false);
    EXPECT_NEAR(Area(ClipToConvex(small, Circle(sun, r, 90, true))), Area(small), 1e-3) << "wholly within: all of it";
    EXPECT_TRUE(ClipToConvex(Circle(FPoint{300.0f, 700.0f}, r, 90, false), Circle(sun, r, 90, false)).empty())
        << "apart: nothing";
    EXPECT_TRUE(ClipToConvex(small, std::vector<FPoint>{sun, sun}).empty()) << "no Sun outline";
}

// A small Sun's point and glare keep their area in proportion to the light the Moon leaves.
TEST(SunCover, SmallSunFadesWithTheCoveredShare) {
    struct Case {
        double covered, light, scale;
    } cases[] = {
        {0.0, 1.0, 1.0}, {-0.2, 1.0, 1.0}, {0.64, 0.36, 0.6}, {0.75, 0.25, 0.5}, {1.0, 0.0, 0.0}, {1.3, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SunLightLeft(c.covered), c.light, 1e-12) << c.covered;
        EXPECT_NEAR(SunPointScale(c.covered), c.scale, 1e-12) << c.covered;
    }
}

// The share of the Sun's disc the Moon covers: none apart, all in a total eclipse, the ring's
// complement in an annular one, and the lens's share between, matching a polygon's clip.
TEST(SunCover, CoveredShareOfTheSunsDisc) {
    EXPECT_DOUBLE_EQ(CoveredShareOfDisc(1.0, 1.0, 2.5), 0.0);
    EXPECT_DOUBLE_EQ(CoveredShareOfDisc(1.0, 1.05, 0.03), 1.0) << "total";
    EXPECT_NEAR(CoveredShareOfDisc(1.0, 0.9, 0.05), 0.81, 1e-12) << "annular";
    EXPECT_DOUBLE_EQ(CoveredShareOfDisc(0.0, 1.0, 0.0), 0.0) << "no Sun";
    for (double d : {0.3, 1.0, 1.7}) {
        const std::vector<FPoint> part =
            ClipToConvex(Circle(FPoint{0.0f, float(100.0 * d)}, 100.0, 720, false), Circle(FPoint{0.0f, 0.0f}, 100.0, 720, false));
        EXPECT_NEAR(CoveredShareOfDisc(100.0, 100.0, 100.0 * d), Area(part) / (std::numbers::pi * 1e4), 2e-3) << d;
    }
    EXPECT_NEAR(CoveredShareOfDisc(1.0, 2.0, 2.0), CoveredShareOfDisc(1.0, 2.0, -2.0), 1e-15);
}

// A body before the Sun shows as a black dot even where the daylight hides its own light.
TEST(SunCover, TransitDotShowsWhateverTheSky) {
    EXPECT_FLOAT_EQ(TransitDotDiameter(-400, 650, 1.0), 10.5f) << "Venus at -4.00: (F - m) / 100";
    EXPECT_FLOAT_EQ(TransitDotDiameter(std::nullopt, 650, 1.8), 2.0f) << "hidden by the sky: the smallest dot";
    EXPECT_FLOAT_EQ(TransitDotDiameter(600, 650, 3.5), 3.5f) << "never smaller than its disc";
}

}  // namespace
