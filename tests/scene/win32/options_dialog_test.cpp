// The options dialog over a real scene: its on/off box switches a layer's set at once, OK
// keeps the change as one undo step, Cancel puts every set back, and a scene that goes
// with its document closes the dialog without touching the gone situation.
#include <algorithm>
#include <optional>

#include "app/program/program_classes.h"
#include "foundation/messaging/command_status.h"
#include "framework/controls/control.h"
#include "scene/options/options_manager.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace {

constexpr int16_t kTestLayout = 29982;
constexpr int16_t kNotADialogLayout = 29983;
constexpr PaneIDT kStarsBox = 5120;

class OptionsDialog : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        // The buttons and boxes of the layout too, not only when an earlier test registered them.
        RegisterProgramClasses();
        RegisterOptionsDialogClasses();
        program.Add(9000, 9000, "Stars");
        situation = std::make_unique<TSituation>();
        manager = std::make_unique<UOptions>(&program.list);
        Stars().SetOnOffPaneId(kStarsBox);
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, 200, 200), ViewRecord{}, situation.get(), -1.0, true);
        scene->CompleteCreation();
        scene->StopTimer();
        placed.emplace(SceneServices, InstallSceneServices, &TSceneServices::optionsPlacement, &placement);
    }
    void TearDown() override {
        placed.reset();
        delete scene;
        scene = nullptr;
        SceneWindowTest::TearDown();
        manager.reset();
        situation.reset();
        GetGlobalSituationOptions(0).ResetToDefaults();
        GetGlobalSituationOptions(1).ResetToDefaults();
    }
    TOptions& Stars() { return *situation->FindLayer(9000)->GetOptions(); }
    static bool IsOpen(const LWindow* window) {
        const auto& list = LWindow::GetWindowList();
        return std::find(list.begin(), list.end(), window) != list.end();
    }
    static void Press(TOptionsDialog* dialog, int32_t message) {
        TMessage pressed(message);
        dialog->ReceiveMessage(&pressed);
    }
    LControl* Box(TOptionsDialog* dialog) { return dynamic_cast<LControl*>(dialog->FindPaneWithId(kStarsBox)); }
    void Undo() { situation->DispatchCommand(cmd_Undo, nullptr); }

    scene_test::ProgramHandlerList program;
    std::unique_ptr<TSituation> situation;
    std::unique_ptr<UOptions> manager;
    TScene* scene = nullptr;
    TWindowPlacement placement;
    std::optional<TScopedField<TSceneServices, TWindowPlacement*>> placed;
};

TEST_F(OptionsDialog, OKKeepsTheChangeAsOneUndoStep) {
    TOptionsDialog* dialog = TOptionsDialog::Run(kTestLayout, situation.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetPublishedOptionsScene(), nullptr);
    EXPECT_NE(dialog->FindPaneWithId(900), nullptr);
    EXPECT_NE(dialog->FindPaneWithId(PaneIDT(0x4F705677)), nullptr);
    EXPECT_NE(dialog->FindPaneWithId(kStarsBox), nullptr);
    ASSERT_NE(Box(dialog), nullptr);
    EXPECT_EQ(Box(dialog)->GetNumericValue(), 1);   // the box shows the set
    Box(dialog)->SetNumericValue(0);
    EXPECT_FALSE(Stars().IsEnabled());              // at once, before OK
    Press(dialog, msg_OK);
    EXPECT_FALSE(IsOpen(dialog));
    EXPECT_FALSE(Stars().IsEnabled());
    EXPECT_TRUE(placement.IsSet());                 // the next dialog opens where this one was
    Undo();
    EXPECT_TRUE(Stars().IsEnabled());
}

TEST_F(OptionsDialog, CancelPutsEverySetBackAndPostsNothing) {
    Stars().SetEnabled(false);
    TOptionsDialog* dialog = TOptionsDialog::Run(kTestLayout, situation.get());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(Box(dialog), nullptr);
    EXPECT_EQ(Box(dialog)->GetNumericValue(), 0);
    Box(dialog)->SetNumericValue(1);
    ASSERT_TRUE(Stars().IsEnabled());
    Press(dialog, msg_Cancel);
    EXPECT_FALSE(IsOpen(dialog));
    EXPECT_FALSE(Stars().IsEnabled());
    Stars().SetEnabled(true);
    Undo();   // nothing of the dialog to undo
    EXPECT_TRUE(Stars().IsEnabled());
}

TEST_F(OptionsDialog, ADocumentClosingUnderTheDialogClosesIt) {
    TOptionsDialog* dialog = TOptionsDialog::Run(kTestLayout, situation.get());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(Box(dialog), nullptr);
    Box(dialog)->SetNumericValue(0);
    delete scene;   // the document's window goes
    scene = nullptr;
    EXPECT_FALSE(IsOpen(dialog));
}

TEST_F(OptionsDialog, ALayoutWithoutTheDialogGivesNoneAndWithdrawsTheScene) {
    EXPECT_EQ(TOptionsDialog::Run(kNotADialogLayout, situation.get()), nullptr);
    EXPECT_EQ(GetPublishedOptionsScene(), nullptr);
}

}  // namespace
