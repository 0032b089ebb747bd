// The comet, asteroid and satellite commands as the running program's sky window receives them
// from a menu: each dialog command is offered and opens its set's dialog over the window's
// situation, whose label box shows and hides that set's labels; each labels command toggles
// the labels as one undo step.
#include <gtest/gtest.h>

#include <windows.h>

#include "foundation/messaging/command_status.h"
#include "framework/commander/commander.h"
#include "framework/controls/control.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "solarsystem/planet_layer.h"
#include "solarsystem/options/comet_options.h"
#include "solarsystem/options/minor_body_options.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/support/test_environment.h"
#include "tests/scene/win32/options_dialog_support.h"

namespace {

struct CommandCase {
    const char* name;
    int32_t dialogCommand;
    int32_t labelsCommand;
    PaneIDT onOffPane;
    PaneIDT labelsPane;
    TSolarSystemOptions* (*set)(TPlanetLayer&);
};

const CommandCase kCases[] = {
    {"comets", 5106, 5126, 20800, 20820, [](TPlanetLayer& l) -> TSolarSystemOptions* { return l.GetCometOptions(); }},
    {"asteroids", 5100, 5128, 20600, 20612,
     [](TPlanetLayer& l) -> TSolarSystemOptions* { return l.GetAsteroidOptions(); }},
    {"satellites", 5109, 5127, 20700, 20712,
     [](TPlanetLayer& l) -> TSolarSystemOptions* { return l.GetSatelliteOptions(); }},
};

class MinorBodyCommandsRun : public program_test::ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        StartSkyWindow(window);
        if (HasFatalFailure()) return;
        situation = window->GetScene()->GetSituation();
    }
    // The command as a menu item of the window sends it.
    void Choose(int32_t command) {
        SendMessageA(window->GetWindowHandle(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
        caelix_test::PumpPending();
    }
    static bool Offered(int32_t command) {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        LCommander::GetTarget()->QueryCommandStatus(command, enabled, usesMark, mark, text);
        return enabled;
    }
    static TOptionsDialog* OpenDialog() { return scene_test::FindOpenOptionsDialog(); }
    TSolarSystemOptions& Set(const CommandCase& c) {
        auto* layer = dynamic_cast<TPlanetLayer*>(situation->FindLayer(kPlanetKindId));
        EXPECT_NE(layer, nullptr);
        return *c.set(*layer);
    }

    TSkyWindow* window = nullptr;
    TSituation* situation = nullptr;
};

TEST_F(MinorBodyCommandsRun, EachDialogCommandOpensItsDialogWhoseLabelBoxWorks) {
    for (const CommandCase& c : kCases) {
        EXPECT_TRUE(Offered(c.dialogCommand)) << c.name;
        Choose(c.dialogCommand);
        TOptionsDialog* dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr) << c.name;
        EXPECT_NE(dialog->FindPaneWithId(c.onOffPane), nullptr) << c.name;
        auto* view = dynamic_cast<LView*>(dialog->FindPaneWithId(c.labelsPane));
        ASSERT_NE(view, nullptr) << c.name;
        auto* labels = dynamic_cast<LControl*>(view->FindPaneWithId(20060));
        ASSERT_NE(labels, nullptr) << c.name;
        const bool shown = Set(c).AreLabelsShown();
        EXPECT_EQ(labels->GetNumericValue(), shown ? 1 : 0) << c.name;
        labels->SetNumericValue(shown ? 0 : 1);
        EXPECT_EQ(Set(c).AreLabelsShown(), !shown) << c.name;
        TMessage cancel(msg_Cancel);
        dialog->ReceiveMessage(&cancel);
        caelix_test::PumpPending();
        EXPECT_EQ(OpenDialog(), nullptr) << c.name;
        EXPECT_EQ(Set(c).AreLabelsShown(), shown) << c.name;
    }
}

TEST_F(MinorBodyCommandsRun, EachLabelsCommandTogglesItsSetsLabelsAsOneUndoStep) {
    bool before[3];
    for (int i = 0; i < 3; ++i) before[i] = Set(kCases[i]).AreLabelsShown();
    for (int i = 0; i < 3; ++i) {
        const CommandCase& c = kCases[i];
        EXPECT_TRUE(Offered(c.labelsCommand)) << c.name;
        Choose(c.labelsCommand);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(Set(kCases[j]).AreLabelsShown(), i == j ? !before[j] : before[j]) << c.name << ", set " << j;
        Choose(cmd_Undo);
        EXPECT_EQ(Set(c).AreLabelsShown(), before[i]) << c.name;
    }
}

}  // namespace
