/*
 * Sums the nutation series for a day. The five fundamental arguments are worked out first, then
 * the sines and cosines of their small multiples, so that the loop over the terms needs
 * multiplications and additions but no trigonometric calls. The leading Omega term starts both
 * sums and the table adds the other 105. Coefficients and multiple limits are prepared or checked
 * at compile time, so a changed term table that no longer fits stops the build.
 */
#include "foundation/time/nutation.h"

#include <array>
#include <cstdlib>
#include <iterator>

#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/unit_factors.h"

namespace {

constexpr NutationTerm kNutationTerms[] = {
#include "foundation/time/nutation_terms.inc"
};

constexpr int kArgumentCount = 5;
// Largest multiple of l, l', F, D and Omega that the series uses.
constexpr int16_t kLargestMultiple[kArgumentCount] = {3, 2, 4, 4, 2};
constexpr int kTableSize = 5;   // multiples 1..4; entry 0 unused

// Checks each term against kLargestMultiple, because FillMultipleAngleTable leaves the entries
// above that limit at 0 and a term using one would vanish silently. A term with five zero
// multiples is refused too: its angle would not change with time.
constexpr bool SeriesFitsTables() {
    for (const NutationTerm& t : kNutationTerms) {
        const int m[kArgumentCount] = {t.l, t.lPrime, t.f, t.d, t.omega};
        bool any = false;
        for (int a = 0; a < kArgumentCount; ++a) {
            const int k = m[a] < 0 ? -m[a] : m[a];
            if (k > kLargestMultiple[a]) return false;
            any = any || k != 0;
        }
        if (!any) return false;
    }
    return true;
}
static_assert(std::size(kNutationTerms) == 105, "the series has 105 terms after the Omega term");
static_assert(SeriesFitsTables(), "a term's multiple exceeds the multiple-angle tables");

// Sines and cosines of the multiples -4..4 of each fundamental argument (entry k + 4), so
// that a term turns by every argument without a branch: a zero multiple turns by sin 0 = 0
// and cos 0 = 1, which leaves the angle exactly as it was.
constexpr int kOffset = 4;
struct MultipleAngleTable {
    double sines[kArgumentCount][2 * kOffset + 1] = {};
    double cosines[kArgumentCount][2 * kOffset + 1] = {};
};

void FillMultipleAngleTable(MultipleAngleTable& table, int argument, double angle,
                            int16_t largest) {
    double sines[kTableSize] = {};
    double cosines[kTableSize] = {};
    SinCosMultiples(angle, largest, sines, cosines);
    // The zero multiple needs cosine 1 to leave an angle unchanged; with the initial 0 it would
    // wipe out the term.
    cosines[0] = 1.0;
    for (int k = 0; k <= kOffset; ++k) {
        table.sines[argument][kOffset + k] = sines[k];
        // Sine is odd and cosine even, so the negative multiples are mirrored: multiple -2 sits in
        // entry 2 and takes -sin 2a. Zero is skipped so that its entry is not overwritten with
        // -0.0.
        if (k > 0) table.sines[argument][kOffset - k] = -sines[k];
        table.cosines[argument][kOffset + k] = table.cosines[argument][kOffset - k] = cosines[k];
    }
}

// The terms' coefficients in arcseconds, worked out once.
struct TermCoefficients {
    double psi, psiRate, eps, epsRate;
};
constexpr std::array<TermCoefficients, std::size(kNutationTerms)> MakeCoefficients() {
    std::array<TermCoefficients, std::size(kNutationTerms)> out{};
    for (size_t i = 0; i < out.size(); ++i) {
        const NutationTerm& t = kNutationTerms[i];
        // The values are scaled to arcseconds here, but the rates keep their table unit, since
        // rateFactor brings in the 0.00001 together with T.
        out[i] = {t.psi * 0.0001, double(t.psiRate), t.eps * 0.0001, double(t.epsRate)};
    }
    return out;
}
constexpr auto kCoefficients = MakeCoefficients();

// A cubic in T, in degrees, evaluated from the highest power down and brought into one turn as
// radians.
double FundamentalArgument(double c0, double c1, double c2, double c3, double T) {
    const double degrees = ((c3 * T + c2) * T + c1) * T + c0;
    return NormalizeAngle2Pi(degrees * kRadiansPerDegree);
}

}  // namespace

std::span<const NutationTerm> NutationSeries() { return kNutationTerms; }

void ComputeNutation(double julianDay, double& nutationInLongitude,
                     double& nutationInObliquity) {
    // Julian centuries of 36525 days from J2000; the day 2469807.5 gives 0.5.
    const double T = (julianDay - 2451545.0) / 36525.0;
    const double args[kArgumentCount] = {
        FundamentalArgument(134.9629814, 477198.8673981, 0.0086972, 1.778e-05, T),    // l
        FundamentalArgument(357.5277233, 35999.05034, -0.0001603, -3.33e-06, T),      // l'
        FundamentalArgument(93.2719103, 483202.0175381, -0.0036825, 3.056e-06, T),    // F
        FundamentalArgument(297.8503631, 445267.11148, -0.0019142, 5.278e-06, T),     // D
        FundamentalArgument(125.0445222, -1934.1362608, 0.00207083, 2.22e-06, T),     // Omega (7.455")
    };
    MultipleAngleTable table;
    for (int a = 0; a < kArgumentCount; ++a) {
        FillMultipleAngleTable(table, a, args[a], kLargestMultiple[a]);
    }

    const double sinOmega = table.sines[4][kOffset + 1];
    const double cosOmega = table.cosines[4][kOffset + 1];
    double dpsi = (-0.01742 * T - 17.1996) * sinOmega;   // arcseconds
    double deps = (0.00089 * T + 9.2025) * cosOmega;

    const double rateFactor = T * 0.00001;
    for (size_t i = 0; i < std::size(kNutationTerms); ++i) {
        const NutationTerm& term = kNutationTerms[i];
        const int multipliers[kArgumentCount] = {term.l, term.lPrime, term.f, term.d, term.omega};
        // The term's argument by angle addition, one fundamental argument at a time.
        double s = table.sines[0][kOffset + multipliers[0]];
        double c = table.cosines[0][kOffset + multipliers[0]];
        for (int a = 1; a < kArgumentCount; ++a) {
            const double sb = table.sines[a][kOffset + multipliers[a]];
            const double cb = table.cosines[a][kOffset + multipliers[a]];
            // The new sine is held in sum because the cosine on the next line still needs the old
            // s.
            const double sum = cb * s + sb * c;
            c = cb * c - sb * s;
            s = sum;
        }
        const TermCoefficients& k = kCoefficients[i];
        dpsi += (k.psi + k.psiRate * rateFactor) * s;
        deps += (k.eps + k.epsRate * rateFactor) * c;
    }
    // The sums are in arcseconds, 3600 to the degree.
    nutationInLongitude = dpsi * kRadiansPerDegree / 3600.0;
    nutationInObliquity = deps * kRadiansPerDegree / 3600.0;
}
