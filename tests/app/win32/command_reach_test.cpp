// Every command of each edition's menu bar and accelerator table reaches a handler of the
// running program. With a document open and with none, each command is asked for its state
// as the menu asks it; an offered command is sent as a click sends it and must be taken,
// a greyed one is left (the run lists the commands greyed in both states). Modal windows a command opens (the program's own and the system's dialogs) are
// cancelled as soon as they come up, so that nothing waits for a person.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/app/application.h"
#include "framework/menus/menu_bar.h"
#include "framework/menus/window_menu.h"
#include "framework/windows/window_layering.h"
#include "plugins/online/netscape.h"
#include "render/movie/compression.h"
#include "scene/pane/scene.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

enum class Answer { kTaken, kGreyed, kRefused };

// Commands every option set of a family hears: each set answers them as not taken, so that
// they go on to the next. Whether they acted shows in the items they switch off.
const std::map<CommandT, std::vector<CommandT>>& SwitchedOffBy() {
    static const std::map<CommandT, std::vector<CommandT>> items = {
        {5070, {5022, 5032, 5042, 5052, 5082}},   // Hide All Grids: the grids
        {5071, {5034, 5044, 5054, 5084}},         // Hide All 3-D Guides: the 3-D guides
    };
    return items;
}

// A browser that only records.
struct TRecordingBrowser : TInternetConnector {
    int opened = 0;
    bool OpenURL(const char*) override {
        ++opened;
        return true;
    }
};

int gCancelled = 0;

BOOL CALLBACK CancelSystemDialog(HWND window, LPARAM) {
    char name[32] = {0};
    GetClassNameA(window, name, sizeof name);
    if (IsWindowVisible(window) && std::strcmp(name, "#32770") == 0) {
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
        ++gCancelled;
    }
    return TRUE;
}

// Runs inside whatever modal loop is up: the framework's modal window is closed as its
// close box does, the system's dialogs are cancelled.
void CALLBACK CancelModalWindows(HWND, UINT, UINT_PTR, DWORD) {
    if (LWindow* modal = FetchActiveModalWindow()) {
        PostMessageA(modal->GetWindowHandle(), WM_CLOSE, 0, 0);
        ++gCancelled;
        return;
    }
    EnumThreadWindows(GetCurrentThreadId(), CancelSystemDialog, 0);
}

class CommandReach : public ProgramRun, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        TProduct::SetConfiguredEdition(GetParam(), false);
        ProgramRun::SetUp();
        SetCompressorChooser([](const BITMAPINFO*, COMPVARS&) { return false; });
        application = std::make_unique<TXApplication>();
        application->PrepareToolbox();
        application->InitializeProgram();
        application->SetRunState(kRunRunning);
        ASSERT_FALSE(Docs().empty());
        ASSERT_NE(LMenuBar::GetCurrent(), nullptr);
        UNetscape::SetConnector(&browser);
        timer = SetTimer(nullptr, 0, 100, CancelModalWindows);
    }
    void TearDown() override {
        // The windows the commands opened are left for the application's end, as at a quit.
        KillTimer(nullptr, timer);
        UNetscape::SetConnector(nullptr);   // back to none: the one the program made is not to be pinned
        SetCompressorChooser(nullptr);
        ProgramRun::TearDown();
        TProduct::SetConfiguredEdition('y', false);
    }

    // The bar's items (the lists the start filled in included) and the accelerators.
    static std::set<CommandT> Commands() {
        std::set<CommandT> commands;
        int16_t position = 0;
        intptr_t cursor = 0;
        LMenu* menu = nullptr;
        CommandT command = 0;
        // The Window menu's listed windows are left out: choosing one brings its window to
        // the front and then goes on down the line like any other number.
        for (LMenuBar* bar = LMenuBar::GetCurrent(); bar->NextCommand(position, cursor, menu, command);)
            if (command > 0 && WindowMenu::SelectItem(command) == nullptr) commands.insert(command);
        const int count = CopyAcceleratorTableA(gAcceleratorTable, nullptr, 0);
        std::vector<ACCEL> keys(size_t(count > 0 ? count : 0));
        if (count > 0) CopyAcceleratorTableA(gAcceleratorTable, keys.data(), count);
        for (const ACCEL& key : keys) commands.insert(CommandT(key.cmd));
        return commands;
    }

    static bool Checked(LCommander* target, CommandT command) {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        target->QueryCommandStatus(command, enabled, usesMark, mark, text);
        return usesMark && mark == kCheckMark;
    }
    // As a click: the state as the menu asks it, then the command to the same target.
    Answer Choose(LCommander* target, CommandT command) const {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        target->QueryCommandStatus(command, enabled, usesMark, mark, text);
        if (!enabled) return Answer::kGreyed;
        int32_t parameter = 0;
        if (target->DispatchCommand(command, &parameter)) return Answer::kTaken;
        const auto heard = SwitchedOffBy().find(command);
        if (heard == SwitchedOffBy().end()) return Answer::kRefused;
        for (CommandT item : heard->second)
            if (commands.count(item) != 0 && Checked(target, item)) return Answer::kRefused;
        return Answer::kTaken;
    }

    // Two documents, so that closing one leaves the state as it was; the first one's view
    // has the keyboard, as after a click in it.
    LCommander* DocumentTarget() {
        while (Docs().size() < 2) application->HandleCommand(cmd_New, nullptr);
        auto* window = dynamic_cast<TSkyWindow*>(Docs()[0]->GetWindow());
        return window != nullptr ? window->GetScene() : nullptr;
    }
    LCommander* NoDocumentTarget() {
        while (!Docs().empty()) delete Docs().back();
        return application.get();
    }
    // A quit the command started is called off, so that the run goes on.
    void CallOffQuit() {
        application->SetQuitting(false);
        application->SetRunState(kRunRunning);
    }

    std::map<CommandT, Answer> RunAll(bool withDocument) {
        std::map<CommandT, Answer> answers;
        std::vector<CommandT> order(commands.begin(), commands.end());
        // Exit last: it closes what the others need.
        std::stable_partition(order.begin(), order.end(), [](CommandT c) { return c != cmd_Quit; });
        for (CommandT command : order) {
            LCommander* target = withDocument ? DocumentTarget() : NoDocumentTarget();
            if (target == nullptr) {
                ADD_FAILURE() << "no target for " << command;
                continue;
            }
            answers[command] = Choose(target, command);
            CallOffQuit();
        }
        return answers;
    }

    std::set<CommandT> commands;
    TRecordingBrowser browser;
    UINT_PTR timer = 0;
};

std::string Describe(const std::map<CommandT, Answer>& with, const std::map<CommandT, Answer>& without) {
    std::ostringstream out;
    const char* names[] = {"taken", "greyed", "REFUSED"};
    for (const auto& [command, answer] : with)
        out << command << ": " << names[int(answer)] << " / " << names[int(without.at(command))] << "\n";
    return out.str();
}

TEST_P(CommandReach, EveryCommandIsTakenOrGreyedWithAndWithoutADocument) {
    commands = Commands();
    ASSERT_GT(commands.size(), 20u);
    const std::map<CommandT, Answer> with = RunAll(true);
    const std::map<CommandT, Answer> without = RunAll(false);
    std::string neverOffered;
    for (CommandT command : commands) {
        const Answer a = with.at(command), b = without.at(command);
        EXPECT_NE(a, Answer::kRefused) << command << " is offered with a document and nothing takes it";
        EXPECT_NE(b, Answer::kRefused) << command << " is offered without a document and nothing takes it";
        // Greyed in both: offered only in a state this run does not make (a selection, an
        // undo step, a download under way); said, not failed.
        if (a == Answer::kGreyed && b == Answer::kGreyed) neverOffered += " " + std::to_string(command);
    }
    std::cout << "edition " << GetParam() << " (with a document / without; " << gCancelled
              << " modal windows cancelled):\n"
              << Describe(with, without) << "greyed in both states:" << neverOffered << "\n";
}

// An item that only shows a side panel is on an edition's bar only where its sky window has
// that panel, so that it comes on; Tavisk, without panels, kept Find... and Show Info... greyed
// for good. Orlin's and the galaxy explorer's bars are kept as the program file gives them:
// their sky windows hold no strip, and the items stay greyed there.
TEST_P(CommandReach, PanelItemsComeOnWhereTheyAreOffered) {
    if (GetParam() == 'd' || GetParam() == 't') GTEST_SKIP() << "this edition's bar is kept as given";
    commands = Commands();
    LCommander* target = DocumentTarget();
    ASSERT_NE(target, nullptr);
    for (CommandT command : {cmd_ShowViewOptions, cmd_Find, cmd_ShowInfo}) {
        if (commands.count(command) == 0) continue;
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        target->QueryCommandStatus(command, enabled, usesMark, mark, text);
        EXPECT_TRUE(enabled) << command << " is offered and its panel is not in the sky window";
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, CommandReach, ::testing::Values('y', 'j', 'p', 'd', 't'),
                         [](const ::testing::TestParamInfo<char>& info) { return std::string(1, info.param); });

}  // namespace
