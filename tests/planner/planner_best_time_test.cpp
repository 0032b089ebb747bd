// An object's planner events over the solver's answers at the two ends of the day, its best
// observing time under the dark-window and twilight rules, and the observing window.
#include <gtest/gtest.h>

#include <cmath>

#include "planner/planner/planner_settings.h"
#include "tests/planner/planner_test_support.h"
#include "support/angle_units.h"

using namespace planner_test;
using visibility_test::TFixedStar;

namespace {

using caelix_test::kDegree;
constexpr double kHour = 15.0 * kDegree;   // of right ascension
constexpr double kHalfTurnPerDay = 3.141592653589793;
constexpr double kGreenwichLatitude = 51.4769;

// A star on the equator whose solver answers are scripted for the day's two ends; it turns
// half a circle of right ascension a day from its place at the day's start.
class TScriptedStar : public TFixedStar {
public:
    TScriptedStar(double dayStart, int a, int b, double r1, double t1, double s1, double r2, double t2, double s2,
                  double rightAscension = 0.0)
        : TFixedStar(rightAscension, 0.0), mDayStart(dayStart), mRightAscension(rightAscension), mA(a), mB(b),
          mFirst{r1, t1, s1}, mSecond{r2, t2, s2} {}
    void GetDirection(TSituation* situation, TCartesian& out, double) const override {
        const double ra = mRightAscension + kHalfTurnPerDay * (situation->GetTime()->GetJulianDay() - mDayStart);
        out = TCartesian(std::cos(ra), std::sin(ra), 0.0);
    }
    uint8_t SolveVisibilityTimes(TSituation* situation, double& rise, double& transit, double& set) const override {
        const bool first = situation->GetTime()->GetJulianDay() == mDayStart;
        const double* times = first ? mFirst : mSecond;
        rise = times[0], transit = times[1], set = times[2];
        return uint8_t(first ? mA : mB);
    }

private:
    double mDayStart, mRightAscension;
    int mA, mB;
    double mFirst[3], mSecond[3];
};

TEST_F(PlannerNight, EventsFollowTheSolverAtBothEndsOfTheDay) {
    Place(kGreenwichLatitude, 0.0, UT(2024, 12, 21, 20, 0));
    planner->SetPlannerDay();
    const double D = planner->mDayStart;
    constexpr double kPassed = 123.0;   // what the caller had
    struct Case {
        int a, b;
        double r1, t1, s1, r2, t2, s2;
        int riseStatus, setStatus;
        double rise, transit, set;
    };
    const Case cases[] = {
        // Rise from the first evaluation, set from the second; the first transit inside.
        {0, 0, D + 0.3, D + 0.5, D - 0.2, D + 1.3, D + 1.5, D + 0.8, 0, 0, D + 0.3, D + 0.5, D + 0.8},
        // Neither set inside the day; a transit exactly at the day's start is not inside it.
        {0, 5, D + 0.3, D, D - 0.2, -1, D + 0.6, D + 1.2, 0, 6, D + 0.3, D + 0.6, kPassed},
        {4, 4, D + 0.1, D + 0.4, -1, D + 1.1, D + 1.4, -1, 0, 3, D + 0.1, D + 0.4, kPassed},
        {5, 3, -1, D + 0.4, D + 0.7, -1, D + 1.4, -1, 3, 0, kPassed, D + 0.4, D + 0.7},
        {2, 2, -1, D + 0.4, -1, -1, D + 1.4, -1, 2, 2, kPassed, D + 0.4, kPassed},
        {3, 3, -1, D + 0.4, -1, -1, D + 1.4, -1, 3, 3, kPassed, D + 0.4, kPassed},
        {1, 0, -1, -1, -1, D + 1.3, D + 1.5, D + 0.8, 1, 1, kPassed, kNoTime, kPassed},
        {0, 1, D + 0.3, D + 0.5, D + 0.8, -1, -1, -1, 1, 1, kPassed, D + 0.5, kPassed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "," + std::to_string(c.b));
        const TScriptedStar star(D, c.a, c.b, c.r1, c.t1, c.s1, c.r2, c.t2, c.s2);
        int32_t riseStatus = -5, setStatus = -5;
        double rise = kPassed, transit = kPassed, set = kPassed;
        planner->ComputeObjectEvents(star, riseStatus, setStatus, rise, transit, set);
        EXPECT_EQ(riseStatus, c.riseStatus);
        EXPECT_EQ(setStatus, c.setStatus);
        EXPECT_DOUBLE_EQ(rise, c.rise);
        EXPECT_DOUBLE_EQ(transit, c.transit);
        EXPECT_DOUBLE_EQ(set, c.set);
    }
}

TEST_F(PlannerNight, UpAtOneEndAndDownAtTheOtherIsTimedBetween) {
    Place(kGreenwichLatitude, 0.0, UT(2024, 12, 21, 20, 0));
    planner->SetPlannerDay();
    const double D = planner->mDayStart;
    for (const bool setsFirst : {true, false}) {
        // Culminating at the day's start (sidereal time 18 h) it is up then and down a day
        // later; starting opposite, the other way round.
        const TScriptedStar star(D, setsFirst ? 2 : 3, setsFirst ? 3 : 2, -1, D + 0.2, -1, -1, D + 1.2, -1,
                                 (setsFirst ? 18.0 : 6.0) * kHour);
        ASSERT_EQ(star.ComputeVisibility(computing.get(), D) > 0.0, setsFirst);
        ASSERT_EQ(star.ComputeVisibility(computing.get(), D + 1.0) > 0.0, !setsFirst);
        int32_t riseStatus = 0, setStatus = 0;
        double rise = kNoTime, transit = kNoTime, set = kNoTime;
        planner->ComputeObjectEvents(star, riseStatus, setStatus, rise, transit, set);
        EXPECT_EQ(setsFirst ? riseStatus : setStatus, kPlannerDoesNotHappen);
        EXPECT_EQ(setsFirst ? setStatus : riseStatus, kPlannerTimed);
        const double when = setsFirst ? set : rise;
        EXPECT_TRUE(planner->IsInInterval(when));
        EXPECT_NEAR(star.GetRiseSetHeight(computing.get(), when), 0.0, 0.01);
    }
}

class PlannerBestTime : public PlannerNight {
protected:
    void SetUp() override {
        PlannerNight::SetUp();
        TPlannerSettingsValues::RestoreDefaults();
        Compute(kGreenwichLatitude, 0.0, UT(2024, 12, 21, 20, 0));
        ASSERT_TRUE(planner->mHasDarkWindow);
    }
    double Altitude(const TSelection& object, double time) { return object.ComputeVisibility(computing.get(), time); }
};

TEST_F(PlannerBestTime, CulminatingLowInTheWindowIsBestAtCulmination) {
    // Culminates at 30° near midnight: below 45° all night, so its culmination.
    const TFixedStar star(6.0 * kHour, 30.0 - (90.0 - kGreenwichLatitude));
    double best = kNoTime;
    ASSERT_TRUE(planner->FindBestObservingTime(star, best));
    EXPECT_GT(best, planner->mDarkStart);
    EXPECT_LT(best, planner->mDarkEnd);
    EXPECT_NEAR(Altitude(star, best), 30.0 * kDegree, 0.2 * kDegree);
    EXPECT_NEAR(Altitude(star, best - 10.0 * kMinute), Altitude(star, best + 10.0 * kMinute), 0.05 * kDegree);
}

TEST_F(PlannerBestTime, ClimbingThroughFortyFiveIsBestWhenItCrosses) {
    // Culminates at 70° near midnight, about 24° at dusk and dawn.
    const TFixedStar star(6.0 * kHour, 70.0 - (90.0 - kGreenwichLatitude));
    double best = kNoTime;
    ASSERT_TRUE(planner->FindBestObservingTime(star, best));
    EXPECT_GT(best, planner->mDarkStart);
    EXPECT_NEAR(Altitude(star, best), 45.0 * kDegree, 0.01 * kDegree);
    EXPECT_LT(Altitude(star, best - 10.0 * kMinute), Altitude(star, best));   // still climbing
}

TEST_F(PlannerBestTime, TwilightAndHighRules) {
    struct Case {
        const char* what;
        double rightAscension, declination;
        bool found;
        double expected;   // kNoTime: only the answer is checked
    };
    const double dusk = planner->mDarkStart, dawn = planner->mDarkEnd;
    const Case cases[] = {
        // Culminating at 38.5° around 17:00 UT, in the evening twilight: best at dusk.
        {"evening twilight", 23.0 * kHour, 0.0, true, dusk},
        // Culminating around 7:00 UT in the morning twilight: best at dawn.
        {"morning twilight", 13.0 * kHour, 0.0, true, dawn},
        // Circumpolar and high at dusk: best at once.
        {"high at dusk", 23.0 * kHour, 80.0, true, dusk},
        // Culminating below the minimum altitude: never.
        {"too low", 6.0 * kHour, -35.0, false, kNoTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TFixedStar star(c.rightAscension, c.declination);
        double best = 42.0;
        EXPECT_EQ(planner->FindBestObservingTime(star, best), c.found);
        if (c.found) {
            EXPECT_DOUBLE_EQ(best, c.expected);
        } else {
            EXPECT_EQ(best, kNoTime);
        }
    }
}

TEST_F(PlannerBestTime, NoBestTimeWhileTheSunStaysUp) {
    Compute(69.6492, 18.9553, UT(2024, 6, 21, 22, 0));
    const TFixedStar star(6.0 * kHour, 80.0);
    double best = 0.0;
    EXPECT_FALSE(planner->FindBestObservingTime(star, best));
    EXPECT_EQ(best, kNoTime);
}

TEST_F(PlannerBestTime, WithoutDarknessTheSolarMidnightServes) {
    Compute(kGreenwichLatitude, 0.0, UT(2024, 6, 21, 22, 0));
    ASSERT_EQ(planner->mNightKind, kNightNoDarkness);
    const TFixedStar star(18.0 * kHour, 60.0);   // high near midnight in June
    double best = kNoTime;
    ASSERT_TRUE(planner->FindBestObservingTime(star, best));
    EXPECT_DOUBLE_EQ(best, planner->mSolarMidnight);
}

TEST(PlannerObservingWindow, BoundsAndTheMoon) {
    TPlannerCalculations night(nullptr, nullptr);
    night.mHasDarkWindow = true;
    night.mDarkStart = 10.0;
    night.mDarkEnd = 20.0;
    night.mMoonriseStatus = night.mMoonsetStatus = kPlannerTimed;
    struct Case {
        double moonrise, moonset, time;
        bool inWindow;
    };
    const Case cases[] = {
        {30.0, 31.0, 10.0, true},    // at dusk, the Moon not up
        {30.0, 31.0, 20.0, true},    // at dawn
        {30.0, 31.0, 9.99, false},   // before dusk
        {30.0, 31.0, 20.01, false},
        {14.0, 18.0, 14.0, true},    // rises before it sets: its rise counts as down
        {14.0, 18.0, 15.0, false},
        {14.0, 18.0, 18.0, true},
        {18.0, 14.0, 14.0, true},    // sets first: down between set and rise
        {18.0, 14.0, 19.0, false},
    };
    for (const Case& c : cases) {
        night.mMoonrise = c.moonrise;
        night.mMoonset = c.moonset;
        EXPECT_EQ(night.IsInObservingWindow(c.time), c.inWindow) << c.moonrise << " " << c.moonset << " " << c.time;
    }
    night.mMoonriseStatus = kPlannerDoesNotHappen;
    EXPECT_TRUE(night.IsInObservingWindow(15.0));
    night.mHasDarkWindow = false;
    EXPECT_FALSE(night.IsInObservingWindow(15.0));
}

}  // namespace
