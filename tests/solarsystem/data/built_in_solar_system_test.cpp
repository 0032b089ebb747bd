// The built-in solar system loaded into a situation and driven by its clock in dynamical
// time: the tree's shape, the clock's TT instant, light time from the fine pass, and
// positions that follow a running clock exactly.
#include "solarsystem/data/built_in_solar_system.h"

#include <gtest/gtest.h>

#include "support/angle_units.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "scene/situation/situation.h"
#include "tests/support/test_environment.h"

namespace {

using caelix_test::AngleApart;

constexpr double kArcsecondsPerRadian = 206264.80624709636;
constexpr int32_t kSun = 1, kMercury = 2, kVenus = 3, kEarth = 4, kMoon = 5, kMars = 6, kJupiter = 9, kIo = 10,
                  kSaturn = 17, kPluto = 37;

std::vector<unsigned char> PlanetsFile() {
    std::ifstream in(caelix_test::BuiltInPlanetsPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct LoadedSky {
    LoadedSky() { loaded = system.Load(situation, PlanetsFile()); }
    TDynamicPlanet* Body(int32_t code) { return situation.GetRoot()->FindBodyByCode(code); }
    TSituation situation;
    TBuiltInSolarSystem system;
    bool loaded = false;
};

TEST(BuiltInSolarSystem, LoadsEveryBodyInTheShapeOfItsFile) {
    LoadedSky sky;
    ASSERT_TRUE(sky.loaded);
    TDynamicPlanet* root = sky.situation.GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetOwnCode(), kSun);
    struct Link {
        int32_t code;
        int32_t parent;
    };
    for (const Link& link : {Link{kMercury, kSun}, Link{kEarth, kSun}, Link{kMoon, kEarth}, Link{kIo, kJupiter},
                             Link{kSaturn, kSun}, Link{kPluto, kSun}}) {
        TDynamicPlanet* body = sky.Body(link.code);
        ASSERT_NE(body, nullptr) << link.code;
        ASSERT_NE(body->GetParentBody(), nullptr) << link.code;
        EXPECT_EQ(body->GetParentBody()->GetOwnCode(), link.parent) << link.code;
        EXPECT_EQ(body->GetSituation(), &sky.situation);
    }
}

TEST(BuiltInSolarSystem, ADamagedOrEmptyFileLeavesNoBodies) {
    TSituation situation;
    TBuiltInSolarSystem system;
    EXPECT_FALSE(system.Load(situation, {}));
    EXPECT_EQ(situation.GetRoot(), nullptr);
    std::vector<unsigned char> cut = PlanetsFile();
    ASSERT_GT(cut.size(), 100u);
    cut.resize(cut.size() / 3);
    EXPECT_FALSE(system.Load(situation, cut));
    TCartesian v;
    EXPECT_FALSE(system.GetApparentVector(kVenus, kEarth, 0.0, v));
}

// The clock set to a TT day answers that day in dynamical centuries, with Delta T applied
// backwards to its universal day (1900, 2000, 2100, far in the past).
TEST(BuiltInSolarSystem, TheClockTakesADayOfDynamicalTime) {
    TSituation situation;
    TFlowingTime& clock = *situation.GetTime();
    for (double jde : {2415020.5, 2451545.0, 2488069.5, 1000000.5}) {
        const int32_t before = situation.GetChangeCount();
        clock.SetJulianDayTT(jde, false);
        EXPECT_NEAR(clock.GetJulianCenturiesTT(), (jde - 2451545.0) / 36525.0, 1e-13) << jde;
        EXPECT_NEAR(clock.GetJulianDay() + clock.GetDeltaTDays(), jde, 1e-9) << jde;
        EXPECT_NE(situation.GetChangeCount(), before);   // positions follow
    }
}

// The light-time equation solved to convergence through the same bodies: the body at
// T − τ with τ the light time of its own distance from the Earth at T.
TCartesian ConvergedVector(LoadedSky& sky, int32_t code, double T) {
    TCartesian earth;
    sky.situation.IncrementChangeCount();
    sky.Body(kEarth)->GetSystemPosition(earth, T, sky.situation.GetChangeCount(), 0.0);
    double lightTime = 0.0;
    TCartesian v;
    for (int step = 0; step < 6; ++step) {
        sky.situation.IncrementChangeCount();
        TCartesian body;
        sky.Body(code)->GetSystemPosition(body, T - lightTime, sky.situation.GetChangeCount(), 0.0);
        TCartesian::Subtract(v, body, earth);
        lightTime = TDynamicPlanet::LightTimeCenturies(v.Length());
    }
    return v;
}

// Close approaches, where the coarse pass's distance is furthest off: Venus at inferior
// conjunction (2020 June 3), Mercury in transit (2019 November 11), Mars at opposition
// (2003 August 28). Light time from the coarse distance left Venus 0.36" off.
TEST(BuiltInSolarSystem, LightTimeComesFromTheFinePass) {
    struct Case {
        int32_t code;
        double jde;
    };
    for (const Case& c : {Case{kVenus, 2459004.25}, Case{kMercury, 2458799.0}, Case{kMars, 2452880.0}}) {
        LoadedSky sky;
        ASSERT_TRUE(sky.loaded);
        sky.situation.GetTime()->SetJulianDayTT(c.jde, false);
        TCartesian apparent;
        ASSERT_TRUE(sky.system.GetApparentVector(c.code, kEarth, 0.0, apparent));
        const double T = sky.situation.GetTime()->GetJulianCenturiesTT();
        const TCartesian converged = ConvergedVector(sky, c.code, T);
        EXPECT_LT(AngleApart(apparent, converged) * kArcsecondsPerRadian, 0.01) << c.code;
        EXPECT_NEAR(apparent.Length(), converged.Length(), 1e-8) << c.code;
    }
}

// A clock moved by a month, a day or an hour gives the positions a fresh situation gives at
// the new instant: the Earth-orientation matrices are never reused across the move.
TEST(BuiltInSolarSystem, PositionsFollowAMovingClockExactly) {
    const double start = 2451900.5;
    LoadedSky moving;
    ASSERT_TRUE(moving.loaded);
    moving.situation.GetTime()->SetJulianDayTT(start, false);
    TCartesian v;
    for (int32_t code : {kSun, kMoon, kPluto}) moving.system.GetApparentVector(code, kEarth, 0.0, v);
    for (double step : {30.0, 1.0, 1.0 / 24.0}) {
        const double day = start + step;
        moving.situation.GetTime()->SetJulianDayTT(day, false);
        LoadedSky fresh;
        fresh.situation.GetTime()->SetJulianDayTT(day, false);
        for (int32_t code : {kSun, kMoon, kPluto}) {
            TCartesian a, b;
            ASSERT_TRUE(moving.system.GetApparentVector(code, kEarth, 0.0, a));
            ASSERT_TRUE(fresh.system.GetApparentVector(code, kEarth, 0.0, b));
            EXPECT_LT(AngleApart(a, b) * kArcsecondsPerRadian, 1e-6) << code << " after " << step;
        }
    }
}

}  // namespace
