// The rules of the mouse tools: the previous/next cycle, the held keys that change the tool
// in effect in each kind of edition, the saved tool coming back, the cursors, the icons and
// the tools the commands pick.
#include "panels/tools/tool_rules.h"

#include <gtest/gtest.h>
#include <vector>

#include "app/product/product.h"
#include "foundation/values/product_identity.h"
#include "tests/support/foundation_swaps.h"

namespace {

TProductIdentity* gEdition = nullptr;
TProductIdentity* FindEdition(bool) { return gEdition; }

// Runs with a chosen edition; puts the finder back.
class ToolRules : public testing::Test {
protected:
    void SetUp() override { mPreviousFinder = test_support::SwapProductIdentityFinder(FindEdition); }
    void TearDown() override {
        test_support::SwapProductIdentityFinder(mPreviousFinder);
        gEdition = nullptr;
    }
    ProductIdentityFinder mPreviousFinder = nullptr;
};

TEST_F(ToolRules, NextAndPreviousFollowTheCycleAndLeaveOddToolsForTheAutomaticOne) {
    struct Case {
        uint8_t tool, previous, next;
    };
    const Case cases[] = {{0, 5, 1}, {1, 0, 2}, {2, 1, 3}, {3, 2, 4}, {4, 3, 9}, {9, 4, 5}, {5, 9, 0},
                          {6, 9, 9}, {7, 9, 9}, {8, 9, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(PreviousToolInCycle(c.tool), c.previous) << int(c.tool);
        EXPECT_EQ(NextToolInCycle(c.tool), c.next) << int(c.tool);
    }
}

TEST_F(ToolRules, HeldKeysChooseTheToolInEffect) {
    struct Case {
        TToolKeys keys;   // space, shift, control
        uint8_t tool, fuller, nembra;
    };
    const Case cases[] = {
        {{}, 0, 0, 0},
        {{}, 2, 2, 3},
        {{}, 5, 5, 0},                    // no separation tool in Nembra: the current one
        {{true, false, false}, 0, 2, 3},  // Space: the hand
        {{true, false, false}, 4, 2, 3},
        {{false, false, true}, 2, 0, 0},  // Ctrl: selection...
        {{false, false, true}, 4, 4, 3},  // ...but the zoom tool keeps zooming (out)
        {{true, false, true}, 3, 0, 0},   // Ctrl wins over Space
        {{false, true, false}, 0, 0, 0},  // Shift leaves the selection tools
        {{false, true, false}, 1, 1, 3},
        {{false, true, false}, 2, 3, 3},  // and makes every other tool the location scroller
        {{false, true, false}, 4, 3, 3},
        {{true, true, false}, 0, 3, 3},   // Shift with Space: the location scroller
        {{false, true, true}, 0, 4, 3},   // Shift with Ctrl: zoom
    };
    TZentorProduct zentor(false);
    TNembraProduct nembra(false);
    for (const Case& c : cases) {
        gEdition = &zentor;
        EXPECT_EQ(ApplyToolKeys(c.tool, c.keys, 0), c.fuller) << int(c.tool);
        gEdition = &nembra;
        EXPECT_EQ(ApplyToolKeys(c.tool, c.keys, 0), c.nembra) << int(c.tool);
    }
}

TEST_F(ToolRules, SavedHandLikeToolsComeBackAutomaticWhereTheEditionPrefersIt) {
    TFerrowProduct ferrow(false);
    TNembraProduct nembra(false);
    TOrlinProduct orlin;
    struct Case {
        TProductIdentity* edition;
        uint8_t saved, restored;
    };
    const Case cases[] = {{&ferrow, 3, 9}, {&ferrow, 5, 9}, {&ferrow, 6, 9}, {&nembra, 7, 9}, {&ferrow, 2, 2},
                          {&ferrow, 0, 0}, {&orlin, 3, 3},  {&orlin, 5, 5},  {&orlin, 9, 9}};
    for (const Case& c : cases) {
        gEdition = c.edition;
        EXPECT_EQ(RestoredTool(c.saved), c.restored) << c.edition->GetEditionLetter() << int(c.saved);
    }
}

TEST_F(ToolRules, EachToolInEffectHasItsCursor) {
    constexpr double kZoomScale = 200.0, kLargest = 71582788.0;
    struct Case {
        uint8_t tool, current;
        bool control;
        double scale;
        int32_t cursor;
    };
    const Case cases[] = {
        {0, 0, false, 500, 0},         {1, 1, false, 500, 311},       {2, 2, false, 500, 303},
        {9, 9, false, 500, 303},       {3, 3, false, 500, 310},       {5, 5, false, 500, 304},
        {6, 6, false, 500, 302},       {7, 7, false, 500, 302},       {8, 8, false, 500, -1},
        {4, 4, false, 500, 300},       {4, 4, false, kLargest, 307},  // zooming in at the limit
        {4, 4, true, 500, 301},        {4, 4, true, kZoomScale, 307}, // zooming out at the limit
        {4, 2, true, kZoomScale, 300},                                 // Shift+Ctrl zooms in
    };
    for (const Case& c : cases)
        EXPECT_EQ(CursorOfTool(c.tool, c.current, c.control, c.scale, kZoomScale), c.cursor) << int(c.tool);
}

TEST_F(ToolRules, EachToolInEffectHasItsIconCell) {
    struct Case {
        uint8_t inEffect, current;
        int16_t cell;
    };
    const Case cases[] = {{0, 0, 4}, {1, 1, 2}, {2, 9, 0}, {2, 2, 1}, {3, 9, 3},
                          {4, 4, 6}, {5, 5, 5}, {6, 6, 1}, {7, 7, 1}, {9, 9, 1}};
    for (const Case& c : cases) EXPECT_EQ(ToolIconCell(c.inEffect, c.current), c.cell) << int(c.inEffect);
}

TEST_F(ToolRules, WindowAndMenuCommandsPickTheirTools) {
    const uint8_t windowTools[] = {0, 2, 1, 3, 5, 4, 6, 7};   // commands 7500 to 7507
    for (int16_t offset = 0; offset < 8; ++offset) {
        uint8_t tool = 8;
        ASSERT_TRUE(ToolOfWindowCommand(offset, tool));
        EXPECT_EQ(tool, windowTools[offset]) << offset;
    }
    const uint8_t menuTools[] = {9, 0, 2, 1, 3, 5, 4, 6, 7};   // commands 1000 to 1008
    for (int32_t i = 0; i < 9; ++i) {
        uint8_t tool = 8;
        ASSERT_TRUE(ToolOfMenuCommand(1000 + i, tool));
        EXPECT_EQ(tool, menuTools[i]) << 1000 + i;
    }
    uint8_t tool = 8;
    EXPECT_FALSE(ToolOfMenuCommand(1009, tool));
    EXPECT_FALSE(ToolOfMenuCommand(999, tool));
    EXPECT_FALSE(ToolOfWindowCommand(8, tool));
    EXPECT_FALSE(ToolOfWindowCommand(-1, tool));
}

}  // namespace
