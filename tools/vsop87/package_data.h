#pragma once
// The series and tables we take from the astronomia package's JavaScript sources.
#include "tools/vsop87/js_literal.h"
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vsop87 {

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr int kCoordinates = 3;  // L, B, R
constexpr int kPowers = 6;       // t^0 .. t^5
constexpr int kPlanets = 8;      // Mercury .. Neptune, series body numbers 1 .. 8

// Mercury first: the package's file stems, in series body order.
extern const std::array<const char*, kPlanets> kPlanetNames;

struct Term {
    double a = 0, b = 0, c = 0;  // A cos(B + C t)
};

struct PlanetSeries {
    std::array<std::array<std::vector<Term>, kPowers>, kCoordinates> series;  // [coordinate][power]
    size_t TermCount() const;
};

// Reads one data/vsop87D<name>.js. The package marks a power that originally held a single
// term by a [NaN, NaN, NaN] row and appends that term to the power before it; the k-th NaN
// row of a power p therefore starts power p + k. Throws DataError on anything else that is
// not a finite term, on a power outside 0..5 or claimed twice, and on a file that is not
// version D of the expected planet.
PlanetSeries ReadPlanetSeries(std::string_view source, std::string_view planetName);

// Moon: the truncated lunar theory's periodic terms. Longitude in 1e-6 degree, distance in
// 0.001 km, latitude in 1e-6 degree.
struct MoonLongitudeDistanceRow {
    int32_t d, m, mPrime, f, longitude, distance;
};
struct MoonLatitudeRow {
    int32_t d, m, mPrime, f, latitude;
};
struct MoonTables {
    std::vector<MoonLongitudeDistanceRow> longitudeDistance;  // 60 rows
    std::vector<MoonLatitudeRow> latitude;                    // 60 rows
};
MoonTables ReadMoonTables(std::string_view moonpositionSource);

// Pluto: multipliers of J, S, P; sine (A) and cosine (B) coefficients of longitude and
// latitude in 1e-6 degree and of the radius in 1e-7 AU (the package holds degrees and AU).
struct PlutoRow {
    int16_t j, s, p;
    double longitudeA, longitudeB, latitudeA, latitudeB, radiusA, radiusB;
};
std::vector<PlutoRow> ReadPlutoTable(std::string_view plutoSource);

}  // namespace vsop87
