// State lists: all on, none, or the values listed, through removals, additions and toggles.
#include "scene/options/state_list.h"
#include <gtest/gtest.h>

namespace {

TEST(StateList, StartsAllOnAndATogglePutsItInThePlainStates) {
    TStateList list;
    EXPECT_TRUE(list.IsAllOn());
    EXPECT_TRUE(list.IsOn(42));
    list.Toggle(42);   // from all on: the value was on, so it goes, and nothing is left
    EXPECT_EQ(list.GetState(), TStateList::kNone);
    EXPECT_FALSE(list.IsOn(42));
    EXPECT_FALSE(list.IsOn(7));
    list.Toggle(7);
    EXPECT_EQ(list.GetState(), TStateList::kListed);
    EXPECT_TRUE(list.IsOn(7));
    EXPECT_FALSE(list.IsOn(42));
}

TEST(StateList, ValuesAreListedOnceAndTheLastRemovalLeavesNone) {
    TStateList list;
    list.SetState(5, true);
    list.SetState(-3, false);
    list.SetState(5, false);
    EXPECT_EQ(list.CountListed(), 2u);
    EXPECT_TRUE(list.IsOn(-3));
    list.SetState(9, true);   // clearing first
    EXPECT_FALSE(list.IsOn(5));
    EXPECT_EQ(list.CountListed(), 1u);
    list.Remove(8);           // not listed: the list stays as it is
    EXPECT_EQ(list.GetState(), TStateList::kListed);
    list.Remove(9);
    EXPECT_EQ(list.GetState(), TStateList::kNone);
    list.SetAllOn();
    EXPECT_TRUE(list.IsOn(9));
    EXPECT_EQ(list.CountListed(), 0u);
}

}  // namespace
