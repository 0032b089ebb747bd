#include "ephemeris/theories/moon_theory.h"
#include "ephemeris/lunar_pluto_tables.inc"
#include <cmath>

namespace moon_theory {
namespace {

using ephemeris_tables::kMoonLatitudeRows;
using ephemeris_tables::kMoonLongitudeDistanceRows;

// The shared longitude-and-distance rows carry 1e-6 degree and metres; the last row's
// longitude is zero and so is left out of the longitude table.
constexpr size_t kLongitudeRows = kMoonLongitudeDistanceRows.size() - 1;

constexpr size_t CountDistanceRows() {
    size_t n = 0;
    for (const auto& row : kMoonLongitudeDistanceRows)
        if (row.distance != 0) ++n;
    return n;
}

constexpr std::array<TermRow, kLongitudeRows> MakeLongitudeTable() {
    std::array<TermRow, kLongitudeRows> out{};
    for (size_t i = 0; i < kLongitudeRows; ++i) {
        const auto& row = kMoonLongitudeDistanceRows[i];
        out[i] = {row.d, row.m, row.mPrime, row.f, double(row.longitude) / 1000000.0};
    }
    return out;
}

constexpr std::array<TermRow, CountDistanceRows()> MakeDistanceTable() {
    std::array<TermRow, CountDistanceRows()> out{};
    size_t n = 0;
    for (const auto& row : kMoonLongitudeDistanceRows)
        if (row.distance != 0) out[n++] = {row.d, row.m, row.mPrime, row.f, double(row.distance) / 1000.0};
    return out;
}

constexpr std::array<TermRow, kMoonLatitudeRows.size()> MakeLatitudeTable() {
    std::array<TermRow, kMoonLatitudeRows.size()> out{};
    for (size_t i = 0; i < out.size(); ++i) {
        const auto& row = kMoonLatitudeRows[i];
        out[i] = {row.d, row.m, row.mPrime, row.f, double(row.latitude) / 1000000.0};
    }
    return out;
}

constexpr auto kLongitudeTable = MakeLongitudeTable();
constexpr auto kLatitudeTable = MakeLatitudeTable();
constexpr auto kDistanceTable = MakeDistanceTable();
static_assert(kLongitudeTable.size() == 59 && kLatitudeTable.size() == 60 && kDistanceTable.size() == 46);

double Radians(double degrees) { return degrees * kDegreesToRadians; }

template <typename F>
double SumTable(std::span<const TermRow> table, double d, double m, double mPrime, double f,
                const EccentricityPowers& e, F function) {
    double sum = 0.0;
    for (const TermRow& row : table) {
        const double argument = row.d * d + row.m * m + row.mPrime * mPrime + row.f * f;
        sum += row.coefficient * e[size_t(std::abs(row.m))] * function(argument);
    }
    return sum;
}

double Sine(double x) { return std::sin(x); }
double Cosine(double x) { return std::cos(x); }

}  // namespace

std::span<const TermRow> LongitudeTable() { return kLongitudeTable; }
std::span<const TermRow> LatitudeTable() { return kLatitudeTable; }
std::span<const TermRow> DistanceTable() { return kDistanceTable; }

double ReduceDegrees(double x) { return x - 360.0 * std::trunc(x / 360.0); }

MeanArguments ComputeMeanArguments(double T) {
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    MeanArguments a;
    a.lPrime = 218.3164591 + 481267.88134236 * T - 0.0013268 * T2 + T3 / 538841.0 - T4 / 65194000.0;
    a.d = 297.8502042 + 445267.1115168 * T - 0.00163 * T2 + T3 / 545868.0 - T4 / 113065000.0;
    a.m = 357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000.0;
    a.mPrime = 134.9634114 + 477198.8676313 * T + 0.008997 * T2 + T3 / 69699.0 - T4 / 14712000.0;
    a.f = 93.2720993 + 483202.0175273 * T - 0.0034029 * T2 - T3 / 3526000.0 + T4 / 863310000.0;
    a.lPrime = ReduceDegrees(a.lPrime);
    a.d = ReduceDegrees(a.d);
    a.m = ReduceDegrees(a.m);
    a.mPrime = ReduceDegrees(a.mPrime);
    a.f = ReduceDegrees(a.f);
    return a;
}

double SumLongitudeTerms(double d, double m, double mPrime, double f, const EccentricityPowers& e) {
    return SumTable(kLongitudeTable, d, m, mPrime, f, e, Sine);
}
double SumLatitudeTerms(double d, double m, double mPrime, double f, const EccentricityPowers& e) {
    return SumTable(kLatitudeTable, d, m, mPrime, f, e, Sine);
}
double SumDistanceTerms(double d, double m, double mPrime, double f, const EccentricityPowers& e) {
    return SumTable(kDistanceTable, d, m, mPrime, f, e, Cosine);
}

EclipticPosition ComputeEclipticPosition(double T) {
    const MeanArguments a = ComputeMeanArguments(T);
    const double lPrime = Radians(a.lPrime), d = Radians(a.d), m = Radians(a.m);
    const double mPrime = Radians(a.mPrime), f = Radians(a.f);
    const double a1 = Radians(ReduceDegrees(119.75 + 131.849 * T));
    const double a2 = Radians(ReduceDegrees(53.09 + 479264.29 * T));
    const double a3 = Radians(ReduceDegrees(313.45 + 481266.484 * T));
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T * T;
    const EccentricityPowers e{1.0, E, E * E};

    const double sumL = SumLongitudeTerms(d, m, mPrime, f, e) + 0.003958 * std::sin(a1) +
                        0.001962 * std::sin(lPrime - f) + 0.000318 * std::sin(a2);
    const double sumB = SumLatitudeTerms(d, m, mPrime, f, e) - 0.002235 * std::sin(lPrime) +
                        0.000382 * std::sin(a3) + 0.000175 * std::sin(a1 - f) + 0.000175 * std::sin(a1 + f) +
                        0.000127 * std::sin(lPrime - mPrime) - 0.000115 * std::sin(lPrime + mPrime);
    const double sumR = SumDistanceTerms(d, m, mPrime, f, e);

    double lambda = ReduceDegrees(a.lPrime + sumL);
    if (lambda < 0.0) lambda += 360.0;
    if (lambda >= 360.0) lambda = 0.0;   // a tiny negative value can round up to 360
    return {lambda, sumB, 385000.56 + sumR};
}

}  // namespace moon_theory
