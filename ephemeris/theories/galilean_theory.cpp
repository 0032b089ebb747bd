/*
 * Computes the place of one of Jupiter's moons by summing a short trigonometric series.
 * ComputeSeries turns the time into angles through ComputeArguments, has TermsFor sum the chosen
 * moon's corrections from them, and combines the result into radians and AU. The angles handed
 * between these steps are in degrees, and no state is kept between calls.
 */
#include "ephemeris/theories/galilean_theory.h"
#include "foundation/geometry/unit_factors.h"
#include <cmath>

namespace galilean_theory {
namespace {

constexpr double kPi = 0.23509483795267003;   // Π, radians

double SinDeg(double degrees) { return std::sin(degrees * kRadiansPerDegree); }
double CosDeg(double degrees) { return std::cos(degrees * kRadiansPerDegree); }

// One moon's sums: sigma is added to the mean longitude l, tanB is the tangent of the latitude,
// and r is a fraction of the mean distance a, not a distance.
struct MoonTerms {
    double sigma = 0.0;   // degrees
    double tanB = 0.0;
    double r = 0.0;
    double a = 0.0;       // AU
    double l = 0.0;       // degrees
};

MoonTerms TermsFor(int32_t code, const Arguments& g) {
    MoonTerms m;
    switch (code) {
    case kIoCode:
        m.sigma = 0.47259 * SinDeg(2.0 * (g.l1 - g.l2)) - 0.0348 * SinDeg(g.pi3 - g.pi4);
        m.tanB = 0.0006502 * SinDeg(g.l1 - g.omega1) + 0.0001835 * SinDeg(g.l1 - g.omega2);
        m.r = -0.0041339 * CosDeg(2.0 * (g.l1 - g.l2)) - 0.0000395 * CosDeg(g.l1 - g.pi3);
        m.a = 0.002819347;
        m.l = g.l1;
        break;
    case kEuropaCode:
        m.sigma = 1.06476 * SinDeg(2.0 * (g.l2 - g.l3)) + 0.04253 * SinDeg(g.l1 - 2.0 * g.l2 + g.pi3) +
                  0.03579 * SinDeg(g.l2 - g.pi3);
        m.tanB = 0.0081275 * SinDeg(g.l2 - g.omega2) + 0.0004512 * SinDeg(g.l2 - g.omega3) -
                 0.0003286 * SinDeg(g.l2 - g.psi);
        m.r = 0.0093847 * CosDeg(g.l1 - g.l2) - 0.0003114 * CosDeg(g.l2 - g.pi3);
        m.a = 0.004485872;
        m.l = g.l2;
        break;
    case kGanymedeCode:
        m.sigma = 0.16477 * SinDeg(g.l3 - g.pi3) + 0.09062 * SinDeg(g.l3 - g.pi4) - 0.06907 * SinDeg(g.l2 - g.l3) +
                  0.03786 * SinDeg(g.pi3 - g.pi4);
        m.tanB = 0.0032364 * SinDeg(g.l3 - g.omega3) - 0.0016911 * SinDeg(g.l3 - g.psi) +
                 0.0006849 * SinDeg(g.l3 - g.omega4);
        m.r = -0.0014377 * CosDeg(g.l3 - g.pi3) - 0.0007904 * CosDeg(g.l3 - g.pi4);
        m.a = 0.007155352;
        m.l = g.l3;
        break;
    case kCallistoCode:
        m.sigma = 0.84109 * SinDeg(g.l4 - g.pi4) + 0.03429 * SinDeg(g.pi4 - g.pi3) -
                  0.03305 * std::sin(2.0 * (g.psi * kRadiansPerDegree - kPi)) - 0.03211 * SinDeg(g.g);
        m.tanB = -0.0076579 * SinDeg(g.l4 - g.psi) + 0.0044148 * SinDeg(g.l4 - g.omega4);
        m.r = -0.0073391 * CosDeg(g.l4 - g.pi4) + 0.000162 * CosDeg(g.l4 - g.pi3);
        m.a = 0.012585436;
        m.l = g.l4;
        break;
    default:
        break;
    }
    return m;
}

}  // namespace

Arguments ComputeArguments(double T) {
    // Days since the epoch of the series; T counts Julian centuries from JD 2451545.0, so T = 0
    // gives t = 8544.5.
    const double t = T * 36525.0 + 2451545.0 - 2443000.5;
    Arguments g;
    // The angles are not reduced to one turn: at T = 0, l1 is already about 1738817 degrees.
    g.l1 = 106.07947 + 203.488955432 * t;
    g.l2 = 175.72938 + 101.37472455 * t;
    g.l3 = 120.55434 + 50.31760911 * t;
    g.l4 = 84.44868 + 21.571071314 * t;
    g.pi3 = 187.2887 + 0.0071274 * t;
    g.pi4 = 335.3418 + 0.00183998 * t;
    g.omega1 = 311.0793 - 0.1327943 * t;
    g.omega2 = 100.5099 - 0.03263047 * t;
    g.omega3 = 119.1688 - 0.00717704 * t;
    g.omega4 = 322.5729 - 0.00175934 * t;
    g.gamma = 0.33033 * SinDeg(166.679 + 0.0010512 * t) + 0.03439 * SinDeg(34.486 - 0.0161731 * t);
    g.psi = 316.5182 - 0.00000208 * t;
    // gamma must be set before this line, since g includes it.
    g.g = 30.23756 + 0.0830925701 * t + g.gamma;
    return g;
}

void ComputeSeries(int32_t code, double T, TSpherical& out) {
    const Arguments g = ComputeArguments(T);
    const MoonTerms m = TermsFor(code, g);   // all 0 for a code that names no moon: distance 0
    // Not reduced to one turn either, so a caller that needs 0 to 2π must wrap it.
    out.longitude = (m.l + m.sigma - g.psi) * kRadiansPerDegree;
    out.latitude = std::atan(m.tanB);
    // For Io an r of -0.004 gives 0.002819347 × 0.996 = 0.00280807 AU.
    out.radius = m.a * (1.0 + m.r);
}

}  // namespace galilean_theory
