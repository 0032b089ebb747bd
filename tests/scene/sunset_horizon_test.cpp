// What a user compares: the sunset time the program reports and the Sun it draws at that
// time, on the ground it draws, both through the paths the drawing takes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "horizon/ground_geometry.h"
#include "location/planet_location.h"
#include "scene/selection/visibility_solver.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using namespace planet_selection_test;
using namespace visibility_test;

namespace {

constexpr double kArcminute = kDegree / 60.0;
// 2026 December 21 and June 21, 0:00 UT.
constexpr double kDecemberDay = 2461395.5;
constexpr double kJuneDay = 2461212.5;

using SunsetOnTheDrawnHorizon = SolarSystemProgram;

// The rise and set times are those of the Sun's centre with the standard refraction: at
// either, the drawn centre stands on the drawn horizon (without the air's lift in the drawing
// it stood 34' below it, and the Sun had gone minutes before the reported sunset).
TEST_F(SunsetOnTheDrawnHorizon, TheCentreTouchesTheHorizonAtTheReportedTimes) {
    struct Case {
        const char* name;
        double latitude, longitude, day;
    } cases[] = {{"London, December", 51.5074, -0.1278, kDecemberDay},
                 {"London, June", 51.5074, -0.1278, kJuneDay},
                 {"Quito", -0.18, -78.47, kDecemberDay}};
    for (const Case& c : cases) {
        TSituation situation;
        TPlanetLocation& place = StandOnEarth(situation, c.latitude, c.longitude);
        situation.GetTime()->SetJulianDay(c.day, false);
        TPlanetSelection sun(kSun);
        double rise = -1.0, transit = -1.0, set = -1.0;
        ASSERT_EQ(sun.SolveVisibilityTimes(&situation, rise, transit, set), kVisibilityAllFound) << c.name;
        for (double when : {rise, set}) {
            situation.GetTime()->SetJulianDay(when, false);
            TLocalizer* localizer = situation.GetLocalizer();
            TCartesian direction, ofDate, local;
            sun.GetDirection(&situation, direction, 0.0);
            localizer->Convert(kFrameJ2000, kFrameEquatorOfDate, direction, ofDate);
            localizer->Convert(kFrameEquatorOfDate, kFrameLocal, ofDate, local);
            const double azimuth = std::atan2(local.y, local.x);
            // A narrow field looking level at the Sun's azimuth: 1' is 10 pixels.
            auto projector = MakeProjector(kProjectionFlat, VPoint{540, 745}, 0.0, azimuth, 34377.0, localizer);
            projector->SetGazeDirection(kFrameLocal, TCartesian(std::cos(azimuth), std::sin(azimuth), 0.0), true);
            FPoint drawnSun, drawnHorizon;
            ASSERT_TRUE(projector->ProjectFromFrame(kFrameEquatorOfDate, ofDate, drawnSun)) << c.name;
            const double z = ApparentHorizonSine(*place.GetBody(), place.GetSurfaceElevation());
            const double s = std::sqrt(1.0 - z * z);
            ASSERT_TRUE(projector->ProjectFromFrame(kFrameLocal, TCartesian(s * std::cos(azimuth), s * std::sin(azimuth), z),
                                                    drawnHorizon));
            const double above = (drawnHorizon.v - drawnSun.v) / projector->GetScale();
            EXPECT_NEAR(above / kArcminute, 0.0, 0.5) << c.name << (when == rise ? " rise" : " set");
        }
    }
}

// Off the Earth's air (on the Moon, or high above London) the drawing is the geometric sky.
TEST_F(SunsetOnTheDrawnHorizon, NoLiftWithoutTheAir) {
    TSituation situation;
    TPlanetLocation& place = StandOnEarth(situation, 51.5074, -0.1278);
    EXPECT_TRUE(situation.GetLocalizer()->RefractsSky());
    place.SetRange(5000.0);
    EXPECT_FALSE(situation.GetLocalizer()->RefractsSky());
    StandOn(situation, kMoon, 0.0, 0.0);
    EXPECT_FALSE(situation.GetLocalizer()->RefractsSky());
}

}  // namespace
