/*
 * Checks how a TTime clock is set, deferred, saved and shown, using fake time sources. A day given
 * to SetJulianDay is either stored and broadcast at once or held as pending until Tick reaches a
 * deadline; comparing GetJulianDay with GetStoredJulianDay tells the two states apart. Days read
 * from value lists and streams obey wider limits, and keywords such as Now work through the
 * situation registered with SetSituationBeingRead. The sources and that situation are global, so
 * the fixture sets the sources before each test and clears everything afterwards.
 */
#include "foundation/time/time_instant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/time/edition_limits.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/date_text.h"
#include "foundation/time/delta_t.h"
#include "foundation/time/flowing_time.h"
#include "location/planet_location.h"
#include "foundation/values/refused_values.h"
#include "foundation/values/value_list.h"
#include "location/location.h"
#include "foundation/time/info_lines.h"
#include "foundation/time/location_time.h"
#include "foundation/time/clock_owner.h"
#include "toolbox/clock.h"
#include "tests/foundation/time/clock_test_support.h"
#include "tests/foundation/time/fake_situation.h"

namespace {

using namespace clock_test;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// A tick is 1/60 s. The integer division gives 16666 and the added 1 makes 16667, so advancing by
// n ticks lands just past n: 40 * 16667 = 666680 microseconds against 666666.67.
constexpr uint64_t kMicrosecondsPerTick = 1000000 / 60 + 1;   // enough for one more tick

class TimeInstantTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Put back for each test because AdvanceTicks moves this shared counter. The value does
        // not fit in 32 bits.
        gNowMicroseconds = 5'000'000'000ull;
        SetMicrosecondSource(&FakeMicroseconds);
        SetLocalClockSource(&FixedLocalTime);
        SetUniversalClockSource(&FixedLocalTime);
        ForgetClockJulianDay();
    }
    void TearDown() override {
        SetSituationBeingRead(nullptr);
        ForgetClockJulianDay();
        SetLocalClockSource(nullptr);
        SetUniversalClockSource(nullptr);
        SetMicrosecondSource(nullptr);
    }
    static void AdvanceTicks(uint32_t ticks) { gNowMicroseconds += ticks * kMicrosecondsPerTick; }
};

TEST_F(TimeInstantTest, ConstructedAtJ2000WithItsDeltaT) {
    TTime time;
    EXPECT_EQ(time.GetJulianDay(), kJ2000JulianDay);
    EXPECT_EQ(time.GetReferenceJulianDay(), kJ2000JulianDay);
    EXPECT_EQ(time.GetDeltaTDays(), ComputeDeltaTDays(kJ2000JulianDay));
    EXPECT_NEAR(time.GetDeltaTDays() * 86400.0, 63.86, 1e-9);
    EXPECT_TRUE(time.IsDeferralEnabled());
    EXPECT_FALSE(time.IsJumpPending());
    EXPECT_EQ(time.ClassTag(), 0x54696D65u);   // 'Time'
}

// The second argument asks for deferral, so false stores at once. The return value reports
// clamping, not success: it is false for a day inside the limits, deferred or not.
TEST_F(TimeInstantTest, ImmediateJumpStoresAndBroadcastsOnce) {
    TTime time;
    Recorder recorder;
    time.AttachListener(&recorder);
    EXPECT_FALSE(time.SetJulianDay(2460000.5, false));
    EXPECT_EQ(time.GetStoredJulianDay(), 2460000.5);
    EXPECT_EQ(time.GetReferenceJulianDay(), 2460000.5);
    EXPECT_EQ(time.GetDeltaTDays(), ComputeDeltaTDays(2460000.5));
    EXPECT_EQ(recorder.numbers, std::vector<int32_t>{msg_TimeChanged});
}

// Timeline in ticks: jumps at 0, 30 and 60, each moving the deadline to 40 ticks after itself, so
// it ends at 100. Tick at 99 does nothing and Tick at 100 stores and broadcasts. A deadline kept
// from the first or second jump, 40 or 70, would already fire at 99.
TEST_F(TimeInstantTest, BurstOfDeferredJumpsEndsInOneBroadcastWithTheLastDay) {
    TTime time;
    Recorder recorder;
    time.AttachListener(&recorder);
    EXPECT_FALSE(time.SetJulianDay(2451600.0, true));
    AdvanceTicks(30);
    EXPECT_FALSE(time.SetJulianDay(2451700.0, true));
    AdvanceTicks(30);
    EXPECT_FALSE(time.SetJulianDay(2451800.0, false));   // a jump is pending: deferred too
    EXPECT_EQ(time.GetJulianDay(), 2451800.0);
    EXPECT_EQ(time.GetStoredJulianDay(), kJ2000JulianDay);
    // The last call pushed the deadline 40 ticks past itself.
    AdvanceTicks(39);
    time.Tick(nullptr);
    EXPECT_TRUE(recorder.numbers.empty());
    EXPECT_TRUE(time.IsJumpPending());
    AdvanceTicks(1);
    time.Tick(nullptr);
    time.Tick(nullptr);
    EXPECT_FALSE(time.IsJumpPending());
    EXPECT_EQ(time.GetStoredJulianDay(), 2451800.0);
    EXPECT_EQ(recorder.Count(msg_TimeChanged), 1);
    EXPECT_EQ(recorder.numbers.size(), 1u);
}

// Clamping overrides the second argument: a day outside the limits waits even with false. After
// DisableDeferredJumps even true stores at once. Infinities are clamped here like other distant
// days, while the value-list and stream readers refuse them.
TEST_F(TimeInstantTest, ClampedDayIsDeferredUnlessDeferralIsOff) {
    struct Case {
        double day;
        double expected;
    };
    const Case cases[] = {{-10.0, GetEarliestJulianDay()}, {-kInf, GetEarliestJulianDay()},
                          {6.0e6, GetLatestJulianDay()}, {kInf, GetLatestJulianDay()}};
    for (const Case& c : cases) {
        TTime deferred;
        EXPECT_TRUE(deferred.SetJulianDay(c.day, false)) << c.day;
        EXPECT_TRUE(deferred.IsJumpPending());
        EXPECT_EQ(deferred.GetJulianDay(), c.expected);
        EXPECT_EQ(deferred.GetStoredJulianDay(), kJ2000JulianDay);

        TTime immediate;
        immediate.DisableDeferredJumps();
        EXPECT_FALSE(immediate.IsTimerRunning());
        EXPECT_TRUE(immediate.SetJulianDay(c.day, true)) << c.day;
        EXPECT_FALSE(immediate.IsJumpPending());
        EXPECT_EQ(immediate.GetStoredJulianDay(), c.expected);
    }
}

// NaN compares false with both limits, so it cannot be clamped and is dropped instead: nothing
// becomes pending, nothing is broadcast, and the result is false.
TEST_F(TimeInstantTest, NaNIsRefusedByEveryWayIn) {
    TTime time;
    Recorder recorder;
    time.AttachListener(&recorder);
    EXPECT_FALSE(time.SetJulianDay(kNaN, false));
    EXPECT_FALSE(time.SetJulianDay(kNaN, true));
    EXPECT_FALSE(time.IsJumpPending());
    time.StoreJulianDay(kNaN, true);
    EXPECT_EQ(time.GetJulianDay(), kJ2000JulianDay);
    EXPECT_EQ(time.GetReferenceJulianDay(), kJ2000JulianDay);
    EXPECT_TRUE(recorder.numbers.empty());
}

// ---- Value-list form --------------------------------------------------------------------

void PutDayText(TValueList& list, const char* text) { list.SetString(10090, 1, LStr255(text), false); }

// Text that gives no finite number is refused; a finite one is held inside the calendar's range,
// which is wider than the limits of SetJulianDay. So -1000.5 stays as it is, whereas SetJulianDay
// moves even -10 to the earliest day.
TEST_F(TimeInstantTest, ValueListNumbersAreStoredUnclampedButMustBeFinite) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"2451545.25", 2451545.25},
        {"-1000.5", -1000.5},                    // outside the edition: a document keeps its day
        {"1e300", kLatestCalendarJulianDay},     // held inside the calendar's range
        {"-1e300", kEarliestCalendarJulianDay},
        {"nan", 2460000.5},                      // refused: the time stays
        {"inf", 2460000.5},
        {"-infinity", 2460000.5},
        {"not a day", 2460000.5},
    };
    for (const Case& c : cases) {
        TTime time;
        time.SetJulianDay(2460000.5, false);
        TValueList list(nullptr);
        PutDayText(list, c.text);
        // Gathers the names refused during the read, so it has to exist before ReadFromValueList
        // runs.
        StRefusedValues refused;
        time.ReadFromValueList(list);
        EXPECT_EQ(time.GetJulianDay(), c.expected) << c.text;
        // A refused day is named for the document to tell ("abc" opened at now without a word).
        const std::vector<std::string> named = refused.Take();
        // 2460000.5 is both the starting day and the sign of a refusal, so a row for an accepted
        // day must not expect this value.
        if (c.expected == 2460000.5)
            EXPECT_EQ(named, std::vector<std::string>{"Time_JulianDay \"" + std::string(c.text) + "\""});
        else
            EXPECT_TRUE(named.empty()) << c.text;
    }
}

// Exact equality needs a text form with up to 17 significant digits. StoreJulianDay sets the day
// because SetJulianDay would clamp -12345.678.
TEST_F(TimeInstantTest, ValueListRoundTripKeepsTheDayToTheBit) {
    for (double day : {2451545.0, 2460123.456789012, 0.1, -12345.678}) {
        TTime written;
        written.StoreJulianDay(day, true);
        TValueList list(nullptr);
        written.WriteToValueList(list);
        TTime read;
        read.ReadFromValueList(list);
        EXPECT_EQ(read.GetJulianDay(), day);
    }
}

TEST_F(TimeInstantTest, MissingKeyAndKeywordsWithoutSituationChangeNothing) {
    for (const char* text : {"", "Now", "Now, 2.5", "Noon"}) {
        TTime time;
        time.SetJulianDay(2460000.5, false);
        TValueList list(nullptr);
        if (*text) PutDayText(list, text);
        time.ReadFromValueList(list);
        EXPECT_EQ(time.GetJulianDay(), 2460000.5) << text;
    }
}

// The number after the comma is an offset in days. One that is not finite counts as 0, yet the
// keyword still takes effect. The tolerance of 1e-9 day is about two steps of a double of this
// size, each 2^-31 day or 40 microseconds.
TEST_F(TimeInstantTest, NowKeywordSetsTheCurrentMomentPlusAFiniteOffset) {
    struct Case {
        const char* text;
        double offset;
    };
    const Case cases[] = {{"Now", 0.0}, {"Now, 2.5", 2.5}, {" Now , -1 ", -1.0}, {"Now, nan", 0.0},
                          {"Now, inf", 0.0}};
    for (const Case& c : cases) {
        FakeSituation<> situation;
        situation.clock.SetJulianDay(2440000.5, false);
        SetSituationBeingRead(&situation);
        TValueList list(nullptr);
        PutDayText(list, c.text);
        situation.clock.ReadFromValueList(list);
        SetSituationBeingRead(nullptr);
        EXPECT_NEAR(situation.clock.GetJulianDay(), FixedNowJulianDay() + c.offset, 1e-9) << c.text;
        EXPECT_TRUE(situation.clock.IsRealTime()) << c.text;
    }
}

// Noon is found on the local date and turned back into UT: 12:00 less 4 h of zone offset and 1 h
// of daylight saving is 07:00 UT, or 5/24 day before 12:00 UT.
TEST_F(TimeInstantTest, NoonKeywordTakesNoonOfTheLocalDate) {
    FakeSituation<TPlanetLocation> situation;
    situation.location.SetTimeZoneOffset(4 * 3600);
    situation.location.SetDaylightSaving(true);   // UTC + 5 h
    SetSituationBeingRead(&situation);
    TValueList list(nullptr);
    PutDayText(list, "Noon");
    situation.clock.ReadFromValueList(list);
    SetSituationBeingRead(nullptr);
    // Now is 10:00 UT, 15:00 local; noon local is 07:00 UT of the same date.
    EXPECT_EQ(situation.clock.GetJulianDay(), CalendarToJulianDay(2024, 3, 1, 12, 0, 0) - 5.0 * 3600.0 / 86400.0);
}

// The default location of FakeSituation<> adds no offset, so local time and UT agree in the
// expected day. A part left out counts as 0: "23:" gives 23:00:00.
TEST_F(TimeInstantTest, LocalTimeKeyKeepsTheDateAndSetsTheTimeOfDay) {
    struct Case {
        const char* text;
        double hour, minute, second;
    };
    const Case cases[] = {{"21:30", 21, 30, 0}, {"7:05", 7, 5, 0}, {"7:05:09", 7, 5, 9}, {"23:", 23, 0, 0},
                          {"1930", 4, 0, 0}};   // no ':' : ignored, the day stays at 04:00
    for (const Case& c : cases) {
        FakeSituation<> situation;
        situation.clock.StoreJulianDay(CalendarToJulianDay(2000, 1, 1, 4, 0, 0), true);
        SetSituationBeingRead(&situation);
        TValueList list(nullptr);
        list.SetString(10090, 15, LStr255(c.text), false);
        situation.clock.ReadFromValueList(list);
        SetSituationBeingRead(nullptr);
        EXPECT_NEAR(situation.clock.GetJulianDay(), CalendarToJulianDay(2000, 1, 1, c.hour, c.minute, c.second),
                    1e-9)
            << c.text;
    }
}

TEST_F(TimeInstantTest, LocalTimeKeyNeedsASituation) {
    TTime time;
    TValueList list(nullptr);
    list.SetString(10090, 15, LStr255("21:30"), false);
    time.ReadFromValueList(list);
    EXPECT_EQ(time.GetJulianDay(), kJ2000JulianDay);
}

// ---- Stream form ------------------------------------------------------------------------

TEST_F(TimeInstantTest, StreamRoundTripRestoresTheDayToTheBit) {
    const double day = 2455555.123456789;
    TTime written;
    written.StoreJulianDay(day, true);
    LHandleStream stream;
    written.WriteToStream(stream, 0);
    // The 12 bytes are a 4-byte class tag and the 8-byte day. ReadFromStream and the stream
    // constructor expect to stand on the day, so the caller consumes the tag first, by ReadLong or
    // by seeking to 4.
    EXPECT_EQ(stream.Size(), 12);
    stream.Seek(0, kStreamFromStart);
    EXPECT_EQ(uint32_t(stream.ReadLong()), kTimeClassTag);
    TTime read;
    read.ReadFromStream(stream, 0);
    EXPECT_EQ(read.GetJulianDay(), day);

    stream.Seek(4, kStreamFromStart);
    TTime constructed(stream);
    EXPECT_EQ(constructed.GetJulianDay(), day);
}

TEST_F(TimeInstantTest, StreamDaysMustBeFiniteAndInsideTheCalendar) {
    struct Case {
        double day;
        double expected;
    };
    const Case cases[] = {{kNaN, 2460000.5}, {kInf, 2460000.5}, {-kInf, 2460000.5},
                          {1e200, kLatestCalendarJulianDay}, {-5000.0, -5000.0}};
    for (const Case& c : cases) {
        LHandleStream stream;
        stream.WriteDouble(c.day);
        stream.Seek(0, kStreamFromStart);
        TTime time;
        time.SetJulianDay(2460000.5, false);
        time.ReadFromStream(stream, 0);
        EXPECT_EQ(time.GetJulianDay(), c.expected) << c.day;

        stream.Seek(0, kStreamFromStart);
        TTime constructed(stream);
        // The constructor has no earlier day to keep, so a refused one leaves it at J2000.
        EXPECT_EQ(constructed.GetJulianDay(), std::isfinite(c.day) ? c.expected : kJ2000JulianDay) << c.day;
    }
}

// ---- Information overlay ----------------------------------------------------------------

class FakeInfoLines : public TInfoLineDrawer {
public:
    void GetDateLineTemplate(LString& out) const override { out = datePattern; }
    void GetJulianDayTemplate(LString& out) const override { out = dayPattern; }
    void DrawTextLine(const LString& text) override {
        char buffer[256];
        text.ToCString(buffer);
        lines.emplace_back(buffer);
    }
    LStr255 datePattern;
    LStr255 dayPattern;
    std::vector<std::string> lines;
};

// @1 becomes the day with five decimals and @2 delta T in seconds with one, so 63.86 shows as
// 63.9. Later copies of a placeholder stay as typed.
TEST_F(TimeInstantTest, JulianDayLineReplacesOnlyTheFirstOfEachPlaceholder) {
    TTime time;
    FakeInfoLines lines;
    lines.dayPattern = LStr255("JD @1 (@1) dT @2 s @2");
    time.ExpandPlaceholders(lines, true, false);
    ASSERT_EQ(lines.lines.size(), 1u);
    EXPECT_EQ(lines.lines[0], "JD 2451545.00000 (@1) dT 63.9 s @2");
}

// The stored and the pending day differ, so the line shows which was used. The expected text comes
// from the same ExpandDateTimePattern; the test therefore checks the choice of day and pattern,
// not the formatting.
TEST_F(TimeInstantTest, DateLineIsTheDatePatternInUniversalTime) {
    TTime time;
    time.SetJulianDay(2451545.25, false);
    time.SetJulianDay(2460000.5, true);   // pending: the line shows the pending day
    FakeInfoLines lines;
    lines.datePattern = LStr255("yyyy-mm-dd hh:mm");
    time.ExpandPlaceholders(lines, false, true);
    DateTimeRecord date;
    JulianDayToDate(2460000.5, &date);
    LStr255 expected;
    ExpandDateTimePattern(date, lines.datePattern, expected, 1);
    char buffer[256];
    expected.ToCString(buffer);
    ASSERT_EQ(lines.lines.size(), 1u);
    EXPECT_EQ(lines.lines[0], buffer);
}

// Orientation and centuries follow the stored day, unlike GetJulianDay and the overlay lines. At
// J2000 the UT value is 0 and the TT value is delta T alone: 63.86 / 86400 / 36525 = 2.02e-8
// centuries.
TEST_F(TimeInstantTest, EarthOrientationUsesTheStoredDayNotThePendingOne) {
    TTime time;
    TMatrix3x3 before, during;
    time.GetPrecessionNutationMatrix(before, true);
    time.SetJulianDay(2460000.5, true);
    time.GetPrecessionNutationMatrix(during, true);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(before.m[i][j], during.m[i][j]);
    EXPECT_EQ(time.GetJulianCenturiesUT(), 0.0);
    EXPECT_NEAR(time.GetJulianCenturiesTT(), 63.86 / 86400.0 / 36525.0, 1e-13);
}

}  // namespace
