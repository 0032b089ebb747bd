// Exceptions that stop at a window procedure or the event loop are told, never dropped: to
// the alert while the application runs, else as a log line; the loop and the window go on.
#include "foundation/core/exceptions.h"
#include "foundation/messaging/periodical.h"
#include "framework/app/application.h"
#include "framework/app/exception_report.h"
#include "framework/windows/alert.h"
#include "tests/framework/win32/window_test_support.h"
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::TestWindow;

// Makes a command handler and an idle pass throw, then checks whether the failure was told as an
// alert or as a log line. The fixture sets a commander that throws as the target below the
// application, so a WM_COMMAND sent to the test window ends in an exception. RecordAlert stands in
// for the alert and appends the request to this list, which SetUp empties before the tests that
// read it. The run state of the application decides between the two outcomes.
std::vector<AlertRequest> gAlerts;

// Answering at once means that no alert box waits for a click while the tests run.
uint32_t RecordAlert(const AlertRequest& request) {
    gAlerts.push_back(request);
    return kAlertAnswerOK;
}

using caelix_test::Text;

constexpr int32_t kNilP = int32_t(0x6E696C50);   // 'nilP'
// The first byte is the length of the text, 9. The hex escape ends at the n because that is no hex
// digit; a text starting with a letter from a to f would be swallowed by it.
const unsigned char kNoLayout[] = "\x09no layout";

TEST(ExceptionReport, TheLogLineNamesThePlaceTheCodeAndTheText) {
    struct Case {
        std::exception_ptr failure;
        const char* line;
    };
    // The four cases differ in what the exception carries: a code that reads as four characters is
    // shown both ways, -192 as a number alone, a standard exception has code 0 with its own text,
    // and a thrown int offers neither code nor text.
    const Case cases[] = {
        {std::make_exception_ptr(LException(kNilP, kNoLayout)),
         "Caelix: window procedure: error 1852402768 ('nilP'): no layout"},
        {std::make_exception_ptr(LException(-192)), "Caelix: window procedure: error -192: "},
        {std::make_exception_ptr(std::runtime_error("disk full")), "Caelix: window procedure: error 0: disk full"},
        {std::make_exception_ptr(42), "Caelix: window procedure: error 0: unknown exception"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExceptionLogLine("window procedure", DescribeException(c.failure)), c.line);
}

class Thrower : public LCommander {
public:
    explicit Thrower(LCommander* super) : LCommander(super) {}
    bool HandleCommand(CommandT, void*) override { ThrowLException(kNilP); }
};

class ReportedException : public testing::Test {
protected:
    // The application must exist before the thrower, which takes it as its superior commander.
    void SetUp() override {
        gAlerts.clear();
        SetAlertAnswerer(RecordAlert);
        LCommander::SetDefaultCommander(nullptr);
        app = std::make_unique<LApplication>();
        LCommander::ChangeTarget(new Thrower(app.get()));
    }
    void TearDown() override {
        SetAlertAnswerer(nullptr);
        // The target is cleared while the application is still alive, so the current target is not
        // left pointing at a commander whose superior is gone.
        LCommander::ChangeTarget(nullptr);
        app.reset();
        LCommander::SetDefaultCommander(nullptr);
        caelix_test::PumpPending();
    }
    std::unique_ptr<LApplication> app;
    TestWindow window{"LWindowClass"};
};

TEST_F(ReportedException, AWindowProcedureAlertsWhileTheApplicationRuns) {
    // Setting the state is enough; no event loop runs in this test.
    app->SetRunState(kRunRunning);
    // The window belongs to this thread, so SendMessageA calls its procedure directly. Getting 0
    // back shows that the exception was stopped inside the procedure and did not unwind into the
    // test.
    EXPECT_EQ(SendMessageA(window.Get(), WM_COMMAND, MAKEWPARAM(500, 0), 0), 0);
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_EQ(Text(gAlerts[0].explanation), "error 1852402768 ('nilP')");
    // The window still answers.
    EXPECT_EQ(SendMessageA(window.Get(), WM_COMMAND, MAKEWPARAM(500, 0), 0), 0);
    EXPECT_EQ(gAlerts.size(), 2u);
}

// The fixture's application exists here too but is not set running, so it is the state and not the
// mere existence of an application that selects the alert.
TEST_F(ReportedException, WithoutARunningApplicationItIsALogLine) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(SendMessageA(window.Get(), WM_COMMAND, MAKEWPARAM(500, 0), 0), 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Caelix: window procedure: error 1852402768 ('nilP')"), std::string::npos) << log;
    EXPECT_TRUE(gAlerts.empty());
}

class FailingIdler : public LPeriodical {
public:
    explicit FailingIdler(LApplication& app, HWND window) : mApp(app), mWindow(window) {}
    void Tick(ToolboxEventRecord*) override {
        ++ticks;
        // The message is posted before the throw below, so the failing second tick also leaves one
        // for the loop to fetch. Tick 1 posts, tick 2 posts and throws, tick 3 posts nothing and
        // quits.
        if (ticks < 3) PostMessageA(mWindow, WM_NULL, 0, 0);
        if (ticks == 2) throw std::runtime_error("a pass fails");
        if (ticks >= 3) mApp.SetRunState(kRunQuitting);
    }
    int ticks = 0;

private:
    LApplication& mApp;
    HWND mWindow;
};

TEST_F(ReportedException, TheEventLoopAlertsAndGoesOn) {
    FailingIdler idler(*app, window.Get());
    idler.JoinIdlers();
    PostMessageA(window.Get(), WM_NULL, 0, 0);
    app->RunEventLoop();
    // The idler is a local object and has to leave the list before it goes out of scope.
    idler.LeaveIdlers();
    // The third tick can happen only if the loop went on after the exception of the second.
    EXPECT_EQ(idler.ticks, 3);
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_EQ(Text(gAlerts[0].message), "a pass fails");
    EXPECT_EQ(Text(gAlerts[0].explanation), "error 0");
}

}  // namespace
