// Pluto in the pipeline: the worked position of 1992 October 13 into the equator of the date,
// the coarse-then-fine sums, the constants written once, and the elements outside 1885-2099.
#include "ephemeris/dynamic/dynamic_pluto.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "tests/ephemeris/dynamic_sun_system.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

using theory_test::kDegree;
using theory_test::SunSystem;

// Radians in one arcsecond, π / 648000.
constexpr double kArcsecond = 4.84813681109536e-06;

TDynamicGoffinPlanet* AddPluto(SunSystem& sky, double elementsA = 39.5) {
    theory_test::SeriesRecord record = theory_test::MakePlutoRecord();
    auto set = std::make_unique<TSimpleSingleStageElements>();
    // The elements get a distance of their own, so a test can tell from the length whether they or
    // the series gave the position.
    set->a = elementsA;
    record.record->SetElements(std::move(set));
    // The cast gives null if the record did not lead to a Pluto body, which the first test checks
    // before going on.
    return dynamic_cast<TDynamicGoffinPlanet*>(sky.Add(sky.root, std::move(record)));
}

TEST(DynamicPluto, WorkedPositionOf1992October13) {
    SunSystem sky;
    TDynamicGoffinPlanet* pluto = AddPluto(sky);
    ASSERT_NE(pluto, nullptr);
    sky.SetDynamicalTime(2448908.5);
    const double T = sky.T();
    pluto->UpdatePosition(0.0, T);
    // Each tolerance is half a unit in the last digit of the worked value: five decimals in the
    // angles, six in the radius.
    EXPECT_NEAR(pluto->theoryPosition.longitude / kDegree, 232.74071, 0.000005);
    EXPECT_NEAR(pluto->theoryPosition.latitude / kDegree, 14.58782, 0.000005);
    EXPECT_NEAR(pluto->theoryPosition.radius, 29.711111, 0.0000005);
    EXPECT_EQ(pluto->achievedAccuracy, 0.0);
    // Into the J2000 equator and on to the true equator of the date: the same length, and
    // back through the time's matrix gives the J2000 equatorial direction.
    EXPECT_NEAR(pluto->relativePosition.Length(), pluto->theoryPosition.radius, 1e-12);
    TMatrix3x3 p;
    sky.situation.GetTime()->GetPrecessionNutationMatrix(p, true);
    TCartesian j2000;
    // The stored position is in the equator of the date; this product turns it back to J2000,
    // where the declination can be worked out by hand.
    TMatrix3x3::Times(j2000, p, pluto->relativePosition);
    TSpherical equatorial;
    equatorial.SetFromCartesian(j2000);
    const double eps = 0.4090926292045318;
    const double l = pluto->theoryPosition.longitude, b = pluto->theoryPosition.latitude;
    // sin δ = sin β cos ε + cos β sin ε sin λ, with ε about 23.4393 degrees, the tilt between the
    // J2000 ecliptic and equator.
    const double dec = std::asin(std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(eps) * std::sin(l));
    EXPECT_NEAR(equatorial.latitude, dec, 1e-12);
}

TEST(DynamicPluto, CoarseThenFineEqualsFineAndAddsTheConstantsOnce) {
    SunSystem sky;
    TDynamicGoffinPlanet* stepwise = AddPluto(sky);
    // A second body with its own sums, so the single fine pass owes nothing to the stepwise ones.
    TDynamicGoffinPlanet* direct = AddPluto(sky);
    const double T = -0.4;
    const auto& counts = dynamic_cast<TStaticTabularPlanet*>(stepwise->GetStaticBody())->mLevelCounts;
    // 700 arcseconds is met by the first level, which promises 600, so only counts[0] terms are
    // summed.
    stepwise->UpdatePosition(700 * kArcsecond, T);
    EXPECT_EQ(stepwise->endTerm, counts[0]);
    EXPECT_EQ(stepwise->achievedAccuracy, 600 * kArcsecond);
    stepwise->UpdatePosition(100 * kArcsecond, T);
    // At the same T the finer pass starts where the last one ended. Starting from 0 would add the
    // first terms twice.
    EXPECT_EQ(stepwise->firstTerm, counts[0]);
    // 100 arcseconds skips level 1 and runs on to the end of level 2 in one pass.
    EXPECT_EQ(stepwise->endTerm, counts[2]);
    stepwise->UpdatePosition(0.0, T);
    direct->UpdatePosition(0.0, T);
    // Had each pass added the constant parts again, the three-step body would be off by two extra
    // copies.
    EXPECT_NEAR(stepwise->theoryPosition.longitude, direct->theoryPosition.longitude, 1e-13);
    EXPECT_NEAR(stepwise->theoryPosition.latitude, direct->theoryPosition.latitude, 1e-13);
    EXPECT_NEAR(stepwise->theoryPosition.radius, direct->theoryPosition.radius, 1e-12);
    // The longitude is brought into one turn, from 0 up to but not including 2π, also after
    // several passes.
    EXPECT_GE(stepwise->theoryPosition.longitude, 0.0);
    EXPECT_LT(stepwise->theoryPosition.longitude, 2 * theory_test::kPi);
}

TEST(DynamicPluto, OutsideTheFittedYearsTheElementsTakeOver) {
    SunSystem sky;
    TDynamicGoffinPlanet* pluto = AddPluto(sky, 39.5);
    struct Case {
        double jde;
        bool series;
    };
    // The days fall in 1992, early 1885, 1883 and 2100, so both ends of the fitted span are tried
    // closely; the last is 50 centuries after J2000.
    const Case cases[] = {{2448908.5, true}, {2409600.0, true}, {2409000.0, false}, {2488100.0, false},
                          {2451545.0 + 50 * 36525.0, false}};
    for (const Case& c : cases) {
        pluto->UpdatePosition(0.0, (c.jde - 2451545.0) / 36525.0);
        const double r = pluto->relativePosition.Length();
        if (c.series) {
            EXPECT_NEAR(r, pluto->theoryPosition.radius, 1e-9) << c.jde;
            // A distance this far from 39.5 shows that the elements did not supply the position.
            EXPECT_GT(std::fabs(r - 39.5), 0.01) << c.jde;
        } else {
            EXPECT_NEAR(r, 39.5, 1e-6) << c.jde;
        }
    }
}

}  // namespace
