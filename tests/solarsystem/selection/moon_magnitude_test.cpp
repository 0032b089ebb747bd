// The Moon's magnitude follows its phase, against an independent ephemeris over a month.
#include <gtest/gtest.h>

#include "foundation/time/flowing_time.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using namespace planet_selection_test;

namespace {

class MoonMagnitude : public SolarSystemProgram {
protected:
    void SetUp() override {
        SolarSystemProgram::SetUp();
        situation = std::make_unique<TSituation>();
        visibility_test::StandOnEarth(*situation, 51.5, 0.0);
        situation->GetTime()->SetRunning(kStopped);
    }
    void TearDown() override {
        situation.reset();
        SolarSystemProgram::TearDown();
    }
    double MagnitudeAt(double julianDay) {
        situation->GetTime()->SetJulianDay(julianDay, false);
        return TPlanetSelection(kMoon).GetVisualMagnitude(situation.get());
    }
    std::unique_ptr<TSituation> situation;
};

// Figures of astronomy-engine 2.1.19 (tools/moon_magnitude_peer_table.js): Julian day (UT),
// phase angle, geocentric visual magnitude. Seen from London the Moon is up to 1.7% nearer or
// farther than from the Earth's centre, and its phase angle differs by up to a degree, which
// moves the magnitude by up to 0.07.
TEST_F(MoonMagnitude, FollowsItsPhaseOverAMonth) {
    const struct {
        double day, phase, magnitude;
    } peers[] = {
        {2461404.75, 83.29, -10.413}, {2461408.75, 129.53, -8.177}, {2461416.75, 142.98, -7.276},
        {2461420.75, 97.21, -9.866},  {2461424.75, 46.01, -11.658}, {2461428.75, 10.40, -12.627},
        {2461432.75, 63.54, -11.060},
    };
    for (const auto& p : peers) EXPECT_NEAR(MagnitudeAt(p.day), p.magnitude, 0.08) << p.day << " at " << p.phase << "°";
}

// The last quarter of 30 December 2026 (19:00 UT, phase angle 90°) is near -10.2, not the
// full Moon's -12.7 less three quarters of a magnitude.
TEST_F(MoonMagnitude, AQuarterMoonIsTwoAndAHalfMagnitudesFainterThanAFullOne) {
    const double quarter = MagnitudeAt(2461405.2916667);
    EXPECT_NEAR(quarter, -10.16, 0.08);
    EXPECT_GT(quarter - MagnitudeAt(2461428.75), 2.2);
}

}  // namespace
