#pragma once
// Pluto's heliocentric position from Goffin's periodic series in the arguments J, S and P
// of Jupiter, Saturn and Pluto (J2000 ecliptic and equinox). The terms come from the data
// file; the sums can be taken in steps, adding the terms a finer request asks for.
#include "foundation/geometry/vectors.h"
#include <cstdint>
#include <span>

namespace pluto_theory {

constexpr int32_t kTermCount = 43;

// The series block as the data file holds it once converted: 3 multipliers (J, S, P) a term,
// then 6 coefficients a term (longitude sine, cosine; latitude sine, cosine; radius sine,
// cosine) in 1e-6 degree and 1e-7 AU.
struct GoffinSeries {
    std::span<const int16_t> multipliers;
    std::span<const double> coefficients;
    // Whole terms both spans hold (at most kTermCount).
    int32_t TermCount() const;
};

struct GoffinSums {
    double longitude = 0.0;   // 1e-6 degree
    double latitude = 0.0;    // 1e-6 degree
    double radius = 0.0;      // 1e-7 AU
};

// The terms first..end-1 (clamped to the terms the series holds) at T, Julian centuries of
// dynamical time from J2000. S is evaluated only when end reaches past the 6 P-only terms
// and J only past the 14 terms without J.
GoffinSums SumTerms(const GoffinSeries& series, double T, int32_t first, int32_t end);

// Adds the sums to the position held for this instant: a radius below 5 AU marks a fresh
// instant, which receives the constant parts too. Longitude ends in [0, 2π); radians and AU.
void AccumulatePosition(TSpherical& position, const GoffinSums& sums, double T);

// The years the series is fitted to, 1885 to 2099; outside them Pluto follows its elements.
constexpr double kFirstJulianDay = 2409542.5;   // 1885 Jan 1.0 TD
constexpr double kEndJulianDay = 2488069.5;     // 2100 Jan 1.0 TD
bool SeriesCovers(double T);

}  // namespace pluto_theory
