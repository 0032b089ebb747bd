/*
 * Checks the answers that layers and their handlers give by default, with a bare layer that has no
 * option set and a test layer that has one. Options live in the layer, in the handler's current
 * set and in its scratch set, and a value moves between them only by an explicit copy call.
 * Commands given to a layer are passed to its option set. Handler command numbers come from a
 * shared counter, so their order depends on who asks first.
 */
#include <gtest/gtest.h>

#include "tests/scene/scene_test_support.h"
#include "foundation/core/lstring_test_support.h"

using namespace scene_test;

namespace {

using caelix_test::Text;

TEST(LayerBase, FreshLayerGivesTheBaseAnswers) {
    // Kind and order differ here so that a mix-up of the two would show.
    TestLH handler(6000, 5500);
    BareLayer layer(nullptr, &handler);
    EXPECT_EQ(layer.GetOrder(), 5500);
    EXPECT_EQ(layer.GetKindId(), 6000);
    EXPECT_EQ(layer.GetSearchOrder(), 4000);
    EXPECT_EQ(layer.GetScene(), nullptr);
    EXPECT_EQ(layer.GetOptions(), nullptr);
    EXPECT_FALSE(layer.IsSearchable());
    EXPECT_EQ(layer.GetBrightnessFactor(nullptr, 600), 0.0);
    EXPECT_EQ(layer.FindObjectAt(nullptr, 10, 10, true, 1.0), nullptr);
    // Without an option set a command is not handled and the status is left alone.
    EXPECT_FALSE(layer.HandleCommand(6005));
    // The starting values are ones that a cleared status would not have, so an overwrite can be
    // seen.
    bool enabled = true;
    bool usesMark = true;
    uint16_t mark = 7;
    LStr255 name;
    layer.GetCommandStatus(6005, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(mark, 7);
    TOptionsList sets;
    layer.CollectOptions(sets);
    EXPECT_TRUE(sets.empty());
}

TEST(LayerBase, OptionsTravelBetweenLayerAndHandler) {
    TestLH handler(3000, 3000);
    TestLayer layer(nullptr, &handler, 0, 0, 3000);
    TOptions* current = nullptr;
    TOptions* scratch = nullptr;
    handler.GetOptions(current, scratch);

    // Before each copy the source is given the value the target lacks; a copy that did nothing
    // would fail.
    current->SetEnabled(false);
    layer.CopyOptionsFromHandler();
    EXPECT_FALSE(layer.IsShown());

    layer.GetOptions()->SetEnabled(true);
    layer.CopyOptionsToHandler();
    EXPECT_TRUE(current->IsEnabled());

    // The scratch set is the options dialog's working copy.
    scratch->SetEnabled(false);
    handler.CommitScratchOptions();
    EXPECT_FALSE(current->IsEnabled());
    current->SetEnabled(true);
    handler.ResetScratchOptions();
    EXPECT_TRUE(scratch->IsEnabled());
}

TEST(LayerBase, CommandsReachTheLayersOptionSet) {
    TestLH handler(3000, 3000);
    // 4242 becomes the layer's toggle command: its item is marked while the layer is shown, and
    // handling it hides the layer. The neighbouring number is refused.
    TestLayer layer(nullptr, &handler, 4242, 0, 3000);
    bool enabled = false;
    bool usesMark = false;
    uint16_t mark = 0;
    LStr255 name;
    layer.GetCommandStatus(4242, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(mark, 18);
    EXPECT_TRUE(layer.HandleCommand(4242));
    EXPECT_FALSE(layer.IsShown());
    EXPECT_FALSE(layer.HandleCommand(4243));
}

TEST(LayerHandler, NameAndMenuTitle) {
    TestLH unnamed(1, 1);
    LStr255 name;
    unnamed.GetName(name);
    EXPECT_EQ(Text(name), "Layer");   // the default name until the kind sets one

    TestLH stars(9000, 9000, "Stars");
    LStr255 title;
    stars.GetMenuTitle(title);
    EXPECT_EQ(Text(title), "Show Stars");
}

TEST(LayerHandler, BuiltInsHaveNoCommandsAndDataFileKindsTakeThreeEach) {
    // The counter outlives the test, so it is set here and again at the end to keep the numbers
    // predictable.
    SetHandlerCommandCounter(kFirstHandlerCommand);
    TestLH builtIn(1000, 1000);
    EXPECT_EQ(builtIn.GetToggleCommand(), 0);
    EXPECT_EQ(builtIn.GetDialogCommand(), 0);
    EXPECT_EQ(builtIn.GetLabelsCommand(), 0);
    EXPECT_EQ(builtIn.GetFindCategory(), 0);

    TestLH first(20, 0);
    // Construction takes no numbers; this call takes three in a row, so the order of the calls
    // decides them: 5220 to 5222, then 5223 to 5225.
    first.TakeCommandNumbers();
    TestLH second(21, 0);
    second.TakeCommandNumbers();
    EXPECT_EQ(first.GetToggleCommand(), 5220);
    EXPECT_EQ(first.GetDialogCommand(), 5221);
    EXPECT_EQ(first.GetLabelsCommand(), 5222);
    EXPECT_EQ(second.GetToggleCommand(), 5223);
    EXPECT_EQ(second.GetLabelsCommand(), 5225);
    EXPECT_EQ(GetHandlerCommandCounter(), 5226);
    SetHandlerCommandCounter(kFirstHandlerCommand);
}

}  // namespace
