// The planner's night against independent figures: the Sun's and the Moon's times and the
// dark window at Greenwich, and the kinds of night far north in summer and winter.
#include "planner/planner/planner_calculations.h"

#include <gtest/gtest.h>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "tests/planner/planner_test_support.h"

using namespace planner_test;

namespace {

constexpr double kGreenwichLatitude = 51.4769, kGreenwichLongitude = -0.0005;

TEST_F(PlannerNight, GreenwichWinterNightMatchesTheAlmanac) {
    // Sunset 15:51, dusk 17:57, dawn 05:59, sunrise 08:06, moonrise 22:58, moonset 11:49 UT.
    Compute(kGreenwichLatitude, kGreenwichLongitude, UT(2024, 12, 21, 20, 0));
    EXPECT_NEAR(planner->mDayStart, UT(2024, 12, 21, 12, 0), 1e-5);
    EXPECT_NEAR(planner->mDayEnd, UT(2024, 12, 22, 12, 0), 1e-5);
    EXPECT_EQ(planner->mSunsetStatus, kPlannerTimed);
    EXPECT_EQ(planner->mSunriseStatus, kPlannerTimed);
    EXPECT_NEAR(planner->mSunset, UT(2024, 12, 21, 15, 51), 1.0 * kMinute);
    EXPECT_NEAR(planner->mDarkStart, UT(2024, 12, 21, 17, 57), 1.0 * kMinute);
    EXPECT_NEAR(planner->mDarkEnd, UT(2024, 12, 22, 5, 59), 1.0 * kMinute);
    EXPECT_NEAR(planner->mSunrise, UT(2024, 12, 22, 8, 6), 1.0 * kMinute);
    EXPECT_EQ(planner->mNightKind, kNightDark);
    EXPECT_TRUE(planner->mHasDarkWindow);
    // The Sun's lowest point lies near 0 h, between dusk and dawn.
    EXPECT_GT(planner->mSolarMidnight, planner->mDarkStart);
    EXPECT_LT(planner->mSolarMidnight, planner->mDarkEnd);
    EXPECT_EQ(planner->mMoonriseStatus, kPlannerTimed);
    EXPECT_EQ(planner->mMoonsetStatus, kPlannerTimed);
    EXPECT_NEAR(planner->mMoonrise, UT(2024, 12, 21, 22, 58), 3.0 * kMinute);
    EXPECT_NEAR(planner->mMoonset, UT(2024, 12, 22, 11, 49), 3.0 * kMinute);
    EXPECT_GT(planner->mMoonPhaseName.Length(), 0);
    EXPECT_EQ(planner->rebuilds, 1);
    // The coarse directions are off again once the night is computed.
    EXPECT_FALSE(computing->WantsCoarsePositions());
    EXPECT_FALSE(scene->WantsCoarsePositions());
}

TEST_F(PlannerNight, KindsOfNightFarNorth) {
    struct Case {
        const char* where;
        double latitude, longitude, time;
        int32_t kind;
        bool dark;
    };
    const Case cases[] = {
        {"Tromso in June: the Sun stays up", 69.6492, 18.9553, UT(2024, 6, 21, 22, 0), kNightSunUp, false},
        {"Greenwich in June: no darkness", kGreenwichLatitude, kGreenwichLongitude, UT(2024, 6, 21, 22, 0),
         kNightNoDarkness, false},
        {"88 N in December: dark all day", 88.0, 0.0, UT(2024, 12, 21, 22, 0), kNightDark, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Compute(c.latitude, c.longitude, c.time);
        EXPECT_EQ(planner->mNightKind, c.kind);
        EXPECT_EQ(planner->mHasDarkWindow, c.dark);
    }
    // Dark all day: the window is the whole planner day.
    EXPECT_EQ(planner->mSunriseStatus, kPlannerDoesNotHappen);
    EXPECT_DOUBLE_EQ(planner->mDarkStart, planner->mDayStart);
    EXPECT_DOUBLE_EQ(planner->mDarkEnd, planner->mDayEnd);
}

TEST_F(PlannerNight, ANightWithoutDarknessForgetsTheEarlierWindow) {
    Compute(kGreenwichLatitude, kGreenwichLongitude, UT(2024, 12, 21, 20, 0));
    ASSERT_TRUE(planner->mHasDarkWindow);
    Compute(kGreenwichLatitude, kGreenwichLongitude, UT(2024, 6, 21, 22, 0));
    EXPECT_EQ(planner->mDarkStart, kNoTime);
    EXPECT_EQ(planner->mDarkEnd, kNoTime);
    // The Sun sets and rises inside this day too.
    EXPECT_EQ(planner->mSunsetStatus, kPlannerTimed);
    Compute(69.6492, 18.9553, UT(2024, 6, 21, 22, 0));
    EXPECT_EQ(planner->mSunriseStatus, kPlannerStaysUp);
    EXPECT_EQ(planner->mSunrise, kNoTime);
    EXPECT_EQ(planner->mSunset, kNoTime);
}

TEST_F(PlannerNight, TheDayRunsFromLocalNoonToLocalNoon) {
    Place(kGreenwichLatitude, 0.0, UT(2024, 12, 21, 11, 59));
    scene->GetLocation()->SetTimeZoneOffset(3600);   // noon is 11:00 UT
    planner->SetPlannerDay();
    EXPECT_NEAR(planner->mDayStart, UT(2024, 12, 21, 11, 0), 1e-5);
    scene->GetTime()->SetJulianDay(UT(2024, 12, 21, 10, 59), false);
    planner->SetPlannerDay();
    EXPECT_NEAR(planner->mDayStart, UT(2024, 12, 20, 11, 0), 1e-5);
    EXPECT_NEAR(planner->mDayEnd, UT(2024, 12, 21, 11, 0), 1e-5);
    // Exactly at local noon a new day starts.
    const double noon = planner->mDayEnd;
    scene->GetTime()->SetJulianDay(noon, false);
    planner->SetPlannerDay();
    EXPECT_EQ(planner->mDayStart, noon);
    EXPECT_EQ(planner->daysSet, 3);
    EXPECT_FALSE(planner->IsInInterval(planner->mDayStart));
    EXPECT_FALSE(planner->IsInInterval(planner->mDayEnd));
    EXPECT_FALSE(planner->IsInInterval(kNoTime));
    EXPECT_TRUE(planner->IsInInterval(planner->mDayStart + kMinute));
}

// New York, five hours behind UT: the night is chosen by the local clock. In the morning,
// before noon, it is the night just ended (its sunset lies the evening before); from noon
// on it is the coming one, which the small hours still belong to.
TEST_F(PlannerNight, TheNightAtEachHourIsTheOneAroundItsLocalNoons) {
    constexpr int32_t kNewYorkOffset = -5 * 3600;
    const double noonDec20 = UT(2024, 12, 20, 17, 0), noonDec21 = UT(2024, 12, 21, 17, 0);
    const struct {
        const char* when;
        double time, dayStart;
    } cases[] = {
        {"7 AM on Dec 21", UT(2024, 12, 21, 12, 0), noonDec20},
        {"a minute past noon on Dec 21", UT(2024, 12, 21, 17, 1), noonDec21},
        {"11 PM on Dec 21", UT(2024, 12, 22, 4, 0), noonDec21},
        {"3 AM on Dec 22", UT(2024, 12, 22, 8, 0), noonDec21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Place(40.7128, -74.006, c.time);
        scene->GetLocation()->SetTimeZoneOffset(kNewYorkOffset);
        planner->Recompute();
        EXPECT_NEAR(planner->mDayStart, c.dayStart, 1e-5);
        EXPECT_NEAR(planner->mDayEnd, c.dayStart + 1.0, 1e-5);
        // Sunset about 4:30 PM and sunrise about 7:20 AM local, both inside the planner day.
        ASSERT_EQ(planner->mSunsetStatus, kPlannerTimed);
        ASSERT_EQ(planner->mSunriseStatus, kPlannerTimed);
        EXPECT_NEAR(planner->mSunset, c.dayStart + 4.5 / 24.0, 0.5 / 24.0);
        EXPECT_NEAR(planner->mSunrise, c.dayStart + 19.3 / 24.0, 0.5 / 24.0);
    }
}

TEST_F(PlannerNight, NoPlanningAwayFromTheEarthsSurface) {
    Place(kGreenwichLatitude, 0.0, UT(2024, 12, 21, 20, 0));
    EXPECT_TRUE(planner->IsPlannerApplicable());
    static_cast<TPlanetLocation*>(scene->GetLocation())->SetRange(7000000.0);   // above 1.05 radii
    EXPECT_FALSE(planner->IsPlannerApplicable());
    visibility_test::StandOn(*scene, 3, 0.0, 0.0);   // Venus
    EXPECT_FALSE(planner->IsPlannerApplicable());
    planner->mApplicable = false;
    planner->Recompute();
    EXPECT_EQ(planner->clears, 1);
    EXPECT_EQ(planner->rebuilds, 0);
}

}  // namespace
