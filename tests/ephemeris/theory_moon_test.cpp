// The Moon's series: its tables, mean arguments and the worked position of 1992 April 12;
// the phase angle, names and age.
#include "ephemeris/theories/moon_phase.h"
#include "ephemeris/theories/moon_theory.h"
#include "tests/ephemeris/theory_test_support.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace moon_theory;

TEST(TheoryMoon, TablesHoldThePublishedRows) {
    ASSERT_EQ(LongitudeTable().size(), 59u);
    ASSERT_EQ(LatitudeTable().size(), 60u);
    ASSERT_EQ(DistanceTable().size(), 46u);
    struct Row {
        std::span<const TermRow> table;
        size_t row;
        TermRow expected;
    };
    const Row rows[] = {
        {LongitudeTable(), 1, {0, 0, 1, 0, 6.288774}},  {LongitudeTable(), 2, {2, 0, -1, 0, 1.274027}},
        {LongitudeTable(), 5, {0, 1, 0, 0, -0.185116}}, {LongitudeTable(), 59, {2, 0, 3, 0, 0.000294}},
        {LatitudeTable(), 1, {0, 0, 0, 1, 5.128122}},   {LatitudeTable(), 14, {2, 1, 0, -1, -0.003359}},
        {LatitudeTable(), 60, {2, -2, 0, 1, 0.000107}}, {DistanceTable(), 1, {0, 0, 1, 0, -20905.355}},
        {DistanceTable(), 6, {0, 0, 0, 2, -3.149}},     {DistanceTable(), 15, {0, 0, 1, -2, 79.661}},
        {DistanceTable(), 46, {2, 0, -1, -2, 8.752}},
    };
    for (const Row& r : rows) {
        const TermRow& got = r.table[r.row - 1];
        EXPECT_EQ(got.d, r.expected.d) << r.row;
        EXPECT_EQ(got.m, r.expected.m) << r.row;
        EXPECT_EQ(got.mPrime, r.expected.mPrime) << r.row;
        EXPECT_EQ(got.f, r.expected.f) << r.row;
        EXPECT_DOUBLE_EQ(got.coefficient, r.expected.coefficient) << r.row;
    }
    for (const TermRow& row : DistanceTable())
        EXPECT_FALSE(row.d == 0 && row.m == 0 && row.mPrime == 1 && row.f == 2) << "zero-coefficient row kept";
}

TEST(TheoryMoon, MeanArgumentsAtJ2000AndReductionKeepsTheSign) {
    const MeanArguments a = ComputeMeanArguments(0.0);
    EXPECT_DOUBLE_EQ(a.lPrime, 218.3164591);
    EXPECT_DOUBLE_EQ(a.d, 297.8502042);
    EXPECT_DOUBLE_EQ(a.m, 357.5291092);
    EXPECT_DOUBLE_EQ(a.mPrime, 134.9634114);
    EXPECT_DOUBLE_EQ(a.f, 93.2720993);
    EXPECT_DOUBLE_EQ(ReduceDegrees(725.0), 5.0);
    EXPECT_DOUBLE_EQ(ReduceDegrees(-725.0), -5.0);
    EXPECT_LT(ComputeMeanArguments(-1.0).d, 0.0);
}

TEST(TheoryMoon, WorkedPositionOf1992April12) {
    // JDE 2448724.5; the first edition's polynomials agree to below an arcsecond.
    const double T = (2448724.5 - 2451545.0) / 36525.0;
    const EclipticPosition p = ComputeEclipticPosition(T);
    EXPECT_NEAR(p.longitude, 133.162655, 1.0 / 3600.0);
    EXPECT_NEAR(p.latitude, -3.229126, 1.0 / 3600.0);
    EXPECT_NEAR(p.distance, 368409.7, 1.0);
}

TEST(TheoryMoon, LongitudeStaysInOneTurnForAnyTime) {
    for (double T = -80.0; T <= 80.0; T += 0.731) {
        const EclipticPosition p = ComputeEclipticPosition(T);
        EXPECT_GE(p.longitude, 0.0) << T;
        EXPECT_LT(p.longitude, 360.0) << T;
        EXPECT_GT(p.distance, 350000.0) << T;
        EXPECT_LT(p.distance, 410000.0) << T;
    }
}

TEST(TheoryMoonPhase, NameWindowsAndAge) {
    struct Case {
        double phi;
        int16_t item;
    };
    const Case cases[] = {{0.0, 1},  {0.1, 1}, {0.11, 2}, {1.5707963267948966, 3}, {2.0, 4}, {theory_test::kPi, 5},
                          {4.0, 6}, {4.7, 7}, {5.5, 8},  {6.2, 1},                {6.3, 1}, {NAN, 1}};
    for (const Case& c : cases) EXPECT_EQ(moon_phase::PhaseNameItem(c.phi), c.item) << c.phi;
    EXPECT_DOUBLE_EQ(moon_phase::AgeDays(theory_test::kPi), 14.7652944265);
}

TEST(TheoryMoonPhase, AngleIsTheEastwardElongation) {
    const TCartesian sun(1.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(moon_phase::PhaseAngle(TCartesian(0.002, 0.0, 0.0001), sun), 0.0);
    EXPECT_NEAR(moon_phase::PhaseAngle(TCartesian(0.0, 0.002, 0.0), sun), theory_test::kPi / 2, 1e-15);
    EXPECT_NEAR(moon_phase::PhaseAngle(TCartesian(-0.002, 0.0, 0.0), sun), theory_test::kPi, 1e-15);
    EXPECT_NEAR(moon_phase::PhaseAngle(TCartesian(0.0, -0.002, 0.0), sun), 3 * theory_test::kPi / 2, 1e-15);
    const double tiny = moon_phase::PhaseAngle(TCartesian(1.0, -1e-17, 0.0), sun);
    EXPECT_GE(tiny, 0.0);
    EXPECT_LT(tiny, 2 * theory_test::kPi);
    EXPECT_EQ(moon_phase::PhaseAngle(TCartesian(NAN, 0.0, 0.0), sun), 0.0);
}

}  // namespace
