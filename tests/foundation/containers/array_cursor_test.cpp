/*
 * Checks that a cursor keeps its place while the array under it is changed, emptied or destroyed.
 * Cursors are linked to their array, so a test alters the array directly and then asks the cursor
 * for its next, previous or current item. Positions count from 1, and removal and insertion take
 * the count first, then the index. Besides standing on an item, a cursor can be before the first,
 * past the last, on a removed item, or left without an array.
 */
#include "foundation/containers/tarray.h"
#include "tests/foundation/containers/container_test_support.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>

namespace {

using caelix_test::Fill;
using caelix_test::Items;

class ArrayCursorTest : public caelix_test::MediaLayerRunning {};

// Walks forwards and calls change when the current item is `when`; returns the items seen.
std::string Walk(TArray<char>& a, char when, const std::function<void(TArray<char>&)>& change) {
    // The change runs after the current item is recorded and before the next Advance, so the
    // string shows where the cursor went. It runs at every match: a change that put another `when`
    // ahead of the cursor would run again, which is why the cases insert other letters.
    std::string seen;
    TArrayIterator<char> it(a);
    char c;
    while (it.Advance(c)) {
        seen.push_back(c);
        if (c == when) change(a);
    }
    return seen;
}

TArray<char> ABC() {
    TArray<char> a;
    Fill(a, {'A', 'B', 'C'});
    return a;
}

TEST_F(ArrayCursorTest, WalkStaysCorrectWhileTheArrayChanges) {
    // The cursor stands on B, index 2, when the change runs. Inserting X at 2 gives A X B C and
    // the cursor follows B to 3, so X is not seen; inserting at 3 gives A B X C and X comes next.
    // Removing two items from 1 leaves C at index 1, and the walk must still reach it.
    struct Case {
        const char* what;
        std::function<void(TArray<char>&)> change;
        std::string seen;
    } cases[] = {
        {"nothing", [](TArray<char>&) {}, "ABC"},
        {"remove current", [](TArray<char>& a) { a.RemoveItemsAt(1, 2); }, "ABC"},
        {"remove before and current", [](TArray<char>& a) { a.RemoveItemsAt(2, 1); }, "ABC"},
        {"remove before", [](TArray<char>& a) { a.RemoveItemsAt(1, 1); }, "ABC"},
        {"remove after", [](TArray<char>& a) { a.RemoveItemsAt(1, 3); }, "AB"},
        {"remove current and after", [](TArray<char>& a) { a.RemoveItemsAt(2, 2); }, "AB"},
        {"insert at 1", [](TArray<char>& a) { a.InsertItemsAt(1, 1, 'X'); }, "ABC"},
        {"insert at current", [](TArray<char>& a) { a.InsertItemsAt(1, 2, 'X'); }, "ABC"},
        {"insert after", [](TArray<char>& a) { a.InsertItemsAt(1, 3, 'X'); }, "ABXC"},
        {"append", [](TArray<char>& a) { a.AddItem('D'); }, "ABCD"},
        {"empty it", [](TArray<char>& a) { a.RemoveItemsAt(kIndexLast, 1); }, "AB"},
    };
    for (Case& c : cases) {
        TArray<char> a = ABC();
        EXPECT_EQ(Walk(a, 'B', c.change), c.seen) << c.what;
    }
}

TEST_F(ArrayCursorTest, RemovedCurrentThenInsertionBeforeTheNextItem) {
    TArray<char> a = ABC();
    TArrayIterator<char> it(a);
    char c;
    it.Advance(c);
    it.Advance(c);   // at B
    a.RemoveItemsAt(1, 2);
    EXPECT_EQ(it.GetCurrentIndex(), ArrayCursor::kCurrentRemoved);
    a.InsertItemsAt(1, 2, 'X');   // at the removed item's place: like an insertion at the current item
    a.InsertItemsAt(1, 4, 'Y');   // after C
    std::string rest;
    while (it.Advance(c)) rest.push_back(c);
    // The array is now A X C Y. X lies behind the cursor, so C and Y remain.
    EXPECT_EQ(rest, "CY");
}

TEST_F(ArrayCursorTest, RetreatAfterRemovingTheCurrentYieldsThePrecedingItem) {
    TArray<char> a = ABC();
    TArrayIterator<char> it(a);
    char c;
    it.Advance(c);
    it.Advance(c);
    a.RemoveItemsAt(1, 2);
    ASSERT_TRUE(it.Retreat(c));
    EXPECT_EQ(c, 'A');

    TArray<char> b = ABC();
    // Starts on C. Once C is gone the array is A B, and stepping back must give B rather than skip
    // to A.
    TArrayIterator<char> last(b, 3);
    b.RemoveItemsAt(1, 3);   // the last item: nothing follows it
    ASSERT_TRUE(last.Retreat(c));
    EXPECT_EQ(c, 'B');
}

TEST_F(ArrayCursorTest, BackwardWalkFromPastTheEnd) {
    TArray<char> a = ABC();
    TArrayIterator<char> it(a, -1);
    std::string seen;
    char c;
    while (it.Retreat(c)) seen.push_back(c);
    EXPECT_EQ(seen, "CBA");
    EXPECT_FALSE(it.Retreat(c));   // before the first item it stays there
    EXPECT_EQ(it.GetCurrentIndex(), ArrayCursor::kBeforeFirst);
    ASSERT_TRUE(it.Advance(c));
    EXPECT_EQ(c, 'A');
}

TEST_F(ArrayCursorTest, PositionsOutsideTheArrayMeanPastTheEnd) {
    TArray<char> a = ABC();
    TArrayIterator<char> it(a);
    char c;
    for (int32_t position : {-1, -7, 4, 1000}) {
        it.MoveToPosition(position);
        EXPECT_EQ(it.GetCurrentIndex(), ArrayCursor::kPastLast) << position;
        EXPECT_FALSE(it.Advance(c));
    }
    it.MoveToPosition(2);
    ASSERT_TRUE(it.CopyCurrent(c));
    EXPECT_EQ(c, 'B');
    // Position 0 is accepted as the place before the first item, where there is nothing to copy.
    it.MoveToPosition(0);
    EXPECT_FALSE(it.CopyCurrent(c));
}

TEST_F(ArrayCursorTest, CursorOnAnEmptyArraySeesLaterAppends) {
    TArray<char> a;
    // The cursor starts before the first place, so an item appended at index 1 lies ahead of it.
    // Starting past the end would miss it.
    TArrayIterator<char> it(a);
    a.AddItem('A');
    char c;
    ASSERT_TRUE(it.Advance(c));
    EXPECT_EQ(c, 'A');
    EXPECT_FALSE(it.Advance(c));
}

TEST_F(ArrayCursorTest, SeveralCursorsFollowTheSameArray) {
    TArray<char> a = ABC();
    TArrayIterator<char> first(a), second(a, -1);
    char c;
    first.Advance(c);    // A
    second.Retreat(c);   // C
    // One call affects both cursors differently: the first loses its current item A, the second
    // must follow C from index 3 to 2.
    a.RemoveItemsAt(1, 1);
    ASSERT_TRUE(first.Advance(c));
    EXPECT_EQ(c, 'B');
    ASSERT_TRUE(second.CopyCurrent(c));
    EXPECT_EQ(c, 'C');
    {
        TArrayIterator<char> inner(a);   // destroyed first: unlinks itself
    }
    a.AddItem('D');
    ASSERT_TRUE(first.Advance(c));
    EXPECT_EQ(c, 'C');
    ASSERT_TRUE(second.Advance(c));
    EXPECT_EQ(c, 'D');
}

TEST_F(ArrayCursorTest, CursorOutlivingItsArrayReadsNothing) {
    // Held on the heap so that the array can be destroyed while the cursor still exists.
    auto a = std::make_unique<TArray<char>>(ABC());
    TArrayIterator<char> it(*a);
    char c;
    it.Advance(c);
    a.reset();
    EXPECT_EQ(it.GetArray(), nullptr);
    EXPECT_FALSE(it.Advance(c));
    EXPECT_FALSE(it.Retreat(c));
    EXPECT_FALSE(it.CopyCurrent(c));
    // Moving must not turn the gone state back into a position, or a later read could follow a
    // dangling pointer.
    it.MoveToPosition(1);
    EXPECT_EQ(it.GetCurrentIndex(), ArrayCursor::kArrayGone);
}   // destroying the cursor afterwards touches nothing (ASan would see it)

}  // namespace
