// Periodicals on real Win32 timers: a message-only window stands in for the frame window
// and the test pumps messages the way the main loop does, always against a deadline.
#include "foundation/messaging/periodical.h"
#include "foundation/os/frame_window.h"
#include <gtest/gtest.h>
#include <windows.h>

namespace {

class Counter : public LPeriodical {
public:
    void Tick(ToolboxEventRecord*) override { ++ticks; }
    int ticks = 0;
};

class Win32TimerTest : public testing::Test {
protected:
    void SetUp() override {
        mWindow = CreateWindowExA(0, "STATIC", "timer test", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(mWindow, nullptr);
        mSavedFrame = gFrameWindow;
        gFrameWindow = mWindow;
    }
    void TearDown() override {
        gFrameWindow = mSavedFrame;
        if (mWindow != nullptr) DestroyWindow(mWindow);
    }

    // Dispatches messages until done() or the deadline (milliseconds) passes.
    template <class Done>
    static void Pump(DWORD deadline, Done done) {
        DWORD start = GetTickCount();
        while (!done() && GetTickCount() - start < deadline) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
            if (done()) break;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        }
    }

    HWND mWindow = nullptr;
    OSWindowHandle mSavedFrame = nullptr;
};

TEST_F(Win32TimerTest, TimerOnTheFrameWindowTicksThePeriodical) {
    Counter c;
    c.StartTimer(0.05);
    ASSERT_TRUE(c.IsTimerRunning());
    EXPECT_EQ(c.GetTimerTask()->GetWindow(), gFrameWindow);
    Pump(10000, [&] { return c.ticks >= 2; });
    EXPECT_GE(c.ticks, 2);
    c.StopTimer();
    int stopped = c.ticks;
    Pump(200, [] { return false; });
    EXPECT_EQ(c.ticks, stopped);
}

TEST_F(Win32TimerTest, RestartedTimerKeepsTicking) {
    Counter c;
    c.StartTimer(30.0);
    c.StartTimer(0.05);   // replaces the long period on the same task
    Pump(10000, [&] { return c.ticks >= 1; });
    EXPECT_GE(c.ticks, 1);
}

TEST_F(Win32TimerTest, TicksAreDroppedWhileSuspended) {
    Counter c;
    c.StartTimer(0.02);
    gTimerTicksSuspended = true;
    Pump(200, [] { return false; });
    gTimerTicksSuspended = false;
    EXPECT_EQ(c.ticks, 0);
    Pump(10000, [&] { return c.ticks >= 1; });
    EXPECT_GE(c.ticks, 1);
}

TEST_F(Win32TimerTest, DestroyedPeriodicalStopsItsTimer) {
    auto* c = new Counter;
    c->StartTimer(0.02);
    delete c;
    // Its WM_TIMER messages must find no task: nothing to crash on.
    Pump(200, [] { return false; });
    SUCCEED();
}

}  // namespace
