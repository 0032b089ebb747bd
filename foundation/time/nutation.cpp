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

// Sines and cosines of the multiples of each fundamental argument.
struct MultipleAngleTable {
    double sines[kArgumentCount][kTableSize] = {};
    double cosines[kArgumentCount][kTableSize] = {};
};

void FillMultipleAngleTable(MultipleAngleTable& table, int argument, double angle,
                            int16_t largest) {
    SinCosMultiples(angle, largest, table.sines[argument], table.cosines[argument]);
}

double FundamentalArgument(double c0, double c1, double c2, double c3, double T) {
    const double degrees = ((c3 * T + c2) * T + c1) * T + c0;
    return NormalizeAngle2Pi(degrees * kRadiansPerDegree);
}

}  // namespace

std::span<const NutationTerm> NutationSeries() { return kNutationTerms; }

void ComputeNutation(double julianDay, double& nutationInLongitude,
                     double& nutationInObliquity) {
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

    const double sinOmega = table.sines[4][1];
    const double cosOmega = table.cosines[4][1];
    double dpsi = (-0.01742 * T - 17.1996) * sinOmega;   // arcseconds
    double deps = (0.00089 * T + 9.2025) * cosOmega;

    for (const NutationTerm& term : kNutationTerms) {
        const int multipliers[kArgumentCount] = {term.l, term.lPrime, term.f, term.d, term.omega};
        // The term's argument by angle addition, one fundamental argument at a time.
        double s = 0.0;
        double c = 1.0;
        bool first = true;
        for (int a = 0; a < kArgumentCount; ++a) {
            const int m = multipliers[a];
            if (m == 0) continue;
            const int k = std::abs(m);
            const double sb = m < 0 ? -table.sines[a][k] : table.sines[a][k];
            const double cb = table.cosines[a][k];
            if (first) {
                s = sb;
                c = cb;
                first = false;
            } else {
                const double sum = cb * s + sb * c;
                c = cb * c - sb * s;
                s = sum;
            }
        }
        double psiCoefficient = term.psi * 0.0001;
        if (term.psiRate != 0) psiCoefficient += term.psiRate * (T * 0.00001);
        double epsCoefficient = term.eps * 0.0001;
        if (term.epsRate != 0) epsCoefficient += term.epsRate * (T * 0.00001);
        dpsi += psiCoefficient * s;
        deps += epsCoefficient * c;
    }
    nutationInLongitude = dpsi * kRadiansPerDegree / 3600.0;
    nutationInObliquity = deps * kRadiansPerDegree / 3600.0;
}
