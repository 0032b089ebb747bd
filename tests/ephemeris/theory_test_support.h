#pragma once
// The real series for the theory tests: the built-in "Planets" file next to the tests, read
// through the data-file reader.
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/theories/pluto_theory.h"
#include "ephemeris/theories/vsop87_series.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "support/angle_units.h"

namespace theory_test {

using caelix_test::kDegree;
constexpr double kPi = 3.141592653589793;

struct PlanetSeries {
    std::vector<vsop87_series::Term> terms;
    TermColumns columns;   // the same terms as the sums read them
    std::array<vsop87_series::SeriesEntry, 18> series{};
    bool loaded = false;   // false (and a failure reported) when the file lacks the body

    // Every term of every power.
    vsop87_series::Counts FullCounts() const;
    // λ, β, r with all terms at T.
    TSpherical Evaluate(double T) const;
};

// The body's series by body code (2 Mercury ... 34 Neptune).
const PlanetSeries& SeriesOf(int32_t code);

// The static records of the built-in file, or null when it is absent.
TStaticPlanet* BuiltInBody(int32_t code);
bool BuiltInFileExists();

// Pluto's terms from the built-in file.
struct PlutoSeries {
    std::vector<int16_t> multipliers;
    std::vector<double> coefficients;
    pluto_theory::GoffinSeries View() const { return {multipliers, coefficients}; }
};
const PlutoSeries& PlutoTerms();

}  // namespace theory_test
