#pragma once
// Σ a_k cos(b_k + c_k τ) over columns of terms, the inner loop of every long periodic
// series. The cosine is a branch-free polynomial after reduction by π, so the loop runs
// several terms per instruction; it agrees with std::cos to a few units in the last place.
#include <cstddef>
#include <span>
#include <vector>

// Terms stored column by column: amplitudes, phases and frequencies.
struct TermColumns {
    std::vector<double> a;
    std::vector<double> b;
    std::vector<double> c;

    size_t size() const { return a.size(); }
};

// Σ a cos(b + c τ) over the terms [first, end) of the columns; the caller keeps the range
// inside them.
double SumCosineTerms(const TermColumns& terms, size_t first, size_t end, double tau);

// The same cosine for one argument (for tests and single terms).
double SeriesCosine(double x);
