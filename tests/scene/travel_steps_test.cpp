// The arithmetic of journeys: a cruise's steps grow then shrink and it ends within its pass
// limit, the great-circle axis turns towards the destination (also between opposite
// points), and speed factors that cannot be divided by.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/vectors.h"
#include "scene/view/travel_steps.h"

namespace {


struct CruiseCase {
    const char* name;
    double distance;
    bool nearOrigin;
    double startStep;
    double endStep;
    double speed;
};

// The distance left after each pass along a straight line, as the scene moves the ship.
std::vector<double> Remaining(const CruiseCase& c, std::vector<double>* steps = nullptr) {
    const TCruiseStepper stepper(c.distance, c.nearOrigin, c.startStep, c.endStep, c.speed);
    std::vector<double> left;
    double step = stepper.FirstStep(), travelled = 0.0, remaining = c.distance;
    for (int pass = 0; pass < kMostCruisePasses && stepper.GoesOn(remaining); ++pass) {
        if (steps != nullptr) steps->push_back(step);
        travelled += step;
        remaining = std::fabs(remaining - step);
        left.push_back(remaining);
        step = stepper.NextStep(travelled, remaining);
    }
    return left;
}

class CruiseSteps : public ::testing::TestWithParam<CruiseCase> {};

TEST_P(CruiseSteps, TheShipArrivesWithinThePassLimitAcceleratingThenSlowing) {
    const CruiseCase c = GetParam();
    const TCruiseStepper stepper(c.distance, c.nearOrigin, c.startStep, c.endStep, c.speed);
    std::vector<double> steps;
    const std::vector<double> left = Remaining(c, &steps);
    ASSERT_FALSE(left.empty());
    EXPECT_LT(left.size(), size_t(kMostCruisePasses)) << "the cruise reached its pass limit";
    EXPECT_LE(steps.front(), 0.2 * stepper.MaxStep() + 1e-15);
    for (double step : steps) EXPECT_LE(step, stepper.MaxStep() * (1.0 + 1e-12));
    if (c.nearOrigin) {
        EXPECT_LE(stepper.MaxStep(), 0.1);
    }
    // The steps never shrink in the first half and never grow in the second.
    for (size_t i = 1; i < steps.size(); ++i) {
        if (left[i - 1] > c.distance / 2.0 && left[i] > c.distance / 2.0) {
            EXPECT_GE(steps[i], steps[i - 1]) << i;
        }
        if (left[i - 1] < c.distance / 2.0) {
            EXPECT_LE(steps[i], steps[i - 1] * (1.0 + 1e-12)) << i;
        }
    }
    EXPECT_LT(left.back(), c.distance * 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Journeys, CruiseSteps,
    ::testing::Values(CruiseCase{"EarthToMars", 0.52, true, 1e-5, 2e-5, 1.0},
                      CruiseCase{"AcrossTheSolarSystem", 40.0, true, 500.0, 500.0, 1.0},
                      CruiseCase{"ToANearbyStar", 270000.0, false, 500.0, 500.0, 1.0},
                      CruiseCase{"FastShip", 40.0, true, 500.0, 500.0, 50.0},
                      CruiseCase{"SlowShip", 5.0, true, 500.0, 500.0, 0.2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CruiseStepsLimit, ACruiseOfTinyStepsStopsAtThePassLimit) {
    // A ship that can hardly accelerate does not arrive within 1000 frames.
    const CruiseCase c{"Crawl", 1000.0, false, 1e-9, 1e-9, 1e-6};
    EXPECT_EQ(Remaining(c).size(), size_t(kMostCruisePasses));
}

TEST(FlightSpeed, FactorsThatCannotBeDividedByBecomeOne) {
    for (double bad : {0.0, -2.0, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_EQ(UsableFlightSpeed(bad), 1.0) << bad;
    EXPECT_EQ(UsableFlightSpeed(2.5), 2.5);
    EXPECT_EQ(TurnFrameCount(1.0), 24);
    EXPECT_EQ(TurnFrameCount(0.0), 24);
    EXPECT_EQ(TurnFrameCount(100.0), 0);
}

TEST(GreatCircle, StepsTurnTowardsTheDestinationAlongTheShorterArc) {
    const struct {
        TSpherical from, to;
    } cases[] = {
        {TSpherical(0.1, 0.2, 1.0), TSpherical(1.0, -0.3, 1.0)},
        {TSpherical(3.0, 0.0, 1.0), TSpherical(-3.0, 0.0, 1.0)},   // across the date line
        {TSpherical(0.5, 0.4, 1.0), TSpherical(0.5 + kAnglePi, -0.4, 1.0)},   // opposite points
        {TSpherical(0.0, kAnglePi / 2, 1.0), TSpherical(0.0, -kAnglePi / 2, 1.0)},  // pole to pole
    };
    for (const auto& c : cases) {
        TCartesian a, b;
        a.SetFromSpherical(c.from);
        b.SetFromSpherical(c.to);
        const TCartesian axis = GreatCircleAxis(a, b);
        ASSERT_FALSE(std::isnan(axis.x));
        EXPECT_NEAR(axis.Length(), 1.0, 1e-12);
        const double before = AngleBetween(a, b, false);
        const TCartesian moved = RotateAbout(a, axis, kSurfaceStepRadians);
        EXPECT_NEAR(moved.Length(), 1.0, 1e-12);
        EXPECT_NEAR(AngleBetween(moved, b, false), before - kSurfaceStepRadians, 1e-9)
            << c.from.longitude << " " << c.to.longitude;
    }
}

}  // namespace
