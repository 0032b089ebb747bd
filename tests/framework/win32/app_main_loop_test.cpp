// The application object and its main loop: start-up hooks, idlers and repeaters after
// every message, the end through the run state only, quit requests, framework commands.
#include "foundation/messaging/periodical.h"
#include "framework/app/application.h"
#include "framework/app/main_loop_work.h"
#include "framework/drawing/toolbox_globals.h"
#include "framework/windows/alert.h"
#include "foundation/os/windows_os.h"
#include "tests/framework/win32/window_test_support.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using caelix_test::TestWindow;

class TestApplication : public LApplication {
public:
    std::function<void()> initialize;
    int windowMessages = 0;
    void InitializeProgram() override {
        if (initialize) initialize();
    }
};

// A periodical that runs a step on every tick, counting them.
class StepPeriodical : public LPeriodical {
public:
    explicit StepPeriodical(std::function<void(int)> step) : mStep(std::move(step)) {}
    void Tick(ToolboxEventRecord*) override { mStep(++ticks); }
    int ticks = 0;

private:
    std::function<void(int)> mStep;
};

class MainLoop : public testing::Test {
protected:
    void SetUp() override {
        LCommander::SetDefaultCommander(nullptr);
        caelix_test::PumpPending();
        app = std::make_unique<TestApplication>();
        // A failed pass is reported to the alert: answered here, never shown.
        SetAlertAnswerer([](const AlertRequest&) { return kAlertAnswerOK; });
    }
    void TearDown() override {
        SetAlertAnswerer(nullptr);
        LCommander::ChangeTarget(nullptr);
        app.reset();
        LCommander::SetDefaultCommander(nullptr);
        caelix_test::PumpPending();
    }
    std::unique_ptr<TestApplication> app;
};

// Keeps the loop turning: every tick posts a message so GetMessage never waits long.
void KeepTurning(HWND window) { PostMessageA(window, WM_NULL, 0, 0); }

TEST_F(MainLoop, RunsIdlersAndRepeatersAfterEveryMessageAndEndsOnExit) {
    TestWindow window("LWindowClass", true);
    LCommander::ChangeTarget(app.get());
    StepPeriodical repeater([](int) {});
    StepPeriodical idler([&](int tick) {
        // The Exit command as a menu would send it, to the framework window.
        if (tick == 5)
            PostMessageA(window.Get(), WM_COMMAND, MAKEWPARAM(110, 0), 0);
        else
            KeepTurning(window.Get());
        if (tick >= 100) app->SetRunState(kRunQuitting);   // never hang
    });
    idler.JoinIdlers();
    repeater.JoinRepeaters();
    KeepTurning(window.Get());
    app->RunEventLoop();
    EXPECT_EQ(app->GetRunState(), kRunQuitting);
    EXPECT_EQ(idler.ticks, 6);   // the pass that handled Exit still ran its periodicals
    EXPECT_EQ(repeater.ticks, idler.ticks);
    idler.LeaveIdlers();
    repeater.LeaveRepeaters();
}

TEST_F(MainLoop, AQuitMessageEndsNothingButTheRunStateDoes) {
    TestWindow window("LWindowClass", true);
    UINT secondMessage = 0;
    StepPeriodical idler([&](int tick) {
        if (tick == 1) PostQuitMessage(0);
        if (tick == 2) secondMessage = gCurrentMessage.message;
        if (tick == 2 || tick == 3) KeepTurning(window.Get());
        if (tick == 4) TheOS().EndEventLoop();
    });
    idler.JoinIdlers();
    KeepTurning(window.Get());
    app->RunEventLoop();
    EXPECT_EQ(secondMessage, UINT(WM_QUIT));
    EXPECT_EQ(idler.ticks, 4);
    EXPECT_EQ(app->GetRunState(), kRunQuitting);
    idler.LeaveIdlers();
}

TEST_F(MainLoop, AFailedStartRunsNoPass) {
    TestWindow window("LWindowClass", true);
    app->initialize = [] { throw std::runtime_error("no menus"); };
    StepPeriodical idler([](int) {});
    idler.JoinIdlers();
    PostMessageA(window.Get(), WM_NULL, 0, 0);
    app->RunEventLoop();
    EXPECT_EQ(app->GetRunState(), kRunStarting);
    EXPECT_EQ(idler.ticks, 0);
    MSG waiting{};
    EXPECT_TRUE(PeekMessageA(&waiting, window.Get(), WM_NULL, WM_NULL, PM_REMOVE));   // still there
    idler.LeaveIdlers();
}

TEST_F(MainLoop, AnExceptionEndsOnlyItsPass) {
    TestWindow window("LWindowClass", true);
    StepPeriodical idler([&](int tick) {
        if (tick == 2) {
            KeepTurning(window.Get());
            throw std::runtime_error("one pass fails");
        }
        if (tick < 3) KeepTurning(window.Get());
        else app->SetRunState(kRunQuitting);
    });
    idler.JoinIdlers();
    KeepTurning(window.Get());
    app->RunEventLoop();
    EXPECT_EQ(idler.ticks, 3);
    idler.LeaveIdlers();
}

// Work left by a callback runs once its message is done, in order; a failing piece ends
// alone; work it posts waits for the next pass, and a loop with no message wakes for it.
int gReported = 0;
uint32_t CountReport(const AlertRequest&) {
    ++gReported;
    return kAlertAnswerOK;
}

TEST_F(MainLoop, WorkPostedForTheLoopRunsAfterItsMessage) {
    TestWindow window("LWindowClass", true);
    gReported = 0;
    SetAlertAnswerer(CountReport);
    std::vector<std::string> done;
    app->initialize = [&] {
        PostMainLoopWork([&] { done.push_back("first"); });
        PostMainLoopWork([] { throw std::runtime_error("one piece fails"); });
        PostMainLoopWork([&] {
            done.push_back("third");
            PostMainLoopWork([&] {
                done.push_back("later");
                app->SetRunState(kRunQuitting);
            });
            EXPECT_TRUE(HasMainLoopWork());
        });
    };
    StepPeriodical idler([&](int tick) {
        if (tick == 1) {
            EXPECT_EQ(done, (std::vector<std::string>{"first", "third"}));
        }
        if (tick >= 50) app->SetRunState(kRunQuitting);   // never hang
    });
    idler.JoinIdlers();
    app->RunEventLoop();
    EXPECT_EQ(done, (std::vector<std::string>{"first", "third", "later"}));
    EXPECT_EQ(gReported, 1);
    EXPECT_EQ(idler.ticks, 2);
    EXPECT_FALSE(HasMainLoopWork());
    idler.LeaveIdlers();
}

class RefusingCommander : public LCommander {
public:
    using LCommander::LCommander;
    bool MayQuitSelf(OSType) override { return false; }
};

TEST_F(MainLoop, AQuitRefusedByADocumentKeepsTheLoopRunning) {
    app->SetRunState(kRunRunning);
    new RefusingCommander(app.get());
    int32_t parameter = 0;
    EXPECT_TRUE(app->DispatchCommand(cmd_Quit, &parameter));
    EXPECT_EQ(app->GetRunState(), kRunRunning);
}

// Asked to quit while it starts (its windows closed under a start question), the program
// waits for the start to end, then quits through its documents and runs no pass of the loop.
TEST_F(MainLoop, AQuitAskedDuringTheStartIsCarriedOutWhenTheStartEnds) {
    TestWindow window("LWindowClass", true);
    StepPeriodical idler([&](int) { app->SetRunState(kRunQuitting); });   // never hang
    idler.JoinIdlers();
    bool waited = false;
    app->initialize = [&] {
        app->AskToQuit();
        waited = app->IsQuitWaiting() && app->GetRunState() == kRunStarting;
    };
    PostMessageA(window.Get(), WM_NULL, 0, 0);
    app->RunEventLoop();
    EXPECT_TRUE(waited);
    EXPECT_EQ(app->GetRunState(), kRunQuitting);
    EXPECT_FALSE(app->IsQuitWaiting());
    EXPECT_EQ(idler.ticks, 0);
    idler.LeaveIdlers();
}

TEST_F(MainLoop, AWaitingQuitThatADocumentRefusesLeavesTheProgramRunning) {
    TestWindow window("LWindowClass", true);
    uint8_t stateOfFirstPass = kRunQuitting;
    StepPeriodical idler([&](int tick) {
        if (tick == 1) stateOfFirstPass = app->GetRunState();
        app->SetRunState(kRunQuitting);
    });
    idler.JoinIdlers();
    app->initialize = [&] {
        new RefusingCommander(app.get());
        app->AskToQuit();
    };
    PostMessageA(window.Get(), WM_NULL, 0, 0);
    app->RunEventLoop();
    EXPECT_EQ(stateOfFirstPass, kRunRunning);
    EXPECT_EQ(idler.ticks, 1);
    idler.LeaveIdlers();
}

TEST_F(MainLoop, TheLoopEndedDuringTheStartStaysEnded) {
    TestWindow window("LWindowClass", true);
    StepPeriodical idler([&](int) { app->SetRunState(kRunQuitting); });
    idler.JoinIdlers();
    app->initialize = [] { TheOS().EndEventLoop(); };
    PostMessageA(window.Get(), WM_NULL, 0, 0);
    app->RunEventLoop();
    EXPECT_EQ(app->GetRunState(), kRunQuitting);
    EXPECT_EQ(idler.ticks, 0);
    idler.LeaveIdlers();
}

TEST_F(MainLoop, TheApplicationAnswersAboutExitAndUndo) {
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    unsigned char text[256] = {0};
    app->QueryCommandStatus(cmd_Quit, enabled, usesMark, mark, text);
    EXPECT_TRUE(enabled);
    app->QueryCommandStatus(111, enabled, usesMark, mark, text);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), "Undo");
    app->QueryCommandStatus(4242, enabled, usesMark, mark, text);
    EXPECT_FALSE(enabled);
}

TEST_F(MainLoop, MenuItemCommandsSkipTheApplicationsOwnHandling) {
    app->SetRunState(kRunRunning);
    int32_t parameter = 0;
    // -(menu 0 x 65536 + 110) is not a menu item: an ordinary negative command, unhandled.
    EXPECT_FALSE(app->DispatchCommand(-(2 * 65536 + 110), &parameter));
    EXPECT_EQ(app->GetRunState(), kRunRunning);
}

// The application's start sees the drawing system, which lets text traits bring their colours
// (without it a text drawn with no traits took whatever colour the port was left with).
TEST_F(MainLoop, TheStartTurnsOnTheTraitsColours) {
    app.reset();
    SetEnvironmentFeature(1, false);
    app = std::make_unique<TestApplication>();
    EXPECT_TRUE(HasEnvironmentFeature(1));
}

}  // namespace
