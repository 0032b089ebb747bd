#pragma once
// Σ a_k cos(b_k + c_k τ) over columns of terms, the inner loop of every long periodic
// series. The cosine is a branch-free polynomial after reduction by π, so the loop runs
// several terms per instruction; it agrees with std::cos to a few units in the last place.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// Terms stored column by column: amplitudes, phases and frequencies.
struct TermColumns {
    std::vector<double> a;
    std::vector<double> b;
    std::vector<double> c;
    // The cosine each term is summed with (0 the full polynomial, the others shorter ones)
    // and the end of the run of terms of that grade; both empty: the full one everywhere.
    std::vector<uint8_t> grade;
    std::vector<uint32_t> runEnd;

    size_t size() const { return a.size(); }
};

// Most terms of a long series are tiny: their cosine needs far fewer digits than the
// leading ones. A term takes the shortest polynomial whose error times its amplitude stays
// within this, some five orders below the smallest term a complete series keeps.
constexpr double kGradedTermError = 1e-17;

// Grades the terms of each series [first, end) of the columns. A grade holds from a term
// to its series' end only once no later term needs a finer one, in blocks of four from the
// series' start, so each series sums in a few whole-vector runs.
void GradeTerms(TermColumns& terms, std::span<const std::pair<size_t, size_t>> series);

// The largest error of the cosine of each grade over every argument, and the number of
// grades.
constexpr int kCosineGrades = 4;
double GradeCosineError(int grade);

// Σ a cos(b + c τ) over the terms [first, end) of the columns; the caller keeps the range
// inside them.
double SumCosineTerms(const TermColumns& terms, size_t first, size_t end, double tau);

// The same cosine for one argument (for tests and single terms), of a grade.
double SeriesCosine(double x, int grade = 0);
