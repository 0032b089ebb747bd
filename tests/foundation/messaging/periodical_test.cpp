/*
 * Checks the three ways an LPeriodical gets its ticks: the idle list, the repeat list and a timer
 * task of its own. The lists are run by hand through the two loop passes below, and timer ticks by
 * passing a task's id to DispatchTimerTask, so no test waits for real time. The tests lean on one
 * difference: an exception from Tick leaves a list pass but is dropped in the timer callback. The
 * lists, the current event, the mouse source and the suspension flag are program-wide, so a test
 * that changes them has to leave them as they were.
 */
#include "foundation/core/exceptions.h"
#include "foundation/messaging/periodical.h"
#include "foundation/os/event_record.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class Ticker : public LPeriodical {
public:
    Ticker(std::string name, Log& log) : mName(std::move(name)), mLog(log) {}
    void Tick(ToolboxEventRecord* event) override {
        mLog.push_back(mName);
        // The event is copied because it need not outlive the call, and it is copied before react,
        // which may delete this ticker.
        lastEvent = *event;
        if (react) react();
    }
    std::function<void()> react;
    ToolboxEventRecord lastEvent;

private:
    std::string mName;
    Log& mLog;
};

// One main-loop pass and one modal-dialog pass, as the framework's loops make them.
void MainLoopPass() {
    LPeriodical::RunIdlers(&gToolboxEventRecord);
    LPeriodical::RunRepeaters(&gToolboxEventRecord);
}
void ModalLoopPass() { LPeriodical::RunRepeaters(&gToolboxEventRecord); }

TEST(PeriodicalTest, IdleAndRepeatListsAndTheLoopsThatRunThem) {
    Log log;
    Ticker idle("idle", log), repeat("repeat", log), both("both", log);
    idle.JoinIdlers();
    idle.JoinIdlers();   // once per pass
    repeat.JoinRepeaters();
    both.JoinRepeaters();
    both.JoinIdlers();
    MainLoopPass();
    // Each list runs in joining order, idlers first. A periodical on both lists ticks twice in a
    // main pass, and joining one list twice has no further effect.
    EXPECT_EQ(log, (Log{"idle", "both", "repeat", "both"}));
    log.clear();
    ModalLoopPass();
    EXPECT_EQ(log, (Log{"repeat", "both"}));
}

TEST(PeriodicalTest, LeavingTakesAPeriodicalOffItsList) {
    Log log;
    Ticker t("t", log);
    t.JoinIdlers();
    t.JoinRepeaters();
    t.LeaveIdlers();
    // Leaving the idle list keeps the repeat membership, so this pass gives the single tick in the
    // log.
    MainLoopPass();
    t.LeaveRepeaters();
    MainLoopPass();
    EXPECT_EQ(log, (Log{"t"}));
}

TEST(PeriodicalTest, IsActiveCountsTheIdleListAndTheTimerOnly) {
    Log log;
    Ticker t("t", log);
    EXPECT_FALSE(t.IsActive());
    t.JoinRepeaters();
    // Membership of the repeat list alone does not make a periodical active.
    EXPECT_FALSE(t.IsActive());
    t.JoinIdlers();
    EXPECT_TRUE(t.IsActive());
    t.LeaveIdlers();
    t.StartTimer(0.5);
    EXPECT_TRUE(t.IsActive());
    t.StopTimer();
    EXPECT_FALSE(t.IsActive());
}

TEST(PeriodicalTest, ChangesDuringAPass) {
    Log log;
    Ticker a("a", log), b("b", log), joiner("joiner", log), c("c", log);
    auto* self = new Ticker("self", log);
    for (Ticker* t : {&a, &b, self, &c}) t->JoinIdlers();
    // b makes another periodical join (ticked in this pass) and c leave (not ticked).
    b.react = [&] {
        joiner.JoinIdlers();
        c.LeaveIdlers();
    };
    // Deleting itself takes this ticker off the list in mid-pass, and the walk must still reach
    // joiner, which was added behind it.
    self->react = [self] { delete self; };
    LPeriodical::RunIdlers(&gToolboxEventRecord);
    EXPECT_EQ(log, (Log{"a", "b", "self", "joiner"}));
    for (Ticker* t : {&a, &b, &joiner}) t->LeaveIdlers();
}

TEST(PeriodicalTest, ExceptionFromTickEndsThePassAndPropagates) {
    Log log;
    Ticker a("a", log), b("b", log);
    a.JoinRepeaters();
    b.JoinRepeaters();
    a.react = [] { ThrowLException(-1); };
    // The exception ends the pass, so b gets no tick.
    EXPECT_THROW(ModalLoopPass(), LException);
    EXPECT_EQ(log, (Log{"a"}));
}

TEST(PeriodicalTest, DestroyedPeriodicalLeavesBothLists) {
    Log log;
    Ticker survivor("survivor", log);
    {
        Ticker gone("gone", log);
        // All three sources are still on when the scope ends. An entry left on either list would
        // make the pass below call a destroyed object.
        gone.JoinIdlers();
        gone.JoinRepeaters();
        gone.StartTimer(1.0);
    }
    survivor.JoinIdlers();
    MainLoopPass();
    EXPECT_EQ(log, (Log{"survivor"}));
}

TEST(PeriodicalTest, TimerStartsRestartsAndStopsOnOneTask) {
    Log log;
    Ticker t("t", log);
    // The task is made by the first StartTimer; before that there is none, and the period reads
    // 1.0.
    EXPECT_EQ(t.GetTimerTask(), nullptr);
    EXPECT_EQ(t.GetPeriod(), 1.0);
    t.StartTimer(0.5);
    const LTimerTask* task = t.GetTimerTask();
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->IsRunning());
    // Starting a running timer replaces its period on the same task, so a task pointer taken
    // earlier stays valid.
    t.StartTimerAlt(2.0);
    EXPECT_EQ(t.GetTimerTask(), task);
    EXPECT_EQ(t.GetPeriod(), 2.0);
    EXPECT_TRUE(task->IsRunning());
    t.StopTimer();
    EXPECT_FALSE(task->IsRunning());
    EXPECT_EQ(t.GetTimerTask(), task);   // kept for the next start
}

// Code that leaves a list and still wants timer ticks has to call StartTimer again afterwards.
TEST(PeriodicalTest, LeavingEitherListStopsTheTimerJoiningDoesNotStartOne) {
    Log log;
    Ticker t("t", log);
    t.StartTimer(0.5);
    t.LeaveRepeaters();   // not even a member
    EXPECT_FALSE(t.IsTimerRunning());
    t.JoinIdlers();
    EXPECT_FALSE(t.IsTimerRunning());
    t.StartTimer(0.5);
    t.LeaveIdlers();
    EXPECT_FALSE(t.IsTimerRunning());
}

TEST(PeriodicalTest, TimerTickBuildsANullEventWithTheCursorAndModifiers) {
    Log log;
    Ticker t("t", log);
    // A period of a minute keeps the real timer from coming due during the test; the tick is
    // dispatched by hand.
    t.StartTimer(60.0);
    // The timer builds its own event but takes the modifiers from the current global one.
    gToolboxEventRecord.modifiers = 0x0A00;
    SetMousePositionSource([](int32_t& x, int32_t& y) {
        x = 70000;   // keeps its low 16 bits: 4464
        y = -3;
    });
    DispatchTimerTask(t.GetTimerTask()->GetTimerId());
    // Both globals are put back before the ASSERT, which leaves the test at once when it fails.
    SetMousePositionSource(nullptr);
    gToolboxEventRecord.modifiers = 0;
    ASSERT_EQ(log, (Log{"t"}));
    // Copies: the record is packed, so its fields cannot be bound by reference.
    const uint16_t what = t.lastEvent.what, modifiers = t.lastEvent.modifiers;
    const uint32_t message = t.lastEvent.message;
    const QDPoint where = t.lastEvent.where;
    EXPECT_EQ(what, 0);
    EXPECT_EQ(message, 0u);
    EXPECT_EQ(modifiers, 0x0A00);
    EXPECT_EQ(where.h, 4464);
    EXPECT_EQ(where.v, -3);
}

TEST(PeriodicalTest, TimerTicksAreDroppedWhileSuspendedButListsStillRun) {
    Log log;
    Ticker t("t", log);
    t.StartTimer(60.0);
    t.JoinRepeaters();
    gTimerTicksSuspended = true;
    // This tick is lost, and the one entry in the log comes from the repeat list. The second entry
    // needs a new dispatch, because the lost tick is not made up for.
    DispatchTimerTask(t.GetTimerTask()->GetTimerId());
    ModalLoopPass();
    gTimerTicksSuspended = false;
    EXPECT_EQ(log, (Log{"t"}));
    DispatchTimerTask(t.GetTimerTask()->GetTimerId());
    EXPECT_EQ(log, (Log{"t", "t"}));
}

TEST(PeriodicalTest, TimerCallbackDropsExceptionsAndIgnoresUnknownIds) {
    Log log;
    Ticker t("t", log);
    t.react = [] { ThrowLException(-1); };
    t.StartTimer(60.0);
    EXPECT_NO_THROW(DispatchTimerTask(t.GetTimerTask()->GetTimerId()));
    EXPECT_EQ(log.size(), 1u);
    // The id is read before stopping, because a stopped task's id is 0.
    uintptr_t id = t.GetTimerTask()->GetTimerId();
    t.StopTimer();
    EXPECT_NO_THROW(DispatchTimerTask(id));   // stopped: its id belongs to no task now
    EXPECT_EQ(log.size(), 1u);
}

TEST(PeriodicalTest, PeriodicalDestroyingItselfFromItsTimerTick) {
    Log log;
    auto* t = new Ticker("t", log);
    t->react = [t] { delete t; };
    t->StartTimer(60.0);
    // The id is saved first because the ticker and its task are gone after the first dispatch, and
    // the callback must not use either once Tick returns.
    uintptr_t id = t->GetTimerTask()->GetTimerId();
    DispatchTimerTask(id);
    EXPECT_EQ(log, (Log{"t"}));
    DispatchTimerTask(id);   // gone with its task
    EXPECT_EQ(log, (Log{"t"}));
}

TEST(TimerTaskTest, IntervalIsThePeriodInMillisecondsTruncated) {
    struct Case {
        double period;
        uint32_t milliseconds;
    };
    // The fraction is cut, not rounded: 0.0335 s is 33.5 ms and gives 33, and 0.9 ms gives 0. NaN
    // and infinity need their own handling, since converting them to an integer is undefined in
    // C++.
    const Case cases[] = {{0.1, 100}, {0.0335, 33}, {0.5, 500}, {2.0, 2000}, {0.0009, 0},
                          {std::nan(""), 0}, {std::numeric_limits<double>::infinity(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        EXPECT_EQ(TimerIntervalMilliseconds(c.period), c.milliseconds);
    }
}

// Fires without a periodical behind it, so the task can be tested alone.
class CountingTask : public LTimerTask {
public:
    void Fire() override { ++fired; }
    int fired = 0;
};

TEST(TimerTaskTest, UserValueAndTheFirstTaskWithTheId) {
    CountingTask task;
    EXPECT_EQ(task.GetUserValue(), 0);
    task.SetUserValue(42);
    EXPECT_EQ(task.GetUserValue(), 42);
    EXPECT_FALSE(task.IsRunning());
    // StartTimer returns 0 on success; the rest of the test needs the id it sets.
    ASSERT_EQ(task.StartTimer(gFrameWindow, 0.0, 30.0), 0);
    uintptr_t id = task.GetTimerId();
    EXPECT_NE(id, 0u);
    DispatchTimerTask(id);
    EXPECT_EQ(task.fired, 1);
    task.StopTimer();
    EXPECT_EQ(task.GetTimerId(), 0u);
    // A stopped task has id 0, so a plain comparison of ids would fire it here; 0 must match no
    // task.
    DispatchTimerTask(0);
    EXPECT_EQ(task.fired, 1);
}

}  // namespace
