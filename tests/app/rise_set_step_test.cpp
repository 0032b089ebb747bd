// The Tab and O keys' search: the clock moved to the nearest rising or setting of a body,
// forwards or backwards, never to an event in the last ten minutes, and not at all for a
// body that neither rises nor sets.
#include "app/product/rise_set_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "scene/situation/background_situation.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using namespace planet_selection_test;
using namespace visibility_test;

namespace {

constexpr double kFirst = 0.0;
constexpr double kLast = 5373484.5;
constexpr double kMinute = 1.0 / 1440.0;

class RiseSetStep : public SolarSystemProgram {
protected:
    void SetUp() override {
        SolarSystemProgram::SetUp();
        view = std::make_unique<TSituation>();
        probe = std::make_unique<TSituation>();
        StandOnEarth(*view, 48.0, 11.0);
        view->GetTime()->SetJulianDay(kSolsticeDay + 0.3, false);
    }
    void TearDown() override {
        ReleaseBackgroundSituation();
        view.reset();
        probe.reset();
        SolarSystemProgram::TearDown();
    }
    // Height above the rise-and-set level at the instant (radians), measured on a copy:
    // the measurement moves the clock of the situation it is given.
    double Above(const TSelection& body, double day) {
        probe->CopyFrom(*view);
        return body.ComputeVisibility(probe.get(), day) - body.GetRiseSetAltitude(probe.get());
    }
    // Whether the body crosses its level anywhere strictly between the two instants.
    bool CrossesBetween(const TSelection& body, double from, double to) {
        const double step = 5.0 * kMinute;
        const double start = Above(body, from + kMinute);
        for (double t = from + kMinute; t < to - kMinute; t += step)
            if ((Above(body, t) > 0) != (start > 0)) return true;
        return (Above(body, to - kMinute) > 0) != (start > 0);
    }

    // Made after the program's start, so that they have its bodies.
    std::unique_ptr<TSituation> view, probe;
};

TEST_F(RiseSetStep, ForwardLandsOnTheNextCrossingOfTheLevel) {
    TFixedStar star(1.2, 20.0);
    const double t = view->GetTime()->GetJulianDay();
    const double event = FindRiseOrSet(*view, star, false, kFirst, kLast);
    ASSERT_FALSE(std::isnan(event));
    EXPECT_GT(event, t);
    EXPECT_LT(event, t + 1.0);
    EXPECT_NEAR(Above(star, event), 0.0, 0.003);   // within about 10' of the level
    EXPECT_FALSE(CrossesBetween(star, t, event));
    // The search ran on the scratch copy: the view's view clock stays until it is set.
    EXPECT_EQ(view->GetTime()->GetJulianDay(), t);
    // The copy computed its days through views: its clock holds the day it copied, and a
    // second search finds the same event on it.
    TSituation& scratch = GetBackgroundSituation();
    EXPECT_EQ(scratch.GetTime()->GetJulianDay(), t);
    EXPECT_EQ(FindRiseOrSet(*view, star, false, kFirst, kLast), event);
    EXPECT_EQ(scratch.GetTime()->GetJulianDay(), t);
    ASSERT_TRUE(StepClockToRiseOrSet(*view, &star, false, kFirst, kLast));
    EXPECT_NEAR(view->GetTime()->GetJulianDay(), event, 1e-6);
}

TEST_F(RiseSetStep, BackwardSkipsTheEventOfTheLastTenMinutes) {
    TFixedStar star(1.2, 20.0);
    const double forward = FindRiseOrSet(*view, star, false, kFirst, kLast);
    ASSERT_FALSE(std::isnan(forward));
    // Five minutes after that event, stepping back finds the one before it.
    view->GetTime()->SetJulianDay(forward + 5.0 * kMinute, false);
    const double back = FindRiseOrSet(*view, star, true, kFirst, kLast);
    ASSERT_FALSE(std::isnan(back));
    EXPECT_LT(back, forward - 10.0 * kMinute);
    EXPECT_NEAR(Above(star, back), 0.0, 0.003);
    EXPECT_FALSE(CrossesBetween(star, back, forward - 10.0 * kMinute));
    // Fifteen minutes after, the event itself is found.
    view->GetTime()->SetJulianDay(forward + 15.0 * kMinute, false);
    EXPECT_NEAR(FindRiseOrSet(*view, star, true, kFirst, kLast), forward, 1e-4);
}

TEST_F(RiseSetStep, ABodyThatNeitherRisesNorSetsLeavesTheClock) {
    const double t = view->GetTime()->GetJulianDay();
    for (const double declination : {89.26, -70.0}) {
        TFixedStar star(0.7, declination);
        for (const bool backwards : {false, true}) {
            EXPECT_FALSE(StepClockToRiseOrSet(*view, &star, backwards, kFirst, kLast)) << declination;
            EXPECT_EQ(view->GetTime()->GetJulianDay(), t) << declination;
        }
    }
    EXPECT_FALSE(StepClockToRiseOrSet(*view, nullptr, false, kFirst, kLast));
}

TEST_F(RiseSetStep, NoEventBeyondTheEditionsLastDay) {
    TFixedStar star(1.2, 20.0);
    const double t = view->GetTime()->GetJulianDay();
    const double event = FindRiseOrSet(*view, star, false, kFirst, kLast);
    // An edition whose range ends before that event offers nothing to step to.
    EXPECT_TRUE(std::isnan(FindRiseOrSet(*view, star, false, kFirst, event - kMinute)));
    EXPECT_FALSE(StepClockToRiseOrSet(*view, &star, false, kFirst, event - kMinute));
    EXPECT_EQ(view->GetTime()->GetJulianDay(), t);
}

}  // namespace
