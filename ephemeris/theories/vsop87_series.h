#pragma once
// VSOP87 sums: for each coordinate (L, B, R) and power p of τ (Julian millennia from J2000),
// Σ A cos(B + C τ) over the power's terms, times τ^p. How many terms each series gives
// depends on the accuracy level and on the distance in time from J2000; a finer request at
// the same instant adds only the terms between the old and the new counts.
#include "ephemeris/theories/cosine_sum.h"
#include "foundation/geometry/vectors.h"
#include <array>
#include <cstdint>
#include <span>

namespace vsop87_series {

constexpr int kCoordinates = 3;   // L, B, R
constexpr int kPowers = 6;
constexpr int kLevels = 5;
constexpr int kSpans = 3;
constexpr double kRadiansToArcseconds = 206264.80624709636;
constexpr double kArcsecondsToRadians = 4.84813681109536e-06;

struct Term {
    double a, b, c;
};

// One power's series: where it starts in the term array and how many terms it has.
struct SeriesEntry {
    int32_t first = 0;
    int32_t count = 0;
};

using Counts = std::array<std::array<int32_t, kPowers>, kCoordinates>;

// The accuracy level 0..4 for an accuracy in radians: the first level whose threshold
// (arcseconds) is at or below the accuracy, else the last.
int ChooseLevel(double accuracy, std::span<const int32_t, kLevels> thresholds);
// The time span 0..2 for T (Julian centuries): the first of spans 0 and 1 that reaches the
// whole years from J2000, else 2.
int ChooseSpan(double T, std::span<const int32_t, kSpans> spans);
// Powers summed at τ: 6, fewer far from J2000 (5 beyond 6 millennia ... 2 beyond 9).
int PowerCount(double tau);

// The terms as columns, the layout the sums run over.
TermColumns ColumnsOf(std::span<const Term> terms);

// Adds the terms [first, end) of every series to the position (λ, β, r); the longitude is
// brought into [0, 2π) when it received terms. Counts are held to what each series and the
// term array hold.
void AddTerms(TSpherical& position, double T, const TermColumns& terms,
              std::span<const SeriesEntry, kCoordinates * kPowers> series, const Counts& first, const Counts& end);

// Σ A cos(B + C τ) over terms [first, end) of one series (held to the array).
double SumSeries(const TermColumns& terms, SeriesEntry entry, int32_t first, int32_t end, double tau);

}  // namespace vsop87_series
