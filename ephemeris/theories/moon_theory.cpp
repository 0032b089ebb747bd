/*
 * Computes the Moon's ecliptic longitude, latitude and distance for a time by summing periodic
 * series. The included integer rows become tables in degrees and kilometres at compile time. At
 * run time ComputeMeanArguments yields the base angles, AnglesOf prepares sines and cosines of
 * their multiples, and a pass over a table multiplies each row's value by its coefficient.
 * ComputeEclipticPosition uses one set of those multiples for all its table sums, while the three
 * Sum functions each build their own. Nothing mutable is shared between calls.
 */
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

// Must test the same condition as MakeDistanceTable: a count too small would make that function
// write past its array, which fails to compile, and one too large would leave zero rows at the
// end.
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

// Both coefficients of a shared row, in degrees and kilometres.
struct SharedRow {
    int32_t d, m, mPrime, f;
    double longitude, distance;
};
constexpr std::array<SharedRow, kMoonLongitudeDistanceRows.size()> MakeSharedTable() {
    std::array<SharedRow, kMoonLongitudeDistanceRows.size()> out{};
    for (size_t i = 0; i < out.size(); ++i) {
        const auto& row = kMoonLongitudeDistanceRows[i];
        out[i] = {row.d, row.m, row.mPrime, row.f, double(row.longitude) / 1000000.0, double(row.distance) / 1000.0};
    }
    return out;
}

constexpr auto kSharedTable = MakeSharedTable();
constexpr auto kLongitudeTable = MakeLongitudeTable();
constexpr auto kLatitudeTable = MakeLatitudeTable();
constexpr auto kDistanceTable = MakeDistanceTable();
// Pins the row counts, so a row lost or added in the included data stops the build here.
static_assert(kLongitudeTable.size() == 59 && kLatitudeTable.size() == 60 && kDistanceTable.size() == 46);

double Radians(double degrees) { return degrees * kDegreesToRadians; }

// sin kθ and cos kθ for k = −4..4 (entry k + 4) by angle addition: a row's argument then
// costs a few multiplications instead of a sine.
struct Multiples {
    std::array<double, 9> sines{}, cosines{};
    double Sin(int32_t k) const { return sines[size_t(k + 4)]; }
    double Cos(int32_t k) const { return cosines[size_t(k + 4)]; }
};

// Steps from kθ to (k + 1)θ with only one sine and one cosine call; negative k reuse the values,
// as sine is odd and cosine even.
Multiples MakeMultiples(double theta) {
    Multiples out;
    double s = 0.0, c = 1.0;
    const double s1 = std::sin(theta), c1 = std::cos(theta);
    for (size_t k = 0; k <= 4; ++k) {
        out.sines[4 + k] = s;
        out.sines[4 - k] = -s;
        out.cosines[4 + k] = out.cosines[4 - k] = c;
        // The new sine is held apart because the new c still needs the old s.
        const double next = s * c1 + c * s1;
        c = c * c1 - s * s1;
        s = next;
    }
    return out;
}

// Turns the angle with sine s and cosine c by k θ.
[[gnu::always_inline]] inline void Turn(double& s, double& c, int32_t k, const Multiples& t) {
    const double ks = t.Sin(k), kc = t.Cos(k);
    const double ns = s * kc + c * ks;
    c = c * kc - s * ks;
    s = ns;
}

struct RowAngles {
    Multiples d, m, mPrime, f;
    // sin and cos of d D + m M, weighted by E^|m|, for d = −4..4 and m = −2..2 (entry
    // (d + 4) × 5 + m + 2): shared by the many rows with the same first two multipliers.
    std::array<double, 45> pairSines{}, pairCosines{};
    // E^|m| times sin and cos of d D + m M + m' M' + f F.
    void Of(int32_t rowD, int32_t rowM, int32_t rowMPrime, int32_t rowF, double& s, double& c) const {
        // For d = 2 and m = -1 the entry is 6 × 5 - 1 + 2 = 31.
        const size_t pair = size_t((rowD + 4) * 5 + rowM + 2);
        s = pairSines[pair];
        c = pairCosines[pair];
        // Turning is linear, so the weight E^|m| already in s and c carries through both turns.
        Turn(s, c, rowMPrime, mPrime);
        Turn(s, c, rowF, f);
    }
};

constexpr bool Fits(int32_t k) { return -4 <= k && k <= 4; }
template <typename Rows>
constexpr bool MultipliersFit(const Rows& rows) {
    // The multiplier m has the tighter limit of ±2, because the pair table has five columns for it
    // and the eccentricity powers end at E². A row outside these limits would index past the
    // arrays, which is not checked at run time.
    for (const auto& row : rows)
        if (!Fits(row.d) || !Fits(row.m) || !Fits(row.mPrime) || !Fits(row.f) || row.m < -2 || row.m > 2) return false;
    return true;
}
// The shared table holds each row of the longitude and distance tables, so checking it covers
// both.
static_assert(MultipliersFit(kSharedTable) && MultipliersFit(kLatitudeTable));

// One pass over a table's rows: sin and cos of each row's argument weighted by E^|m|.
template <typename Rows, typename Add>
void ForEachRow(const Rows& rows, const RowAngles& angles, Add add) {
    for (const auto& row : rows) {
        double s, c;
        angles.Of(row.d, row.m, row.mPrime, row.f, s, c);
        add(row, s, c);
    }
}

// Takes radians. Fills the 45 pair entries once, so that each row then needs just two turns and no
// weighting of its own.
RowAngles AnglesOf(double d, double m, double mPrime, double f, const EccentricityPowers& e) {
    RowAngles out{MakeMultiples(d), MakeMultiples(m), MakeMultiples(mPrime), MakeMultiples(f), {}, {}};
    for (int32_t rowD = -4; rowD <= 4; ++rowD) {
        for (int32_t rowM = -2; rowM <= 2; ++rowM) {
            double s = out.d.Sin(rowD), c = out.d.Cos(rowD);
            Turn(s, c, rowM, out.m);
            const double weight = e[size_t(std::abs(rowM))];
            const size_t pair = size_t((rowD + 4) * 5 + rowM + 2);
            out.pairSines[pair] = weight * s;
            out.pairCosines[pair] = weight * c;
        }
    }
    return out;
}

template <bool kSine>
double SumTable(std::span<const TermRow> table, const RowAngles& angles) {
    double sum = 0.0;
    ForEachRow(table, angles, [&](const TermRow& row, double s, double c) { sum += row.coefficient * (kSine ? s : c); });
    return sum;
}

}  // namespace

// The spans view constant tables that live as long as the program, so callers may keep them.
std::span<const TermRow> LongitudeTable() { return kLongitudeTable; }
std::span<const TermRow> LatitudeTable() { return kLatitudeTable; }
std::span<const TermRow> DistanceTable() { return kDistanceTable; }

// Keeps the sign of x: -725 gives -725 + 720 = -5, so callers that need 0 to 360 must add a turn
// themselves.
double ReduceDegrees(double x) { return x - 360.0 * std::trunc(x / 360.0); }

MeanArguments ComputeMeanArguments(double T) {
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    MeanArguments a;
    a.lPrime = 218.3164591 + 481267.88134236 * T - 0.0013268 * T2 + T3 / 538841.0 - T4 / 65194000.0;
    a.d = 297.8502042 + 445267.1115168 * T - 0.00163 * T2 + T3 / 545868.0 - T4 / 113065000.0;
    a.m = 357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000.0;
    a.mPrime = 134.9634114 + 477198.8676313 * T + 0.008997 * T2 + T3 / 69699.0 - T4 / 14712000.0;
    a.f = 93.2720993 + 483202.0175273 * T - 0.0034029 * T2 - T3 / 3526000.0 + T4 / 863310000.0;
    // The linear terms run to hundreds of thousands of degrees per century. Taking whole turns off
    // in degrees, where a turn is exactly 360, keeps the error of a rounded 2π out of the later
    // sines.
    a.lPrime = ReduceDegrees(a.lPrime);
    a.d = ReduceDegrees(a.d);
    a.m = ReduceDegrees(a.m);
    a.mPrime = ReduceDegrees(a.mPrime);
    a.f = ReduceDegrees(a.f);
    return a;
}

// Sums just the table rows, in degrees, from angles in radians; the extra terms that
// ComputeEclipticPosition adds are not included.
double SumLongitudeTerms(double d, double m, double mPrime, double f, const EccentricityPowers& e) {
    return SumTable<true>(kLongitudeTable, AnglesOf(d, m, mPrime, f, e));
}
double SumLatitudeTerms(double d, double m, double mPrime, double f, const EccentricityPowers& e) {
    return SumTable<true>(kLatitudeTable, AnglesOf(d, m, mPrime, f, e));
}
double SumDistanceTerms(double d, double m, double mPrime, double f, const EccentricityPowers& e) {
    return SumTable<false>(kDistanceTable, AnglesOf(d, m, mPrime, f, e));
}

EclipticPosition ComputeEclipticPosition(double T) {
    const MeanArguments a = ComputeMeanArguments(T);
    const double lPrime = Radians(a.lPrime), d = Radians(a.d), m = Radians(a.m);
    const double mPrime = Radians(a.mPrime), f = Radians(a.f);
    const double a1 = Radians(ReduceDegrees(119.75 + 131.849 * T));
    const double a2 = Radians(ReduceDegrees(53.09 + 479264.29 * T));
    const double a3 = Radians(ReduceDegrees(313.45 + 481266.484 * T));
    // E scales a row once for each multiple of m in its argument, whatever the sign; at T = 1 it
    // is 0.9974766.
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T * T;
    const EccentricityPowers e{1.0, E, E * E};

    // The four arguments' multiples serve all three tables.
    const RowAngles angles = AnglesOf(d, m, mPrime, f, e);
    const double sinL = std::sin(lPrime), cosL = std::cos(lPrime);
    const double sinA1 = std::sin(a1), cosA1 = std::cos(a1);
    // Entry 1 of the multiples is the plain sine and cosine, so no new calls are needed. The extra
    // terms below build sines of sums and differences from such values, as in sin(L' - F) = sinL
    // cosF - cosL sinF.
    const double sinF = angles.f.Sin(1), cosF = angles.f.Cos(1);
    const double sinMp = angles.mPrime.Sin(1), cosMp = angles.mPrime.Cos(1);
    // Longitude and distance share their rows' arguments: one pass gives both sums.
    double rowsL = 0.0, rowsR = 0.0;
    ForEachRow(kSharedTable, angles, [&](const SharedRow& row, double s, double c) {
        rowsL += row.longitude * s;
        rowsR += row.distance * c;
    });
    const double sumL = rowsL + 0.003958 * sinA1 +
                        0.001962 * (sinL * cosF - cosL * sinF) + 0.000318 * std::sin(a2);
    const double sumB = SumTable<true>(kLatitudeTable, angles) - 0.002235 * sinL + 0.000382 * std::sin(a3) +
                        0.000175 * (sinA1 * cosF - cosA1 * sinF) + 0.000175 * (sinA1 * cosF + cosA1 * sinF) +
                        0.000127 * (sinL * cosMp - cosL * sinMp) - 0.000115 * (sinL * cosMp + cosL * sinMp);
    const double sumR = rowsR;

    double lambda = ReduceDegrees(a.lPrime + sumL);
    // The reduced angle can still be negative: -5 becomes 355.
    if (lambda < 0.0) lambda += 360.0;
    if (lambda >= 360.0) lambda = 0.0;   // a tiny negative value can round up to 360
    // Degrees, degrees and kilometres; the distance sum is a correction to the constant 385000.56.
    return {lambda, sumB, 385000.56 + sumR};
}

}  // namespace moon_theory
