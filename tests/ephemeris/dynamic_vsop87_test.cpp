// The VSOP87 bodies in the pipeline: the worked Earth position through the body and back out
// of the equator of the date, levels and spans from the static counts, finer requests that
// add only the missing terms, and the fall-back to the elements beyond 8000 years.
#include "ephemeris/dynamic/dynamic_vsop87_planet.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "foundation/time/localizer.h"
#include "tests/ephemeris/dynamic_sun_system.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

using theory_test::kDegree;
using theory_test::SunSystem;

constexpr double kArcsecond = 4.84813681109536e-06;

// A planet whose every series has one term A = 1 (power 0 of L also B = 0.5), whose level
// counts are 1 and whose element set puts it on a circle of 2 AU.
theory_test::SeriesRecord OneTermPlanet() {
    TStaticVSOP87Planet prototype;
    prototype.SetCodes(6, 1);
    theory_test::BlockWriter block;
    for (int k = 0; k < 18; ++k) {
        block.Double(k == 12 ? 1.5 : 0.001);
        block.Double(0.5);
        block.Double(0.0);
        prototype.mSeries[size_t(k)] = {k, 1};
    }
    for (int c = 0; c < 3; ++c)
        for (int span = 0; span < 3; ++span)
            for (int level = 0; level < 5; ++level)
                for (int p = 0; p < 6; ++p) prototype.mTermCounts[size_t(c)][size_t(span)][size_t(level)][size_t(p)] = 1;
    auto set = std::make_unique<TSimpleSingleStageElements>();
    set->a = 2.0;
    prototype.SetElements(std::move(set));
    return theory_test::MakeSeriesRecord(7, prototype, block.bytes);
}

TEST(DynamicVsop87, EarthOf1992October13ThroughThePipeline) {
    ASSERT_TRUE(theory_test::SeriesOf(4).loaded);
    SunSystem sky;
    TDynamicPlanet* earth = sky.Add(sky.root, theory_test::MakeVsop87Record(4));
    ASSERT_NE(dynamic_cast<TDynamicEarth*>(earth), nullptr);
    sky.SetDynamicalTime(2448908.5);
    const double T = sky.T();
    earth->UpdatePosition(0.0, T);
    EXPECT_EQ(earth->achievedAccuracy, 0.0);
    TCartesian v = earth->relativePosition;
    earth->localizer->EquatorToEclipticOfDate(v);
    TSpherical s;
    s.SetFromCartesian(v);
    EXPECT_NEAR(s.longitude / kDegree, 19.907297, 0.0000005);
    EXPECT_NEAR(s.latitude / kDegree, -0.000207, 0.0000005);
    EXPECT_NEAR(s.radius, 0.99760852, 1e-8);
}

TEST(DynamicVsop87, AFinerRequestAtTheSameInstantEqualsADirectOne) {
    ASSERT_TRUE(theory_test::SeriesOf(9).loaded);
    SunSystem sky;
    TDynamicPlanet* stepwise = sky.Add(sky.root, theory_test::MakeVsop87Record(9));
    TDynamicPlanet* direct = sky.Add(sky.root, theory_test::MakeVsop87Record(9));
    const double T = 0.37;
    stepwise->UpdatePosition(3.0 * kDegree, T);
    const TSpherical coarse = stepwise->theoryPosition;
    EXPECT_EQ(stepwise->achievedAccuracy, 4600 * kArcsecond);
    stepwise->UpdatePosition(0.0, T);
    direct->UpdatePosition(0.0, T);
    EXPECT_NE(coarse.longitude, direct->theoryPosition.longitude);
    EXPECT_NEAR(stepwise->theoryPosition.longitude, direct->theoryPosition.longitude, 1e-13);
    EXPECT_NEAR(stepwise->theoryPosition.latitude, direct->theoryPosition.latitude, 1e-13);
    EXPECT_NEAR(stepwise->theoryPosition.radius, direct->theoryPosition.radius, 1e-13);
    // A coarser request afterwards changes nothing.
    stepwise->UpdatePosition(1.0, T);
    EXPECT_NEAR(stepwise->theoryPosition.longitude, direct->theoryPosition.longitude, 1e-13);
}

TEST(DynamicVsop87, LevelsAndSpansComeFromTheRequestAndTheTime) {
    InitSeriesTables();
    SunSystem sky;
    auto* planet = dynamic_cast<TDynamicVSOP87Planet*>(sky.Add(sky.root, OneTermPlanet()));
    ASSERT_NE(planet, nullptr);
    auto* record = dynamic_cast<TStaticVSOP87Planet*>(planet->GetStaticBody());
    // Mark one count per (span, level) so that the choice shows in endTerm[L][0].
    for (int span = 0; span < 3; ++span)
        for (int level = 0; level < 5; ++level) record->mTermCounts[0][size_t(span)][size_t(level)][0] = 10 * span + level;
    struct Case {
        double T, arcseconds;
        int32_t expected;
        double achieved;
    };
    const Case cases[] = {{1.0, 3600.0, 1, 1012}, {1.0, 0.0, 4, 0},     {10.0, 3600.0, 11, 1012},
                          {-40.0, 300.0, 22, 222}, {-1.48, 10800.0, 0, 4600}};
    for (const Case& c : cases) {
        planet->ResetPositionTime(c.T);
        planet->ChooseTermCounts(c.arcseconds * kArcsecond);
        EXPECT_EQ(planet->endTerm[0][0], c.expected) << c.T << " " << c.arcseconds;
        EXPECT_EQ(planet->achievedAccuracy, c.achieved * kArcsecond) << c.T << " " << c.arcseconds;
        EXPECT_EQ(planet->requestedAccuracy, c.arcseconds * kArcsecond);
    }
}

TEST(DynamicVsop87, BeyondEightThousandYearsTheElementsTakeOver) {
    SunSystem sky;
    auto* planet = dynamic_cast<TDynamicVSOP87Planet*>(sky.Add(sky.root, OneTermPlanet()));
    planet->UpdatePosition(0.0, 80.0);
    // Still the series: power 0 of R is 1.5 cos 0.5, powers 1..3 add 0.001 cos 0.5 τ^p (τ = 8).
    const double c = std::cos(0.5);
    EXPECT_NEAR(planet->theoryPosition.radius, 1.5 * c + 0.001 * c * (8.0 + 64.0 + 512.0), 1e-12);
    planet->UpdatePosition(0.0, 80.5);
    EXPECT_NEAR(planet->relativePosition.Length(), 2.0, 1e-9);
}

TEST(DynamicVsop87, FarFromJ2000OnlyFourPowersAndNoGarbageCounts) {
    SunSystem sky;
    auto* planet = dynamic_cast<TDynamicVSOP87Planet*>(sky.Add(sky.root, OneTermPlanet()));
    planet->UpdatePosition(0.0, 75.0);   // τ = 7.5: powers 0..3
    const double tau = 7.5, term = 0.001 * std::cos(0.5);
    const double expected = 1.5 * std::cos(0.5) + term * (tau + tau * tau + tau * tau * tau);
    EXPECT_NEAR(planet->theoryPosition.radius, expected, 1e-12);
}

TEST(DynamicVsop87, SaturnHasRingsAndTheFactoryPicksTheKinds) {
    SunSystem sky;
    TStaticSaturn saturn;
    saturn.SetCodes(17, 1);
    TStaticVSOP87Planet earth;
    earth.SetCodes(4, 1);
    TStaticVSOP87Planet mars;
    mars.SetCodes(6, 1);
    auto s = NewDynamicBody(&saturn, &sky.situation);
    auto e = NewDynamicBody(&earth, &sky.situation);
    auto m = NewDynamicBody(&mars, &sky.situation);
    EXPECT_NE(dynamic_cast<TDynamicSaturn*>(s.get()), nullptr);
    EXPECT_TRUE(s->HasRings());
    EXPECT_NE(dynamic_cast<TDynamicEarth*>(e.get()), nullptr);
    EXPECT_FALSE(e->HasRings());
    EXPECT_NE(dynamic_cast<TDynamicVSOP87Planet*>(m.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TDynamicEarth*>(m.get()), nullptr);
    EXPECT_EQ(m->GetOwnCode(), 6);
    EXPECT_EQ(m->GetParentCode(), 1);
    EXPECT_EQ(NewDynamicBody(nullptr, &sky.situation), nullptr);
}

TEST(DynamicVsop87, AnUnreadableBlockFallsBackToTheElements) {
    SunSystem sky;
    TStaticVSOP87Planet prototype;
    prototype.SetCodes(6, 1);
    auto set = std::make_unique<TSimpleSingleStageElements>();
    set->a = 1.5;
    prototype.SetElements(std::move(set));
    prototype.mSeries[0] = {0, 5};
    // The record's block is empty: no term can be read.
    theory_test::SeriesRecord record = theory_test::MakeSeriesRecord(7, prototype, {});
    TDynamicPlanet* planet = sky.Add(sky.root, std::move(record));
    planet->UpdatePosition(0.0, 0.1);
    EXPECT_NEAR(planet->relativePosition.Length(), 1.5, 1e-9);
}

}  // namespace

namespace {

TEST(DynamicVsop87, TheEarthTurnsByApparentSiderealTime) {
    SunSystem sky;
    TStaticVSOP87Planet record;
    record.SetCodes(4, 1);
    record.SetRotationRate(1.0);   // the generic rotation would differ
    auto earth = NewDynamicBody(&record, &sky.situation);
    sky.situation.GetTime()->StoreJulianDay(2451545.0, false);
    const double deltaT = sky.situation.GetTime()->GetDeltaTDays();
    // The apparent sidereal time, since the local frame turns from the true equinox: at
    // 2000 January 1.5 UT the mean angle 4.894961212735793 rad plus the nutation in
    // longitude that day (-13.932") on the true equator (cos 23.4393 degrees).
    const double T = deltaT / 36525.0;
    const double equinoxes = -13.932 * std::cos(23.4393 * theory_test::kPi / 180.0) / 206264.80624709636;
    EXPECT_NEAR(earth->GetRotationAngle(T, 0.0), 4.894961212735793 + equinoxes, 1e-7);
    // Meeus 12.a: 1987 April 10, 0h UT: apparent 13h10m46.1351s (mean 13h10m46.3668s).
    sky.situation.GetTime()->StoreJulianDay(2446895.5, false);
    const double T2 = (2446895.5 - 2451545.0 + sky.situation.GetTime()->GetDeltaTDays()) / 36525.0;
    const double hours = earth->GetRotationAngle(T2, 0.0) / (2 * theory_test::kPi) * 24.0;
    EXPECT_NEAR(hours, 13.0 + 10.0 / 60 + 46.1351 / 3600, 0.002 / 3600);
    // The orientation is the equator of the date turned by that angle.
    earth->UpdateOrientation(T2);
    const double angle = earth->GetRotationAngle(T2, 0.0);
    EXPECT_NEAR(earth->orientation.m[0][0], std::cos(angle), 1e-15);
    EXPECT_NEAR(std::fabs(earth->orientation.m[0][1]), std::fabs(std::sin(angle)), 1e-15);
    EXPECT_EQ(earth->orientation.m[2][2], 1.0);
    EXPECT_EQ(earth->orientationTime, T2);
}

}  // namespace
