#pragma once
// The stage of the layers' options-dialog tests: a 200-pixel scene of a fresh situation whose
// layers come from the handlers a test adds, with an options manager over them.
#include <memory>

#include "app/program/program_classes.h"
#include "framework/controls/control.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_manager.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/scene_fields.h"

namespace scene_test {

// The options dialog that is open, if any.
inline TOptionsDialog* FindOpenOptionsDialog() {
    for (LWindow* window : LWindow::GetWindowList())
        if (auto* dialog = dynamic_cast<TOptionsDialog*>(window)) return dialog;
    return nullptr;
}
// A pane's value, -99 where the dialog has no such pane.
inline int32_t PaneValue(TOptionsDialog* dialog, PaneIDT id) {
    LPane* pane = dialog->FindPaneWithId(id);
    return pane != nullptr ? pane->GetNumericValue() : -99;
}

class OptionsDialogTest : public SceneWindowTest {
protected:
    // The layers under test, added to `handlers` before the situation is made.
    virtual void AddHandlers() = 0;
    // Anything the situation needs before its scene is made (a location, say).
    virtual void PrepareSituation(TSituation&) {}

    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterProgramClasses();
        AddHandlers();
        PutSceneHandlerList(&handlers);
        situation = std::make_unique<TSituation>();
        PrepareSituation(*situation);
        manager = std::make_unique<UOptions>(&handlers);
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, 200, 200), ViewRecord{}, situation.get(), -1.0, true);
        scene->CompleteCreation();
        scene->StopTimer();
    }
    void TearDown() override {
        if (TOptionsDialog* dialog = OpenDialog()) delete dialog;
        delete scene;
        scene = nullptr;
        SceneWindowTest::TearDown();
        manager.reset();
        situation.reset();
        PutSceneHandlerList(nullptr);
    }

    static TOptionsDialog* OpenDialog() { return FindOpenOptionsDialog(); }
    static int32_t Value(TOptionsDialog* dialog, PaneIDT id) { return PaneValue(dialog, id); }
    // The dialog a command of the situation's option sets opens, after its status said it is enabled.
    TOptionsDialog* RunCommand(int32_t command) {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        LStr255 name;
        situation->GetOptionsList().GetCommandStatus(situation.get(), command, enabled, usesMark, mark, name);
        EXPECT_TRUE(enabled) << command;
        EXPECT_TRUE(situation->GetOptionsList().HandleCommand(situation.get(), command)) << command;
        return OpenDialog();
    }
    static LControl* Control(TOptionsDialog* dialog, PaneIDT id) {
        return dynamic_cast<LControl*>(dialog->FindPaneWithId(id));
    }

    TLHList handlers;
    std::unique_ptr<TSituation> situation;
    std::unique_ptr<UOptions> manager;
    TScene* scene = nullptr;
};

}  // namespace scene_test
