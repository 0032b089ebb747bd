// What the scene toolbar decides without a window: its slide's steps, the typed elevations it
// takes, the date a chosen day makes, and its status word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/time/flowing_time.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/time/calendar.h"
#include "foundation/time/local_clock.h"
#include "foundation/time/location_time.h"
#include "foundation/time/long_date.h"
#include "location/planet_location.h"
#include "panels/toolbar/toolbar_rules.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

TEST(ToolbarSlide, StepsOfTheUnitThenTheRestOrAllAtOnce) {
    EXPECT_EQ(ToolbarSlideSteps(28, 8, true), (std::vector<int32_t>{8, 8, 8, 4}));
    EXPECT_EQ(ToolbarSlideSteps(28, 8, false), (std::vector<int32_t>{28}));
    EXPECT_EQ(ToolbarSlideSteps(28, 0, true), (std::vector<int32_t>{28}));
    EXPECT_EQ(ToolbarSlideSteps(28, -3, true), (std::vector<int32_t>{28}));
    EXPECT_EQ(ToolbarSlideSteps(24, 8, true), (std::vector<int32_t>{8, 8, 8}));
    EXPECT_TRUE(ToolbarSlideSteps(0, 8, true).empty());
}

// A row of four controls from 4 to 230 in a toolbar that shows 4..100: page by page, each
// page starting with the first control the page before cut, then back to the first.
TEST(ToolbarPages, EachPageStartsWithTheControlThePageBeforeCut) {
    const std::vector<ToolbarSpan> row = {{4, 48}, {52, 96}, {100, 150}, {154, 230}};
    int32_t offset = 0;
    std::vector<std::vector<bool>> pages;
    for (int i = 0; i < 4; ++i) {
        std::vector<bool> shown;
        for (const ToolbarSpan& span : row) shown.push_back(ToolbarSpanShows(span, 4, 100, offset));
        pages.push_back(shown);
        offset = NextToolbarPage(row, 4, 100, offset);
    }
    const std::vector<std::vector<bool>> expected = {
        {true, true, false, false}, {false, false, true, false}, {false, false, false, true}, {true, true, false, false}};
    EXPECT_EQ(pages, expected);
    // A row that fits has one page.
    EXPECT_EQ(NextToolbarPage(row, 4, 300, 0), 0);
}

TEST(ToolbarPages, AControlWiderThanTheRowIsPassedOver) {
    const std::vector<ToolbarSpan> row = {{4, 48}, {52, 200}, {204, 240}};
    const int32_t second = NextToolbarPage(row, 4, 100, 0);
    EXPECT_EQ(second, 48);   // the wide one comes first, and cannot show whole
    EXPECT_FALSE(ToolbarSpanShows(row[1], 4, 100, second));
    const int32_t third = NextToolbarPage(row, 4, 100, second);
    EXPECT_EQ(third, 200);
    EXPECT_TRUE(ToolbarSpanShows(row[2], 4, 100, third));
    EXPECT_EQ(NextToolbarPage(row, 4, 100, third), 0);
}

TEST(ToolbarElevation, OnlyFiniteReadableValuesThePlaceCanTake) {
    TPlanetLocation place(4);
    struct Case {
        const char* text;
        bool taken;
        double metres;
    };
    const std::string huge(300, '9');   // far past the largest range
    const Case cases[] = {
        {"1500", true, 1500},
        {"2 km", true, 2000},
        {"2.5 km", true, 2500},   // the forms the refusal itself names
        {"120 m", true, 120},
        {"1e4", true, 1e4},   // the exponent is the number's
        {"1e12", true, 1e12},
        {"12 34", false, 0},   // two numbers are none
        {"", false, 0},
        {"abc", false, 0},
        {huge.c_str(), false, 0},
        {"-5", false, 0},
        {"1000000000000000000000000000000 km", false, 0},   // past the largest range
        {"0.5", false, 0},                                   // below the smallest
    };
    for (const Case& c : cases) {
        double metres = -1;
        EXPECT_EQ(ReadTypedElevation(LStr255(c.text), place, metres), c.taken) << c.text;
        if (c.taken) {
            EXPECT_DOUBLE_EQ(metres, c.metres) << c.text;
        }
    }
}

// Leaving the field refuses what the place does not take as it stands; an empty field (nothing
// typed) and a distance it takes are not refused.
TEST(ToolbarElevation, LeavingRefusesAllButADistanceThePlaceTakesOrNothing) {
    TPlanetLocation place(4);
    const std::pair<const char*, bool> cases[] = {{"-20000", true}, {"abc", true}, {"12 34", true}, {"0.5", true},
                                                  {"", false},      {"1500", false}, {"2 km", false}};
    for (const auto& [text, refused] : cases)
        EXPECT_EQ(RefusesTypedElevation(LStr255(text), place), refused) << text;
}

TEST(ToolbarCalendar, AChosenDayKeepsTheTimeOfDay) {
    DateTimeRecord now;
    now.year = 2024;
    now.month = 3;
    now.day = 10;
    now.hour = 21;
    now.minute = 30;
    now.second = 15;
    const SLongDateRec chosen(2025, 1, 31, 4, 5, 6);
    const DateTimeRecord out = DateKeepingTimeOfDay(now, chosen);
    EXPECT_EQ(out.year, 2025);
    EXPECT_EQ(out.month, 1);
    EXPECT_EQ(out.day, 31);
    EXPECT_EQ(out.hour, 21);
    EXPECT_EQ(out.minute, 30);
    EXPECT_EQ(out.second, 15);
}

TEST(ToolbarStatusWord, TheRealTimeWordOnlyWhileTheClockRunsWithTheComputer) {
    TFlowingTime clock;
    clock.SetToNow(true);
    ASSERT_TRUE(clock.IsInStep());
    LStr255 word;
    MakeStatusWord(clock, nullptr, word);
    EXPECT_EQ(Text(word), Text(LStr255(10160, 1)));
    EXPECT_FALSE(Text(word).empty());
    clock.DisableDeferredJumps();
    const double now = clock.GetJulianDay();
    clock.SetJulianDay(now + 3.0, false);
    ASSERT_FALSE(clock.IsInStep());
    MakeStatusWord(clock, nullptr, word);
    EXPECT_EQ(Text(word), "");
    clock.SetJulianDay(now + 1.0, false);
    MakeStatusWord(clock, nullptr, word);
    EXPECT_FALSE(Text(word).empty());
    EXPECT_NE(Text(word), Text(LStr255(10160, 1)));
}

SystemTimeRecord gComputerNow;
void ComputerNow(SystemTimeRecord& out) { out = gComputerNow; }

// The computer keeps universal time; near the place's midnight its date is not the place's.
// West of it a time 42 minutes on is tonight, not yesterday evening; east of it half an hour
// on is this morning, not tomorrow.
TEST(ToolbarStatusWord, TheDayIsNamedInThePlacesZone) {
    SetLocalClockSource(&ComputerNow);
    SetUniversalClockSource(&ComputerNow);
    struct Case {
        int32_t zoneSeconds;
        uint16_t nowDay, nowHour, nowMinute;
        double hours;   // the shown time, universal, from 1 March 2024 0:00
        int16_t item;
    } cases[] = {
        {-3 * 3600, 2, 1, 58, 24.0 + 2.0 + 40.0 / 60.0, 30},
        {-3 * 3600, 2, 1, 58, 24.0 + 5.0, 25},
        {10 * 3600, 1, 14, 30, 15.0, 24},
        {10 * 3600, 1, 14, 30, 13.0, 29},
    };
    for (const Case& c : cases) {
        gComputerNow = SystemTimeRecord{};
        gComputerNow.year = 2024;
        gComputerNow.month = 3;
        gComputerNow.day = c.nowDay;
        gComputerNow.hour = c.nowHour;
        gComputerNow.minute = c.nowMinute;
        ForgetClockJulianDay();
        TPlanetLocation place(4);
        place.SetTimeZoneOffset(c.zoneSeconds);
        TFlowingTime clock;
        clock.DisableDeferredJumps();
        clock.SetJulianDay(CalendarToJulianDay(2024, 3, 1, 0, 0, 0) + c.hours / 24.0, false);
        LStr255 word;
        MakeStatusWord(clock, &place, word);
        EXPECT_EQ(Text(word), Text(LStr255(kDateTimeWordsListID, c.item))) << c.zoneSeconds << " " << c.hours;
    }
    SetLocalClockSource(nullptr);
    SetUniversalClockSource(nullptr);
    ForgetClockJulianDay();
}

}  // namespace
