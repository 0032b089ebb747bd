// Names of the Go folder's entries: the order prefix, the text and the bracketed suffix,
// and the order in which entries are sorted.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "scene/menus/go_menu.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

TEST(GoMenuNames, PrefixTextAndSuffixAreSplit) {
    struct Case {
        const char* name;
        const char* text;
        const char* suffix;
        int32_t order;
    };
    const Case cases[] = {
        {"2_Orion", "Orion", "", 2},
        {"Vega", "Vega", "", INT32_MAX},
        {"3_M 42 (close-up)", "M 42 ", "close-up)", 3},
        {"-7_First", "First", "", -7},
        {"_Bare", "Bare", "", 0},
        {"Mars_x", "x", "", 0},                 // a prefix without digits orders as 0
        {"1_a_b", "a_b", "", 1},                // only the first '_' ends the prefix
        {"(only)", "", "only)", INT32_MAX},
        {"4_-", "-", "", 4},
    };
    for (const Case& c : cases) {
        LStr255 name(c.name);
        LStr255 suffix("stale");
        int32_t order = 12345;
        ParseGoMenuItemName(name, suffix, order);
        EXPECT_EQ(Text(name), c.text) << c.name;
        EXPECT_EQ(Text(suffix), c.suffix) << c.name;
        EXPECT_EQ(order, c.order) << c.name;
    }
}

TEST(GoMenuNames, OrdersCompareAsSignedValues) {
    TGoMenuOrderingItem negative, zero, big, none;
    negative.order = -7;
    zero.order = 0;
    big.order = 10;
    none.order = INT32_MAX;
    auto order = [](const TGoMenuOrderingItem& a, const TGoMenuOrderingItem& b) {
        const TGoMenuOrderingItem* pa = &a;
        const TGoMenuOrderingItem* pb = &b;
        return TGoComparator::Get().Order(&pa, &pb, sizeof pa, sizeof pb);
    };
    EXPECT_LT(order(negative, zero), 0);
    EXPECT_LT(order(big, none), 0);
    EXPECT_GT(order(none, negative), 0);
    EXPECT_EQ(order(zero, zero), 0);
}

// A name of the longest length (255) without '_': the search ends at its last character.
TEST(GoMenuNames, ALongestNameWithoutPrefixEnds) {
    LStr255 name(std::string(255, 'x').c_str());
    LStr255 suffix;
    int32_t order = 0;
    ParseGoMenuItemName(name, suffix, order);
    EXPECT_EQ(name.Length(), 255);
    EXPECT_EQ(order, INT32_MAX);
}

}  // namespace
