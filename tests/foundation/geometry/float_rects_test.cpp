// Float points and rectangles: conversions, NaN handling, clip outcodes and the
// crossings of a segment with a rectangle's sides.
#include "foundation/geometry/points_rects.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

// Ordered comparisons with NaN are false, so the NaN cases below show which way each function goes
// when a comparison fails.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using FSides = std::array<float, 4>;
// The array gives one equality check for four sides. NaN never equals itself, so NaN sides are
// tested with std::isnan instead.
FSides SidesOf(const FRect& r) { return {r.top, r.left, r.bottom, r.right}; }

TEST(FPointTest, ToQDPointSaturatesAndTruncates) {
    // Fractions are cut toward zero, so 2.9 gives 2 and -2.9 gives -2. Values past the 16-bit
    // range stop at its ends, and NaN becomes -32768. 32766.99 must stay 32766, not round up to
    // the limit.
    const struct { FPoint p; int16_t v, h; } cases[] = {
        {{-1.5f, 70000.0f}, -1, 32767},
        {{2.9f, -2.9f}, 2, -2},
        {{kNaN, 3.0f}, -32768, 3},
        {{-32768.5f, -40000.0f}, -32768, -32768},
        {{32766.99f, 32767.0f}, 32766, 32767},
        {{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}, 32767, -32768},
    };
    for (const auto& c : cases) {
        const QDPoint q = c.p.ToQDPoint();
        EXPECT_EQ(q.v, c.v) << c.p.v;
        EXPECT_EQ(q.h, c.h) << c.p.h;
    }
}

TEST(FPointTest, ArithmeticAndEquality) {
    FPoint p{1.5f, -2.0f};
    p += FPoint{0.5f, 1.0f};
    EXPECT_EQ(p, (FPoint{2.0f, -1.0f}));
    p -= FPoint{2.0f, 2.0f};
    EXPECT_EQ(p, (FPoint{0.0f, -3.0f}));
    EXPECT_EQ(p.Plus({1.0f, 1.0f}), (FPoint{1.0f, -2.0f}));
    EXPECT_EQ(p.Minus({1.0f, 1.0f}), (FPoint{-1.0f, -4.0f}));
    // A point with a NaN coordinate is unequal even to a point built from the same values.
    EXPECT_TRUE((FPoint{kNaN, 0.0f} != FPoint{kNaN, 0.0f}));
}

TEST(FPointTest, NormalizeGivesUnitLengthAndLeavesZeroAlone) {
    FPoint p{3.0f, 4.0f};
    // The length is sqrt(9 + 16) = 5, giving 3/5 and 4/5.
    p.Normalize();
    EXPECT_FLOAT_EQ(p.v, 0.6f);
    EXPECT_FLOAT_EQ(p.h, 0.8f);
    FPoint zero;
    // A zero length must not be divided by, or both coordinates would become NaN.
    zero.Normalize();
    EXPECT_EQ(zero, (FPoint{0.0f, 0.0f}));
}

TEST(FRectTest, NaNSideIsNeitherEmptyNorValid) {
    const FRect r(0.0f, 0.0f, kNaN, 10.0f);
    // IsEmpty and IsValid each look for a comparison that holds, and with a NaN side neither finds
    // it. So a false IsEmpty does not imply a valid rectangle.
    EXPECT_FALSE(r.IsEmpty());
    EXPECT_FALSE(r.IsValid());
    FRect n = r;
    n.Normalize();   // nothing to swap when a comparison fails
    EXPECT_EQ(n.top, 0.0f);
    EXPECT_TRUE(std::isnan(n.bottom));
}

TEST(FRectTest, IntersectionPrefersTheOtherSideOnNaN) {
    const FRect a(kNaN, 0.0f, 10.0f, 10.0f);
    const FRect b(2.0f, 3.0f, 8.0f, 9.0f);
    // A failed comparison picks the argument's side, so the NaN top of the receiver is replaced by
    // 2. The result thus depends on which rectangle is the receiver.
    EXPECT_EQ(SidesOf(a.Intersection(b)), (FSides{2.0f, 3.0f, 8.0f, 9.0f}));
    // The NaN top comes from the other rectangle: the result is not valid and is cleared.
    EXPECT_EQ(SidesOf(b.Intersection(a)), (FSides{0.0f, 0.0f, 0.0f, 0.0f}));

    const FRect c(0.0f, 0.0f, 10.0f, 10.0f);
    // The rectangles touch at 10, so top and bottom are both 10: zero height is still valid and is
    // kept. In the next case top 20 would lie below bottom 10, and the result is cleared to zeros.
    EXPECT_EQ(SidesOf(c.Intersection(FRect(10.0f, 2.0f, 20.0f, 4.0f))), (FSides{10.0f, 2.0f, 10.0f, 4.0f}));
    EXPECT_EQ(SidesOf(c.Intersection(FRect(20.0f, 2.0f, 30.0f, 4.0f))), (FSides{0.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(FRectTest, UnionOffsetsInsetAndMeasures) {
    const FRect a(0.0f, 0.0f, 10.0f, 20.0f);
    EXPECT_EQ(SidesOf(a.Union(FRect(-1.0f, 5.0f, 5.0f, 25.0f))), (FSides{-1.0f, 0.0f, 10.0f, 25.0f}));
    // As in the intersection, a comparison with NaN takes the other rectangle's side.
    const FRect nanTop(kNaN, 5.0f, 5.0f, 25.0f);
    EXPECT_TRUE(std::isnan(a.Union(nanTop).top));
    EXPECT_EQ(nanTop.Union(a).top, 0.0f);
    // Points are vertical first, so the size reads as height 10, width 20. Extent takes true for
    // the horizontal direction.
    EXPECT_EQ(a.Size(), (FPoint{10.0f, 20.0f}));
    EXPECT_EQ(a.Centre(), (FPoint{5.0f, 10.0f}));
    EXPECT_EQ(a.Extent(true), 20.0f);
    EXPECT_EQ(a.Extent(false), 10.0f);
    // Corner 2 is top right and corner 3 is bottom left.
    EXPECT_EQ(a.Corner(2), (FPoint{0.0f, 20.0f}));
    EXPECT_EQ(a.Corner(3), (FPoint{10.0f, 0.0f}));

    FRect r = a;
    r.Offset({1.0f, 2.0f});   // the float Offset adds
    EXPECT_EQ(SidesOf(r), (FSides{1.0f, 2.0f, 11.0f, 22.0f}));
    r.MoveBack({1.0f, 2.0f});
    EXPECT_EQ(SidesOf(r), SidesOf(a));
    // Each side moves inward, so the height shrinks by twice 1 and the width by twice 2.
    r.Inset({1.0f, 2.0f});
    EXPECT_EQ(SidesOf(r), (FSides{1.0f, 2.0f, 9.0f, 18.0f}));

    FRect inverted(10.0f, 20.0f, 0.0f, 0.0f);
    inverted.Normalize();
    EXPECT_EQ(SidesOf(inverted), SidesOf(a));
}

TEST(FRectTest, ConversionsBetweenWidths) {
    EXPECT_EQ(SidesOf(FRect(QDRect{-32768, 1, 32767, -1})), (FSides{-32768.0f, 1.0f, 32767.0f, -1.0f}));
    FRect r;
    // A float holds 24 significant bits. 16777217 lies halfway between two floats and goes to the
    // one with the even significand, 16777216; -16777219 goes to -16777220 by the same rule.
    r.SetFromVRect(VRect(16777217, 2147483647, -16777219, 0));   // rounded to nearest float
    EXPECT_EQ(SidesOf(r), (FSides{16777216.0f, 2147483648.0f, -16777220.0f, 0.0f}));

    const QDRect q = FRect(-1.5f, 70000.0f, kNaN, 2.9f).ToQDRect();
    EXPECT_EQ(q.top, -1);
    EXPECT_EQ(q.left, 32767);
    EXPECT_EQ(q.bottom, -32768);
    EXPECT_EQ(q.right, 2);
}

TEST(FRectTest, OutCode) {
    const FRect r(0.0f, 0.0f, 10.0f, 10.0f);
    // The codes add up from 1 for left, 2 for right, 4 for above and 8 for below: (11, 11) is
    // below and right, 8 + 2 = 10. Points on any edge give 0, and a NaN coordinate sets no bit.
    const struct { FPoint p; int code; } cases[] = {
        {{11.0f, 11.0f}, 10}, {{-1.0f, -1.0f}, 5}, {{10.0f, 10.0f}, 0}, {{0.0f, 0.0f}, 0},
        {{5.0f, 11.0f}, 2}, {{-1.0f, 5.0f}, 4}, {{11.0f, -1.0f}, 9},
        {{kNaN, 11.0f}, 2}, {{kNaN, kNaN}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(r.OutCode(c.p), c.code) << c.p.v << "," << c.p.h;
}

struct SegmentCase {
    const char* what;
    FPoint a, b;
    // Counts the crossings found, so it can exceed the two points that are stored: a corner is met
    // once for each of its two sides.
    int count;
    FPoint first, second;   // expected; the sentinel when not written
};

// No expected crossing has these coordinates, so an output that still holds them was not written.
const FPoint kUnset{-999.0f, -999.0f};

// In the top and right case the segment has slope 1: it meets h = 10 at v = 3 and v = 0 at h = 7.
// The right side is tried before the top, so (3, 10) comes first although the segment reaches it
// last. From the third crossing on, each one replaces the second output. A vertical segment on the
// left edge counts, one on the right edge does not.
const SegmentCase kSegmentCases[] = {
    {"horizontal through", {5, -5}, {5, 15}, 2, {5, 0}, {5, 10}},
    {"both inside", {2, 2}, {3, 3}, 0, kUnset, kUnset},
    {"same outer zone", {-5, 2}, {-3, 8}, 0, kUnset, kUnset},
    {"diagonal through two corners", {-5, -5}, {15, 15}, 4, {0, 0}, {10, 10}},
    // Candidates come side by side (left, right, top, bottom), not along the segment.
    {"enters at the top, leaves right", {-5, 2}, {5, 12}, 2, {3, 10}, {0, 7}},
    {"corner then right side: third overwrites second", {-5, -10}, {5, 10}, 3, {0, 0}, {0, 0}},
    {"ends inside", {5, -5}, {5, 5}, 1, {5, 0}, kUnset},
    {"passes by above", {-5, -5}, {-1, 20}, 0, kUnset, kUnset},
    {"vertical through", {-5, 5}, {15, 5}, 2, {0, 5}, {10, 5}},
    {"vertical right of the rectangle", {-5, 12}, {15, 12}, 0, kUnset, kUnset},
    {"vertical on the right edge", {-5, 10}, {15, 10}, 0, kUnset, kUnset},
    {"vertical on the left edge", {-5, 0}, {15, 0}, 2, {0, 0}, {10, 0}},
};

TEST(FRectTest, IntersectSegmentCountsAndOrder) {
    const FRect r(0.0f, 0.0f, 10.0f, 10.0f);
    for (const auto& c : kSegmentCases) {
        // Both outputs are reset for each case, or a point from an earlier case could pass for a
        // new one.
        FPoint first = kUnset;
        FPoint second = kUnset;
        EXPECT_EQ(r.IntersectSegment(c.a, c.b, first, second), c.count) << c.what;
        EXPECT_EQ(first, c.first) << c.what;
        EXPECT_EQ(second, c.second) << c.what;
    }
}

}  // namespace
