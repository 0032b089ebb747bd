// The Moon's series: its tables, mean arguments and the worked position of 1992 April 12;
// the phase angle, names and age.
#include "ephemeris/theories/moon_phase.h"
#include "ephemeris/theories/moon_theory.h"
#include "tests/ephemeris/theory_test_support.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace moon_theory;

// The sizes are asserted, not merely expected, because the loop below indexes up to the last row
// of each table and would read past a short one.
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
        // Rows are numbered from 1 in the cases, hence the subtraction; row 59 of the longitude
        // table is element 58.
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

// Reduction behaves like a remainder with the sign of its input: −725 becomes −5, not 355.
// Negative times therefore give negative arguments, and code that needs 0 to 360 has to add a turn
// itself.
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
    // One part in 3600 of a degree is one arcsecond; the distance is held to 1 km.
    EXPECT_NEAR(p.longitude, 133.162655, 1.0 / 3600.0);
    EXPECT_NEAR(p.latitude, -3.229126, 1.0 / 3600.0);
    EXPECT_NEAR(p.distance, 368409.7, 1.0);
}

// The position against the series summed directly, one library sine a row, over 1600-2400:
// the rows' arguments are built from multiples of D, M, M' and F, whose signs and
// multipliers every row must get right.
TEST(TheoryMoon, MatchesTheDirectSumOfTheSeries) {
    // The tables' arguments are in degrees and the library sines take radians, so each angle is
    // scaled by this factor.
    const double r = moon_theory::kDegreesToRadians;
    // Sums one table term by term. Each row is weighted by a power of E chosen by the size of its
    // M multiplier, whatever its sign: a row {2, -2, 0, 1} has the argument 2D − 2M + F and the
    // weight E squared. The flag picks sines for longitude and latitude, cosines for distance.
    auto direct = [r](std::span<const TermRow> table, const MeanArguments& a, double E, bool sine) {
        double sum = 0.0;
        for (const TermRow& row : table) {
            const double x = (row.d * a.d + row.m * a.m + row.mPrime * a.mPrime + row.f * a.f) * r;
            const double weight = row.m == 0 ? 1.0 : std::abs(row.m) == 1 ? E : E * E;
            sum += row.coefficient * weight * (sine ? std::sin(x) : std::cos(x));
        }
        return sum;
    };
    for (double T = -4.0; T <= 4.0; T += 0.0137) {
        const MeanArguments a = ComputeMeanArguments(T);
        const double E = 1.0 - 0.002516 * T - 0.0000074 * T * T;
        const double a1 = ReduceDegrees(119.75 + 131.849 * T) * r, a2 = ReduceDegrees(53.09 + 479264.29 * T) * r;
        const double a3 = ReduceDegrees(313.45 + 481266.484 * T) * r;
        const double L = a.lPrime * r, F = a.f * r, Mp = a.mPrime * r;
        // The additive terms are in degrees like the table sums, so they join the mean longitude
        // before the reduction.
        double lambda = ReduceDegrees(a.lPrime + direct(LongitudeTable(), a, E, true) + 0.003958 * std::sin(a1) +
                                      0.001962 * std::sin(L - F) + 0.000318 * std::sin(a2));
        // ReduceDegrees can return a negative angle, down to just above −360, so one added turn is
        // enough to reach the range that the position uses.
        if (lambda < 0.0) lambda += 360.0;
        const double beta = direct(LatitudeTable(), a, E, true) - 0.002235 * std::sin(L) + 0.000382 * std::sin(a3) +
                            0.000175 * std::sin(a1 - F) + 0.000175 * std::sin(a1 + F) + 0.000127 * std::sin(L - Mp) -
                            0.000115 * std::sin(L + Mp);
        const double distance = 385000.56 + direct(DistanceTable(), a, E, false);
        const EclipticPosition p = ComputeEclipticPosition(T);
        // Longitudes either side of the wrap, such as 359.9999999999 and 0, differ by nearly a
        // full turn though they are the same direction. The remainder folds the difference to
        // within half a turn before it is compared.
        EXPECT_NEAR(std::remainder(p.longitude - lambda, 360.0), 0.0, 1e-9) << T;
        EXPECT_NEAR(p.latitude, beta, 1e-9) << T;
        EXPECT_NEAR(p.distance, distance, 1e-6) << T;
        // The powers are listed in the order 1, E, E squared, so a position in the list equals the
        // size of the M multiplier. The three sums are checked alone as well as through the
        // position, which shows which table is at fault when a comparison fails.
        const EccentricityPowers e{1.0, E, E * E};
        const double d = a.d * r, m = a.m * r;
        EXPECT_NEAR(SumLongitudeTerms(d, m, Mp, F, e), direct(LongitudeTable(), a, E, true), 1e-12) << T;
        EXPECT_NEAR(SumLatitudeTerms(d, m, Mp, F, e), direct(LatitudeTable(), a, E, true), 1e-12) << T;
        // The tolerance is looser than for the angles because the distance coefficients reach
        // about 20905, against about 6.3 in longitude, and rounding grows with them.
        EXPECT_NEAR(SumDistanceTerms(d, m, Mp, F, e), direct(DistanceTable(), a, E, false), 1e-8) << T;
    }
}

// Eighty centuries either way is far outside the span compared with the direct sum. Only the range
// of the longitude and a plausible distance are required there, not accuracy.
TEST(TheoryMoon, LongitudeStaysInOneTurnForAnyTime) {
    for (double T = -80.0; T <= 80.0; T += 0.731) {
        const EclipticPosition p = ComputeEclipticPosition(T);
        EXPECT_GE(p.longitude, 0.0) << T;
        EXPECT_LT(p.longitude, 360.0) << T;
        EXPECT_GT(p.distance, 350000.0) << T;
        EXPECT_LT(p.distance, 410000.0) << T;
    }
}

// The new-moon window straddles zero: 0.1 and 6.2 both give item 1, while 0.11 already gives 2. An
// angle just past a full turn (6.3 against 2π = 6.2832) and NaN also fall to item 1.
TEST(TheoryMoonPhase, NameWindowsAndAge) {
    struct Case {
        double phi;
        int16_t item;
    };
    const Case cases[] = {{0.0, 1},  {0.1, 1}, {0.11, 2}, {1.5707963267948966, 3}, {2.0, 4}, {theory_test::kPi, 5},
                          {4.0, 6}, {4.7, 7}, {5.5, 8},  {6.2, 1},                {6.3, 1}, {NAN, 1}};
    for (const Case& c : cases) EXPECT_EQ(moon_phase::PhaseNameItem(c.phi), c.item) << c.phi;
    // Half a turn is half a synodic month: 29.530588853 / 2 = 14.7652944265 days.
    EXPECT_DOUBLE_EQ(moon_phase::AgeDays(theory_test::kPi), 14.7652944265);
}

TEST(TheoryMoonPhase, AngleIsTheEastwardElongation) {
    const TCartesian sun(1.0, 0.0, 0.0);
    // The Moon's height above the plane must not count, so the small z leaves the angle at exactly
    // 0.
    EXPECT_DOUBLE_EQ(moon_phase::PhaseAngle(TCartesian(0.002, 0.0, 0.0001), sun), 0.0);
    EXPECT_NEAR(moon_phase::PhaseAngle(TCartesian(0.0, 0.002, 0.0), sun), theory_test::kPi / 2, 1e-15);
    EXPECT_NEAR(moon_phase::PhaseAngle(TCartesian(-0.002, 0.0, 0.0), sun), theory_test::kPi, 1e-15);
    EXPECT_NEAR(moon_phase::PhaseAngle(TCartesian(0.0, -0.002, 0.0), sun), 3 * theory_test::kPi / 2, 1e-15);
    // The raw angle here is about −1e-17, and adding 2π to it rounds to 2π itself. The result must
    // still lie below a full turn.
    const double tiny = moon_phase::PhaseAngle(TCartesian(1.0, -1e-17, 0.0), sun);
    EXPECT_GE(tiny, 0.0);
    EXPECT_LT(tiny, 2 * theory_test::kPi);
    EXPECT_EQ(moon_phase::PhaseAngle(TCartesian(NAN, 0.0, 0.0), sun), 0.0);
}

}  // namespace
