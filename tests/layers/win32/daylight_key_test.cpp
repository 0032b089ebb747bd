// Ctrl+D through the program's own accelerator table reaches the situation's background
// options as the daylight command: one press, one undoable step.
#include <gtest/gtest.h>

#include "foundation/messaging/command_status.h"
#include "framework/app/application.h"
#include "framework/menus/menu_bar.h"
#include "layers/background/background_layer.h"
#include "scene/situation/situation.h"
#include "tests/framework/win32/window_test_fixture.h"
#include "tests/scene/scene_test_support.h"

namespace {

// Posts a Ctrl+D key-down to a real window and lets one step of the application's message loop
// turn it into a command for the current target, a situation with a background layer. The layer's
// options and the situation's modified flag then show the effect, and undo and redo are sent
// straight to the situation.
class DaylightKey : public window_test::WindowFixture {};

TEST_F(DaylightKey, CtrlDIsOneUndoableDaylightStep) {
    scene_test::ProgramHandlerList program;
    program.Add(kStarKindId, kStarKindId, "Stars");   // a situation needs its stars
    program.list.AddHandler(std::make_unique<TBackgroundLH>(), false);
    LMenuBar bar(128);
    LApplication app;
    TSituation situation(&app);
    auto* layer = dynamic_cast<TBackgroundLayer*>(situation.FindLayer(kBackgroundLayerKind));
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->Options().IsDaylight());
    LWindow* window = Make(window_test::kRegular);
    LCommander::ChangeTarget(&situation);
    HWND native = window->GetWindowHandle();
    caelix_test::PumpPending();
    // The key-down message carries only the D; whether Ctrl is held is read from the thread's key
    // state, so the high bit, 0x80, is set there first. The old byte goes back once the message is
    // processed.
    BYTE keys[256] = {0};
    GetKeyboardState(keys);
    const BYTE saved = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    PostMessageA(native, WM_KEYDOWN, 'D', 1);
    app.ProcessNextMessage();
    keys[VK_CONTROL] = saved;
    SetKeyboardState(keys);
    caelix_test::PumpPending();
    EXPECT_FALSE(layer->Options().IsDaylight());
    EXPECT_TRUE(situation.IsModified());
    situation.DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(layer->Options().IsDaylight());
    situation.DispatchCommand(cmd_Undo, nullptr);   // nothing more to undo
    EXPECT_TRUE(layer->Options().IsDaylight());
    situation.DispatchCommand(cmd_Redo, nullptr);
    EXPECT_FALSE(layer->Options().IsDaylight());
    // The situation is a local object, so it must stop being the command target before it is
    // destroyed.
    LCommander::ChangeTarget(nullptr);
}

}  // namespace
