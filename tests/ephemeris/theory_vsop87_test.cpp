// VSOP87 sums against the published check values and worked examples, and the choice of
// accuracy level, time span and number of powers.
#include "ephemeris/theories/vsop87_series.h"
#include "tests/ephemeris/theory_test_support.h"
#include "tests/ephemeris/theory_vsop87_check_values.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace {

using namespace vsop87_series;
using theory_test::kDegree;

#define REQUIRE_SERIES(series) ASSERT_TRUE((series).loaded)

TEST(TheoryVsop87, ReproducesThePublishedCheckValues) {
    REQUIRE_SERIES(theory_test::SeriesOf(4));
    for (const auto& check : theory_test::kVsop87CheckValues) {
        const auto& series = theory_test::SeriesOf(check.code);
        ASSERT_TRUE(series.loaded) << check.code;
        const TSpherical p = series.Evaluate((check.jd - 2451545.0) / 36525.0);
        EXPECT_NEAR(p.longitude, check.L, 1e-10) << check.code << " " << check.jd;
        EXPECT_NEAR(p.latitude, check.B, 1e-10) << check.code << " " << check.jd;
        EXPECT_NEAR(p.radius, check.R, 1e-10) << check.code << " " << check.jd;
    }
}

TEST(TheoryVsop87, WorkedExamplesWithTheFullSeries) {
    REQUIRE_SERIES(theory_test::SeriesOf(3));
    struct Case {
        int32_t code;
        double jd, L, B, R;   // L, B in degrees
        double angleTolerance;
    };
    const Case cases[] = {
        {3, 2448976.5, 26.11412, -2.62060, 0.724602, 0.000005},   // Venus, 1992 Dec 20
        {4, 2448908.5, 19.907297, -0.000207, 0.99760852, 0.0000005},  // Earth, 1992 Oct 13.0 TD
    };
    for (const Case& c : cases) {
        const TSpherical p = theory_test::SeriesOf(c.code).Evaluate((c.jd - 2451545.0) / 36525.0);
        EXPECT_NEAR(p.longitude / kDegree, c.L, c.angleTolerance) << c.code;
        EXPECT_NEAR(p.latitude / kDegree, c.B, c.angleTolerance) << c.code;
        EXPECT_NEAR(p.radius, c.R, 0.0000005) << c.code;
    }
    const TSpherical earth = theory_test::SeriesOf(4).Evaluate(0.0);
    EXPECT_NEAR(earth.longitude, 1.7519238681, 1e-10);
    EXPECT_NEAR(earth.latitude, -0.0000039656, 1e-10);
    EXPECT_NEAR(earth.radius, 0.9833276819, 1e-10);
}

TEST(TheoryVsop87, AccuracyLevels) {
    InitSeriesTables();
    const std::span<const int32_t, 5> levels(SeriesThresholds);
    EXPECT_EQ(levels[0], 4600);
    EXPECT_EQ(levels[1], 1012);
    EXPECT_EQ(levels[2], 222);
    EXPECT_EQ(levels[3], 48);
    EXPECT_EQ(levels[4], 0);
    struct Case {
        double arcseconds;
        int level;
    };
    const Case cases[] = {{3600.0, 1}, {10800.0, 0}, {4600.0, 0}, {1012.0, 1}, {300.0, 2},
                          {48.0, 3},   {47.9, 4},    {0.0, 4},    {1e30, 4}};
    for (const Case& c : cases) EXPECT_EQ(ChooseLevel(c.arcseconds * kArcsecondsToRadians, levels), c.level) << c.arcseconds;
    EXPECT_EQ(ChooseLevel(NAN, levels), 4);
}

TEST(TheoryVsop87, TimeSpansAndPowers) {
    InitSeriesTables();
    const std::span<const int32_t, 3> spans(SeriesSpans);
    EXPECT_EQ(spans[0], 148);
    EXPECT_EQ(spans[1], 1185);
    EXPECT_EQ(spans[2], 4000);
    EXPECT_EQ(ChooseSpan(1.0, spans), 0);     // 2100
    EXPECT_EQ(ChooseSpan(-1.48, spans), 0);
    EXPECT_EQ(ChooseSpan(10.0, spans), 1);    // 3000
    EXPECT_EQ(ChooseSpan(-40.0, spans), 2);   // -2000
    EXPECT_EQ(ChooseSpan(-1e25, spans), 2);
    struct Case {
        double tau;
        int powers;
    };
    const Case cases[] = {{0.0, 6}, {6.0, 6}, {6.5, 5}, {-7.5, 4}, {8.01, 3}, {9.5, 2}, {-100.0, 2}};
    for (const Case& c : cases) EXPECT_EQ(PowerCount(c.tau), c.powers) << c.tau;
}

TEST(TheoryVsop87, AddingTermsInStepsEqualsOneSum) {
    const auto& series = theory_test::SeriesOf(9);
    REQUIRE_SERIES(series);
    const Counts all = series.FullCounts();
    Counts half{};
    for (int c = 0; c < 3; ++c)
        for (int p = 0; p < 6; ++p) half[size_t(c)][size_t(p)] = all[size_t(c)][size_t(p)] / 3;
    const double T = -3.7;
    TSpherical stepwise(0.0, 0.0, 0.0);
    AddTerms(stepwise, T, series.columns, series.series, Counts{}, half);
    AddTerms(stepwise, T, series.columns, series.series, half, all);
    const TSpherical direct = series.Evaluate(T);
    EXPECT_NEAR(stepwise.longitude, direct.longitude, 1e-12);
    EXPECT_NEAR(stepwise.latitude, direct.latitude, 1e-12);
    EXPECT_NEAR(stepwise.radius, direct.radius, 1e-12);
    EXPECT_GE(stepwise.longitude, 0.0);
    EXPECT_LT(stepwise.longitude, 2 * theory_test::kPi);
}

TEST(TheoryVsop87, CountsAreHeldToTheSeries) {
    const std::vector<Term> table{{1.0, 0.0, 0.0}, {2.0, 0.0, 0.0}, {4.0, 0.0, 0.0}};
    const TermColumns terms = ColumnsOf(table);
    EXPECT_EQ(SumSeries(terms, {0, 2}, 0, 10, 0.0), 3.0);
    EXPECT_EQ(SumSeries(terms, {1, 5}, -3, 10, 0.0), 6.0);
    EXPECT_EQ(SumSeries(terms, {7, 2}, 0, 2, 0.0), 0.0);
    EXPECT_EQ(SumSeries(terms, {-4, 2}, 0, 2, 0.0), 3.0);
    EXPECT_EQ(SumSeries(terms, {0, 3}, 2, 1, 0.0), 0.0);
}

// The columns' sum against the plain one-cosine-per-term sum of every body's whole series,
// at instants across the theory's span: the two agree to the rounding of the sums, and the
// whole position to far below 1e-9 rad (or AU).
TEST(TheoryVsop87, ColumnSumsEqualThePlainSum) {
    for (int32_t code : {2, 3, 4, 6, 9, 17, 28, 34}) {
        const auto& series = theory_test::SeriesOf(code);
        ASSERT_TRUE(series.loaded) << code;
        for (double T : {-79.9, -30.0, -1.0, 0.0, 0.37, 1.0, 12.5, 79.9}) {
            const double tau = T * 0.1;
            for (const SeriesEntry& entry : series.series) {
                double plain = 0.0;
                double rounding = 0.0;
                for (int32_t k = entry.first; k < entry.first + entry.count; ++k) {
                    const Term& t = series.terms[size_t(k)];
                    const double x = t.b + t.c * tau;
                    plain += t.a * std::cos(x);
                    // The sum taken in another order, and an argument rounded once where
                    // a fused multiply-add is used instead of twice.
                    rounding += std::fabs(t.a) * (1e-14 + 4e-16 * std::fabs(x));
                }
                const double summed = SumSeries(series.columns, entry, 0, entry.count, tau);
                ASSERT_NEAR(summed, plain, rounding) << code << " " << T;
            }
            TSpherical plain(0.0, 0.0, 0.0);
            double* target[3] = {&plain.longitude, &plain.latitude, &plain.radius};
            for (int c = 0; c < 3; ++c)
                for (int p = 0; p < PowerCount(tau); ++p) {
                    const SeriesEntry entry = series.series[size_t(c * 6 + p)];
                    double sum = 0.0;
                    for (int32_t k = entry.first; k < entry.first + entry.count; ++k) {
                        const Term& t = series.terms[size_t(k)];
                        sum += t.a * std::cos(t.b + t.c * tau);
                    }
                    *target[c] += sum * std::pow(tau, p);
                }
            const TSpherical fast = series.Evaluate(T);
            EXPECT_NEAR(std::remainder(fast.longitude - plain.longitude, 2 * theory_test::kPi), 0.0, 1e-9) << code << " " << T;
            EXPECT_NEAR(fast.latitude, plain.latitude, 1e-9) << code << " " << T;
            EXPECT_NEAR(fast.radius, plain.radius, 1e-9) << code << " " << T;
        }
    }
}

// The series cosine against the library's over the whole range of arguments the terms
// reach, with the points where the reduction changes its whole multiple of π.
TEST(TheoryVsop87, SeriesCosineMatchesTheLibrary) {
    double worst = 0.0;
    for (double x = -40000.0; x < 40000.0; x += 0.7853981) worst = std::max(worst, std::fabs(SeriesCosine(x) - std::cos(x)));
    for (int k = -12000; k <= 12000; k += 7) {
        const double x = (k + 0.5) * theory_test::kPi;
        worst = std::max(worst, std::fabs(SeriesCosine(std::nextafter(x, 0.0)) - std::cos(std::nextafter(x, 0.0))));
        worst = std::max(worst, std::fabs(SeriesCosine(x) - std::cos(x)));
    }
    EXPECT_LT(worst, 2e-14);
    EXPECT_EQ(SeriesCosine(0.0), 1.0);
}

// The same arguments through the column sums, whose vector lanes have their own reduction
// where the processor fuses multiply-adds: one term of amplitude 1 among seven of 0 gives
// that lane's cosine, in every lane of a block and in the single terms after the blocks.
TEST(TheoryVsop87, ColumnCosinesMatchTheLibraryInEveryLane) {
    constexpr size_t kTerms = 11;
    TermColumns terms;
    terms.a.assign(kTerms, 0.0);
    terms.b.assign(kTerms, 0.0);
    terms.c.assign(kTerms, 0.0);
    double worst = 0.0;
    auto check = [&](double x) {
        terms.b.assign(kTerms, x);
        for (size_t lane = 0; lane < kTerms; ++lane) {
            terms.a.assign(kTerms, 0.0);
            terms.a[lane] = 1.0;
            worst = std::max(worst, std::fabs(SumCosineTerms(terms, 0, kTerms, 0.0) - std::cos(x)));
        }
    };
    for (double x = -40000.0; x < 40000.0; x += 97.3) check(x);
    for (int k = -12000; k <= 12000; k += 997) {
        const double x = (k + 0.5) * theory_test::kPi;
        check(x);
        check(std::nextafter(x, 0.0));
    }
    EXPECT_LT(worst, 2e-14);
    // The argument b + c τ as the sums form it.
    terms.a.assign(kTerms, 1.0);
    terms.b.assign(kTerms, 0.25);
    terms.c.assign(kTerms, 26087.9031415742);
    EXPECT_NEAR(SumCosineTerms(terms, 0, kTerms, 0.7), kTerms * std::cos(0.25 + 26087.9031415742 * 0.7), 1e-10);
}

TEST(TheoryVsop87, FarFromJ2000OnlyTheLowerPowersEnter) {
    // One term of value 1 in every power: at τ = 6.5 the powers 0..4 give 1 + τ + ... + τ^4.
    const TermColumns terms = ColumnsOf(std::vector<Term>(18, Term{1.0, 0.0, 0.0}));
    std::array<SeriesEntry, 18> series{};
    Counts end{};
    for (int k = 0; k < 18; ++k) series[size_t(k)] = {k, 1};
    for (auto& row : end) row.fill(1);
    TSpherical p(0.0, 0.0, 0.0);
    AddTerms(p, 65.0, terms, series, Counts{}, end);
    const double tau = 6.5;
    EXPECT_DOUBLE_EQ(p.radius, 1 + tau + tau * tau + tau * tau * tau + tau * tau * tau * tau);
}

}  // namespace
