/*
 * Checks sorting, keep-sorted insertion and searching of the array, and how they depend on its
 * comparator and sorted flag. Most tests fill an array and compare its items or the returned
 * 1-based indices; others plug in a comparator that records what the array does while it compares.
 * Without the flag a search goes item by item and no insertion place is known; with it the search
 * bisects. The second constructor argument turns on keep-sorted mode, in which the array chooses
 * the place of an item itself.
 */
#include "foundation/containers/tarray.h"
#include "tests/foundation/containers/container_test_support.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <set>

namespace {

using caelix_test::CountingComparator;
using caelix_test::Fill;
using caelix_test::Items;
using Ints = std::vector<int32_t>;

class ArraySortTest : public caelix_test::MediaLayerRunning {};

// Records buffer - item of every comparison; on ascending items that is the gap.
class GapRecorder : public LLongComparator {
public:
    // The set is borrowed and must outlive the array that owns this comparator; the test declares
    // it before the array for that reason.
    explicit GapRecorder(std::set<int32_t>* gaps) : mGaps(gaps) {}
    int32_t Order(const void* a, const void* b, uint32_t sa, uint32_t sb) const override {
        mGaps->insert(*static_cast<const int32_t*>(a) - *static_cast<const int32_t*>(b));
        return LLongComparator::Order(a, b, sa, sb);
    }

private:
    std::set<int32_t>* mGaps;
};

// Items are int32 pairs {key, tag}; the key is an int32 compared with the first field.
struct Tagged {
    int32_t key;
    int32_t tag;
};
// The tag takes no part in the order, so items with equal keys stay distinguishable and a test can
// see which one was found or moved.
class KeyedComparator : public LComparator {
public:
    int32_t Order(const void* a, const void* b, uint32_t, uint32_t) const override {
        const int32_t x = static_cast<const Tagged*>(a)->key, y = static_cast<const Tagged*>(b)->key;
        // Gives -1, 0 or 1 without subtracting, which could overflow for keys far apart.
        return (x > y) - (x < y);
    }
    int32_t OrderAgainstKey(const void* item, uint32_t, const void* key) const override {
        // The arguments are not interchangeable: the item is a whole pair, while the key is a bare
        // int32.
        const int32_t x = static_cast<const Tagged*>(item)->key, y = *static_cast<const int32_t*>(key);
        return (x > y) - (x < y);
    }
};

TEST_F(ArraySortTest, ShellSortGapsDependOnTheCount) {
    // Successive gaps follow 3h + 1. The expected sets leave out the largest such gap that would
    // still fit: 40 for 100 items, 13 for 37 and 4 for 9. With 2 items just gap 1 remains.
    struct Case {
        int32_t count;
        std::set<int32_t> gaps;
    } cases[] = {{100, {1, 4, 13}}, {9, {1}}, {37, {1, 4}}, {2, {1}}};
    for (const Case& c : cases) {
        std::set<int32_t> gaps;
        TArray<int32_t> a(std::make_unique<GapRecorder>(&gaps));
        // Each value equals its own index and the items are already in order, so nothing moves and
        // the difference of two values is their distance.
        for (int32_t i = 1; i <= c.count; ++i) a.AddItem(i);
        a.Sort();
        EXPECT_EQ(gaps, c.gaps) << c.count;
        EXPECT_TRUE(a.IsSorted());
    }
}

TEST_F(ArraySortTest, SortOrdersAndOnlySetsTheFlagWhenThereIsNothingToDo) {
    TArray<int32_t> a;
    // Holds both ends of the int32 range, where a comparator that subtracted would overflow and
    // misorder, and a duplicate 5. The minimum is written as a difference because 2147483648 does
    // not fit an int.
    Fill(a, {5, -3, 2147483647, -2147483647 - 1, 0, 5, 9});
    EXPECT_FALSE(a.IsSorted());
    a.Sort();
    EXPECT_EQ(Items(a), (Ints{-2147483647 - 1, -3, 0, 5, 5, 9, 2147483647}));

    int calls = 0;
    TArray<int32_t> empty(std::make_unique<CountingComparator>(&calls));
    empty.Sort();
    EXPECT_EQ(empty.FetchIndexOf(3), kIndexNone);
    // Sorting an empty array still raises the flag, so the insertion place is a real index, 1,
    // rather than kIndexLast.
    EXPECT_EQ(empty.FetchInsertIndexOf(3), 1u);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(empty.IsSorted());
}

TEST_F(ArraySortTest, LargeRandomSortMatchesTheLibrary) {
    TArray<int32_t> a;
    Ints expected;
    // A fixed seed gives the same data in every run. The shift leaves 24 bits, so the cast is
    // never negative and the values lie in -250..249; 1000 draws from 500 values must contain
    // duplicates.
    uint32_t x = 12345;
    for (int i = 0; i < 1000; ++i) {
        x = x * 1103515245u + 12345u;
        const int32_t v = int32_t(x >> 8) % 500 - 250;
        a.AddItem(v);
        expected.push_back(v);
    }
    a.Sort();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Items(a), expected);
}

TEST_F(ArraySortTest, KeepSortedInsertsInOrderAndRefusesReordering) {
    TArray<int32_t> a(nullptr, true);
    Fill(a, {5, 1, 3, 4, 2});
    EXPECT_EQ(Items(a), (Ints{1, 2, 3, 4, 5}));
    EXPECT_EQ(a.InsertItemsAt(1, 1, 10), 6u);   // the index given is not used
    // Exchanging or moving items would break the order, so both calls leave a keep-sorted array as
    // it is.
    a.ExchangeItems(1, 2);
    a.RelocateItem(1, 3);
    EXPECT_EQ(Items(a), (Ints{1, 2, 3, 4, 5, 10}));
    // Overwriting re-inserts at the sorted place.
    EXPECT_EQ(a.AssignItemsAt(1, 1, 7), 5u);
    EXPECT_EQ(Items(a), (Ints{2, 3, 4, 5, 7, 10}));
    EXPECT_TRUE(a.IsSorted());
    EXPECT_EQ(a.InsertCopiesAt(1, 1, nullptr, 0), kIndexNone);
}

TEST_F(ArraySortTest, EqualItemGoesInFrontOfTheEqualItemMet) {
    TArray<Tagged> a(std::make_unique<KeyedComparator>(), true);
    a.AddItem({1, 0});
    a.AddItem({2, 0});
    a.AddItem({3, 0});
    a.AddItem({2, 1});
    EXPECT_EQ(a.ItemAt(2).key, 2);
    EXPECT_EQ(a.ItemAt(2).tag, 1);
    EXPECT_EQ(a.ItemAt(3).tag, 0);
}

TEST_F(ArraySortTest, SortedInsertIndexNeedsTheSortedFlag) {
    TArray<int32_t> a;
    Fill(a, {1, 3, 5});
    EXPECT_EQ(a.FetchInsertIndexOf(4), kIndexLast);   // appending cleared the flag
    a.Sort();
    EXPECT_EQ(a.FetchInsertIndexOf(4), 3u);
    EXPECT_EQ(a.FetchInsertIndexOf(0), 1u);
    EXPECT_EQ(a.FetchInsertIndexOf(9), 4u);
    // For a value already present the place is that of the equal item, so a new one would go in
    // front of it.
    EXPECT_EQ(a.FetchInsertIndexOf(3), 2u);
    EXPECT_EQ(a.SortedInsertIndex(nullptr, 0), kIndexLast);
}

TEST_F(ArraySortTest, UnsortedSearchFindsTheFirstEqualItem) {
    TArray<Tagged> a(std::make_unique<KeyedComparator>());
    a.AddItem({4, 0});
    a.AddItem({2, 0});
    a.AddItem({2, 1});
    // Tag 9 is in no item, so a match shows that the comparator decides equality and not the
    // bytes.
    Tagged probe{2, 9};
    EXPECT_EQ(a.FetchIndexOf(probe), 2u);
    const int32_t key = 2, missing = 7;
    EXPECT_EQ(a.IndexOfKey(&key), 2u);
    EXPECT_EQ(a.IndexOfKey(&missing), kIndexNone);
    a.Sort();   // now a bisection: one of the equal items
    const ArrayIndexT found = a.IndexOfKey(&key);
    EXPECT_TRUE(found == 1 || found == 2) << found;
    EXPECT_EQ(a.ItemAt(found).key, 2);
    EXPECT_EQ(a.IndexOfKey(&missing), kIndexNone);
}

TEST_F(ArraySortTest, SortedSearchBisectsAndLocksTheArray) {
    // The comparator sees a locked array and may not change it.
    struct Probing : LLongComparator {
        // Points to the test's pointer rather than to the array, because the comparator must exist
        // before the array that takes it over.
        const LArray** array;
        bool* sawLocked;
        int* calls;
        int32_t Order(const void* a, const void* b, uint32_t sa, uint32_t sb) const override {
            ++*calls;
            *sawLocked = (*array)->IsLocked() && IsMemoryHandleLocked((*array)->GetStorage());
            return LLongComparator::Order(a, b, sa, sb);
        }
    };
    const LArray* self = nullptr;
    bool sawLocked = false;
    int calls = 0;
    auto comparator = std::make_unique<Probing>();
    comparator->array = &self;
    comparator->sawLocked = &sawLocked;
    comparator->calls = &calls;
    TArray<int32_t> a(std::move(comparator), true);
    // Must be set before the first AddItem, since keep-sorted insertion already calls the
    // comparator, which follows this pointer.
    self = &a;
    for (int32_t i = 0; i < 1024; ++i) a.AddItem(i * 2);
    // Drops the comparisons made by the insertions. Bisecting 1024 items takes at most 11 steps,
    // as 2^10 = 1024; 500 is item 250 counted from 0, hence index 251. The odd 501 falls between
    // two items.
    calls = 0;
    EXPECT_EQ(a.FetchIndexOf(500), 251u);
    EXPECT_TRUE(sawLocked);
    EXPECT_LE(calls, 11);
    EXPECT_EQ(a.FetchIndexOf(501), kIndexNone);
    EXPECT_FALSE(a.IsLocked());
}

TEST_F(ArraySortTest, ComparatorWithoutKeysNeverMatchesAKey) {
    TArray<int32_t> a;
    Fill(a, {1, 2});
    // Equal to the first item, yet not found: the default comparator cannot compare an item with a
    // key.
    const int32_t key = 1;
    EXPECT_EQ(a.IndexOfKey(&key), kIndexNone);
    a.Sort();
    EXPECT_EQ(a.IndexOfKey(&key), kIndexNone);
    EXPECT_EQ(a.SortedInsertIndexForKey(&key), 1u);   // every item orders after the key
}

TEST_F(ArraySortTest, ReplaceComparatorResortsAKeepSortedArray) {
    struct Descending : LLongComparator {
        int32_t Order(const void* a, const void* b, uint32_t sa, uint32_t sb) const override {
            return -LLongComparator::Order(a, b, sa, sb);
        }
    };
    TArray<int32_t> a(nullptr, true);
    Fill(a, {2, 3, 1});
    a.ReplaceComparator(nullptr, true);
    EXPECT_EQ(a.GetComparator(), LLongComparator::GetDefault());
    // The array takes ownership here, and being keep-sorted it reorders its items at once, from 1
    // 2 3 to 3 2 1.
    a.ReplaceComparator(new Descending, true);
    EXPECT_EQ(Items(a), (Ints{3, 2, 1}));
    Descending shared;
    a.ReplaceComparator(&shared, false);   // not owned: the array must not delete it
    EXPECT_EQ(a.GetComparator(), &shared);

    TArray<int32_t> plain;
    Fill(plain, {1, 2});
    plain.Sort();
    // Without keep-sorted mode a new comparator just clears the flag, since the old order may no
    // longer hold. Setting the flag afterwards sorts by the new comparator, giving 2 1.
    plain.ReplaceComparator(&shared, false);
    EXPECT_FALSE(plain.IsSorted());
    plain.SetSortedFlag(true);
    EXPECT_EQ(Items(plain), (Ints{2, 1}));
}

}  // namespace
