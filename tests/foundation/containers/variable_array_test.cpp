/*
 * Checks an array whose items may each have a different byte size, through its item boundaries,
 * item contents and block sizes. The helpers read an array back as plain vectors: one gives the
 * boundary offsets, the other the text of each item, so a test can compare the whole state in one
 * line. Most tests start from the same 3, 0 and 5 byte items, change them once, and then check
 * that offsets and contents still agree. The empty middle item makes two neighbouring boundaries
 * equal.
 */
#include "foundation/containers/variable_array.h"
#include "foundation/containers/array_cursor.h"
#include "tests/foundation/containers/container_test_support.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

class VariableArrayTest : public caelix_test::MediaLayerRunning {};

// Returns one value more than there are items, because boundary 0 is the start and item k lies
// between boundaries k-1 and k. Items of 3, 0 and 5 bytes give 0, 3, 3, 8.
std::vector<uint32_t> Entries(const LVariableArray& a) {
    std::vector<uint32_t> out;
    for (ArrayIndexT k = 0; k <= a.GetCount(); ++k) out.push_back(a.Boundary(k));
    return out;
}

std::string ItemText(const LVariableArray& a, ArrayIndexT index) {
    // The buffer gets the item's exact size first, so the copy has room for all of it and a
    // zero-byte item gives an empty string.
    std::string s(a.ItemSize(index), '\0');
    uint32_t size = uint32_t(s.size());
    a.CopyItemAtWithSize(index, s.data(), size);
    return s;
}

std::vector<std::string> Texts(const LVariableArray& a) {
    std::vector<std::string> out;
    for (ArrayIndexT i = 1; i <= a.GetCount(); ++i) out.push_back(ItemText(a, i));
    return out;
}

void Append(LVariableArray& a, const std::string& s) { a.AppendItem(s.data(), uint32_t(s.size())); }

// Items of 3, 0 and 5 bytes.
void FillThreeZeroFive(LVariableArray& a) {
    Append(a, "abc");
    Append(a, "");
    Append(a, "vwxyz");
}

TEST_F(VariableArrayTest, BoundariesFollowAppendsOfEachSize) {
    LVariableArray a;
    FillThreeZeroFive(a);
    EXPECT_EQ(Entries(a), (std::vector<uint32_t>{0, 3, 3, 8}));
    EXPECT_EQ(a.GetUsedBytes(), 8u);
    EXPECT_EQ(a.ItemSize(2), 0u);
    // Index 4 is past the end and index 0 is before the first item. Both report size 0, the same
    // answer as for the empty item 2, so a size alone does not prove that an item exists.
    EXPECT_EQ(a.ItemSize(4), 0u);
    EXPECT_EQ(a.ItemSize(0), 0u);
    EXPECT_EQ(a.ItemSize(kIndexLast), 5u);
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"abc", "", "vwxyz"}));
    EXPECT_EQ(a.GetComparator(), LComparator::GetDefault());
}

TEST_F(VariableArrayTest, OverwriteResizesTheItem) {
    LVariableArray a;
    FillThreeZeroFive(a);
    EXPECT_EQ(a.OverwriteItemsAt(1, 2, "1234567", 7), 2u);
    // Item 2 grows from 0 to 7 bytes, so each boundary from its end onwards moves by 7: 3 becomes
    // 10 and 8 becomes 15.
    EXPECT_EQ(Entries(a), (std::vector<uint32_t>{0, 3, 10, 15}));
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"abc", "1234567", "vwxyz"}));
    EXPECT_EQ(a.OverwriteItemsAt(1, 9, "x", 1), kIndexNone);
}

TEST_F(VariableArrayTest, InsertCopiesInTheMiddle) {
    LVariableArray a;
    FillThreeZeroFive(a);
    EXPECT_EQ(a.InsertCopiesAt(3, 2, "QR", 2), 2u);
    // Three copies of 2 bytes start at offset 3 and end at 5, 7 and 9. The old items follow,
    // shifted by 6.
    EXPECT_EQ(Entries(a), (std::vector<uint32_t>{0, 3, 5, 7, 9, 9, 14}));
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"abc", "QR", "QR", "QR", "", "vwxyz"}));
}

TEST_F(VariableArrayTest, RemovingTheFirstItem) {
    LVariableArray a;
    FillThreeZeroFive(a);
    a.RemoveRange(1, 1);
    EXPECT_EQ(Entries(a), (std::vector<uint32_t>{0, 0, 5}));
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"", "vwxyz"}));
}

TEST_F(VariableArrayTest, ExchangeAndRelocateKeepEveryItemsBytes) {
    LVariableArray a;
    FillThreeZeroFive(a);
    a.ExchangeItems(1, 3);
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"vwxyz", "", "abc"}));
    EXPECT_EQ(Entries(a), (std::vector<uint32_t>{0, 5, 5, 8}));
    // The second index is the item's final position, counted after it has been taken out, so
    // moving 1 to 3 makes it the last of three.
    a.RelocateItem(1, 3);
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"", "abc", "vwxyz"}));
    a.RelocateItem(3, 1);
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"vwxyz", "", "abc"}));
}

TEST_F(VariableArrayTest, ReservedRoomStaysConstantWhileItemsComeAndGo) {
    LVariableArray a;
    a.ReserveItems(10, 100);
    Append(a, "1234");
    // The reserve comes on top of what is in use: 10 + 1 slots and 100 + 4 bytes. Removing the
    // item gives back just its own share.
    EXPECT_EQ(a.GetBoundarySlots(), 11u);
    EXPECT_EQ(a.GetAllocatedBytes(), 104u);
    a.RemoveRange(1, 1);
    EXPECT_EQ(a.GetBoundarySlots(), 10u);
    EXPECT_EQ(a.GetAllocatedBytes(), 100u);

    LVariableArray b;   // no reserve: both blocks fit exactly
    FillThreeZeroFive(b);
    EXPECT_EQ(b.GetBoundarySlots(), 3u);
    EXPECT_EQ(b.GetAllocatedBytes(), 8u);
}

TEST_F(VariableArrayTest, SortByBytesWithResizing) {
    LVariableArray a;
    Append(a, "b");
    Append(a, "abc");
    Append(a, "ab");
    a.Sort();
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"ab", "abc", "b"}));
    EXPECT_TRUE(a.IsSorted());

    LVariableArray many;
    std::vector<std::string> expected;
    for (int i = 0; i < 60; ++i) {
        // Lengths run from 0 to 10 and the letter is either 'a' or 'n', so the 60 items hold empty
        // strings, duplicates and many prefixes of one another.
        std::string s(size_t((i * 7) % 11), char('a' + (i * 13) % 26));
        Append(many, s);
        expected.push_back(s);
    }
    many.Sort();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Texts(many), expected);
    EXPECT_EQ(many.Boundary(many.GetCount()), many.GetUsedBytes());
}

TEST_F(VariableArrayTest, KeepSortedSearchAndCursorWorkOnVariableItems) {
    LVariableArray a(nullptr, true);
    for (const char* s : {"pear", "fig", "banana", "kiwi"}) a.AppendItem(s, uint32_t(std::strlen(s)));
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"banana", "fig", "kiwi", "pear"}));
    EXPECT_EQ(a.IndexOfItem("kiwi", 4), 3u);
    EXPECT_EQ(a.IndexOfItem("kiw", 3), kIndexNone);

    ArrayCursor cursor(a);
    char buffer[16];
    ASSERT_TRUE(cursor.Advance(buffer));
    // Removes the item the cursor has just returned. "fig" slides into index 1, and the cursor
    // must still deliver it next instead of skipping to "kiwi".
    a.RemoveRange(1, 1);
    ASSERT_TRUE(cursor.Advance(buffer));
    EXPECT_EQ(std::string(buffer, 3), "fig");
}

TEST_F(VariableArrayTest, RemoveLastWithSizeReportsTheItemsSize) {
    LVariableArray a;
    FillThreeZeroFive(a);
    char buffer[16] = {0};
    // Goes in as the room in the buffer and comes back as the size of the removed item.
    uint32_t size = sizeof buffer;
    ASSERT_TRUE(a.RemoveLastItemWithSize(buffer, size));
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(std::string(buffer, size), "vwxyz");
    EXPECT_EQ(Entries(a), (std::vector<uint32_t>{0, 3, 3}));
}

}  // namespace
