/*
 * Drives a TFlowingTime clock with a hand-moved microsecond counter and a fixed wall clock, then
 * checks the day, step, running mode and messages that come out. The fixture installs those
 * sources before each test and takes them away afterwards. Nothing moves by itself: a test first
 * waits, which moves the counter, and then calls Advance, which reads the counter and may move the
 * day. A fake scene and situation supply what Advance asks about, such as a pending redraw and the
 * flow limit. The later tests take the clock through its value-list and stream forms, and through
 * the shared mode in which views follow one master clock.
 */
#include "foundation/time/flowing_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "app/preferences/time_preferences.h"
#include "foundation/time/edition_limits.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "location/location.h"
#include "foundation/time/location_time.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/master_clock.h"
#include "toolbox/clock.h"
#include "tests/foundation/time/clock_test_support.h"

namespace {

using namespace clock_test;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Julian days begin at noon, so the half puts this on a midnight; it is also exact in binary,
// which helps the exact comparisons below.
constexpr double kDay = 2460000.5;
// This and the hour are fractions of a day, 1/86400 and 1/24, the unit in which step lengths are
// given.
constexpr double kOneSecond = 1.1574074074074073e-05;
constexpr double kOneHour = 0.041666666666666664;

// A situation with a clock of its own that can be pointed at the master clock instead. Tests set
// the two limit fields directly to choose how the flow is bounded.
class FakeSituation : public TClockOwner {
public:
    // The location is linked in the body, when all members have been built.
    FakeSituation() : current(&own) { location.SetSituation(this); }
    TFlowingTime* GetCurrentClock() override { return current; }
    TLocation* GetLocation() override { return &location; }
    TObserverPlace* GetObserverPlace() override { return &location; }
    LBroadcaster* GetBroadcaster() override { return &broadcaster; }
    int32_t GetFlowLimitMode() const override { return limitMode; }
    double GetLimitSpan() const override { return limitSpan; }
    // Only the pointer is switched here. No day, step or mode is copied, so any value the
    // shared-clock test finds carried over was moved by the code under test.
    void UseSharedClock(bool on) override { current = on ? GetMasterClock() : &own; }

    LBroadcaster broadcaster;
    TFlowingTime own;
    TFlowingTime* current;
    TLocation location;
    int32_t limitMode = kDefaultFlowLimitMode;
    double limitSpan = kDefaultLimitSpan;
};

// Advance reaches the limits through this scene's situation. The redraw flag is a plain field so
// that a test can hold a due step back and release it again.
class FakeScene : public TClockScene {
public:
    TClockOwner* GetClockOwner() override { return &situation; }
    bool IsFullRedrawPending() const override { return fullRedrawPending; }
    FakeSituation situation;
    bool fullRedrawPending = false;
};

class FlowingTimeTest : public ::testing::Test {
protected:
    // The counter starts at 7000 s rather than zero, so a test can move it backwards without
    // wrapping the unsigned value. The clock sources are installed before the current moment is
    // forgotten, so that a moment found after that comes from the fixed time.
    void SetUp() override {
        gNowMicroseconds = 7'000'000'000ull;
        SetMicrosecondSource(&FakeMicroseconds);
        SetLocalClockSource(&FixedLocalTime);
        SetUniversalClockSource(&FixedLocalTime);
        ForgetClockJulianDay();
        ResetTimePreferences();
    }
    // Runs after a failed assertion too, so neither a pointer to a test's local situation nor a
    // fake source can reach the next test.
    void TearDown() override {
        SetSituationBeingRead(nullptr);
        ResetTimePreferences();
        ForgetClockJulianDay();
        SetLocalClockSource(nullptr);
        SetUniversalClockSource(nullptr);
        SetMicrosecondSource(nullptr);
    }
    // Rounds to whole microseconds instead of truncating, so that 0.7 s adds 700,000 even if the
    // product falls just below it.
    static void Wait(double seconds) { gNowMicroseconds += uint64_t(std::llround(seconds * 1e6)); }
    // Redraws every quarter second for the span.
    static void Flow(TFlowingTime& clock, double seconds, TClockScene* scene = nullptr) {
        // A span of 2.0 s gives eight redraws and 0.25 s gives one. The quarter second matters: it
        // is short enough to count as steady flow, while the 0.7 s gap used further down is
        // treated as a pause.
        for (int i = 0; i < int(std::lround(seconds / 0.25)); ++i) {
            Wait(0.25);
            clock.Advance(scene);
        }
    }
    // A stopped clock at kDay with a seconds step of rate s/s, then running in mode.
    static void StartFlow(TFlowingTime& clock, double rate, uint8_t mode) {
        // The clock is stopped while its day and rate are set, and set running last, so the flow
        // starts from kDay with the new rate already in place.
        clock.SetRunning(kStopped);
        clock.DisableDeferredJumps();
        clock.SetJulianDay(kDay, false);
        clock.SetRealTimeRate(rate, false);
        clock.SetRunning(mode);
    }
};

// SetUp has reset the preferences, so the clock is compared with their defaults. The start mode is
// stopped whatever the default running mode is.
TEST_F(FlowingTimeTest, ConstructedFromThePreferences) {
    TFlowingTime clock;
    EXPECT_EQ(clock.ClassTag(), 0x466C5469u);   // 'FlTi'
    EXPECT_EQ(clock.GetRunningMode(), GetDefaultRunningMode());
    EXPECT_EQ(clock.GetStartMode(), kStopped);
    EXPECT_FALSE(clock.IsInStep());
    EXPECT_TRUE(clock.GetStep().IsEqual(GetDefaultTimeStep()));
    EXPECT_FALSE(clock.GetStep().IsSecondsStep());
}

// Exact equality after eight redraws needs the day to be worked out from the reference point and
// the whole elapsed time. Adding eight small steps to the stored day could round differently.
TEST_F(FlowingTimeTest, SixtyTimesRealTimeFlowsFromTheReferencePoint) {
    for (uint8_t mode : {kRunForward, kRunBackward}) {
        TFlowingTime clock;
        StartFlow(clock, 60.0, mode);
        Flow(clock, 2.0);
        // Two seconds at rate 60 are 120 s of clock time, 120 / 86400 = 0.00139 day, with the sign
        // given by the mode.
        const double moved = mode == kRunForward ? 2.0 * 60.0 / 86400.0 : -2.0 * 60.0 / 86400.0;
        EXPECT_EQ(clock.GetJulianDay(), kDay + moved);
        EXPECT_EQ(clock.GetReferenceJulianDay(), kDay);   // flow steps keep the reference point
    }
}

TEST_F(FlowingTimeTest, TheThousandSecondUnitFlowsAThousandTimesFaster) {
    TFlowingTime clock;
    // A rate of 3000 s/s is held as multiplier 3 on a unit of a thousand seconds, so one second of
    // waiting must move the day by 3000 s and not by 3 s.
    StartFlow(clock, 3000.0, kRunForward);
    EXPECT_EQ(clock.GetStep().GetMultiplier(), 3.0);
    Flow(clock, 1.0);
    EXPECT_EQ(clock.GetJulianDay(), kDay + 3000.0 / 86400.0);
}

TEST_F(FlowingTimeTest, APauseReanchorsUnlessTheClockKeepsRealTime) {
    TFlowingTime clock;
    StartFlow(clock, 60.0, kRunForward);
    Flow(clock, 0.25);
    const double before = clock.GetJulianDay();
    // The 0.7 s gap is dropped and the reference point moves to the day shown. The next quarter
    // second then adds just 0.25 * 60 = 15 s.
    Wait(0.7);
    clock.Advance(nullptr);
    EXPECT_EQ(clock.GetJulianDay(), before);   // not 42 s later
    EXPECT_EQ(clock.GetReferenceJulianDay(), before);
    Flow(clock, 0.25);
    EXPECT_EQ(clock.GetJulianDay(), before + 0.25 * 60.0 / 86400.0);

    // At one second per second the gap has to be counted, or the clock would fall behind the wall
    // clock: 0.25 + 0.7 = 0.95 s.
    TFlowingTime realTime;
    StartFlow(realTime, 1.0, kRunForward);
    ASSERT_TRUE(realTime.IsRealTime());
    Flow(realTime, 0.25);
    Wait(0.7);
    realTime.Advance(nullptr);
    EXPECT_EQ(realTime.GetJulianDay(), kDay + 0.95 / 86400.0);
}

TEST_F(FlowingTimeTest, ACounterGoingBackSkipsTheRedraw) {
    TFlowingTime clock;
    StartFlow(clock, 60.0, kRunForward);
    Flow(clock, 0.25);
    const double before = clock.GetJulianDay();
    // Puts the counter 0.1 s before the last redraw. The day has to stand still, neither running
    // back nor leaping ahead by a wrapped unsigned difference.
    gNowMicroseconds -= 100000;
    clock.Advance(nullptr);
    EXPECT_EQ(clock.GetJulianDay(), before);
}

TEST_F(FlowingTimeTest, OrdinaryStepsWaitForThePreferenceInterval) {
    // The waits below bracket this interval: 0.4 s after the start is too early for a step, and
    // 0.4 + 0.2 = 0.6 s is enough.
    SetStepInterval(30);
    FakeScene scene;
    TFlowingTime clock;
    clock.DisableDeferredJumps();
    clock.SetStepRate(2.0, LStr255("hours"), kOneHour);
    clock.SetRunning(kRunForward);
    clock.SetJulianDay(kDay, false);
    Wait(0.4);
    clock.Advance(&scene);
    EXPECT_EQ(clock.GetJulianDay(), kDay);
    Wait(0.2);
    // The step is now due, but a pending full redraw holds it back. Once the flag is cleared the
    // step comes with no further wait, so the refused call has not restarted the interval.
    scene.fullRedrawPending = true;
    clock.Advance(&scene);
    EXPECT_EQ(clock.GetJulianDay(), kDay);
    scene.fullRedrawPending = false;
    clock.Advance(&scene);
    EXPECT_EQ(clock.GetJulianDay(), kDay + 2.0 * kOneHour);
    // One backward step undoes the forward one, and a stopped clock then stays put however long
    // the wait.
    clock.SetRunning(kRunBackward);
    Wait(0.6);
    clock.Advance(&scene);
    EXPECT_EQ(clock.GetJulianDay(), kDay);
    clock.SetRunning(kStopped);
    Wait(5.0);
    clock.Advance(&scene);
    EXPECT_EQ(clock.GetJulianDay(), kDay);
}

TEST_F(FlowingTimeTest, TheFlowStopsAtTheSituationsLimit) {
    SetStepInterval(30);
    FakeScene scene;
    scene.situation.limitMode = TClockOwner::kStopAtLimitMode;
    // With steps of 4 days, +4 and +8 lie inside the span of 10. The step to +12 is the first to
    // pass it.
    scene.situation.limitSpan = 10.0;
    TFlowingTime clock;
    Recorder recorder;
    clock.AttachListener(&recorder);
    clock.DisableDeferredJumps();
    clock.SetStepRate(4.0, LStr255("days"), 1.0);
    clock.SetRunning(kRunForward);
    clock.SetJulianDay(kDay, false);
    for (double expected : {kDay + 4.0, kDay + 8.0}) {
        Wait(0.6);
        clock.Advance(&scene);
        EXPECT_EQ(clock.GetJulianDay(), expected);
        EXPECT_EQ(clock.GetRunningMode(), kRunForward);
    }
    EXPECT_EQ(recorder.Count(msg_FlowLimitReached), 0);
    Wait(0.6);
    clock.Advance(&scene);
    // The crossing step is taken whole: the day ends at +12, not cut back to +10, and then the
    // clock stops and announces the limit once.
    EXPECT_EQ(clock.GetJulianDay(), kDay + 12.0);
    EXPECT_EQ(clock.GetRunningMode(), kStopped);
    EXPECT_EQ(recorder.Count(msg_FlowLimitReached), 1);
    // Stopped, it does not announce the limit again on later redraws.
    Wait(0.6);
    clock.Advance(&scene);
    EXPECT_EQ(recorder.Count(msg_FlowLimitReached), 1);

    // Without the stop-at-limit mode the flow goes on.
    scene.situation.limitMode = 1;
    // The clock resumes from +12, already past the span, and still takes its next step to +16.
    clock.SetRunning(kRunForward);
    Wait(0.6);
    clock.Advance(&scene);
    EXPECT_EQ(clock.GetJulianDay(), kDay + 16.0);
}

TEST_F(FlowingTimeTest, TheFlowIsClampedToTheEditionAndRefusesNaN) {
    TFlowingTime clock;
    Recorder recorder;
    clock.AttachListener(&recorder);
    // NaN compares false with any bound, so a plain range check cannot be relied on to catch it.
    // The day keeps its initial J2000 value and no message is sent.
    clock.AdvanceTo(kNaN);
    EXPECT_EQ(clock.GetJulianDay(), kJ2000JulianDay);
    EXPECT_TRUE(recorder.numbers.empty());
    // Infinity and a far negative day are pulled to the edition's latest and earliest days. The
    // reference point stays at J2000, because flow steps do not move it.
    clock.AdvanceTo(kInf);
    EXPECT_EQ(clock.GetJulianDay(), GetLatestJulianDay());
    clock.AdvanceTo(-1e9);
    EXPECT_EQ(clock.GetJulianDay(), GetEarliestJulianDay());
    EXPECT_EQ(clock.GetReferenceJulianDay(), kJ2000JulianDay);
}

// A listener tells the clock's own run from a time someone set: a field being typed in keeps
// what is typed against the run only.
TEST_F(FlowingTimeTest, ItsBroadcastSaysWhetherTheFlowMovedIt) {
    // Samples IsFlowing during the broadcast itself. The flag is false again once AdvanceTo has
    // returned, so checking it after the call would tell nothing.
    class Watcher : public LListener {
    public:
        explicit Watcher(const TFlowingTime& clock) : mClock(clock) {}
        void ReceiveMessage(TMessage* message) override {
            if (message->GetNumber() == msg_TimeChanged) flowing.push_back(mClock.IsFlowing());
        }
        std::vector<bool> flowing;

    private:
        const TFlowingTime& mClock;
    };
    TFlowingTime clock;
    clock.DisableDeferredJumps();
    Watcher watcher(clock);
    clock.AttachListener(&watcher);
    // AdvanceTo counts as the clock's own run, while SetJulianDay and StepForward count as a time
    // someone set. The four calls therefore give true, false, false, true.
    clock.AdvanceTo(kDay);
    clock.SetJulianDay(kDay + 1.0, false);
    clock.StepForward();
    clock.AdvanceTo(kDay + 2.0);
    EXPECT_EQ(watcher.flowing, (std::vector<bool>{true, false, false, true}));
    EXPECT_FALSE(clock.IsFlowing());
}

TEST_F(FlowingTimeTest, StepsMoveTheStoredDayByOneStep) {
    TFlowingTime clock;
    clock.DisableDeferredJumps();
    clock.SetStepRate(3.0, LStr255("hours"), kOneHour);
    clock.SetJulianDay(kDay, false);
    clock.StepForward();
    EXPECT_EQ(clock.GetJulianDay(), kDay + 3.0 * kOneHour);
    clock.StepBackward();
    clock.StepBackward();
    // Written as the same chain of additions and subtractions the clock makes, because each step
    // rounds the stored day and kDay - 3 h in one go might differ in the last bit.
    EXPECT_EQ(clock.GetJulianDay(), kDay + 3.0 * kOneHour - 3.0 * kOneHour - 3.0 * kOneHour);
}

TEST_F(FlowingTimeTest, RealTimeNeedsForwardOneSecondOnce) {
    struct Case {
        double rate;
        bool secondsStep;
        uint8_t mode;
        bool realTime;
    };
    // Real time needs all three at once: multiplier 1, a seconds step and the forward mode. Each
    // failing row breaks one of them.
    const Case cases[] = {{1.0, true, kRunForward, true},   {2.0, true, kRunForward, false},
                          {1.0, false, kRunForward, false}, {1.0, true, kStopped, false},
                          {1.0, true, kRunBackward, false}, {0.5, true, kRunForward, false}};
    for (const Case& c : cases) {
        TFlowingTime clock;
        clock.SetRealTimeRate(c.rate, false);
        // An ordinary step can have the length and multiplier of a real-time one. This row shows
        // that the seconds-step flag decides, not the length.
        if (!c.secondsStep) clock.SetStepRate(1.0, LStr255("seconds"), kOneSecond);
        TTimeStep step = clock.GetStep();
        step.SetSecondsStep(c.secondsStep);
        clock.SetStep(step);
        clock.SetRunning(c.mode);
        EXPECT_EQ(clock.IsRealTime(), c.realTime) << c.rate << " " << int(c.mode);
    }
}

TEST_F(FlowingTimeTest, SetToNowInRealTimeIsInStep) {
    TFlowingTime clock;
    Recorder recorder;
    clock.AttachListener(&recorder);
    clock.SetToNow(true);
    EXPECT_EQ(clock.GetJulianDay(), FixedNowJulianDay());
    EXPECT_TRUE(clock.IsRealTime());
    EXPECT_TRUE(clock.IsInStep());
    // At least one, because going to real time replaces the default step as well as the day.
    EXPECT_GE(recorder.Count(msg_TimeStepChanged), 1);
    // Far from now, a store leaves the step.
    clock.DisableDeferredJumps();
    // A full day from now breaks the step, and 3 s from now restores it, so being in step allows a
    // small difference. The counter does not move here, so now stays fixed.
    clock.SetJulianDay(FixedNowJulianDay() + 1.0, false);
    EXPECT_FALSE(clock.IsInStep());
    clock.SetJulianDay(FixedNowJulianDay() + 3.0 / 86400.0, false);
    EXPECT_TRUE(clock.IsInStep());
}

TEST_F(FlowingTimeTest, RunningModeChangesAreAnnounced) {
    TFlowingTime clock;
    Recorder recorder;
    clock.AttachListener(&recorder);
    // Brings the clock to a known mode whatever the preference gave it. The records are then
    // cleared, so that the repeated call can be seen to send nothing.
    clock.SetRunning(kStopped);
    recorder.numbers.clear();
    clock.SetRunning(kStopped);
    EXPECT_TRUE(recorder.numbers.empty());
    clock.SetRunning(kRunBackward);
    EXPECT_EQ(recorder.numbers, std::vector<int32_t>{msg_RunningModeChanged});
}

// ---- Value-list form --------------------------------------------------------------------

TEST_F(FlowingTimeTest, ValueListRunningAndStartModes) {
    struct Case {
        int16_t running;   // 0: key absent
        int16_t start;     // 0: key absent
        uint8_t mode;
        uint8_t startMode;
        bool realTime;
    };
    // Running value 2 takes its direction from this value but yields to start value 4, which
    // leaves both modes stopped. Value 4 alone runs forward in real time. With the running key
    // absent, start value 1 alone sets the clock running backward.
    const Case cases[] = {
        {2, 3, kRunForward, 3, false}, {2, 4, kStopped, kStopped, false}, {4, 0, kRunForward, kStopped, true},
        {1, 3, kRunBackward, 3, false}, {0, 1, kRunBackward, 1, false},
    };
    for (const Case& c : cases) {
        TFlowingTime clock;
        // Stopped beforehand, so that a running mode found after the read must have come from the
        // list.
        clock.SetRunning(kStopped);
        TValueList list(nullptr);
        if (c.running) list.SetShort(10090, 2, c.running, false);
        if (c.start) list.SetShort(10090, 14, c.start, false);
        Recorder recorder;
        clock.AttachListener(&recorder);
        clock.ReadFromValueList(list);
        EXPECT_EQ(clock.GetRunningMode(), c.mode) << c.running << "/" << c.start;
        EXPECT_EQ(clock.GetStartMode(), c.startMode) << c.running << "/" << c.start;
        EXPECT_EQ(clock.IsRealTime(), c.realTime) << c.running << "/" << c.start;
        EXPECT_EQ(recorder.numbers.back(), msg_TimeStepChanged);
    }
}

TEST_F(FlowingTimeTest, ValueListRoundTripKeepsDayStepAndModes) {
    TFlowingTime written;
    written.DisableDeferredJumps();
    written.SetStepRate(7.0, LStr255("sidereal days"), 0.9972695601851852);
    written.SetRunning(kRunBackward);
    // The day is compared exactly after the round trip, so its written form must carry enough
    // digits to give back the same double.
    written.SetJulianDay(2455000.123456789, false);
    TValueList list(nullptr);
    written.WriteToValueList(list);

    TFlowingTime read;
    read.ReadFromValueList(list);
    EXPECT_EQ(read.GetJulianDay(), 2455000.123456789);
    EXPECT_TRUE(read.GetStep().IsEqual(written.GetStep()));
    EXPECT_EQ(read.GetRunningMode(), kRunBackward);
    EXPECT_EQ(read.GetStartMode(), kStopped);
}

TEST_F(FlowingTimeTest, AClockInStepIsWrittenAsNowAndReopensInRealTime) {
    FakeSituation situation;
    situation.own.SetToNow(true);
    ASSERT_TRUE(situation.own.IsInStep());
    TValueList list(nullptr);
    situation.own.WriteToValueList(list);
    LStr255 dayText;
    // The day entry must hold the list's word for now, not a number; a number would reopen the
    // document at the moment it was saved.
    ASSERT_TRUE(list.GetString(10090, 1, dayText));
    LStr255 now;
    now.AssignStringListItem(10093, 10);
    EXPECT_EQ(dayText.Length(), now.Length());
    EXPECT_EQ(std::memcmp(dayText.TextPtr(), now.TextPtr(), now.Length()), 0);

    FakeSituation reopened;
    // Starts the second clock stopped and far from now, so that real time and the current day can
    // only come from the read.
    reopened.own.SetRunning(kStopped);
    reopened.own.DisableDeferredJumps();
    reopened.own.SetJulianDay(kDay, false);
    Wait(50.0);   // later on the stopwatch that carries the current moment forward
    // The situation has to be set for the length of the read and cleared after it, since it is a
    // local object.
    SetSituationBeingRead(&reopened);
    reopened.own.ReadFromValueList(list);
    SetSituationBeingRead(nullptr);
    // The clock opens at the moment of reading, 50 s after the save. The tolerance of 1e-9 day is
    // about 0.09 ms, roughly two spacings of a double at a present-day Julian day.
    EXPECT_NEAR(reopened.own.GetJulianDay(), FixedNowJulianDay() + 50.0 / 86400.0, 1e-9);
    EXPECT_TRUE(reopened.own.IsRealTime());
}

// ---- Stream form ------------------------------------------------------------------------

TEST_F(FlowingTimeTest, StreamRoundTripInEachFileVersion) {
    for (int32_t version : {21, 30}) {
        TFlowingTime written;
        written.DisableDeferredJumps();
        written.SetJulianDay(2455000.987654321, false);
        written.SetStepRate(5.0, LStr255("synodic months"), 29.530588853);
        written.SetRunning(kRunBackward);
        LHandleStream stream;
        written.WriteToStream(stream, version);
        stream.Seek(0, kStreamFromStart);
        // The tag is taken off here because ReadFromStream starts at the body that follows it.
        EXPECT_EQ(uint32_t(stream.ReadLong()), kFlowingTimeClassTag);

        TFlowingTime read;
        read.SetRunning(kStopped);
        Recorder recorder;
        read.AttachListener(&recorder);
        read.ReadFromStream(stream, version);
        // The read must use up exactly what was written, or whatever follows the clock in a stream
        // would be read from the wrong place.
        EXPECT_TRUE(stream.AtEnd());
        EXPECT_EQ(read.GetJulianDay(), 2455000.987654321);
        EXPECT_TRUE(read.GetStep().IsEqual(written.GetStep()));
        EXPECT_EQ(read.GetRunningMode(), kRunBackward);
        EXPECT_EQ(recorder.Count(msg_TimeChanged), 2);
        EXPECT_EQ(recorder.numbers.back(), msg_TimeChanged);
    }
}

// Lays out the body of the old form without the class tag: day, real-time flag, step length in
// days, whole multiplier, unit code and direction. The 123.0 agrees with no expected step, which
// shows that the reader goes by multiplier and unit code instead.
void WriteLegacyStep(LStream& stream, bool realTime, int32_t multiplier, uint8_t unitCode, double direction) {
    stream.WriteDouble(2451545.5);
    stream.WriteBoolean(realTime);
    stream.WriteDouble(123.0);
    stream.WriteLong(multiplier);
    stream.WriteUByte(unitCode);
    stream.WriteDouble(direction);
}

TEST_F(FlowingTimeTest, LegacyStreamsGiveTheirUnitAndDirection) {
    {
        LHandleStream stream;
        // Unit code 7 gives a unit of 29.530588853 days with its name from the string list, and
        // direction 1.0 runs forward.
        WriteLegacyStep(stream, false, 4, 7, 1.0);
        stream.Seek(0, kStreamFromStart);
        TFlowingTime clock;
        clock.SetRunning(kStopped);
        clock.ReadFromStream(stream, 20);
        EXPECT_EQ(clock.GetJulianDay(), 2451545.5);
        EXPECT_EQ(clock.GetStep().GetUnitLength(), 29.530588853);
        EXPECT_EQ(clock.GetStep().GetMultiplier(), 4.0);
        EXPECT_EQ(clock.GetRunningMode(), kRunForward);
        LStr255 synodic;
        synodic.AssignStringListItem(10021, 11);
        // The extra byte takes in the length byte that leads a Pascal string.
        EXPECT_EQ(std::memcmp(clock.GetStep().GetName().PStringPtr(), synodic.PStringPtr(), synodic.Length() + 1), 0);
    }
    {
        LHandleStream stream;
        // The real-time flag overrides the multiplier, unit and backward direction stored beside
        // it.
        WriteLegacyStep(stream, true, 4, 7, -1.0);
        stream.Seek(0, kStreamFromStart);
        TFlowingTime clock;
        clock.ReadFromStream(stream, 20);
        EXPECT_TRUE(clock.IsRealTime());
    }
    // Unit code 99 falls back to one minute, 1/1440 day. Of these directions only -1.0 gives a
    // run; 0.0 and 0.5 leave the clock stopped.
    for (double direction : {-1.0, 0.0, 0.5}) {
        LHandleStream stream;
        WriteLegacyStep(stream, false, 1, 99, direction);
        stream.Seek(0, kStreamFromStart);
        TFlowingTime clock;
        clock.ReadFromStream(stream, 20);
        EXPECT_EQ(clock.GetStep().GetUnitLength(), 0.0006944444444444445);
        EXPECT_EQ(clock.GetRunningMode(), direction == -1.0 ? kRunBackward : kStopped);
    }
}

TEST_F(FlowingTimeTest, TheLegacyFormRecordsAStoppedMinuteStep) {
    TFlowingTime clock;
    clock.SetStepRate(2.75, LStr255("hours"), kOneHour);
    clock.SetRunning(kRunForward);
    LHandleStream stream;
    clock.WriteToStream(stream, 20);
    // Tag 4, day 8, flag 1, step length 8, multiplier 4, unit code 1 and direction 8 make 34
    // bytes. Seeking to 12 skips the tag and the day.
    EXPECT_EQ(stream.Size(), 4 + 8 + 1 + 8 + 4 + 1 + 8);
    stream.Seek(12, kStreamFromStart);
    EXPECT_FALSE(stream.ReadBoolean());
    EXPECT_EQ(stream.ReadDouble(), 2.75 * kOneHour);
    // The multiplier field holds whole numbers, so 2.75 becomes 2 and the fraction survives only
    // in the step length before it. The direction is 0.0 although the clock runs forward, and that
    // reads back as stopped.
    EXPECT_EQ(stream.ReadLong(), 2);
    EXPECT_EQ(stream.ReadUByte(), 2);
    EXPECT_EQ(stream.ReadDouble(), 0.0);
}

TEST_F(FlowingTimeTest, ABadStepInAStreamKeepsTheClocksStep) {
    struct Case {
        double multiplier;
        double unitLength;
        double expectedMultiplier;
        double expectedLength;
    };
    // Multiplier and unit length are judged separately. In the row 3.0 and -1.0 the multiplier is
    // taken and the clock's own hour is kept, while NaN or infinity in both fields leaves the
    // whole step at 2 hours.
    const Case cases[] = {{kNaN, kNaN, 2.0, kOneHour},    {kInf, 0.0, 2.0, kOneHour},
                          {3.0, -1.0, 3.0, kOneHour},     {-kInf, kInf, 2.0, kOneHour},
                          {0.5, 1.0, 0.5, 1.0}};
    for (const Case& c : cases) {
        LHandleStream stream;
        stream.WriteDouble(kDay);
        stream.WriteDouble(c.multiplier);
        stream.WriteDouble(c.unitLength);
        // The first byte is the Pascal length. The hex escape ends there because h is not a hex
        // digit.
        stream.WritePascalString(reinterpret_cast<const unsigned char*>("\x05hours"));
        stream.WriteShort(3);
        stream.Seek(0, kStreamFromStart);
        TFlowingTime clock;
        clock.SetStepRate(2.0, LStr255("hours"), kOneHour);
        clock.ReadFromStream(stream, 21);
        EXPECT_EQ(clock.GetStep().GetMultiplier(), c.expectedMultiplier) << c.multiplier;
        EXPECT_EQ(clock.GetStep().GetUnitLength(), c.expectedLength) << c.unitLength;
        EXPECT_EQ(clock.GetJulianDay(), kDay);
    }
}

TEST_F(FlowingTimeTest, TheStreamConstructorReadsTheDocumentsVersion) {
    TFlowingTime written;
    written.SetStepRate(6.0, LStr255("days"), 1.0);
    written.SetRunning(kRunBackward);
    LHandleStream stream;
    written.WriteToStream(stream, 30);
    // Skips the four-byte class tag, which the stream constructor does not read.
    stream.Seek(4, kStreamFromStart);
    // The constructor takes no version argument and uses this global one, which is put back to 0
    // so that it does not reach later tests.
    SetDocumentFileVersion(30);
    TFlowingTime read(stream);
    SetDocumentFileVersion(0);
    EXPECT_TRUE(stream.AtEnd());
    EXPECT_EQ(read.GetStep().GetMultiplier(), 6.0);
    EXPECT_EQ(read.GetRunningMode(), kRunBackward);
}

// ---- Shared clock -----------------------------------------------------------------------

TEST_F(FlowingTimeTest, SharedClockModeMovesEveryViewToTheMasterAndBack) {
    FakeScene first, second;
    RegisterClockScene(&first);
    RegisterClockScene(&second);
    TFlowingTime* master = GetMasterClock();
    master->DisableDeferredJumps();
    Recorder recorder;
    master->AttachListener(&recorder);

    // Without a current scene only the flag changes.
    SetSharedClockMode(true);
    EXPECT_TRUE(IsSharedClockMode());
    EXPECT_EQ(recorder.Count(msg_SharedClockChanged), 1);
    EXPECT_EQ(first.situation.GetCurrentClock(), &first.situation.own);
    // Asking for the mode already in force sends no second message.
    SetSharedClockMode(true);
    EXPECT_EQ(recorder.Count(msg_SharedClockChanged), 1);
    SetSharedClockMode(false);

    first.situation.own.DisableDeferredJumps();
    first.situation.own.SetJulianDay(2455555.5, false);
    first.situation.own.SetStepRate(3.0, LStr255("hours"), kOneHour);
    first.situation.own.SetRunning(kRunBackward);

    // The current scene decides whose clock the master copies: its day, step and running mode come
    // from the first situation, and both views then point at the master.
    SetCurrentClockScene(&first);
    SetSharedClockMode(true);
    EXPECT_EQ(first.situation.GetCurrentClock(), master);
    EXPECT_EQ(second.situation.GetCurrentClock(), master);
    EXPECT_EQ(master->GetJulianDay(), 2455555.5);
    EXPECT_TRUE(master->GetStep().IsEqual(first.situation.own.GetStep()));
    EXPECT_EQ(master->GetRunningMode(), kRunBackward);

    // On leaving shared mode each view goes back to its own clock, which takes over the master's
    // state. The second situation's clock was never set here, yet it ends at 2456000.5 running
    // backward, and the master itself stops.
    master->SetJulianDay(2456000.5, false);
    SetSharedClockMode(false);
    EXPECT_EQ(first.situation.GetCurrentClock(), &first.situation.own);
    EXPECT_EQ(second.situation.own.GetJulianDay(), 2456000.5);
    EXPECT_EQ(second.situation.own.GetRunningMode(), kRunBackward);
    EXPECT_EQ(master->GetRunningMode(), kStopped);

    // The master outlives this test, so the local recorder must be detached and the local scenes
    // unregistered before they go. Unregistering the current scene also clears it as the current
    // one.
    master->DetachListener(&recorder);
    UnregisterClockScene(&first);
    UnregisterClockScene(&second);
    EXPECT_EQ(GetCurrentClockScene(), nullptr);
}

}  // namespace
