#include "foundation/containers/comparator.h"
#include "foundation/core/exceptions.h"
#include "foundation/os/byte_compare.h"
#include "foundation/os/stack_blocks.h"
#include <gtest/gtest.h>
#include <climits>
#include <cstring>

namespace {

TEST(CompareByteBlocks, FirstDifferenceThenTheSizes) {
    struct Case {
        const char* a;
        uint32_t sizeA;
        const char* b;
        uint32_t sizeB;
        int32_t expected;
    } cases[] = {
        {"abc", 3, "abc", 3, 0},
        {"abd", 3, "abc", 3, 1},
        {"a", 1, "c", 1, -2},
        {"\xFF", 1, "\x01", 1, 254},     // unsigned bytes
        {"ab", 2, "abc", 3, -1},          // a prefix orders first
        {"abc", 3, "a", 1, 2},
        {"", 0, "", 0, 0},
        {"Zeta", 4, "alpha", 5, 'Z' - 'a'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareByteBlocks(c.a, c.b, c.sizeA, c.sizeB), c.expected) << c.a << " / " << c.b;
}

TEST(CompareByteBlocks, HugeSizeDifferenceKeepsItsSign) {
    const char x = 'x';
    EXPECT_LT(CompareByteBlocks(&x, &x, 0, 0xFFFFFFFFu), 0);
    EXPECT_GT(CompareByteBlocks(&x, &x, 0xFFFFFFFFu, 0), 0);
}

TEST(Comparators, ByteWiseBaseMatchesNoKey) {
    LComparator c;
    const unsigned char a[] = {1, 0, 9}, b[] = {2, 0};
    EXPECT_EQ(c.Order(a, b, 3, 2), -1);
    EXPECT_TRUE(c.Matches(a, a, 3, 3));
    EXPECT_FALSE(c.Matches(a, a, 3, 2));
    EXPECT_EQ(c.OrderAgainstKey(a, 3, a), 1);
    EXPECT_FALSE(c.MatchesKey(a, 3, a));
    auto copy = c.Duplicate();
    ASSERT_NE(copy, nullptr);
    const LComparator& made = *copy;
    EXPECT_EQ(typeid(made), typeid(LComparator));
}

TEST(Comparators, LongComparatorOrdersSignedValuesWithoutOverflow) {
    LLongComparator c;
    struct Case {
        int32_t a, b;
        int sign;
    } cases[] = {{INT_MIN, INT_MAX, -1}, {INT_MAX, INT_MIN, 1}, {-1, 1, -1}, {7, 7, 0}, {0, -1, 1}};
    for (const Case& k : cases) {
        const int32_t order = c.Order(&k.a, &k.b, 4, 4);
        EXPECT_EQ((order > 0) - (order < 0), k.sign) << k.a << " vs " << k.b;
        EXPECT_EQ(c.Matches(&k.a, &k.b, 4, 4), k.sign == 0);
    }
    auto copy = c.Duplicate();
    EXPECT_NE(dynamic_cast<LLongComparator*>(copy.get()), nullptr);
    EXPECT_EQ(LLongComparator::GetDefault(), LLongComparator::GetDefault());
    EXPECT_NE(static_cast<LComparator*>(LLongComparator::GetDefault()), LComparator::GetDefault());
}

TEST(StackBlocks, LockedHandleUndoesOnlyItsOwnLock) {
    Handle h = NewMemoryHandle(8);
    {
        StLockedHandle outer(h);
        EXPECT_TRUE(outer.LockedHere());
        EXPECT_TRUE(IsMemoryHandleLocked(h));
        {
            StLockedHandle inner(h);
            EXPECT_FALSE(inner.LockedHere());
        }
        EXPECT_TRUE(IsMemoryHandleLocked(h));   // only the outer one unlocks
    }
    EXPECT_FALSE(IsMemoryHandleLocked(h));

    LockMemoryHandle(h);
    { StLockedHandle again(h); }
    EXPECT_TRUE(IsMemoryHandleLocked(h));   // was locked before: stays locked
    UnlockMemoryHandle(h);

    Handle other = NewMemoryHandle(4);
    {
        StLockedHandle moving(h);
        moving.Adopt(other);
        EXPECT_FALSE(IsMemoryHandleLocked(h));
        EXPECT_TRUE(IsMemoryHandleLocked(other));
    }
    EXPECT_FALSE(IsMemoryHandleLocked(other));
    { StLockedHandle none(nullptr); }
    DisposeMemoryHandle(other);
    DisposeMemoryHandle(h);
}

TEST(StackBlocks, ScratchBlockThrowsTheMemoryErrorOnlyWhenAsked) {
    {
        StScratchBlock block(16, true, true);
        ASSERT_NE(block.Get(), nullptr);
        EXPECT_EQ(block.Get()[15], 0);
    }
    try {
        StScratchBlock tooBig(0x7FFFFFFF, true, false);
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), memFullErr);
    }
    StScratchBlock quiet(-1, false, false);
    EXPECT_EQ(quiet.Get(), nullptr);
}

}  // namespace
