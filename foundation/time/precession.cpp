/*
 * Computes the mean obliquity and the precession matrix from the equator of date to that of J2000,
 * for T in Julian centuries from J2000. Within two centuries short polynomials serve; from there
 * on long-term series take over, with their time limited so that high powers cannot run away. Both
 * public functions change over at the same T, and the obliquity from the first is an input of the
 * second.
 */
#include "foundation/time/precession.h"

#include <algorithm>
#include <cmath>

#include "foundation/time/horner.h"

namespace {

constexpr double kRadiansPerArcsecond = 4.84813681109536e-06;

// Laskar's obliquity in units of 1000 years, highest power first.
constexpr double kObliquityLongTerm[] = {2.45e-10,  5.79e-09,   2.787e-07, 7.12e-07,
                                         -3.905e-05, -0.0024967, -0.005138, 1.99925,
                                         -0.0155,   -468.093,   84381.448};
// General precession in longitude over t (its leading factor t outside), arcseconds.
constexpr double kGeneralPrecession[] = {-8.66e-10, -4.759e-08, 2.424e-07, 1.3095e-05,
                                         0.00017451, -0.0018055, -0.235316, 0.07732,
                                         111.1971,   50290.966};
constexpr double kGeneralPrecessionRate = 50290.966;   // arcseconds per 1000 years
// Node (radians) and inclination (radians) of the moving ecliptic on that of J2000.
constexpr double kEclipticNode[] = {6.6402e-16,      -2.69151e-15,    -1.547021e-12,
                                    7.521313e-12,    6.3190131e-10,   -3.48388152e-09,
                                    -1.813065896e-07, 2.75036225e-08, 7.4394531426e-05,
                                    -0.042078604317, 3.052112654975};
// The constant term is 0 because the two ecliptics coincide at J2000.
constexpr double kEclipticInclination[] = {1.2147e-16,      7.3759e-17,      -8.26287e-14,
                                           2.50341e-13,     2.4650839e-11,   -5.4000441e-11,
                                           1.32115526e-09,  -5.998737027e-07, -1.6242797091e-05,
                                           0.002278495537, 0.0};
// The J2000 obliquity, 84381.4119".
constexpr double kCosObliquityJ2000 = 0.9174821316872261;
constexpr double kSinObliquityJ2000 = 0.39777699535627165;

// The matrix class numbers its axes the other way round: 2 is passed for R1 and 0 for R3.
TMatrix3x3 R1(double a) {
    TMatrix3x3 m;
    m.SetRotationAboutAxis(a, 2);
    return m;
}

TMatrix3x3 R3(double a) {
    TMatrix3x3 m;
    m.SetRotationAboutAxis(a, 0);
    return m;
}

// The transpose of R3(-z) R2(θ) R3(-ζ), filled element by element.
void PrecessionIAU1976(double T, TMatrix3x3& out) {
    // The three angles have T as a factor, so T = 0 gives the identity.
    const double zeta = ((0.017998 * T + 0.30188) * T + 2306.2181) * T * kRadiansPerArcsecond;
    const double z = ((0.018203 * T + 1.09468) * T + 2306.2181) * T * kRadiansPerArcsecond;
    const double theta = ((-0.041833 * T - 0.42665) * T + 2004.3109) * T * kRadiansPerArcsecond;
    const double cZeta = std::cos(zeta), sZeta = std::sin(zeta);
    const double cz = std::cos(z), sz = std::sin(z);
    const double cTheta = std::cos(theta), sTheta = std::sin(theta);
    out.Set(cZeta * cTheta * cz - sZeta * sz, sZeta * cz + cZeta * cTheta * sz, cZeta * sTheta,
            -(cZeta * sz + sZeta * cTheta * cz), cZeta * cz - sZeta * cTheta * sz, -sZeta * sTheta,
            -sTheta * cz, -sTheta * sz, cTheta);
}

// R1(-ε2000) R3(-W) R1(-πA) R3(W + pA) R1(ε0).
void PrecessionLongTerm(double T, double meanObliquity, TMatrix3x3& out) {
    const double t = T * 0.1;
    // Beyond 10 thousand years the series are held at the limit and precession alone runs on, at
    // its constant rate. T = 120 gives t = 12, tc = 10 and excess 2, which adds 100581.932
    // arcseconds.
    const double tc = std::clamp(t, -10.0, 10.0);
    const double excess = t - tc;
    const double pA = (tc * HornerHighestFirst(kGeneralPrecession, tc) +
                       kGeneralPrecessionRate * excess) *
                      kRadiansPerArcsecond;
    const double W = HornerHighestFirst(kEclipticNode, tc);
    const double piA = HornerHighestFirst(kEclipticInclination, tc);

    const TMatrix3x3 toJ2000Equator(1.0, 0.0, 0.0, 0.0, kCosObliquityJ2000, -kSinObliquityJ2000,
                                    0.0, kSinObliquityJ2000, kCosObliquityJ2000);
    // The product is built from its right end outwards, and m serves as both operand and result,
    // so MatrixProduct has to allow that.
    TMatrix3x3 m = R3(W + pA);
    MatrixProduct(m, m, R1(meanObliquity));
    MatrixProduct(m, R1(-piA), m);
    MatrixProduct(m, R3(-W), m);
    MatrixProduct(out, toJ2000Equator, m);
}

}  // namespace

double ComputeMeanObliquity(double T) {
    double arcseconds;
    if (std::fabs(T) < 2.0) {
        arcseconds = ((0.001813 * T - 0.00059) * T - 46.815) * T + 84381.448;
    } else {
        // The obliquity stays constant past 70 centuries: T = 80 is read as 70, so U = 7.
        const double U = std::clamp(T, -70.0, 70.0) * 0.1;
        arcseconds = HornerHighestFirst(kObliquityLongTerm, U);
    }
    return arcseconds * kRadiansPerArcsecond;
}

void ComputePrecessionToJ2000(double T, double meanObliquity, TMatrix3x3& out) {
    // The short form has no use for meanObliquity; it matters just from two centuries on.
    if (std::fabs(T) < 2.0) {
        PrecessionIAU1976(T, out);
    } else {
        PrecessionLongTerm(T, meanObliquity, out);
    }
}
