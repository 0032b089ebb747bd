#include "foundation/containers/tarray.h"
#include "foundation/core/exceptions.h"
#include "tests/foundation/containers/container_test_support.h"
#include <gtest/gtest.h>
#include <cstring>

namespace {

using caelix_test::Fill;
using caelix_test::Items;
using Ints = std::vector<int32_t>;

class ArrayTest : public caelix_test::MediaLayerRunning {};

TEST_F(ArrayTest, NewArrayIsEmptyUnallocatedAndSorted) {
    TArray<int32_t> a;
    EXPECT_EQ(a.GetCount(), 0u);
    EXPECT_EQ(a.GetStorage(), nullptr);
    EXPECT_EQ(a.GetAllocatedBytes(), 0u);
    EXPECT_TRUE(a.IsSorted());
    int32_t out = 0;
    EXPECT_FALSE(a.CopyItemAt(kIndexLast, &out));
    EXPECT_FALSE(a.RemoveLastItem(&out));
}

TEST_F(ArrayTest, IndexZeroIsNeverValidAndLastStandsForTheCount) {
    TArray<int32_t> a;
    Fill(a, {10, 20, 30});
    int32_t out = -1;
    EXPECT_FALSE(a.CopyItemAt(0, &out));
    EXPECT_FALSE(a.CopyItemAt(4, &out));
    EXPECT_EQ(out, -1);
    ASSERT_TRUE(a.CopyItemAt(kIndexLast, &out));
    EXPECT_EQ(out, 30);

    int32_t v = 99;
    EXPECT_EQ(a.OverwriteItemsAt(1, 0, &v, 0), kIndexNone);
    a.RemoveRange(1, 0);
    EXPECT_EQ(Items(a), (Ints{10, 20, 30}));

    ArrayIndexT index = kIndexLast;
    EXPECT_TRUE(a.ValidateIndex(index));
    EXPECT_EQ(index, 3u);
}

TEST_F(ArrayTest, InsertionPositions) {
    struct Case {
        ArrayIndexT index;
        ArrayIndexT expected;
        Ints after;
    } cases[] = {
        {0, 1, {9, 1, 2, 3}},           // 0 inserts at 1
        {1, 1, {9, 1, 2, 3}},
        {3, 3, {1, 2, 9, 3}},
        {4, 4, {1, 2, 3, 9}},
        {8, 4, {1, 2, 3, 9}},           // beyond the count appends at count + 1
        {kIndexLast, 4, {1, 2, 3, 9}},
    };
    for (const Case& c : cases) {
        TArray<int32_t> a;
        Fill(a, {1, 2, 3});
        EXPECT_EQ(a.InsertItemsAt(1, c.index, 9), c.expected) << c.index;
        EXPECT_EQ(Items(a), c.after) << c.index;
    }
}

TEST_F(ArrayTest, InsertCopiesOpensAGapAndFillsEveryCopy) {
    TArray<int32_t> a;
    Fill(a, {1, 2, 3});
    EXPECT_EQ(a.InsertItemsAt(3, 2, 7), 2u);
    EXPECT_EQ(Items(a), (Ints{1, 7, 7, 7, 2, 3}));
    EXPECT_EQ(a.InsertItemsAt(0, 2, 5), kIndexNone);   // a count of 0 does nothing
    EXPECT_EQ(a.GetCount(), 6u);
}

TEST_F(ArrayTest, RemoveRangeCutsAtTheEnd) {
    struct Case {
        uint32_t count;
        ArrayIndexT index;
        Ints after;
    } cases[] = {
        {5, 3, {1, 2}},                 // runs past the end: items 3 and 4
        {kIndexLast, 1, {}},            // empties any array
        {0, 2, {1, 2, 3, 4}},
        {2, 2, {1, 4}},
        {1, kIndexLast, {1, 2, 3}},
        {0xFFFFFFFFu, 2, {1}},          // a count that would wrap an unsigned sum
        {1, 5, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        TArray<int32_t> a;
        Fill(a, {1, 2, 3, 4});
        a.RemoveRange(c.count, c.index);
        EXPECT_EQ(Items(a), c.after) << c.count << " at " << c.index;
        EXPECT_EQ(a.GetUsedBytes(), c.after.size() * 4);
    }
}

TEST_F(ArrayTest, BlockDoublesWhenFullAndKeepsItsSpareRoomOnRemoval) {
    TArray<int32_t> a;
    const uint32_t expected[] = {4, 8, 16, 16, 32, 32, 32, 32, 64, 64};
    for (int i = 0; i < 10; ++i) {
        a.AddItem(i);
        EXPECT_EQ(a.GetAllocatedBytes(), expected[i]) << "after item " << i + 1;
        EXPECT_EQ(GetMemoryHandleSize(a.GetStorage()), int32_t(expected[i]));
    }
    a.RemoveRange(5, 1);
    EXPECT_EQ(a.GetAllocatedBytes(), 44u);   // 64 less the 20 bytes removed
    EXPECT_EQ(Items(a), (Ints{5, 6, 7, 8, 9}));
    EXPECT_EQ(a.TrimmedStorageHandle(), a.GetStorage());
    EXPECT_EQ(GetMemoryHandleSize(a.GetStorage()), 20);
    a.ReserveItems(3, 0);
    EXPECT_EQ(a.GetAllocatedBytes(), 32u);
}

TEST_F(ArrayTest, ImpossibleSizesThrowAndLeaveTheArrayAlone) {
    TArray<int32_t> a;
    Fill(a, {1, 2});
    int32_t v = 5;
    try {
        a.InsertCopiesAt(0x40000000u, 1, &v, 0);   // 4 GiB of items
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), memFullErr);
    }
    EXPECT_EQ(Items(a), (Ints{1, 2}));
    // Within 32 bits but more than the memory layer grants: its error, after the retry.
    try {
        a.InsertCopiesAt(0x10000001u, 1, &v, 0);
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), memFullErr);
    }
    EXPECT_EQ(Items(a), (Ints{1, 2}));
    EXPECT_EQ(a.GetAllocatedBytes(), 8u);
    EXPECT_THROW(a.ReserveItems(0x7FFFFFFF, 0), LException);
    EXPECT_EQ(a.GetUsedBytes(), 8u);
}

TEST_F(ArrayTest, CopyItemWithSizeCopiesAtMostTheBufferAndReportsIt) {
    TArray<int32_t> a;
    a.AddItem(0x11223344);
    unsigned char buffer[8] = {0};
    uint32_t size = 2;
    ASSERT_TRUE(a.CopyItemAtWithSize(1, buffer, size));
    EXPECT_EQ(size, 2u);
    int32_t stored = 0x11223344;
    EXPECT_EQ(std::memcmp(buffer, &stored, 2), 0);
    EXPECT_EQ(buffer[2], 0);
    size = 8;
    ASSERT_TRUE(a.CopyItemAtWithSize(1, buffer, size));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(std::memcmp(buffer, &stored, 4), 0);
    EXPECT_FALSE(a.CopyItemAtWithSize(2, buffer, size));
}

TEST_F(ArrayTest, AnItemLongerThanTheSlotDoesNotSpillIntoItsNeighbour) {
    TArray<int16_t> a;
    Fill<int16_t>(a, {1, 2});
    const int16_t wide[2] = {7, 8};
    a.OverwriteItemsAt(1, 1, wide, sizeof wide);
    EXPECT_EQ(Items(a), (std::vector<int16_t>{7, 2}));
}

TEST_F(ArrayTest, OverwriteStopsAtTheLastItem) {
    TArray<int32_t> a;
    Fill(a, {1, 2, 3});
    EXPECT_EQ(a.AssignItemsAt(5, 2, 0), 2u);
    EXPECT_EQ(Items(a), (Ints{1, 0, 0}));
    EXPECT_FALSE(a.IsSorted());
    EXPECT_EQ(a.AssignItemsAt(0, 1, 4), kIndexNone);
}

TEST_F(ArrayTest, ExchangeAndRelocate) {
    TArray<int32_t> a;
    Fill(a, {1, 2, 3, 4});
    a.ExchangeItems(1, kIndexLast);
    EXPECT_EQ(Items(a), (Ints{4, 2, 3, 1}));
    a.RelocateItem(1, 3);
    EXPECT_EQ(Items(a), (Ints{2, 3, 4, 1}));
    a.RelocateItem(4, 1);
    EXPECT_EQ(Items(a), (Ints{1, 2, 3, 4}));
    a.ExchangeItems(0, 2);
    a.RelocateItem(2, 9);
    EXPECT_EQ(Items(a), (Ints{1, 2, 3, 4}));
}

TEST_F(ArrayTest, LockedArrayRefusesStructuralChangesOnly) {
    TArray<int32_t> a;
    Fill(a, {1, 2, 3});
    a.LockStorage();
    a.LockStorage();
    EXPECT_TRUE(IsMemoryHandleLocked(a.GetStorage()));
    int32_t v = 9, out = 0;
    EXPECT_EQ(a.AddItem(v), kIndexNone);
    EXPECT_EQ(a.InsertItemsAt(1, 1, v), kIndexNone);
    EXPECT_FALSE(a.RemoveLastItem(&out));
    a.RemoveRange(1, 1);
    EXPECT_EQ(Items(a), (Ints{1, 2, 3}));
    // In-place changes still work.
    EXPECT_EQ(a.AssignItemsAt(1, 1, 5), 1u);
    a.ExchangeItems(1, 2);
    a.RelocateItem(3, 1);
    EXPECT_EQ(Items(a), (Ints{3, 2, 5}));
    TArray<int32_t> other;
    other.AddItem(42);
    a = other;   // refused while locked
    EXPECT_EQ(Items(a), (Ints{3, 2, 5}));

    a.UnlockStorage();
    EXPECT_TRUE(IsMemoryHandleLocked(a.GetStorage()));   // still held once
    a.UnlockStorage();
    EXPECT_FALSE(IsMemoryHandleLocked(a.GetStorage()));
    EXPECT_EQ(a.AddItem(v), 4u);
}

TEST_F(ArrayTest, LockedKeepSortedArrayLeavesOverwriteAlone) {
    TArray<int32_t> a(nullptr, true);
    Fill(a, {3, 1, 2});
    StArrayLock lock(a);
    int32_t v = 0;
    EXPECT_EQ(a.OverwriteItemsAt(1, 2, &v, 0), kIndexNone);
    EXPECT_EQ(Items(a), (Ints{1, 2, 3}));
}

TEST_F(ArrayTest, RemoveLastAndRemoveFirstEqual) {
    TArray<int32_t> a;
    Fill(a, {5, 6, 5});
    a.Remove(5);
    EXPECT_EQ(Items(a), (Ints{6, 5}));
    int32_t last = 0;
    ASSERT_TRUE(a.RemoveLast(last));
    EXPECT_EQ(last, 5);
    a.Remove(77);
    EXPECT_EQ(Items(a), (Ints{6}));
}

TEST_F(ArrayTest, CopyIsIndependentAndKeepsComparatorChoice) {
    TArray<int32_t> a(std::make_unique<LLongComparator>(), false);
    Fill(a, {3, 1, 2});
    TArray<int32_t> b(a);
    EXPECT_EQ(Items(b), (Ints{3, 1, 2}));
    EXPECT_NE(b.GetStorage(), a.GetStorage());
    EXPECT_EQ(b.GetAllocatedBytes(), 12u);   // exactly the used bytes
    EXPECT_FALSE(b.IsSorted());
    ASSERT_NE(b.GetComparator(), a.GetComparator());
    EXPECT_NE(dynamic_cast<LLongComparator*>(b.GetComparator()), nullptr);
    b.AddItem(4);
    EXPECT_EQ(a.GetCount(), 3u);

    TArray<int32_t> shared;
    EXPECT_EQ(TArray<int32_t>(shared).GetComparator(), LLongComparator::GetDefault());
    TArray<double> bytes;
    EXPECT_EQ(bytes.GetComparator(), LComparator::GetDefault());
    TArray<int32_t> empty;
    TArray<int32_t> emptyCopy(empty);
    EXPECT_EQ(emptyCopy.GetStorage(), nullptr);
}

TEST_F(ArrayTest, AssignmentReplacesContentAndEndsCursors) {
    TArray<int32_t> a, b;
    Fill(a, {1, 2});
    Fill(b, {7, 8, 9});
    TArrayIterator<int32_t> it(a);
    int32_t v;
    ASSERT_TRUE(it.Advance(v));
    a = b;
    EXPECT_EQ(Items(a), (Ints{7, 8, 9}));
    EXPECT_FALSE(it.Advance(v));
    EXPECT_EQ(it.GetCurrentIndex(), ArrayCursor::kArrayGone);
    const TArray<int32_t>& same = a;   // an alias, so the self-assignment is the one under test
    a = same;
    EXPECT_EQ(Items(a), (Ints{7, 8, 9}));
}

TEST_F(ArrayTest, ListHoldsPointerSizedItemsAndReplaces) {
    LList list;
    EXPECT_EQ(list.GetItemSize(), sizeof(void*));
    int x = 0, y = 0;
    void* p = &x;
    void* q = &y;
    list.AppendItem(&p, 0);
    EXPECT_EQ(list.ReplaceItem(1, &q), 1u);
    void* out = nullptr;
    ASSERT_TRUE(list.CopyItemAt(1, &out));
    EXPECT_EQ(out, q);
    EXPECT_EQ(list.ReplaceItem(2, &q), kIndexNone);

    LList reserved(2, 10);
    EXPECT_EQ(reserved.GetAllocatedBytes(), 20u);
}

TEST(ArrayLifetime, DestructionWhileTheMediaLayerIsDownForgetsTheBlock) {
    const bool was = gQuickTimeRunning;
    gQuickTimeRunning = false;
    Handle kept = nullptr;
    {
        TArray<int32_t> a;
        a.AddItem(0x5A5A5A5A);
        kept = a.GetStorage();
    }
    gQuickTimeRunning = was;
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(GetMemoryHandleSize(kept), 4);   // still a live block
    int32_t item;
    std::memcpy(&item, *kept, 4);
    EXPECT_EQ(item, 0x5A5A5A5A);
    DisposeMemoryHandle(kept);
}

}  // namespace
