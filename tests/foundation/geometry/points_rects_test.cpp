// 16-bit and 32-bit points and rectangles, and the double rectangle.
#include "foundation/geometry/points_rects.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using Sides = std::array<int32_t, 4>;
// Widens the 16-bit sides to 32 bits, so both integer rectangle types can be compared with the
// same array type.
Sides SidesOf(const QDRect& r) { return {r.top, r.left, r.bottom, r.right}; }
Sides SidesOf(const VRect& r) { return {r.top, r.left, r.bottom, r.right}; }

constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();

TEST(QDRectTest, FieldsAreVerticalFirstInMemory) {
    // Handed to the platform layer byte for byte: top, left, bottom, right.
    const QDRect r{1, 2, 3, 4};
    // Copying the bytes reads the layout without accessing the struct through a pointer of another
    // type.
    int16_t raw[4];
    std::memcpy(raw, &r, sizeof raw);
    EXPECT_EQ(raw[0], 1);
    EXPECT_EQ(raw[1], 2);
    EXPECT_EQ(raw[2], 3);
    EXPECT_EQ(raw[3], 4);
}

TEST(QDRectTest, ExtentContainsAndCorners) {
    const QDRect r{10, 20, 30, 50};
    // True selects the horizontal direction: 50 - 20 = 30.
    EXPECT_EQ(r.Extent(true), 30);
    EXPECT_EQ(r.Extent(false), 20);

    // The top and left edges belong to the rectangle, the bottom and right ones do not: 29 is the
    // last row inside and 49 the last column.
    const struct { QDPoint p; bool inside; } points[] = {
        {{10, 20}, true}, {{30, 20}, false}, {{29, 49}, true}, {{29, 50}, false},
        {{9, 20}, false}, {{10, 19}, false},
    };
    for (const auto& c : points) {
        EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.v << "," << c.p.h;
    }

    // 0 is top left, 1 bottom right, 2 top right and 3 bottom left. Any other number gives the
    // point (0, 0).
    const struct { int number; int16_t v, h; } corners[] = {
        {0, 10, 20}, {1, 30, 50}, {2, 10, 50}, {3, 30, 20}, {4, 0, 0}, {-1, 0, 0},
    };
    for (const auto& c : corners) {
        const QDPoint p = r.Corner(c.number);
        EXPECT_EQ(p.v, c.v) << c.number;
        EXPECT_EQ(p.h, c.h) << c.number;
    }
}

TEST(QDRectTest, Intersection) {
    const struct { QDRect a, b; Sides expected; } cases[] = {
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {10, 0, 10, 10}},   // zero height: valid, kept
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {0, 0, 0, 0}},     // apart: invalid, cleared
        {{0, 0, 10, 10}, {5, -5, 15, 8}, {5, 0, 10, 8}},
        {{-10, -10, -1, -1}, {-5, -20, 5, -2}, {-5, -10, -1, -2}},   // signed comparisons
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SidesOf(c.a.Intersection(c.b)), c.expected);
        // With integer sides the result does not depend on which rectangle is the receiver.
        EXPECT_EQ(SidesOf(c.b.Intersection(c.a)), c.expected);
    }
}

TEST(QDRectTest, UnionTakesTheOuterSidesWithoutValidityCheck) {
    const QDRect a{0, 0, 10, 10};
    EXPECT_EQ(SidesOf(a.Union({-5, 20, 3, 30})), (Sides{-5, 0, 10, 30}));
    // Both inputs are inverted. The union takes the smaller top and left and the larger bottom and
    // right, giving 5, 5, 1, 1, and keeps that inverted result where Intersection would clear it.
    EXPECT_EQ(SidesOf(QDRect{5, 5, 0, 0}.Union({6, 6, 1, 1})), (Sides{5, 5, 1, 1}));
}

TEST(QDRectTest, OffsetSubtractsAndMoveByAdds) {
    QDRect r{10, 20, 30, 40};
    // Offset moves against the given point, 10 - 1 = 9 and 20 - 2 = 18, while MoveBy moves along
    // it. The Offset of FRect adds, so a call cannot be carried over between the types without
    // changing the sign.
    r.Offset({1, 2});
    EXPECT_EQ(SidesOf(r), (Sides{9, 18, 29, 38}));
    QDRect s{10, 20, 30, 40};
    s.MoveBy({1, 2});
    EXPECT_EQ(SidesOf(s), (Sides{11, 22, 31, 42}));
    QDRect t{10, 20, 30, 40};
    t.Inset({1, 2});
    EXPECT_EQ(SidesOf(t), (Sides{11, 22, 29, 38}));
    EXPECT_EQ(SidesOf(t.Copy()), SidesOf(t));
}

TEST(QDRectTest, ArithmeticWrapsInSixteenBits) {
    // Arithmetic wraps instead of stopping at the limit: 32767 + 1 becomes -32768. Only the
    // conversions from wider types clamp.
    const QDPoint p = QDPoint{32767, 0}.Plus({1, 0});
    EXPECT_EQ(p.v, -32768);
    EXPECT_EQ(p.h, 0);
    const QDPoint q = QDPoint{-32768, 5}.Minus({1, 7});
    EXPECT_EQ(q.v, 32767);
    EXPECT_EQ(q.h, -2);

    // The true height is 65535, which reads as -1 in a signed 16-bit value. A rectangle can be
    // valid and still report a negative extent.
    EXPECT_EQ((QDRect{-32768, -32768, 32767, 32767}.Extent(false)), -1);
    QDRect r{0, 0, 32767, 10};
    // Only the bottom wraps, so it ends up above the top and the rectangle becomes inverted.
    r.MoveBy({1, 0});
    EXPECT_EQ(r.bottom, -32768);
}

TEST(QDRectTest, EmptyValidAndNormalize) {
    // A side pair that is equal makes the rectangle empty but still valid; an inverted pair makes
    // it empty and invalid.
    const struct { QDRect r; bool empty, valid; } cases[] = {
        {{0, 0, 10, 10}, false, true},
        {{0, 0, 0, 10}, true, true},
        {{0, 5, 10, 5}, true, true},
        {{10, 0, 0, 10}, true, false},
        {{0, 10, 10, 0}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.r.IsEmpty(), c.empty);
        EXPECT_EQ(c.r.IsValid(), c.valid);
    }
    QDRect r{30, 50, 10, 20};
    // Both pairs are inverted, so top swaps with bottom and left with right.
    r.Normalize();
    EXPECT_EQ(SidesOf(r), (Sides{10, 20, 30, 50}));
}

TEST(QDRectTest, ContainsRectAndPointInequality) {
    const QDRect outer{0, 0, 10, 10};
    // Shared edges count as contained here, so a rectangle contains itself, although Contains
    // refuses a point on its bottom or right edge.
    EXPECT_TRUE(outer.ContainsRect(outer));
    EXPECT_TRUE(outer.ContainsRect({2, 2, 5, 5}));
    EXPECT_FALSE(outer.ContainsRect({2, 2, 11, 5}));
    EXPECT_FALSE(outer.ContainsRect({-1, 2, 5, 5}));

    EXPECT_FALSE((QDPoint{1, 2} != QDPoint{1, 2}));
    EXPECT_TRUE((QDPoint{1, 2} != QDPoint{2, 1}));
}

TEST(VPointTest, PlusAndMinusWrapInThirtyTwoBits) {
    const VPoint p = VPoint{kMax32, 3}.Plus({1, 4});
    EXPECT_EQ(p.v, kMin32);
    EXPECT_EQ(p.h, 7);
    const VPoint q = VPoint{kMin32, 3}.Minus({1, 4});
    EXPECT_EQ(q.v, kMax32);
    EXPECT_EQ(q.h, -1);
}

TEST(VPointTest, ToQDPointClamps) {
    // The values next to the limits, 32766 and -32767, must pass through unchanged, so clamping
    // starts only beyond the 16-bit range.
    const struct { VPoint p; int16_t v, h; } cases[] = {
        {{100000, -100000}, 32767, -32768},
        {{32767, -32768}, 32767, -32768},
        {{32766, -32767}, 32766, -32767},
        {{kMin32, kMax32}, -32768, 32767},
    };
    for (const auto& c : cases) {
        const QDPoint q = c.p.ToQDPoint();
        EXPECT_EQ(q.v, c.v);
        EXPECT_EQ(q.h, c.h);
    }
    // Each side is clamped on its own. The inverted pair 5 and -5 stays inverted, because the
    // conversion does not normalise.
    EXPECT_EQ(SidesOf(VRect(-40000, 5, 40000, -5).ToQDRect()), (Sides{-32768, 5, 32767, -5}));
}

TEST(VRectTest, MiddleHalvesTowardZero) {
    // Half the span, cut toward zero, is added to the first side: from -5 to 0 the span 5 gives 2,
    // and -5 + 2 = -3. Halving the sum of the sides would give -2. In the last case the span wraps
    // to -1, whose half is 0, so the result is the top itself.
    const struct { VRect r; bool horizontal; int32_t expected; } cases[] = {
        {{0, 0, 5, 0}, false, 2},
        {{-5, 0, 0, 0}, false, -3},
        {{0, -7, 0, 0}, true, -4},
        {{0, 10, 0, 21}, true, 15},
        // The span wraps in 32-bit arithmetic (no undefined overflow).
        {{kMin32, 0, kMax32, 0}, false, kMin32},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.r.Middle(c.horizontal), c.expected) << c.r.top << " " << c.r.bottom;
    }
}

TEST(VRectTest, FromQDRectExtendsTheSign) {
    // -32768 must stay negative in 32 bits and not turn into 32768.
    const QDRect q{-1, -32768, 32767, 5};
    EXPECT_EQ(SidesOf(VRect(q)), (Sides{-1, -32768, 32767, 5}));
    VRect r;
    r.SetFromQDRect(q);
    EXPECT_EQ(SidesOf(r), (Sides{-1, -32768, 32767, 5}));
}

TEST(VRectTest, MovesInsetIntersectionAndContains) {
    VRect r(10, 20, 30, 40);
    // 100010 would not fit in 16 bits; here the sides keep their full values.
    r.MoveBy({100000, 2});
    EXPECT_EQ(SidesOf(r), (Sides{100010, 22, 100030, 42}));
    r.MoveBack({100000, 2});
    EXPECT_EQ(SidesOf(r), (Sides{10, 20, 30, 40}));
    r.Inset({1, 2});
    EXPECT_EQ(SidesOf(r), (Sides{11, 22, 29, 38}));

    const VRect a(0, 0, 100000, 100000);
    // Touching rectangles keep a zero-height result, and separate ones are cleared, as with the
    // 16-bit type.
    EXPECT_EQ(SidesOf(a.Intersection(VRect(100000, 0, 200000, 10))), (Sides{100000, 0, 100000, 10}));
    EXPECT_EQ(SidesOf(a.Intersection(VRect(200000, 0, 300000, 10))), (Sides{0, 0, 0, 0}));
    EXPECT_TRUE(a.Contains({99999, 0}));
    EXPECT_FALSE(a.Contains({100000, 0}));
    EXPECT_EQ(a.Extent(true), 100000);
    EXPECT_EQ(VRect(kMin32, 0, kMax32, 0).Extent(false), -1);   // wraps
    EXPECT_EQ(a.Corner(2).h, 100000);
    EXPECT_EQ(a.Corner(3).v, 100000);
    EXPECT_TRUE(VRect(5, 5, 5, 9).IsEmpty());
    EXPECT_TRUE(VRect(5, 5, 5, 9).IsValid());
    EXPECT_FALSE(VRect(6, 5, 5, 9).IsValid());
}

TEST(VRectTest, SetFromFRectTruncatesTowardZero) {
    VRect r;
    // 3e9 lies above the 32-bit range and, like NaN, becomes the smallest integer. This conversion
    // does not clamp, so a large positive side turns negative.
    r.SetFromFRect(FRect(2.9f, -2.9f, 3e9f, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(SidesOf(r), (Sides{2, -2, kMin32, kMin32}));
}

TEST(TDoubleRectTest, ContainsPointTakesHorizontalFirst) {
    // The sides are top, left, bottom, right: vertically -10 to 10 and horizontally 100 to 110.
    // The arguments are x then y, the opposite order to the points, which are vertical first.
    const TDoubleRect r{-10, 100, 10, 110};
    const struct { double x, y; bool inside; } cases[] = {
        {100, -10, true}, {110, 0, false}, {105, 10, false}, {109.999, 9.999, true},
        {-10, 100, false},   // the order swapped
    };
    for (const auto& c : cases) EXPECT_EQ(r.ContainsPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(TDoubleRectTest, IntersectsPassesOverNaNSides) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TDoubleRect r{-10, 100, 10, 110};
    // In the case with a NaN top, this rectangle's -10 is used and the overlap runs from -10 to 5.
    const struct { TDoubleRect other; bool overlaps; } cases[] = {
        {{0, 105, 20, 120}, true},
        {{10, 100, 20, 110}, false},          // touching edges share no area
        {{-20, 110, 20, 120}, false},
        {{nan, 105, 5, 120}, true},           // this rectangle's top stands in
        {{-5, nan, 5, nan}, true},
        {{20, 105, nan, 120}, false},         // top 20 against this bottom 10
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.Intersects(c.other), c.overlaps);
        // Swapping the rectangles must not change the answer, even when one has NaN sides.
        EXPECT_EQ(c.other.Intersects(r), c.overlaps);
    }
    // When both rectangles have NaN on a side there is no number to stand in, the final comparison
    // fails and no overlap is reported.
    const TDoubleRect allNaN{nan, nan, nan, nan};
    EXPECT_FALSE(allNaN.Intersects(allNaN));
}

}  // namespace
