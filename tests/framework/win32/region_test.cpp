// Toolbox regions over Win32 region objects.
#include "toolbox/win32/regions.h"
#include <gtest/gtest.h>

namespace {

// Builds small overlapping squares, combines them through the toolbox calls and checks bounds,
// point hits and rectangle hits. Rectangles are top, left, bottom, right and points are vertical
// first, so expected values must keep that order.
bool SameRect(const QDRect& a, const QDRect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

TEST(Regions, SetOperationsAndQueries) {
    StRegion a(QDRect{0, 0, 10, 10});
    StRegion b(QDRect{5, 5, 15, 15});
    StRegion result;
    IntersectRegion(a, b, result);
    EXPECT_TRUE(SameRect(GetRegionBounds(result), QDRect{5, 5, 10, 10}));
    UnionRegion(a, b, result);
    EXPECT_TRUE(SameRect(GetRegionBounds(result), QDRect{0, 0, 15, 15}));
    EXPECT_FALSE(RegionContainsPoint(result, QDPoint{12, 2}));   // outside both squares
    EXPECT_TRUE(RegionContainsPoint(result, QDPoint{12, 12}));
    // The difference is a without b: {2, 2} lies only in a and stays, while {7, 7} lies in both
    // and goes.
    DiffRegion(a, b, result);
    EXPECT_TRUE(RegionContainsPoint(result, QDPoint{2, 2}));
    EXPECT_FALSE(RegionContainsPoint(result, QDPoint{7, 7}));
    EXPECT_TRUE(RegionIntersectsRect(result, QDRect{0, 0, 3, 3}));
    // This rectangle is inside the bounds of a but wholly inside the part cut away, so an answer
    // based on bounds alone would fail.
    EXPECT_FALSE(RegionIntersectsRect(result, QDRect{6, 6, 9, 9}));
    // The destination may be a source.
    IntersectRegion(a, b, a);
    EXPECT_TRUE(SameRect(GetRegionBounds(a), QDRect{5, 5, 10, 10}));
}

TEST(Regions, EdgesAndEmptiness) {
    StRegion r(QDRect{0, 0, 10, 10});
    EXPECT_TRUE(RegionContainsPoint(r, QDPoint{0, 0}));
    EXPECT_FALSE(RegionContainsPoint(r, QDPoint{10, 5}));   // bottom edge excluded
    EXPECT_FALSE(RegionContainsPoint(r, QDPoint{5, 10}));   // right edge excluded
    // The horizontal distance comes first: left 0 + 3 = 3, top 0 - 2 = -2.
    OffsetRegion(r, 3, -2);
    EXPECT_TRUE(SameRect(GetRegionBounds(r), QDRect{-2, 3, 8, 13}));
    StRegion copy;
    CopyRegion(r, copy);
    EXPECT_TRUE(SameRect(GetRegionBounds(copy), QDRect{-2, 3, 8, 13}));
    SetRegionToRect(r, QDRect{5, 5, 5, 20});   // no height
    EXPECT_TRUE(IsEmptyRegion(r));
    EXPECT_TRUE(SameRect(GetRegionBounds(r), QDRect{}));
    // Emptying r must not reach the copy taken earlier.
    EXPECT_FALSE(IsEmptyRegion(copy));
    SetEmptyRegion(copy);
    EXPECT_TRUE(IsEmptyRegion(copy));
    EXPECT_TRUE(IsEmptyRegion(nullptr));
}

}  // namespace
