// The measures of the finder drawings: ring sizes, the cross threshold, camera-field corners
// and label placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "layers/finder/finder_geometry.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

double Angle(const TCartesian& a, const TCartesian& b) {
    const double dot = (a.x * b.x + a.y * b.y + a.z * b.z) / (a.Length() * b.Length());
    return std::acos(std::clamp(dot, -1.0, 1.0));
}

TCartesian Direction(double ra, double dec) {
    return TCartesian(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
}

}  // namespace

TEST(FinderGeometry, TelradRingsMeasureHalfTwoAndFourDegreesAcross) {
    const double scale = 3000.0;   // pixels per radian
    const auto radii = TelradRingRadii(scale);
    EXPECT_NEAR(2 * radii[0], scale * 0.5 * kDegree, 1e-9);
    EXPECT_NEAR(2 * radii[1], scale * 2.0 * kDegree, 1e-9);
    EXPECT_NEAR(2 * radii[2], scale * 4.0 * kDegree, 1e-9);
    const auto rigel = RigelRingRadii(scale);
    EXPECT_NEAR(2 * rigel[0], scale * 0.5 * kDegree, 1e-9);
    EXPECT_NEAR(2 * rigel[1], scale * 2.0 * kDegree, 1e-9);
}

TEST(FinderGeometry, FindersUnderSixPixelsBecomeTheCross) {
    struct Case {
        double twoDegreesInPixels;
        bool cross;
    };
    for (const Case c : {Case{5.9, true}, Case{5.999, true}, Case{6.0, false}, Case{6.5, false}, Case{0.0, true}}) {
        // A hair over the pixel count, so that the product does not fall just short of it.
        const double scale = c.twoDegreesInPixels * (1.0 + 1e-12) / (2.0 * kDegree);
        EXPECT_EQ(FinderShrinksToCross(scale), c.cross) << c.twoDegreesInPixels;
    }
    EXPECT_TRUE(FinderShrinksToCross(std::nan("")));
    // A circle keeps its ring from a truncated radius of 6.
    EXPECT_EQ(CircleFinderRadius(6.9 / (0.5 * kDegree), 1.0 * kDegree), 6);
    EXPECT_EQ(CircleFinderRadius(5.99 / (0.5 * kDegree), 1.0 * kDegree), 5);
    EXPECT_EQ(CircleFinderRadius(1000.0, std::nan("")), 0);
}

TEST(FinderGeometry, ScreenRectangleIsSquareToTheScreenAroundItsCentre) {
    const auto c = ScreenRectangleCorners(FPoint{100.0f, 200.0f}, 1000.0, 0.0501, 0.0209);   // 50.1 by 20.9 pixels
    EXPECT_EQ(c[0].v, 100.0f - 10);
    EXPECT_EQ(c[0].h, 200.0f - 25);
    EXPECT_EQ(c[3].v, 100.0f + 10);
    EXPECT_EQ(c[3].h, 200.0f + 25);
    EXPECT_EQ(c[1].v, c[0].v);
    EXPECT_EQ(c[2].h, c[0].h);
}

TEST(FinderGeometry, AlignedCornersLieWidthAndHeightApartAlongTheGrid) {
    const double ra = 30 * kDegree, dec = 40 * kDegree, w = 2 * kDegree, h = 1 * kDegree;
    const TCartesian centre = Direction(ra, dec);
    const auto c = AlignedRectangleCorners(centre, w, h, 0.0);
    // The chord between neighbouring corners is the width or the height.
    EXPECT_NEAR(2 * std::sin(Angle(c[0], c[1]) / 2), w, 1e-12);
    EXPECT_NEAR(2 * std::sin(Angle(c[0], c[2]) / 2), h, 1e-12);
    for (const TCartesian& corner : c) {
        EXPECT_NEAR(corner.Length(), 1.0, 1e-12);
        EXPECT_NEAR(Angle(corner, centre), std::asin(std::hypot(w / 2, h / 2)), 1e-9);
    }
    // c0 lies east (greater right ascension) and north of the centre, c3 west and south.
    TSpherical s0, s3;
    s0.SetFromCartesian(c[0]);
    s3.SetFromCartesian(c[3]);
    EXPECT_GT(s0.longitude, ra);
    EXPECT_GT(s0.latitude, dec);
    EXPECT_LT(s3.longitude, ra);
    EXPECT_LT(s3.latitude, dec);
}

TEST(FinderGeometry, QuarterTurnOfRollEqualsSwappedWidthAndHeight) {
    const TCartesian centre = Direction(250 * kDegree, -20 * kDegree);
    const auto turned = AlignedRectangleCorners(centre, 3 * kDegree, 1 * kDegree, 90 * kDegree);
    const auto swapped = AlignedRectangleCorners(centre, 1 * kDegree, 3 * kDegree, 0.0);
    for (const TCartesian& t : turned) {
        double nearest = 1.0;
        for (const TCartesian& s : swapped) nearest = std::min(nearest, Angle(t, s));
        EXPECT_LT(nearest, 1e-9);
    }
}

TEST(FinderGeometry, FieldTooLargeForTheSphereIsShrunkNotBroken) {
    const TCartesian centre = Direction(0.0, 0.0);
    const auto c = AlignedRectangleCorners(centre, 3.0, 2.0, 0.3);   // a^2 + b^2 = 3.25
    for (const TCartesian& corner : c) {
        ASSERT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y) && std::isfinite(corner.z));
        EXPECT_NEAR(corner.Length(), 1.0, 1e-12);
        EXPECT_NEAR(Angle(corner, centre), std::numbers::pi / 2, 1e-9);
    }
    EXPECT_GT(Angle(c[0], c[3]), 1.0);   // still a field, not a point
}

TEST(FinderGeometry, LabelSitsBelowTheFinderAndOnlyWhenItMeetsTheView) {
    const FRect view(0, 0, 300, 400);
    FPoint pen;
    ASSERT_TRUE(PlaceFinderLabel(FPoint{100.0f, 200.0f}, 30.0, 10, 41, view, pen));
    EXPECT_EQ(pen.v, 100.0f + 30 + 10 + 1);
    EXPECT_EQ(pen.h, 200.0f - 20);
    EXPECT_FALSE(PlaceFinderLabel(FPoint{295.0f, 200.0f}, 30.0, 10, 41, view, pen));   // below the view
    EXPECT_FALSE(PlaceFinderLabel(FPoint{100.0f, -50.0f}, 0.0, 10, 41, view, pen));    // left of it
    EXPECT_TRUE(PlaceFinderLabel(FPoint{100.0f, -10.0f}, 0.0, 10, 41, view, pen));     // half inside
}
