#include "ephemeris/theories/magnitude_laws.h"
#include "foundation/core/numeric_convert.h"
#include <algorithm>
#include <cmath>

namespace magnitude_laws {

double SunMagnitude(double H, double viewDistance) {
    const double m = H + 500.0 * std::log10(viewDistance);
    return m > 200.0 ? 200.0 : m;
}

double CometMagnitude(double H, double viewDistance, double sunDistance, double slope) {
    return H + 500.0 * std::log10(viewDistance) + 100.0 * slope * std::log10(sunDistance);
}

namespace {
struct Formula {
    int32_t code;
    double base;   // hundredths
    double p1, p2, p3;
};
// Venus's and Saturn's bases are the double products the formulas were built with.
constexpr Formula kFormulas[] = {
    {2, -42.0, 3.8, -2.73, 2.0},
    {3, -440.00000000000006, 0.09, 2.39, -0.65},
    {6, -152.0, 1.6, 0.0, 0.0},
    {9, -940.0, 0.5, 0.0, 0.0},
    {17, -888.0000000000001, 4.4, 0.0, 0.0},
    {28, -719.0, 0.28, 0.0, 0.0},
    {34, -687.0, 0.0, 0.0, 0.0},
    {37, -101.0, 4.1, 0.0, 0.0},
};
}  // namespace

namespace {
// The phase angle in degrees; a cosine a rounding past ±1 would make the arcsine, and the
// magnitude, NaN.
double PhaseAngleDegrees(double c) {
    return (1.5707963267948966 - std::asin(std::clamp(c, -1.0, 1.0))) * 57.29577951308232;
}
}  // namespace

std::optional<double> FormulaMagnitude(int32_t code, double viewDistance, double sunDistance, double c,
                                       double ringTerm) {
    for (const Formula& f : kFormulas) {
        if (f.code != code) continue;
        const double i = PhaseAngleDegrees(c);
        const double x = i * 0.01;
        double phase = f.p1 * x + f.p2 * x * x + f.p3 * x * x * x;
        if (code == 17) phase += ringTerm;
        return f.base + 500.0 * std::log10(viewDistance * sunDistance) + 100.0 * phase;
    }
    return std::nullopt;
}

double SaturnRingTerm(const TCartesian& pole, const TCartesian& towardObserver) {
    TCartesian cross;
    cross.SetCross(pole, towardObserver);
    const double q = std::min(cross.Length(), 1.0);   // unit vectors: only rounding exceeds 1
    const double theta = std::asin(q);
    const double s = std::fabs(std::sin(1.5707963267948966 - std::fabs(theta)));
    return -2.6 * s + 1.25 * s * s;
}

namespace {
constexpr double kEarthRadiusAU = 4.263496512e-05;

// The least value of a law over the places of the Earth on a circle of 1 AU, the body at
// r from the Sun: law(Δ, c) with c the cosine of the phase angle. A body on the Earth's
// circle comes no nearer than the Earth's surface, so the law never meets log 0.
template <class Law>
std::optional<double> LeastAroundEarthCircle(double r, const Law& law) {
    constexpr int kSteps = 3600;   // a twentieth of a degree between the Earth and the body
    std::optional<double> best;
    for (int k = 0; k <= kSteps; ++k) {
        const double phi = 3.141592653589793 * k / kSteps;
        const double delta = std::max(std::sqrt(1.0 + r * r - 2.0 * r * std::cos(phi)), kEarthRadiusAU);
        if (!(delta > 0.0)) return std::nullopt;   // a NaN distance from the Sun
        const double c = std::clamp((r * r + delta * delta - 1.0) / (2.0 * r * delta), -1.0, 1.0);
        const auto m = law(delta, c);
        if (!m) return std::nullopt;
        if (!best || *m < *best) best = m;
    }
    return best;
}
}  // namespace

std::optional<double> BrightestFormulaMagnitude(int32_t code, double perihelion, double aphelion, double ringTerm) {
    std::optional<double> best;
    for (const double r : {perihelion, aphelion}) {
        const auto m = LeastAroundEarthCircle(
            r, [&](double delta, double c) { return FormulaMagnitude(code, delta, r, c, ringTerm); });
        if (!m) return std::nullopt;
        if (!best || *m < *best) best = m;
    }
    return best;
}

std::optional<double> BrightestCometMagnitude(double H, double perihelion, double slope) {
    return LeastAroundEarthCircle(perihelion, [&](double delta, double) {
        return std::optional<double>(CometMagnitude(H, delta, perihelion, slope));
    });
}

std::optional<double> BrightestMinorBodyMagnitude(double H, double perihelion) {
    return LeastAroundEarthCircle(perihelion, [&](double delta, double c) {
        return std::optional<double>(GeneralMagnitude(H, delta, perihelion, c));
    });
}

double WidestRingTerm(const TCartesian& pole) {
    const TCartesian eclipticPole(0.0, -0.39777699535627165, 0.9174821316872261);
    TCartesian u = eclipticPole;
    u.Scale(-TCartesian::Dot(pole, eclipticPole));
    TCartesian::Add(u, u, pole);
    if (!(u.Length() > 1e-12)) return 0.0;   // a pole on the ecliptic's: the rings always edge-on
    u.Normalize();
    return SaturnRingTerm(pole, u);
}

double GeneralMagnitude(double H, double viewDistance, double sunDistance, double c) {
    const double k = (c + 1.0) * 0.5;
    const double product = viewDistance * sunDistance;
    if (k < 0.02) return H + 500.0 * std::log10(product) + kThinCrescentTerm;
    return H + 250.0 * std::log10(product * product / k);
}

double MoonMagnitude(double H, double viewDistance, double sunDistance, double c) {
    const double i = PhaseAngleDegrees(c);
    return H + 500.0 * std::log10(viewDistance * sunDistance) + 100.0 * (0.026 * i + 4e-9 * i * i * i * i);
}

bool InPlanetUmbra(const UmbraInputs& in) {
    const double A = in.planetRadius * in.sizeFactor;
    if (!(A > in.sizeFactor * kFiveHundredKmAU)) return false;
    if (!(in.moonPlanetDistance < 2.0 * in.planetShadowLength)) return false;
    const double r = in.moonPosition.Length();
    const double Rp = in.planetPosition.Length();
    if (!(Rp < r)) return false;
    TCartesian cross;
    cross.SetCross(in.planetPosition, in.moonPosition);
    const double D = cross.Length() / (r * Rp) * r;
    const double E = in.sizeFactor * kSunRadiusAU;
    const double F = E - (E - A) * r / Rp;
    return D < F;
}

int16_t StoreMagnitude(double m) { return TruncateToInt16(m); }

}  // namespace magnitude_laws
