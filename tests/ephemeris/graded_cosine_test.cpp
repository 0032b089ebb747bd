// The shorter cosines of the tiny terms: each within its stated error in every lane, the
// grades each term is given, and the graded sums of the real series against the full ones.
#include "ephemeris/theories/cosine_sum.h"
#include "ephemeris/theories/vsop87_series.h"
#include "tests/ephemeris/theory_test_support.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using namespace vsop87_series;

// The arguments the terms reach, with the points where the reduction changes its multiple
// of π, the same sweep for every grade.
template <typename F>
double WorstOverArguments(F error, double step) {
    double worst = 0.0;
    for (double x = -40000.0; x < 40000.0; x += step) worst = std::max(worst, error(x));
    for (int k = -12000; k <= 12000; k += 997) {
        const double x = (k + 0.5) * theory_test::kPi;
        worst = std::max({worst, error(x), error(std::nextafter(x, 0.0))});
    }
    return worst;
}

TEST(GradedCosine, EveryGradeKeepsItsStatedError) {
    for (int grade = 0; grade < kCosineGrades; ++grade) {
        const double worst = WorstOverArguments(
            [&](double x) { return std::fabs(SeriesCosine(x, grade) - std::cos(x)); }, 0.7853981);
        EXPECT_LE(worst, GradeCosineError(grade)) << "grade " << grade;
        // Each shorter cosine is coarser than the one before, or grading would gain nothing.
        if (grade > 0) {
            EXPECT_GT(worst, GradeCosineError(grade - 1)) << "grade " << grade;
        }
    }
}

// The column sums' vector lanes have their own reduction (fused where the processor has
// it): one term of amplitude 1 among zeros, graded by hand, gives that lane's cosine.
TEST(GradedCosine, EveryLaneOfEveryGradeKeepsItsError) {
    constexpr size_t kTerms = 11;
    for (int grade = 0; grade < kCosineGrades; ++grade) {
        TermColumns terms;
        terms.c.assign(kTerms, 0.0);
        terms.grade.assign(kTerms, uint8_t(grade));
        terms.runEnd.assign(kTerms, uint32_t(kTerms));
        const double worst = WorstOverArguments(
            [&](double x) {
                terms.b.assign(kTerms, x);
                double lanes = 0.0;
                for (size_t lane = 0; lane < kTerms; ++lane) {
                    terms.a.assign(kTerms, 0.0);
                    terms.a[lane] = 1.0;
                    lanes = std::max(lanes, std::fabs(SumCosineTerms(terms, 0, kTerms, 0.0) - std::cos(x)));
                }
                return lanes;
            },
            97.3);
        EXPECT_LE(worst, GradeCosineError(grade)) << "grade " << grade;
    }
}

std::vector<std::pair<size_t, size_t>> Ranges(const theory_test::PlanetSeries& series) {
    std::vector<std::pair<size_t, size_t>> ranges;
    for (const SeriesEntry& entry : series.series)
        ranges.emplace_back(size_t(entry.first), size_t(entry.first + entry.count));
    return ranges;
}

// A graded copy of every planet's terms (a shorter cosine only where the term is small
// enough for it) sums, series by series and from any term on, to
// the full cosines' sum within the grades' budget a term and the rounding of another order.
TEST(GradedCosine, GradedSeriesSumAsTheFullOnes) {
    for (int32_t code : {2, 3, 4, 6, 9, 17, 28, 34}) {
        const auto& series = theory_test::SeriesOf(code);
        ASSERT_TRUE(series.loaded) << code;
        TermColumns graded = series.columns;
        GradeTerms(graded, Ranges(series));
        size_t shorter = 0;
        for (const SeriesEntry& entry : series.series) {
            int runs = 0;
            for (int32_t k = entry.first; k < entry.first + entry.count; ++k) {
                const int grade = graded.grade[size_t(k)];
                if (grade > 0) {
                    ASSERT_LE(std::fabs(graded.a[size_t(k)]) * GradeCosineError(grade), kGradedTermError) << code << " " << k;
                }
                runs += k == entry.first || grade != graded.grade[size_t(k - 1)];
                shorter += grade > 0;
            }
            EXPECT_LE(runs, kCosineGrades) << code;
        }
        EXPECT_GT(shorter, series.columns.size() / 2) << code;
        for (double T : {-79.9, -1.0, 0.0, 0.37, 12.5, 79.9}) {
            const double tau = T * 0.1;
            for (const SeriesEntry& entry : series.series) {
                // A few partial sums added in another order, unfused on some processors.
                double rounding = 0.0;
                for (int32_t k = entry.first; k < entry.first + entry.count; ++k)
                    rounding += std::fabs(series.columns.a[size_t(k)]) * 4e-15;
                const double tolerance = entry.count * kGradedTermError + rounding;
                const double full = SumSeries(series.columns, entry, 0, entry.count, tau);
                EXPECT_NEAR(SumSeries(graded, entry, 0, entry.count, tau), full, tolerance) << code << " " << T;
                // Summed in two steps from a term inside a run, as a finer accuracy adds terms.
                const int32_t split = entry.count / 3 + 1;
                const double steps = SumSeries(graded, entry, 0, split, tau) + SumSeries(graded, entry, split, entry.count, tau);
                EXPECT_NEAR(steps, full, tolerance) << code << " " << T;
            }
        }
    }
}

// Series ranges from a damaged file may overlap or run past the terms: every term given a
// shorter cosine is small enough for it, and sums over any range stay within the budget.
TEST(GradedCosine, OverlappingAndOverlongSeriesStayWithinTheBudget) {
    TermColumns terms;
    for (int k = 0; k < 12; ++k) {
        terms.a.push_back(std::pow(10.0, -2.0 * k));
        terms.b.push_back(0.3 * k);
        terms.c.push_back(1000.0 * k);
    }
    const std::vector<std::pair<size_t, size_t>> ranges = {{0, 7}, {5, 40}, {30, 50}, {9, 3}};
    GradeTerms(terms, ranges);
    for (size_t k = 0; k < terms.size(); ++k) {
        if (terms.grade[k] > 0) {
            EXPECT_LE(std::fabs(terms.a[k]) * GradeCosineError(terms.grade[k]), kGradedTermError) << k;
        }
        EXPECT_GT(terms.runEnd[k], k);
        EXPECT_LE(terms.runEnd[k], terms.size());
    }
    TermColumns full = terms;
    full.grade.clear();
    full.runEnd.clear();
    for (size_t first = 0; first < terms.size(); ++first)
        for (size_t end = first; end <= terms.size(); ++end)
            EXPECT_NEAR(SumCosineTerms(terms, first, end, 0.61), SumCosineTerms(full, first, end, 0.61),
                        double(end - first) * kGradedTermError + 1e-15)
                << first << " " << end;
}

}  // namespace
