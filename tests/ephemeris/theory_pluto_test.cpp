// Pluto's series: the worked position of 1992 October 13 with the second edition's constants,
// the stepwise sums, which arguments a coarse sum needs, and the fitted years.
#include "ephemeris/theories/pluto_theory.h"
#include "tests/ephemeris/theory_test_support.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace pluto_theory;
using theory_test::kDegree;

// Tolerances are half a unit in the last decimal given, for example 0.000005 for a longitude of
// five decimals. The position starts at zeros so that the constant parts are added to the sums.
TEST(TheoryPluto, WorkedPositionOf1992October13) {
    const double T = (2448908.5 - 2451545.0) / 36525.0;
    TSpherical p(0.0, 0.0, 0.0);
    AccumulatePosition(p, SumTerms(theory_test::PlutoTerms().View(), T, 0, 43), T);
    EXPECT_NEAR(p.longitude / kDegree, 232.74071, 0.000005);
    EXPECT_NEAR(p.latitude / kDegree, 14.58782, 0.000005);
    EXPECT_NEAR(p.radius, 29.711111, 0.0000005);
}

// The ranges 0 to 6, 6 to 14 and 14 to 43 exclude their upper end, so each of the 43 terms is
// added once. The constant parts must enter with the first step alone, or the stepwise result
// would count them three times.
TEST(TheoryPluto, AFinerSumAtTheSameInstantAddsOnlyTheNewTerms) {
    const auto series = theory_test::PlutoTerms().View();
    for (double T : {-1.1, -0.3, 0.0, 0.42, 0.99}) {
        TSpherical direct(0.0, 0.0, 0.0), stepwise(0.0, 0.0, 0.0);
        AccumulatePosition(direct, SumTerms(series, T, 0, 43), T);
        AccumulatePosition(stepwise, SumTerms(series, T, 0, 6), T);
        AccumulatePosition(stepwise, SumTerms(series, T, 6, 14), T);
        AccumulatePosition(stepwise, SumTerms(series, T, 14, 43), T);
        EXPECT_NEAR(stepwise.longitude, direct.longitude, 1e-12) << T;
        EXPECT_NEAR(stepwise.latitude, direct.latitude, 1e-13) << T;
        EXPECT_NEAR(stepwise.radius, direct.radius, 1e-11) << T;
    }
}

// An all-zero position counts as fresh and receives the constants; the second call finds the
// position filled and adds just its sums. Radius sums are in units of 1e-7, so 10 adds 0.000001.
TEST(TheoryPluto, ConstantPartsOnlyOnAFreshInstant) {
    const double T = 0.25;
    TSpherical p(0.0, 0.0, 0.0);
    AccumulatePosition(p, GoffinSums{}, T);
    EXPECT_NEAR(p.longitude, std::fmod((238.958116 + 144.96 * T) * kDegree, 2 * theory_test::kPi), 1e-15);
    EXPECT_DOUBLE_EQ(p.latitude, -3.908239 * kDegree);
    EXPECT_DOUBLE_EQ(p.radius, 40.7241346);
    AccumulatePosition(p, GoffinSums{0.0, 0.0, 10.0}, T);
    EXPECT_DOUBLE_EQ(p.radius, 40.7241346 + 0.000001);
}

TEST(TheoryPluto, PlutoOnlyTermsNeedNeitherJupiterNorSaturn) {
    // The first 6 terms have no J or S multiplier, the first 14 no J.
    const auto& terms = theory_test::PlutoTerms();
    // Multipliers lie in threes for each term, Jupiter's first and Saturn's second: term 5 has
    // them at 15 and 16.
    for (int t = 0; t < 14; ++t) {
        EXPECT_EQ(terms.multipliers[size_t(t * 3)], 0) << t;
        if (t < 6) {
            EXPECT_EQ(terms.multipliers[size_t(t * 3 + 1)], 0) << t;
        }
    }
    // A term range past the table, or reversed, sums nothing beyond what exists.
    const GoffinSums all = SumTerms(terms.View(), 0.3, 0, 43);
    const GoffinSums clamped = SumTerms(terms.View(), 0.3, -5, 1000);
    EXPECT_EQ(all.longitude, clamped.longitude);
    EXPECT_EQ(SumTerms(terms.View(), 0.3, 20, 10).radius, 0.0);
}

// The mean longitude, 238.958° + 144.96° × T, passes 360° near T = 0.835, so the loop crosses the
// wrap.
TEST(TheoryPluto, LongitudeStaysInOneTurn) {
    const auto series = theory_test::PlutoTerms().View();
    for (double T = -1.15; T < 1.0; T += 0.05) {
        TSpherical p(0.0, 0.0, 0.0);
        AccumulatePosition(p, SumTerms(series, T, 0, 43), T);
        EXPECT_GE(p.longitude, 0.0);
        EXPECT_LT(p.longitude, 2 * theory_test::kPi);
    }
}

// Whole Julian days fall at noon: 2409543 is 1885 January 1 and 2488069 is 2099 December 31, both
// covered, while their outer neighbours are not. NaN must count as outside.
TEST(TheoryPluto, SeriesCoversTheYears1885To2099Only) {
    auto at = [](double jd) { return (jd - 2451545.0) / 36525.0; };
    EXPECT_FALSE(SeriesCovers(at(2409542.0)));
    EXPECT_TRUE(SeriesCovers(at(2409543.0)));
    EXPECT_TRUE(SeriesCovers(0.0));
    EXPECT_TRUE(SeriesCovers(at(2488069.0)));
    EXPECT_FALSE(SeriesCovers(at(2488070.0)));
    EXPECT_FALSE(SeriesCovers(-80.0));
    EXPECT_FALSE(SeriesCovers(NAN));
}

}  // namespace
