// One running instance, tested with real processes: the program's executable started as
// a second instance hands its command line to this test process (which plays the first
// instance) and ends with 0 once it was taken, 1 when nothing took it; started alone it runs with a hidden frame window and ends
// cleanly on close.
#include "framework/app/application.h"
#include "framework/app/main_loop_work.h"
#include "toolbox/file_spec.h"
#include "framework/app/program_entry.h"
#include "framework/app/single_instance.h"
#include "framework/app/startup_alert.h"
#include "framework/winproc/window_procs.h"
#include "tests/framework/win32/window_test_support.h"
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using caelix_test::PumpPending;

std::string ProgramFile() { return caelix_test::ProgramFolder() + "..\\app\\Caelix.exe"; }

// A started program, ended by this holder if it is still running.
class ChildProgram {
public:
    // folder: the program's current folder (empty: this process's).
    explicit ChildProgram(const std::string& arguments, const std::string& folder = "") {
        // The program's start asks nothing of a test.
        SetEnvironmentVariableA("CAELIX_QUIET_START", "1");
        std::string line = "\"" + ProgramFile() + "\"";
        if (!arguments.empty()) line += " " + arguments;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        std::vector<char> buffer(line.begin(), line.end());
        buffer.push_back('\0');
        if (CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           folder.empty() ? nullptr : folder.c_str(), &startup, &mInfo))
            CloseHandle(mInfo.hThread);
        else
            mInfo.hProcess = nullptr;
    }
    ~ChildProgram() {
        if (mInfo.hProcess == nullptr) return;
        if (WaitForSingleObject(mInfo.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(mInfo.hProcess, 99);
        CloseHandle(mInfo.hProcess);
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return mInfo.hProcess != nullptr; }
    // Pumps this thread's messages while waiting; -1 when it did not end in time.
    int WaitForExit(DWORD milliseconds = 20000) {
        const DWORD end = GetTickCount() + milliseconds;
        for (;;) {
            PumpPending();
            const DWORD now = GetTickCount();
            if (int32_t(end - now) <= 0) return -1;
            const DWORD result = MsgWaitForMultipleObjects(1, &mInfo.hProcess, FALSE, end - now, QS_ALLINPUT);
            if (result == WAIT_OBJECT_0) {
                PumpPending();
                DWORD code = 0;
                GetExitCodeProcess(mInfo.hProcess, &code);
                return int(code);
            }
            if (result == WAIT_FAILED) return -1;
        }
    }

private:
    PROCESS_INFORMATION mInfo{};
};

class RecordingApplication : public LApplication {
public:
    std::vector<CommandT> commands;
    std::vector<std::string> opened;
    bool HandleCommand(CommandT command, void* parameter) override {
        commands.push_back(command);
        return command == cmd_New ? true : LApplication::HandleCommand(command, parameter);
    }
    void OpenFileByType(const FSSpec& spec, bool print) override {
        opened.push_back(std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]) +
                         (print ? " (print)" : ""));
    }
};

std::vector<std::string> gAlerts;
void AnswerAlert(const std::string& text, const std::string&) { gAlerts.push_back(text); }

// This process as the running instance: the mutex, the frame window, a running application.
class FirstInstance : public testing::Test {
protected:
    void SetUp() override {
        gAlerts.clear();
        SetStopAlertAnswerer(AnswerAlert);
        caelix_test::EnsureFrameworkClasses();
        gWakeupMessage = RegisterWindowMessageA(kWakeupMessageName);
        mutex = CreateMutexA(nullptr, TRUE, kInstanceMutexName);
        ASSERT_NE(GetLastError(), DWORD(ERROR_ALREADY_EXISTS)) << "another instance is running";
        LCommander::SetDefaultCommander(nullptr);
        app = std::make_unique<RecordingApplication>();
        app->SetRunState(kRunRunning);
        frame = CreateFrameWindow(GetModuleHandleA(nullptr));
    }
    void TearDown() override {
        if (frame != nullptr) DestroyWindow(frame);
        PumpPending();
        DiscardMainLoopWork();
        app.reset();
        LCommander::SetDefaultCommander(nullptr);
        CloseHandle(mutex);
        SetStopAlertAnswerer(nullptr);
    }
    HANDLE mutex = nullptr;
    HWND frame = nullptr;
    std::unique_ptr<RecordingApplication> app;
};

TEST_F(FirstInstance, ASecondStartWithoutArgumentsAsksForANewDocument) {
    ChildProgram second("");
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.WaitForExit(), 0);
    // A modal loop may be what dispatches the wake-up: no window comes in front of its
    // question, the new document waits for the main loop.
    PumpPending();
    EXPECT_TRUE(app->commands.empty());
    RunMainLoopWork();
    EXPECT_EQ(app->commands, std::vector<CommandT>{cmd_New});
    EXPECT_TRUE(app->opened.empty());
}

TEST_F(FirstInstance, ASecondStartWithAQuotedPathOpensItForPrinting) {
    const std::string file = caelix_test::MakeScratchFolder("hand over") + "My Sky.cxf";
    std::ofstream(file) << "sky";
    ChildProgram second("/p \"" + file + "\"");
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.WaitForExit(), 0);
    RunMainLoopWork();   // the handed-over line is taken from the main loop
    ASSERT_EQ(app->opened.size(), 1u);
    EXPECT_NE(app->opened[0].find("My Sky.cxf (print)"), std::string::npos) << app->opened[0];
    EXPECT_TRUE(app->commands.empty());
}

// The running instance's folder is not the second start's: a relative path goes over made
// absolute where it was typed.
TEST_F(FirstInstance, ARelativePathIsHandedOverAsTheSecondStartSawIt) {
    const std::string folder = caelix_test::MakeScratchFolder("hand over relative");
    std::ofstream(folder + "Near.cxf") << "sky";
    ChildProgram second("/p Near.cxf", folder);
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.WaitForExit(), 0);
    RunMainLoopWork();   // the handed-over line is taken from the main loop
    ASSERT_EQ(app->opened.size(), 1u);
    char full[MAX_PATH] = {0};
    GetFullPathNameA((folder + "Near.cxf").c_str(), MAX_PATH, full, nullptr);
    EXPECT_EQ(app->opened[0], std::string(full) + " (print)");
    EXPECT_TRUE(gAlerts.empty());
}

TEST_F(FirstInstance, OnlyADocumentIsPrintedForASecondStart) {
    const std::string file = caelix_test::MakeScratchFolder("hand over") + "setup.bat";
    std::ofstream(file) << "sky";
    ChildProgram second("/p \"" + file + "\"");
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.WaitForExit(), 0);
    RunMainLoopWork();   // the handed-over line is taken from the main loop
    EXPECT_TRUE(app->opened.empty());
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_NE(gAlerts[0].find("setup.bat"), std::string::npos) << gAlerts[0];
}

TEST_F(FirstInstance, ALongCommandLineIsReportedNotTurnedIntoNoArgument) {
    const std::string path = "C:\\" + std::string(280, 'n') + ".cxf";
    ChildProgram second("\"" + path + "\"");
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.WaitForExit(), 0);
    RunMainLoopWork();   // the handed-over line is taken from the main loop
    EXPECT_TRUE(app->commands.empty());
    EXPECT_TRUE(app->opened.empty());
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_NE(gAlerts[0].find(path), std::string::npos);
}

TEST_F(FirstInstance, WithoutAFrameWindowTheSecondStartEndsWithOne) {
    DestroyWindow(frame);
    frame = nullptr;
    ChildProgram second("\"C:\\x.cxf\"");
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.WaitForExit(), 1);
    RunMainLoopWork();   // the handed-over line is taken from the main loop
    EXPECT_TRUE(app->opened.empty());
}

// A program that is quitting takes no line: the second start says it was not handed over.
TEST_F(FirstInstance, ALineTheRunningInstanceRefusesEndsTheSecondStartWithOne) {
    app->SetRunState(kRunQuitting);
    ChildProgram second("\"C:\\x.cxf\"");
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.WaitForExit(), 1);
    RunMainLoopWork();
    EXPECT_TRUE(app->opened.empty());
}

HWND WaitForFrame(DWORD milliseconds) {
    const DWORD end = GetTickCount() + milliseconds;
    while (int32_t(end - GetTickCount()) > 0) {
        if (HWND found = FindWindowA(kFrameClassName, kFrameTitle)) return found;
        Sleep(50);
    }
    return nullptr;
}

TEST(ProgramExecutable, StartsWithAHiddenFrameWindowAndEndsCleanlyOnClose) {
    ChildProgram program("");
    ASSERT_TRUE(program.Started());
    HWND frame = WaitForFrame(20000);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(IsWindowVisible(frame));
    PostMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0);
}

TEST(ProgramExecutable, OfTwoStartsTogetherExactlyOneRuns) {
    ChildProgram first("");
    ChildProgram second("");
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(second.Started());
    HWND frame = WaitForFrame(20000);
    ASSERT_NE(frame, nullptr);
    // One of them hands over and ends with 0; the other keeps running until closed.
    ChildProgram* early = nullptr;
    for (int round = 0; round < 100 && early == nullptr; ++round)
        for (ChildProgram* p : {&first, &second})
            if (early == nullptr && p->WaitForExit(50) == 0) early = p;
    ASSERT_NE(early, nullptr);
    ChildProgram* running = early == &first ? &second : &first;
    EXPECT_EQ(running->WaitForExit(200), -1);
    PostMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(running->WaitForExit(), 0);
}

}  // namespace
