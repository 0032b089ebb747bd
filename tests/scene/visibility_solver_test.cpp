// The rise-transit-set solver: its statuses for observers and objects it cannot solve,
// the related bodies, its budget of positions and its fallbacks.
#include "scene/selection/visibility_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "location/planet_location.h"
#include "location/stationary_location.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using namespace planet_selection_test;
using namespace visibility_test;

namespace {

// ---- statuses ----

using VisibilityStatuses = SolarSystemProgram;

TEST_F(VisibilityStatuses, StarsNearEitherPoleStayUpOrDownFromTheFarNorth) {
    TSituation situation;
    StandOnEarth(situation, 65.0, 25.0);
    situation.GetTime()->SetJulianDay(kSolsticeDay, false);
    struct Case {
        double declination;
        uint8_t status;
    } cases[] = {
        {89.26, kVisibilityAlwaysUp},   // the pole star
        {-60.0, kVisibilityNeverUp},
        {20.0, kVisibilityAllFound},
    };
    for (const Case& c : cases) {
        TFixedStar star(0.7, c.declination);
        double rise = -1.0, transit = -1.0, set = -1.0;
        EXPECT_EQ(star.SolveVisibilityTimes(&situation, rise, transit, set), c.status) << c.declination;
        if (c.status != kVisibilityAllFound) {
            EXPECT_EQ(rise, -1.0) << c.declination;
        }
        if (c.status != kVisibilityAllFound) {
            EXPECT_EQ(set, -1.0) << c.declination;
        }
        // The transit was found in every case: it is the star's highest point.
        // (precession since J2000 moves the star by a tenth of a degree)
        EXPECT_NEAR(star.ComputeVisibility(&situation, transit) / kDegree, 90.0 - std::fabs(65.0 - c.declination), 0.2)
            << c.declination;
    }
}

TEST_F(VisibilityStatuses, ObserversOffTheSurfaceGetNoSolution) {
    TSituation situation;
    TFixedStar star(0.7, 20.0);
    double rise = -1.0, transit = -1.0, set = -1.0;

    situation.SetLocation(std::make_unique<TStationaryLocation>());
    EXPECT_EQ(star.SolveVisibilityTimes(&situation, rise, transit, set), kVisibilityNoSolution);
    EXPECT_EQ(star.ComputeVisibility(&situation, kSolsticeDay), 0.0);
    EXPECT_EQ(star.GetRiseSetAltitude(&situation), 0.0);

    // Hovering: 1.4 radii from the centre is still on the body (where the horizon dips so
    // far that the star stays up), a little more is not.
    TPlanetLocation& place = StandOnEarth(situation, 52.0, 0.0);
    const double radius = place.GetBody()->GetScaledRadius() * kMetresPerAU;
    place.SetRange(0.39 * radius);
    EXPECT_EQ(star.SolveVisibilityTimes(&situation, rise, transit, set), kVisibilityAlwaysUp);
    place.SetRange(0.41 * radius);
    EXPECT_EQ(star.SolveVisibilityTimes(&situation, rise, transit, set), kVisibilityNoSolution);

    // Held in space above the ground rather than turning with it.
    place.SetRange(1000.0);
    place.SetAnchorMode(1);
    EXPECT_EQ(star.SolveVisibilityTimes(&situation, rise, transit, set), kVisibilityNoSolution);
    EXPECT_EQ(rise, -1.0);
    EXPECT_EQ(set, -1.0);
}

TEST_F(VisibilityStatuses, BodiesAreSolvedOnlyFromRelatedBodies) {
    TSituation situation;
    struct Case {
        int32_t observerBody;
        int32_t object;
        uint8_t status;
    } cases[] = {
        {kMoon, kSun, kVisibilityAllFound},        // the Sun is every body's neighbour
        {kMoon, kEarth, kVisibilityAlwaysUp},      // the parent, hanging in the near side's sky
        {kMoon, kMars, kVisibilityAllFound},       // around the Sun
        {kEarth, kMoon, kVisibilityAllFound},      // a moon of the observer's body
        {kEarth, kJupiterMoon, kVisibilityNoSolution},
        {kMars, kJupiterMoon, kVisibilityNoSolution},
    };
    for (const Case& c : cases) {
        StandOn(situation, c.observerBody, 30.0, 0.0);
        situation.GetTime()->SetJulianDay(kSolsticeDay, false);
        TPlanetSelection object(c.object);
        double rise = -1.0, transit = -1.0, set = -1.0;
        const uint8_t status = object.SolveVisibilityTimes(&situation, rise, transit, set);
        EXPECT_EQ(status, c.status) << c.observerBody << " sees " << c.object;
        if (c.status == kVisibilityAllFound) {
            EXPECT_LT(rise, transit) << c.object;
            EXPECT_LT(transit, set) << c.object;
        }
    }
}

// The Sun seen from the Moon: a lunar day of about 29.5 Earth days.
TEST_F(VisibilityStatuses, TheSunRisesAndSetsOverTheMoonOnceAMonth) {
    TSituation situation;
    StandOn(situation, kMoon, 0.0, 0.0);
    situation.GetTime()->SetJulianDay(kSolsticeDay, false);
    TPlanetSelection sun(kSun);
    double rise = -1.0, transit = -1.0, set = -1.0;
    ASSERT_EQ(sun.SolveVisibilityTimes(&situation, rise, transit, set), kVisibilityAllFound);
    EXPECT_NEAR(set - rise, 29.53 / 2.0, 0.5);
    EXPECT_GT(sun.ComputeVisibility(&situation, transit), 60.0 * kDegree);
    EXPECT_NEAR(sun.ComputeVisibility(&situation, rise), 0.0, 1e-5);
    EXPECT_NEAR(sun.ComputeVisibility(&situation, set), 0.0, 1e-5);
}

// A body that neither turns nor moves has no day: no search that never ends.
TEST_F(VisibilityStatuses, ABodyWithoutADayGivesNoSolution) {
    TSituation situation;
    TPlanetLocation& place = StandOnEarth(situation, 52.0, 0.0);
    place.GetStaticRecord()->SetRotationRate(0.0);
    TFixedStar star(0.7, 20.0);
    EXPECT_FALSE(std::isfinite(star.GetApparentDayLength(&situation)));
    double rise = -1.0, transit = -1.0, set = -1.0;
    TCountingStar counting(0.7, 20.0);
    EXPECT_EQ(counting.SolveVisibilityTimes(&situation, rise, transit, set), kVisibilityNoSolution);
    EXPECT_EQ(counting.evaluations, 0);
}

// ---- the search itself ----

using VisibilitySearch = SolarSystemProgram;

// Whatever the object and the place, one solve stays within its evaluation budget, asks for
// no instant twice (a height met once is read again, not recomputed) and moves no clock,
// neither the one of the situation it is given nor another's.
TEST_F(VisibilitySearch, ASolveStaysWithinItsBudgetAndMovesNoClock) {
    TSituation scene, scratch;
    StandOnEarth(scene, 52.0, 0.0);
    scene.GetTime()->SetJulianDay(kSolsticeDay, false);
    struct Case {
        double latitude, declination;
    } cases[] = {{52.0, 20.0}, {52.0, 37.9}, {52.0, -37.5}, {70.0, 19.95}, {0.0, 0.0}, {-35.0, -54.9}};
    for (const Case& c : cases) {
        scratch.CopyFrom(scene);
        dynamic_cast<TPlanetLocation*>(scratch.GetLocation())->SetLatitude(c.latitude * kDegree, false);
        TCountingStar star(0.7, c.declination);
        double rise = -1.0, transit = -1.0, set = -1.0;
        star.SolveVisibilityTimes(&scratch, rise, transit, set);
        EXPECT_LE(star.evaluations, 323) << c.latitude << " " << c.declination;
        EXPECT_GT(star.evaluations, 0);
        std::vector<double> asked = star.instants;
        std::sort(asked.begin(), asked.end());
        EXPECT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end()) << c.latitude << " " << c.declination;
        EXPECT_EQ(scene.GetTime()->GetJulianDay(), kSolsticeDay);
        EXPECT_EQ(scratch.GetTime()->GetJulianDay(), kSolsticeDay);
    }
}

// A star that dips below the horizon for less than a trial step still rises and sets:
// found through the lowest point.
TEST_F(VisibilitySearch, ABriefDipBelowTheHorizonIsFoundThroughTheLowestPoint) {
    TSituation situation;
    StandOnEarth(situation, 52.0, 0.0);
    situation.GetTime()->SetJulianDay(kSolsticeDay, false);
    // At its lowest, near 37.3 - (90 - 52) degrees, it is a few hundredths of a degree below
    // the level for half an hour; its day of 1.08 days puts that between two trial steps
    // of 2.4 hours.
    TFixedStar star(0.7, 37.3, 2.0 * 3.141592653589793 * (1.0027379 - 1.0 / 1.08));
    double rise = -1.0, transit = -1.0, set = -1.0;
    ASSERT_EQ(star.SolveVisibilityTimes(&situation, rise, transit, set), kVisibilityAllFound);
    const double level = star.GetRiseSetAltitude(&situation);
    EXPECT_NEAR(star.ComputeVisibility(&situation, rise), level, 2e-6);
    EXPECT_NEAR(star.ComputeVisibility(&situation, set), level, 2e-6);
    EXPECT_GT(set - rise, 0.9);
}

// On the Earth's ground the level is 34' below the horizon; higher up it is the horizon's
// dip, and on other bodies near the ground the horizon itself.
TEST_F(VisibilitySearch, TheRiseAndSetLevelFollowsTheBodyAndTheHeight) {
    TSituation situation;
    TFixedStar star(0.7, 20.0);
    TPlanetLocation& earth = StandOnEarth(situation, 52.0, 0.0);
    EXPECT_NEAR(star.GetRiseSetAltitude(&situation) / kDegree * 60.0, -34.0, 0.01);
    earth.SetRange(10000.0);
    const double radius = earth.GetBody()->GetScaledRadius() * kMetresPerAU;
    EXPECT_NEAR(star.GetRiseSetAltitude(&situation), -std::acos(radius / (radius + 10000.0)), 1e-9);
    StandOn(situation, kMars, 10.0, 0.0);
    EXPECT_EQ(star.GetRiseSetAltitude(&situation), 0.0);

    // A lower level makes the day longer at both ends.
    StandOnEarth(situation, 52.0, 0.0);
    situation.GetTime()->SetJulianDay(kSolsticeDay, false);
    double rise = 0.0, transit = 0.0, set = 0.0;
    ASSERT_EQ(star.SolveVisibilityTimes(&situation, rise, transit, set), kVisibilityAllFound);
    const double geometricRise = star.BisectHorizonCrossing(&situation, rise - 0.05, rise + 0.05, 1e-7, 0.0);
    const double geometricSet = star.BisectHorizonCrossing(&situation, set - 0.05, set + 0.05, 1e-7, 0.0);
    EXPECT_GT(geometricRise - rise, 2.0 / 1440.0);
    EXPECT_GT(set - geometricSet, 2.0 / 1440.0);
}

}  // namespace
