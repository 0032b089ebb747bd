// The frame window procedure: the wake-up hand-over, closing and ending the session,
// downloader completions and server requests from other processes.
#include "framework/app/application.h"
#include "framework/app/main_loop_work.h"
#include "toolbox/file_spec.h"
#include "framework/app/single_instance.h"
#include "framework/winproc/window_procs.h"
#include "framework/winproc/online_services.h"
#include "tests/framework/win32/window_test_support.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using caelix_test::PumpPending;

// Records each command before acting on it. Only cmd_New stops here, so no real document is made;
// cmd_Quit goes on to the base class and really changes the run state.
class RecordingApplication : public LApplication {
public:
    std::vector<CommandT> commands;
    std::vector<std::string> opened;
    int preferencesSaved = 0;
    bool handleNew = true;
    bool HandleCommand(CommandT command, void* parameter) override {
        commands.push_back(command);
        if (command == cmd_New) return true;
        return LApplication::HandleCommand(command, parameter);
    }
    void OpenFileByType(const FSSpec& spec, bool print) override {
        opened.push_back(std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]) +
                         (print ? " print" : ""));
    }
    void SavePreferences() override { ++preferencesSaved; }
};

// Vetoes every quit. The tests create it under the application and do not delete it themselves.
class RefusingDocument : public LCommander {
public:
    using LCommander::LCommander;
    bool MayQuitSelf(OSType) override { return false; }
};

class FrameWindow : public testing::Test {
protected:
    void SetUp() override {
        caelix_test::EnsureFrameworkClasses();
        // The system picks these message numbers at run time from the names, so both globals must
        // be filled before a test posts them.
        gWakeupMessage = RegisterWindowMessageA(kWakeupMessageName);
        gServerMessage = RegisterWindowMessageA(kServerMessageName);
        LCommander::SetDefaultCommander(nullptr);
        app = std::make_unique<RecordingApplication>();
        // The wake-up and close tests start from the running state; those that need another one
        // set it themselves.
        app->SetRunState(kRunRunning);
        frame = CreateFrameWindow(GetModuleHandleA(nullptr));
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override {
        // The frame goes and the queue is emptied while the application still exists, so messages
        // handled on the way still find it. The target is cleared before app.reset(), so it does
        // not point at a deleted commander.
        DestroyWindow(frame);
        PumpPending();
        LCommander::ChangeTarget(nullptr);
        app.reset();
        LCommander::SetDefaultCommander(nullptr);
        // Both registrations outlive the fixture. The request can be the address of a test's local
        // variable, so it must not stay behind for the next test.
        SetDownloadInFlight(nullptr, nullptr);
        SetImageServerHandler(nullptr);
    }
    std::unique_ptr<RecordingApplication> app;
    HWND frame = nullptr;
};

TEST_F(FrameWindow, StaysHidden) { EXPECT_FALSE(IsWindowVisible(frame)); }

TEST_F(FrameWindow, AWakeUpWithoutArgumentMakesANewDocument) {
    PostMessageA(frame, gWakeupMessage, 0, 0);
    PumpPending();
    // Made from the main loop, not inside whatever loop dispatched the wake-up.
    EXPECT_TRUE(app->commands.empty());
    // The wake-up only left work for the main loop; this call carries it out, and cmd_New appears
    // now.
    RunMainLoopWork();
    EXPECT_EQ(app->commands, std::vector<CommandT>{cmd_New});
}

TEST_F(FrameWindow, AWakeUpIsIgnoredWhileTheApplicationDoesNotRun) {
    for (uint8_t state : {kRunStarting, kRunQuitting}) {
        app->SetRunState(state);
        PostMessageA(frame, gWakeupMessage, 0, 0);
        PumpPending();
    }
    EXPECT_TRUE(app->commands.empty());
}

TEST_F(FrameWindow, AWakeUpCarryingAParameterIsNotOurs) {
    PostMessageA(frame, gWakeupMessage, 0xC123, 0);
    PumpPending();
    EXPECT_TRUE(app->commands.empty());
}

// SendMessageA returns after the procedure has run, so no pump is needed. The default handling of
// WM_CLOSE would destroy the window; here the close becomes cmd_Quit and, as no document objects,
// the state moves to kRunQuitting.
TEST_F(FrameWindow, CloseAsksToQuitAndKeepsTheFrame) {
    SendMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_EQ(app->commands, std::vector<CommandT>{cmd_Quit});
    EXPECT_EQ(app->GetRunState(), kRunQuitting);
}

// The close is only noted: IsQuitWaiting turns true, while no command is sent and the state stays
// kRunStarting.
TEST_F(FrameWindow, CloseWhileTheProgramStartsWaitsForTheStartToEnd) {
    app->SetRunState(kRunStarting);
    SendMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(app->commands.empty());
    EXPECT_TRUE(app->IsQuitWaiting());
    EXPECT_EQ(app->GetRunState(), kRunStarting);
}

TEST_F(FrameWindow, CloseRefusedByADocumentKeepsEverything) {
    auto* document = new RefusingDocument(app.get());
    LCommander::ChangeTarget(document);
    SendMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_EQ(app->GetRunState(), kRunRunning);
}

// The answer to the query turns from TRUE to FALSE once a refusing document exists. WM_ENDSESSION
// with FALSE means the session goes on after all, so nothing is saved; with TRUE the preferences
// are saved once, even though the document still refuses.
TEST_F(FrameWindow, EndingTheSessionAsksTheDocumentsAndSavesThePreferences) {
    EXPECT_EQ(SendMessageA(frame, WM_QUERYENDSESSION, 0, 0), TRUE);
    new RefusingDocument(app.get());
    EXPECT_EQ(SendMessageA(frame, WM_QUERYENDSESSION, 0, 0), FALSE);
    SendMessageA(frame, WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(app->preferencesSaved, 0);
    SendMessageA(frame, WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(app->preferencesSaved, 1);
    EXPECT_TRUE(IsWindow(frame));
}

// The completion handler is a plain function, so what it records lives at file scope and the test
// clears it first.
std::vector<void*> gFinished;
void RecordFinished(DownloadRequest request) { gFinished.push_back(request); }

TEST_F(FrameWindow, ADownloadCompletionCountsOnlyForTheRequestInFlight) {
    gFinished.clear();
    int request = 0;
    int stranger = 0;
    // The address of a local variable serves as the request's identity. Another address and an
    // arbitrary number must both be ignored.
    SetDownloadInFlight(&request, RecordFinished);
    PostMessageA(frame, WM_CX_DOWNLOAD_DONE, reinterpret_cast<WPARAM>(&stranger), 0);
    PostMessageA(frame, WM_CX_DOWNLOAD_DONE, 0x12345678, 0);
    PumpPending();
    EXPECT_TRUE(gFinished.empty());
    // The first match uses the request up, so the repeat adds nothing and the list holds one
    // entry.
    PostMessageA(frame, WM_CX_DOWNLOAD_DONE, reinterpret_cast<WPARAM>(&request), 0);
    PostMessageA(frame, WM_CX_DOWNLOAD_DONE, reinterpret_cast<WPARAM>(&request), 0);   // a repeat
    PumpPending();
    EXPECT_EQ(gFinished, std::vector<void*>{&request});
}

int gServerRequests = 0;
void CountServerRequest() { ++gServerRequests; }

TEST_F(FrameWindow, AServerMessageActsOnlyWhileTheServerIsEnabled) {
    gServerRequests = 0;
    PostMessageA(frame, gServerMessage, 0xDEAD, 0xBEEF);
    PumpPending();
    EXPECT_EQ(gServerRequests, 0);
    // The same message with the same arguments counts 0 without a handler and 1 with one, so only
    // the handler makes the difference.
    SetImageServerHandler(CountServerRequest);
    PostMessageA(frame, gServerMessage, 0xDEAD, 0xBEEF);
    PumpPending();
    EXPECT_EQ(gServerRequests, 1);
}

TEST_F(FrameWindow, MenuCommandsOfTheFrameGoToTheTarget) {
    LCommander::ChangeTarget(app.get());
    // The low word is the command and the high word its source: 0 for a menu, 1 for an
    // accelerator. 4323 comes with 5 and is dropped.
    PostMessageA(frame, WM_COMMAND, MAKEWPARAM(4321, 0), 0);
    PostMessageA(frame, WM_COMMAND, MAKEWPARAM(4322, 1), 0);   // accelerator
    PostMessageA(frame, WM_COMMAND, MAKEWPARAM(4323, 5), 0);   // a control notification
    PumpPending();
    EXPECT_EQ(app->commands, (std::vector<CommandT>{4321, 4322}));
}

TEST_F(FrameWindow, LosingAndRegainingTheForegroundMovesTheTarget) {
    auto* document = new LCommander(app.get());
    LCommander::ChangeTarget(document);
    // Losing the foreground leaves no target but remembers the old one, so regaining it brings
    // back the same document.
    SendMessageA(frame, WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_EQ(LCommander::GetTarget(), nullptr);
    SendMessageA(frame, WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_EQ(LCommander::GetTarget(), document);
}

}  // namespace
