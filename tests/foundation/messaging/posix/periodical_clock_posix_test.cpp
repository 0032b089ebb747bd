// The host build's timers run on the toolbox clock, which these tests drive by hand.
#include "foundation/messaging/periodical.h"
#include "foundation/os/posix/timer_task_posix.h"
#include "toolbox/clock.h"
#include <gtest/gtest.h>

namespace {

uint64_t gNow = 0;
uint64_t TestClock() { return gNow; }

class Counter : public LPeriodical {
public:
    void Tick(ToolboxEventRecord* event) override {
        ++ticks;
        lastWhen = event->when;
        if (onTick) onTick(this);
    }
    int ticks = 0;
    uint32_t lastWhen = 0;
    void (*onTick)(Counter*) = nullptr;
};

class HostTimerTest : public testing::Test {
protected:
    void SetUp() override {
        // A second after the clock's start: a timer that an earlier test left running was set
        // from the real clock (time since the machine started), so it is never due here.
        gNow = 1'000'000;
        SetMicrosecondSource(TestClock);
    }
    void TearDown() override { SetMicrosecondSource(nullptr); }
    static void Advance(uint64_t milliseconds) { gNow += milliseconds * 1000; }
};

TEST_F(HostTimerTest, FiresOncePerElapsedPeriodWithoutQueueing) {
    Counter c;
    c.StartTimer(0.5);
    Advance(499);
    FireDueTimerTasks();
    EXPECT_EQ(c.ticks, 0);
    Advance(1);
    FireDueTimerTasks();
    EXPECT_EQ(c.ticks, 1);
    EXPECT_EQ(c.lastWhen, TickCount());
    Advance(5000);   // ten periods late: one tick, not ten
    FireDueTimerTasks();
    FireDueTimerTasks();
    EXPECT_EQ(c.ticks, 2);
}

TEST_F(HostTimerTest, RestartReplacesThePeriodOnTheSameTask) {
    Counter c;
    c.StartTimer(0.5);
    uintptr_t id = c.GetTimerTask()->GetTimerId();
    EXPECT_EQ(HostTimerInterval(id), 500u);
    c.StartTimer(2.0);
    EXPECT_EQ(c.GetTimerTask()->GetTimerId(), id);
    EXPECT_EQ(HostTimerInterval(id), 2000u);
    Advance(1999);
    FireDueTimerTasks();
    EXPECT_EQ(c.ticks, 0);
    Advance(1);
    FireDueTimerTasks();
    EXPECT_EQ(c.ticks, 1);
    c.LeaveRepeaters();
    EXPECT_EQ(HostTimerInterval(id), 0u);
}

TEST_F(HostTimerTest, SuspendedTicksAreDroppedNotQueued) {
    Counter c;
    c.StartTimer(0.1);
    gTimerTicksSuspended = true;
    for (int i = 0; i < 5; ++i) {
        Advance(100);
        FireDueTimerTasks();
    }
    gTimerTicksSuspended = false;
    EXPECT_EQ(c.ticks, 0);
    FireDueTimerTasks();
    EXPECT_EQ(c.ticks, 0);   // nothing waiting
    Advance(100);
    FireDueTimerTasks();
    EXPECT_EQ(c.ticks, 1);
}

TEST_F(HostTimerTest, TickStoppingAnotherTimerAndDestroyingItself) {
    static Counter* other = nullptr;
    Counter keep;
    auto* doomed = new Counter;
    other = &keep;
    doomed->onTick = [](Counter* self) {
        other->StopTimer();
        delete self;
    };
    keep.StartTimer(0.1);
    doomed->StartTimer(0.1);
    Advance(100);
    FireDueTimerTasks();
    // Whichever order the timers come in, the doomed one ticked once and keep at most once.
    EXPECT_LE(keep.ticks, 1);
    Advance(100);
    EXPECT_EQ(FireDueTimerTasks(), 0);
}

TEST_F(HostTimerTest, ShortPeriodsAreHeldToTheSystemMinimum) {
    Counter c;
    c.StartTimer(0.0);
    EXPECT_EQ(HostTimerInterval(c.GetTimerTask()->GetTimerId()), 10u);
}

}  // namespace
