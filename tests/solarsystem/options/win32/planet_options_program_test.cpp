// The planet options commands in the running program's sky window: a menu choice of 5104,
// 5107 or 5108 (Zentor, whose View menu offers 5107) opens its dialog over the document's
// planet set, the label panes work there, and OK leaves one undo step in the document.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/windows/sky_window.h"
#include "foundation/messaging/command_status.h"
#include "framework/controls/control.h"
#include "framework/menus/menu.h"
#include "framework/menus/menu_bar.h"
#include "framework/menus/menu_refresh.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/planet_layer.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/scene/win32/options_dialog_support.h"

namespace {

using namespace program_test;

// Starts the program in edition 'p' with one sky window and drives it by window messages. The
// planet set under test is the one in that window's own document, reached through its scene and
// situation.
class PlanetOptionsInProgram : public ProgramRun {
protected:
    void SetUp() override {
        // The edition is chosen before the base set-up, so that everything started there already
        // runs under it.
        TProduct::SetConfiguredEdition('p', false);
        ProgramRun::SetUp();
        // The edition looks for a data folder of its own name.
        LStr255 name;
        TProduct::Get(false)->GetDataFolderName(name);
        const std::string data = mProgram + Text(name) + "/";
        std::filesystem::create_directories(data);
        // The copy is made only when the file is absent, because copy_file reports an error if its
        // target already exists.
        if (!std::filesystem::exists(data + "Planets.dat"))
            std::filesystem::copy_file(DataFolder() + "Planets.dat", data + "Planets.dat");
        StartSkyWindow(window);
    }
    void TearDown() override {
        // A test that stopped halfway may leave its dialog open over the document. It is deleted
        // here, before the program below it is taken down.
        if (TOptionsDialog* dialog = OpenDialog()) delete dialog;
        ProgramRun::TearDown();
        TProduct::SetConfiguredEdition('y', false);
    }
    static TOptionsDialog* OpenDialog() { return scene_test::FindOpenOptionsDialog(); }
    TPlanetOptions& Set() {
        auto* layer = dynamic_cast<TPlanetLayer*>(window->GetScene()->GetSituation()->FindLayer(kPlanetKindId));
        EXPECT_NE(layer, nullptr);
        return *layer->GetPlanetOptionSet();
    }
    // The command as a menu choice sends it to the sky window.
    TOptionsDialog* Choose(int32_t command) {
        // SendMessage returns only when the window has handled the command. A zero high word and a
        // zero last argument mark it as a menu choice. The pump then deals with messages that were
        // posted meanwhile, before the dialog is looked for.
        SendMessageA(window->GetWindowHandle(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
        caelix_test::PumpPending();
        return OpenDialog();
    }
    static int32_t Value(TOptionsDialog* dialog, PaneIDT id) { return scene_test::PaneValue(dialog, id); }
    static void Press(TOptionsDialog* dialog, int32_t message) {
        TMessage pressed(message);
        dialog->ReceiveMessage(&pressed);
    }

    TSkyWindow* window = nullptr;
};

TEST_F(PlanetOptionsInProgram, TheViewMenuOffersThePathOptionsEnabled) {
    ASSERT_NE(window, nullptr);
    // The edition's menu bar, as the program makes it before its windows.
    std::unique_ptr<LMenuBar> owned;
    // A bar is made only if the program has none, and the unique_ptr removes it again when the
    // test ends.
    if (LMenuBar::GetCurrent() == nullptr) owned = std::make_unique<LMenuBar>(TProduct::Get(true)->GetMenuBarID());
    LMenuBar* bar = LMenuBar::GetCurrent();
    ASSERT_NE(bar, nullptr);
    // The items take their enabled state from the current command target, so the refresh must come
    // before IsItemEnabled is asked.
    ASSERT_TRUE(RefreshMenuBarFromTarget(LCommander::GetTarget()));
    bool offered = false;
    for (LMenu* menu = nullptr; bar->NextMenu(menu);) {
        const int16_t position = menu->PositionOfCommand(cmd_PlanetPathOptions);
        // Position 0 means that this menu lacks the command; real positions start at 1.
        if (position == 0) continue;
        offered = true;
        EXPECT_TRUE(menu->IsItemEnabled(position));
    }
    EXPECT_TRUE(offered);
}

TEST_F(PlanetOptionsInProgram, EachCommandOpensItsDialogOverTheDocumentsSet) {
    ASSERT_NE(window, nullptr);
    Set().showTargets = true;
    Set().trailLabelStep = 17;
    const struct {
        int32_t command;
        PaneIDT pane;
        int32_t value;
    } cases[] = {{cmd_PlanetOptions, 20517, 1}, {cmd_PlanetPathOptions, 20534, 17}, {cmd_PlanetSecondOptions, 20535, -1}};
    for (const auto& c : cases) {
        TOptionsDialog* dialog = Choose(c.command);
        ASSERT_NE(dialog, nullptr) << c.command;
        EXPECT_EQ(dialog->GetSituation(), window->GetScene()->GetSituation()) << c.command;
        ASSERT_NE(dialog->FindPaneWithId(c.pane), nullptr) << c.command;
        if (c.value != -1) {
            EXPECT_EQ(Value(dialog, c.pane), c.value) << c.command;
        }
        Press(dialog, msg_Cancel);
        EXPECT_EQ(OpenDialog(), nullptr) << c.command;
    }
}

TEST_F(PlanetOptionsInProgram, TheLabelPanesWorkAndOKIsOneUndoStep) {
    ASSERT_NE(window, nullptr);
    // The starting state is read and not assumed. The test flips whatever it finds and expects the
    // undo to bring that back.
    const bool shown = Set().AreLabelsShown();
    TOptionsDialog* dialog = Choose(cmd_PlanetOptions);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Value(dialog, 20060), shown ? 1 : 0);
    auto* labels = dynamic_cast<LControl*>(dialog->FindPaneWithId(20060));
    ASSERT_NE(labels, nullptr);
    labels->SetNumericValue(shown ? 0 : 1);
    EXPECT_EQ(Set().AreLabelsShown(), !shown);
    auto* style = dynamic_cast<LControl*>(dialog->FindPaneWithId(20062));
    ASSERT_NE(style, nullptr);
    style->SetNumericValue(1);
    EXPECT_EQ(Set().GetTextStyle().style, 0);
    Press(dialog, msg_OK);
    EXPECT_EQ(OpenDialog(), nullptr);
    SendMessageA(window->GetWindowHandle(), WM_COMMAND, MAKEWPARAM(cmd_Undo, 0), 0);
    caelix_test::PumpPending();
    EXPECT_EQ(Set().AreLabelsShown(), shown);
    // The label switch and the style were two changes in the dialog, yet the single Undo above
    // reverses both: item 1 had set style 0, and the style is 3 again.
    EXPECT_EQ(Set().GetTextStyle().style, 3);
}

}  // namespace
