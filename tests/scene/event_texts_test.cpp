// The rise, transit and set texts of an object's information: which text each solver
// status gives, civil time on the Earth only, yesterday/today/tomorrow against a fixed
// "now", and the placeholders of an information text.
#include <cctype>
#include "scene/selection/event_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/foundation_string_lists.h"
#include "foundation/time/calendar.h"
#include "foundation/time/date_text.h"
#include "foundation/time/location_time.h"
#include "location/stationary_location.h"
#include "scene/scene_string_lists.h"
#include "tests/foundation/time/clock_test_support.h"
#include "scene/selection/visibility_solver.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using namespace planet_selection_test;
using namespace visibility_test;
using caelix_test::Bytes;

namespace {

// "Now" for these tests: 2024 March 1, 10:00 local time; the events are given in hours
// from that day's 0:00 UT.
const double kDay = CalendarToJulianDay(2024, 3, 1, 0, 0, 0);

// A star whose solver answers what the test says.
class TScriptedStar : public TFixedStar {
public:
    TScriptedStar(uint8_t status, double riseHours, double transitHours, double setHours)
        : TFixedStar(0.7, 20.0), mStatus(status), mRise(riseHours), mTransit(transitHours), mSet(setHours) {}
    uint8_t SolveVisibilityTimes(TSituation* situation, double& rise, double& transit, double& set) const override {
        // The solver moves the clock of the situation it is given.
        situation->GetTime()->SetJulianDay(kDay + 3.0, false);
        if (mStatus == kVisibilityAllFound || mStatus == kVisibilityNoSet) rise = kDay + mRise / 24.0;
        if (mStatus == kVisibilityAllFound || mStatus == kVisibilityNoRise) set = kDay + mSet / 24.0;
        if (mStatus != kVisibilityNoSolution) transit = kDay + mTransit / 24.0;
        return mStatus;
    }

private:
    uint8_t mStatus;
    double mRise, mTransit, mSet;
};

std::string Item(int16_t list, int16_t item) { return Bytes(LStr255(list, item)); }

// The time text the program writes for that instant, in local or universal style.
std::string TimeText(int year, int month, int day, int hour, int minute, int second, bool universal) {
    DateTimeRecord record;
    JulianDayToDate(CalendarToJulianDay(year, month, day, hour, minute, second), &record);
    LStr255 date, time;
    FormatDateTime(record, date, time, true, universal ? 1 : 0);
    return Bytes(time);
}

// A day's name as it reads inside a sentence.
std::string InSentence(std::string word) {
    if (!word.empty()) word[0] = char(std::tolower(static_cast<unsigned char>(word[0])));
    return word;
}

// An event text with its placeholders filled.
std::string EventText(int16_t item, const std::string& date, const std::string& time) {
    std::string text = Item(kContextMenuListID, item);
    text.replace(text.find("@1"), 2, date);
    text.replace(text.find("@2"), 2, time);
    return text;
}

// The computer's universal clock; 9:00 UT, 10:00 at the fixture's UTC+1 place, unless a
// test sets it.
SystemTimeRecord gUniversalNow;
void UniversalNow(SystemTimeRecord& out) { out = gUniversalNow; }
void SetUniversalNow(uint16_t day, uint16_t hour, uint16_t minute) {
    gUniversalNow = SystemTimeRecord{};
    gUniversalNow.year = 2024;
    gUniversalNow.month = 3;
    gUniversalNow.day = day;
    gUniversalNow.hour = hour;
    gUniversalNow.minute = minute;
    ForgetClockJulianDay();
}

class EventTexts : public SolarSystemProgram {
protected:
    void SetUp() override {
        SolarSystemProgram::SetUp();
        SetLocalClockSource(&clock_test::FixedLocalTime);
        SetUniversalNow(1, 9, 0);
        SetUniversalClockSource(&UniversalNow);
        // Made once the program's bodies are there, so that it gets its family of them.
        scratch.emplace();
        StandOnEarth(situation(), 52.0, 0.0).SetTimeZoneOffset(3600);
        situation().GetTime()->SetJulianDay(kDay, false);
    }
    void TearDown() override {
        scratch.reset();
        SetLocalClockSource(nullptr);
        SetUniversalClockSource(nullptr);
        ForgetClockJulianDay();
        SolarSystemProgram::TearDown();
    }
    TSituation& situation() { return *scratch; }

    std::optional<TSituation> scratch;
};

TEST_F(EventTexts, EachStatusGivesItsTextsAndResult) {
    const std::string today = InSentence(Item(kDateTimeWordsListID, 21));
    const std::string rise = EventText(kRiseTextItem, today, TimeText(2024, 3, 1, 5, 0, 20, false));
    const std::string transit = EventText(kTransitTextItem, today, TimeText(2024, 3, 1, 13, 0, 20, false));
    const std::string set = EventText(kSetTextItem, today, TimeText(2024, 3, 1, 21, 0, 20, false));
    const std::string up = Item(kInformationTextsListID, kEventAlwaysUpItem);
    const std::string never = Item(kInformationTextsListID, kEventNeverUpItem);
    const std::string none = Item(kInformationTextsListID, kEventNoSolutionItem);
    const std::string missing = Item(kInformationTextsListID, kEventNotFoundItem);
    struct Case {
        uint8_t status;
        std::string rise, transit, set;
        bool result;
    } cases[] = {
        {kVisibilityAllFound, rise, transit, set, true},
        {kVisibilityNoSolution, none, none, none, false},
        {kVisibilityAlwaysUp, up, transit, up, true},
        {kVisibilityNeverUp, never, never, never, false},
        {kVisibilityNoSet, rise, transit, missing, true},
        {kVisibilityNoRise, missing, transit, set, true},
        {9, missing, missing, missing, false},
    };
    for (const Case& c : cases) {
        // Civil time at UTC+1: the events at 4:00:20, 12:00:20 and 20:00:20 UT.
        TScriptedStar star(c.status, 4.0 + 20.0 / 3600.0, 12.0 + 20.0 / 3600.0, 20.0 + 20.0 / 3600.0);
        LStr255 r("old"), t("old"), s("old");
        EXPECT_EQ(star.FormatRiseTransitSet(&situation(), r, t, s), c.result) << int(c.status);
        EXPECT_EQ(Bytes(r), c.rise) << int(c.status);
        EXPECT_EQ(Bytes(t), c.transit) << int(c.status);
        EXPECT_EQ(Bytes(s), c.set) << int(c.status);
    }
    for (const std::string& fixed : {up, never, none, missing}) EXPECT_FALSE(fixed.empty());
}

// A set at 23:30:20 UT is written at 00:30:20 tomorrow by an observer at UTC+1 on the
// Earth; on Mars the same instant stays universal time, on the day it happened.
TEST_F(EventTexts, CivilTimeAppliesOnTheEarthOnly) {
    TScriptedStar star(kVisibilityAllFound, 5.0, 12.0, 23.5 + 20.0 / 3600.0);
    LStr255 rise, transit, set;
    ASSERT_TRUE(star.FormatRiseTransitSet(&situation(), rise, transit, set));
    const std::string tomorrow = InSentence(Item(kDateTimeWordsListID, 22));
    EXPECT_EQ(Bytes(set), EventText(kSetTextItem, tomorrow, TimeText(2024, 3, 2, 0, 30, 20, false)));
    EXPECT_EQ(Bytes(set).find(Item(kDateTimeWordsListID, 3)), std::string::npos);

    TPlanetLocation& mars = StandOn(situation(), kMars, 52.0, 0.0);
    mars.SetTimeZoneOffset(3600);
    ASSERT_TRUE(star.FormatRiseTransitSet(&situation(), rise, transit, set));
    const std::string today = InSentence(Item(kDateTimeWordsListID, 21));
    EXPECT_EQ(Bytes(set), EventText(kSetTextItem, today, TimeText(2024, 3, 1, 23, 30, 20, true)));
    EXPECT_NE(Bytes(set).find("23:30:20 " + Item(kDateTimeWordsListID, 3)), std::string::npos);
}

// Near the place's midnight the day is named in the place's zone, not the computer's: at
// 22:58 in Ushuaia the computer on UT is already on the next day, and a rise 42 minutes on
// is tonight, not yesterday evening; at 0:30 in Sydney the computer on UT is still on the day
// before, and an event half an hour on is this morning, not tomorrow.
TEST_F(EventTexts, DayNamesAreJudgedInThePlacesZone) {
    // The computer keeps universal time as its own zone.
    SetLocalClockSource(&UniversalNow);
    struct Case {
        double latitude, longitude;
        int32_t zoneSeconds;
        uint16_t nowDay, nowHour, nowMinute;   // the computer's universal clock
        double eventHours;                     // universal time, from 1 March 0:00
        int16_t item;
    } cases[] = {
        {-54.8, -68.3, -3 * 3600, 2, 1, 58, 24.0 + 2.0 + 40.0 / 60.0, 30},    // 23:40 tonight
        {-54.8, -68.3, -3 * 3600, 2, 1, 58, 24.0 + 5.0 + 16.0 / 60.0, 25},    // 2:16 tomorrow morning
        {-54.8, -68.3, -3 * 3600, 2, 1, 58, 24.0 + 0.0 + 40.0 / 60.0, 30},    // 21:40, earlier tonight
        {-33.9, 151.2, 10 * 3600, 1, 14, 30, 15.0, 24},                        // 1:00 this morning
        {-33.9, 151.2, 10 * 3600, 1, 14, 30, 13.0, 29},                        // 23:00 yesterday evening
        {-33.9, 151.2, 10 * 3600, 1, 14, 30, 24.0 + 15.0, 25},                 // 1:00 tomorrow morning
    };
    for (const Case& c : cases) {
        StandOnEarth(situation(), c.latitude, c.longitude).SetTimeZoneOffset(c.zoneSeconds);
        SetUniversalNow(c.nowDay, c.nowHour, c.nowMinute);
        LStr255 date, time;
        const bool named = FormatEventTexts(&situation(), kDay + c.eventHours / 24.0, true, date, time);
        EXPECT_TRUE(named) << c.longitude << " " << c.eventHours;
        EXPECT_EQ(Bytes(date), Item(kDateTimeWordsListID, c.item)) << c.longitude << " " << c.eventHours;
    }
}

// Days other than yesterday, today and tomorrow are written as dates.
TEST_F(EventTexts, FarDaysAreWrittenAsDates) {
    TScriptedStar star(kVisibilityAllFound, -48.0, 24.0 * 10.0, 24.0 * 10.0 + 6.0);
    LStr255 rise, transit, set;
    ASSERT_TRUE(star.FormatRiseTransitSet(&situation(), rise, transit, set));
    LStr255 date;
    DescribeRelativeDay(CalendarToJulianDay(2024, 3, 11, 1, 0, 0), date, false, true);
    EXPECT_EQ(Bytes(transit), EventText(kTransitTextItem, Bytes(date), TimeText(2024, 3, 11, 1, 0, 0, false)));
    EXPECT_EQ(Bytes(rise).find(Item(kDateTimeWordsListID, 20)), std::string::npos);
}

TEST_F(EventTexts, AnInformationTextGetsTheNameAndTheThreeEvents) {
    const double second20 = 20.0 / 3600.0;
    TScriptedStar star(kVisibilityAllFound, 5.0 + second20, 12.0 + second20, 23.5 + second20);
    LStr255 text("* @1 @2 | @3 @4 | @5 @6 | @1 *");
    ASSERT_TRUE(star.ExpandInfoTemplate(&situation(), text));
    // Local times 6:00 this morning, 13:00 this afternoon, 0:30 tomorrow (before noon).
    const std::string expected = "Test Star " + InSentence(Item(kDateTimeWordsListID, 24)) + " " +
                                 TimeText(2024, 3, 1, 6, 0, 20, false) + " | " +
                                 InSentence(Item(kDateTimeWordsListID, 27)) + " " +
                                 TimeText(2024, 3, 1, 13, 0, 20, false) + " | " +
                                 InSentence(Item(kDateTimeWordsListID, 25)) + " " +
                                 TimeText(2024, 3, 2, 0, 30, 20, false) + " | @1 *";
    EXPECT_EQ(Bytes(text), expected);
}

// A day's name keeps its capital where it begins the text or a sentence, and only there.
TEST_F(EventTexts, ADayNameIsCapitalisedOnlyWhereASentenceBegins) {
    const double second20 = 20.0 / 3600.0;
    TScriptedStar star(kVisibilityAllFound, 5.0 + second20, 12.0 + second20, 23.5 + second20);
    LStr255 text("@1 at @2.  @3 at @4, and @5");
    ASSERT_TRUE(star.ExpandInfoTemplate(&situation(), text));
    const std::string expected = Item(kDateTimeWordsListID, 24) + " at " + TimeText(2024, 3, 1, 6, 0, 20, false) +
                                 ".  " + Item(kDateTimeWordsListID, 27) + " at " +
                                 TimeText(2024, 3, 1, 13, 0, 20, false) + ", and " +
                                 InSentence(Item(kDateTimeWordsListID, 25));
    EXPECT_EQ(Bytes(text), expected);
}

// Unless all three events exist the text stays exactly as it was, name placeholder and all.
TEST_F(EventTexts, AnInformationTextStaysAsItWasWithoutAllThreeEvents) {
    for (uint8_t status : {kVisibilityNoSolution, kVisibilityAlwaysUp, kVisibilityNeverUp, kVisibilityNoSet,
                           kVisibilityNoRise}) {
        TScriptedStar star(status, 5.0, 12.0, 23.5);
        LStr255 text("* rises @1 at @2");
        EXPECT_FALSE(star.ExpandInfoTemplate(&situation(), text)) << int(status);
        EXPECT_EQ(Bytes(text), "* rises @1 at @2") << int(status);
    }
}

// Through the real solver: a star that never rises from the far north, and one observer
// who stands nowhere.
TEST_F(EventTexts, TheRealSolverFeedsTheTexts) {
    TFixedStar south(0.7, -60.0);
    LStr255 rise, transit, set;
    EXPECT_FALSE(south.FormatRiseTransitSet(&situation(), rise, transit, set));
    const std::string never = Item(kInformationTextsListID, kEventNeverUpItem);
    EXPECT_EQ(Bytes(rise), never);
    EXPECT_EQ(Bytes(transit), never);
    EXPECT_EQ(Bytes(set), never);

    TFixedStar star(0.7, 20.0);
    ASSERT_TRUE(star.FormatRiseTransitSet(&situation(), rise, transit, set));
    const std::string rising = Item(kContextMenuListID, kRiseTextItem);
    EXPECT_EQ(Bytes(rise).rfind(rising.substr(0, rising.find("@1")), 0), 0u);

    situation().SetLocation(std::make_unique<TStationaryLocation>());
    EXPECT_FALSE(star.FormatRiseTransitSet(&situation(), rise, transit, set));
    EXPECT_EQ(Bytes(transit), Item(kInformationTextsListID, kEventNoSolutionItem));
}

}  // namespace
