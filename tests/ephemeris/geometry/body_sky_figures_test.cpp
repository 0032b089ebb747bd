// The geometry of real bodies from the built-in solar system, against figures the test
// computes itself with the standard formulas from the bodies' geocentric places (and the
// printed worked examples where there are some): the Moon's illuminated fraction, bright-
// limb position angle and semidiameter; the phases of Venus and Mars; Saturn's ring
// opening through the ring-plane crossings of 2009 and 2025; eclipse shadows.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/geometry/body_lighting.h"
#include "ephemeris/geometry/ring_geometry.h"
#include "foundation/time/flowing_time.h"
#include "solarsystem/data/built_in_solar_system.h"
#include "scene/situation/situation.h"
#include "tests/support/test_environment.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;
constexpr double kKmPerAU = 149597870.66;
constexpr int32_t kSun = 1, kVenus = 3, kEarth = 4, kMoon = 5, kMars = 6, kSaturn = 17;

std::vector<unsigned char> PlanetsFile() {
    std::ifstream in(caelix_test::BuiltInPlanetsPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Sky {
    explicit Sky(double jde) {
        loaded = system.Load(situation, PlanetsFile());
        situation.GetTime()->SetJulianDayTT(jde, false);
    }
    // The body's vector from the Earth's centre; its own fields are updated with it.
    TDynamicPlanet* Place(int32_t code, TCartesian& fromEarth) {
        EXPECT_TRUE(system.GetApparentVector(code, kEarth, 0.0, fromEarth));
        return situation.GetRoot()->FindBodyByCode(code);
    }
    TSituation situation;
    TBuiltInSolarSystem system;
    bool loaded = false;
};

struct RaDec {
    double ra, dec, distance;
};
RaDec ToRaDec(const TCartesian& v) {
    const double d = v.Length();
    return {std::atan2(v.y, v.x), std::asin(v.z / d), d};
}

// Illuminated fraction and position angle of the bright limb from geocentric right
// ascensions and declinations of the Sun (0) and the Moon, with the Moon's phase angle
// from the elongation ψ.
struct MoonPhase {
    double k, chi;
};
MoonPhase StandardMoonPhase(const RaDec& sun, const RaDec& moon) {
    const double cosPsi = std::sin(sun.dec) * std::sin(moon.dec) +
                          std::cos(sun.dec) * std::cos(moon.dec) * std::cos(sun.ra - moon.ra);
    const double psi = std::acos(cosPsi);
    const double i = std::atan2(sun.distance * std::sin(psi), moon.distance - sun.distance * cosPsi);
    double chi = std::atan2(std::cos(sun.dec) * std::sin(sun.ra - moon.ra),
                            std::sin(sun.dec) * std::cos(moon.dec) -
                                std::cos(sun.dec) * std::sin(moon.dec) * std::cos(sun.ra - moon.ra));
    if (chi < 0.0) chi += 2.0 * std::numbers::pi;
    return {(1.0 + std::cos(i)) / 2.0, chi};
}

TEST(BodySkyFigures, MoonPhaseAndBrightLimb) {
    // 1992 April 12 0h TD is the printed example: k = 0.6786, χ = 285.0°, Δ = 368410 km.
    for (double jde : {2448724.5, 2451555.5, 2460390.5, 2460122.0, 2459000.5}) {
        Sky sky(jde);
        ASSERT_TRUE(sky.loaded);
        TCartesian sunV, moonV;
        sky.Place(kSun, sunV);
        TDynamicPlanet* moon = sky.Place(kMoon, moonV);
        const MoonPhase expected = StandardMoonPhase(ToRaDec(sunV), ToRaDec(moonV));
        const double k =
            body_lighting::IlluminatedFraction(body_lighting::PhaseCosine(moon->systemPosition, moon->viewVector));
        const double chi = body_lighting::BrightLimbPositionAngle(moon->systemPosition, moon->viewVector);
        EXPECT_NEAR(k, expected.k, 3e-4) << jde;
        EXPECT_NEAR(chi / kDegree, expected.chi / kDegree, 0.05) << jde;
        EXPECT_NEAR(moon->GetIlluminatedPercent(), 100.0 * expected.k, 0.03) << jde;
        // Apparent semidiameter: s = 358473400" / Δ(km).
        const double s = moon->ComputeAngularDiameterHalf(moon->viewDistance, 1.0) / kDegree * 3600.0;
        EXPECT_NEAR(s, 358473400.0 / (moon->viewDistance * kKmPerAU), 1.0) << jde;
        EXPECT_FALSE(moon->tooClose);
        if (jde == 2448724.5) {
            EXPECT_NEAR(k, 0.6786, 0.0006);
            EXPECT_NEAR(chi / kDegree, 285.0, 0.1);
            EXPECT_NEAR(moon->viewDistance * kKmPerAU, 368410.0, 25.0);
        }
    }
}

// k = ((r + Δ)² − R²) / (4 r Δ) with r the planet's distance from the Sun, Δ from the
// Earth and R the Earth's from the Sun. Venus on 1992 December 20 is the printed example
// (k = 0.647).
TEST(BodySkyFigures, PhasesOfVenusAndMars) {
    struct Case {
        int32_t code;
        double jde;
        double printed;   // negative: none
    };
    for (const Case& c : {Case{kVenus, 2448976.5, 0.647}, Case{kVenus, 2459004.25, -1}, Case{kVenus, 2460600.5, -1},
                          Case{kMars, 2452880.0, -1}, Case{kMars, 2460300.5, -1}, Case{kMars, 2459580.5, -1}}) {
        Sky sky(c.jde);
        ASSERT_TRUE(sky.loaded);
        TCartesian sunV, planetV;
        sky.Place(kSun, sunV);
        TDynamicPlanet* planet = sky.Place(c.code, planetV);
        const double r = planet->systemPosition.Length(), delta = planetV.Length(), R = sunV.Length();
        const double expected = ((r + delta) * (r + delta) - R * R) / (4.0 * r * delta);
        // The fine pass carries the body on by its motion over the last light-time step, so
        // the triangle closes to within a few parts in ten million.
        EXPECT_NEAR(planet->GetIlluminatedPercent() / 100.0, expected, 1e-6) << c.code << " " << c.jde;
        planet->ComputeViewGeometry(FPoint{}, false);
        EXPECT_NEAR(body_lighting::IlluminatedFraction(planet->phaseCosine), expected, 1e-6) << c.code;
        if (c.printed > 0.0) {
            EXPECT_NEAR(expected, c.printed, 0.0006);
        }
    }
}

// The Earth's latitude over Saturn's ring plane: sin B = sin i cos β sin(λ − Ω) − cos i sin β,
// with λ, β Saturn's geocentric ecliptic place of the date and i, Ω the ring plane's
// inclination and node on that ecliptic.
double StandardRingOpening(const TCartesian& equatorial, double jde) {
    const double T = (jde - 2451545.0) / 36525.0;
    const double eps = (23.439291111 - 0.0130041667 * T) * kDegree;
    const TCartesian e(equatorial.x, equatorial.y * std::cos(eps) + equatorial.z * std::sin(eps),
                       -equatorial.y * std::sin(eps) + equatorial.z * std::cos(eps));
    const double lambda = std::atan2(e.y, e.x), beta = std::asin(e.z / e.Length());
    const double i = (28.075216 - 0.012998 * T + 0.000004 * T * T) * kDegree;
    const double node = (169.508470 + 1.394681 * T + 0.000412 * T * T) * kDegree;
    return std::asin(std::sin(i) * std::cos(beta) * std::sin(lambda - node) - std::cos(i) * std::sin(beta));
}

double RingOpeningAt(double jde, double* standard) {
    Sky sky(jde);
    EXPECT_TRUE(sky.loaded);
    TCartesian v;
    TDynamicPlanet* saturn = sky.Place(kSaturn, v);
    saturn->ComputeViewGeometry(FPoint{}, false);
    TCartesian lineOfSight;
    saturn->UpdateRingGeometry(lineOfSight);
    if (standard != nullptr) *standard = StandardRingOpening(v, jde);
    return ring_geometry::RingOpening(lineOfSight);
}

TEST(BodySkyFigures, SaturnRingOpening) {
    // 1992 December 16 0h TD is the printed example: B = 16.442°.
    double standard = 0.0;
    EXPECT_NEAR(RingOpeningAt(2448972.5, &standard) / kDegree, 16.442, 0.02);
    EXPECT_NEAR(standard / kDegree, 16.442, 0.01);
    // The ring elements of the formula and the body's pole differ by a few hundredths of a
    // degree.
    for (double jde : {2451545.0, 2455000.5, 2457000.5, 2459500.5}) {
        const double b = RingOpeningAt(jde, &standard);
        EXPECT_NEAR(b / kDegree, standard / kDegree, 0.04) << jde;
    }
    // The Earth crossed the ring plane on 2009 September 4 (south face to north) and on
    // 2025 March 23 (north to south).
    struct Crossing {
        double jde;
        double signBefore;
    };
    for (const Crossing& c : {Crossing{2455078.5, -1.0}, Crossing{2460757.5, 1.0}}) {
        EXPECT_LT(std::fabs(RingOpeningAt(c.jde, nullptr)) / kDegree, 0.05) << c.jde;
        EXPECT_GT(c.signBefore * RingOpeningAt(c.jde - 20.0, nullptr), 0.1 * kDegree) << c.jde;
        EXPECT_LT(c.signBefore * RingOpeningAt(c.jde + 20.0, nullptr), -0.1 * kDegree) << c.jde;
    }
}

// The total lunar eclipse of 2022 November 8 (greatest at 10:59 UT) puts the Moon wholly in
// the Earth's umbra; a week later the shadow misses it. The Moon's umbra touched the Earth
// on 2024 April 8 (greatest at 18:17 UT) some 100 km wide in radius, and the Earth, then
// beyond the Moon from the Sun, cast nothing on it.
TEST(BodySkyFigures, EclipseShadows) {
    {
        Sky sky(2459891.9588);
        ASSERT_TRUE(sky.loaded);
        TCartesian v;
        TDynamicPlanet* moon = sky.Place(kMoon, v);
        TDynamicPlanet* earth = sky.situation.GetRoot()->FindBodyByCode(kEarth);
        shadow_cone::TShadowCone cone;
        ASSERT_TRUE(moon->MeasureShadow(*earth, true, false, cone));
        EXPECT_TRUE(cone.total);
        EXPECT_GT(cone.depth, 0.0);
        EXPECT_NEAR(cone.umbra * kKmPerAU, 4600.0, 150.0);
    }
    {
        Sky sky(2459898.9588);
        TCartesian v;
        TDynamicPlanet* moon = sky.Place(kMoon, v);
        shadow_cone::TShadowCone cone;
        EXPECT_FALSE(moon->MeasureShadow(*moon->GetParentBody(), true, false, cone));
    }
    {
        Sky sky(2460409.2628);
        ASSERT_TRUE(sky.loaded);
        TCartesian v;
        TDynamicPlanet* moon = sky.Place(kMoon, v);
        TDynamicPlanet* earth = moon->GetParentBody();
        shadow_cone::TShadowCone cone;
        ASSERT_TRUE(earth->MeasureShadow(*moon, false, false, cone));
        EXPECT_TRUE(cone.hasUmbra);
        EXPECT_GT(cone.umbra * kKmPerAU, 50.0);
        EXPECT_LT(cone.umbra * kKmPerAU, 150.0);
        EXPECT_FALSE(cone.total);
        EXPECT_FALSE(moon->MeasureShadow(*earth, true, false, cone));
    }
}

}  // namespace
