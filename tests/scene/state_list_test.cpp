// State lists: all on, none, or the values listed, through removals, additions and toggles,
// and their value-list and stream forms.
#include "scene/options/state_list.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include <gtest/gtest.h>

namespace state_list_test {

// Indexes start at 1 and the walk ends at the first one GetValueAt refuses. An all-on list
// therefore reads as empty here, so tests that must tell the states apart check GetState as well.
std::vector<int32_t> Listed(const TStateList& list) {
    std::vector<int32_t> values;
    int32_t v = 0;
    for (uint32_t i = 1; list.GetValueAt(i, v); ++i) values.push_back(v);
    return values;
}

TEST(StateList, StartsWithNoneAndATogglePutsItInThePlainStates) {
    TStateList list;
    EXPECT_EQ(list.GetState(), TStateList::kNone);
    EXPECT_FALSE(list.IsOn(42));
    list.SetAllOn();
    EXPECT_TRUE(list.IsOn(42));
    int32_t v = 0;
    // All on is a state without stored values, so even the first index fails and v is not to be
    // used.
    EXPECT_FALSE(list.GetValueAt(1, v));
    list.Toggle(42);   // from all on: the value was on, so it goes, and nothing is left
    EXPECT_EQ(list.GetState(), TStateList::kNone);
    EXPECT_FALSE(list.IsOn(42));
    EXPECT_FALSE(list.IsOn(7));
    list.Toggle(7);
    EXPECT_EQ(list.GetState(), TStateList::kListed);
    EXPECT_TRUE(list.IsOn(7));
    EXPECT_FALSE(list.IsOn(42));
}

TEST(StateList, ValuesAreListedOnceInOrderAndTheLastRemovalLeavesNone) {
    TStateList list;
    // With false the value joins those already there. 7 is given twice and out of order, yet the
    // list reads 3, 5, 7.
    for (int32_t v : {7, 3, 7, 5}) list.SetState(v, false);
    EXPECT_EQ(Listed(list), (std::vector<int32_t>{3, 5, 7}));
    list.SetState(9, true);   // clearing first
    EXPECT_EQ(Listed(list), (std::vector<int32_t>{9}));
    list.Remove(8);           // not listed: the list stays as it is
    EXPECT_EQ(list.GetState(), TStateList::kListed);
    list.Remove(9);
    EXPECT_EQ(list.GetState(), TStateList::kNone);
    list.SelectOnly(4);
    list.SetState(6, false);
    // 4 and 6 both go and 2 takes their place. Selecting 2 again, when it is already the only
    // value, switches it off and leaves none.
    list.SelectOnly(2);
    EXPECT_EQ(Listed(list), (std::vector<int32_t>{2}));
    list.SelectOnly(2);
    EXPECT_EQ(list.GetState(), TStateList::kNone);
}

TEST(StateList, AValueListReadStopsAtTheFirstMissingNumberedKey) {
    TValueList values(nullptr);
    // The bare key holds the state, here 2 for listed, and the values sit under _1, _2 and so on.
    // K_2 is absent, so reading ends after 11 and never reaches 33. The 5 set beforehand is
    // replaced, not merged.
    values.SetCStringPair("K", "2");
    values.SetCStringPair("K_1", "11");
    values.SetCStringPair("K_3", "33");
    TStateList list;
    list.SetState(5, false);
    list.ReadFromValueList(values, LStr255("K"));
    EXPECT_EQ(Listed(list), (std::vector<int32_t>{11}));
    list.ReadFromValueList(values, LStr255("Absent"));   // leaves the list alone
    EXPECT_EQ(Listed(list), (std::vector<int32_t>{11}));

    TValueList written(nullptr);
    // A negative value checks that the sign survives the text form; 11 is still there from the
    // read above.
    list.SetState(-4, false);
    list.WriteToValueList(written, LStr255("F"));
    TStateList back;
    back.ReadFromValueList(written, LStr255("F"));
    EXPECT_EQ(Listed(back), (std::vector<int32_t>{-4, 11}));
}

TEST(StateList, StreamsKeepTheStateAndRefuseCountsTheyCannotHold) {
    TStateList none, all, some;
    all.SetAllOn();
    some.SetState(12, false);
    some.SetState(-1, false);
    LHandleStream stream;
    for (TStateList* l : {&none, &all, &some}) l->WriteToStream(stream);
    // Writing left the position at the end. The lists come back in the order they were written, so
    // a, b and c must be read in that same order.
    stream.Seek(0, kStreamFromStart);
    TStateList a, b, c;
    a.ReadFromStream(stream);
    b.ReadFromStream(stream);
    c.ReadFromStream(stream);
    EXPECT_EQ(a.GetState(), TStateList::kNone);
    EXPECT_EQ(b.GetState(), TStateList::kAllOn);
    EXPECT_EQ(Listed(c), (std::vector<int32_t>{-1, 12}));

    // Three big-endian 32-bit words: state 2 (listed), a count of 0x7FFFFFFF and a single value,
    // 1. The count promises over two thousand million values where four bytes remain, so the read
    // must throw and leave nothing listed.
    unsigned char damaged[12] = {0, 0, 0, 2, 0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1};
    LDataStream cut(damaged, sizeof damaged);
    TStateList d;
    EXPECT_THROW(d.ReadFromStream(cut), LException);
    EXPECT_EQ(d.CountListed(), 0u);

    // State 3 is none of the known states. The read must throw even though the count is zero, and
    // the list keeps the state it started with.
    unsigned char badState[8] = {0, 0, 0, 3, 0, 0, 0, 0};
    LDataStream unknown(badState, sizeof badState);
    TStateList e;
    EXPECT_THROW(e.ReadFromStream(unknown), LException);
    EXPECT_EQ(e.GetState(), TStateList::kNone);
}

}  // namespace state_list_test
