// The orbital element sets of the built-in bodies, filled in degrees (radians for the moons
// of Uranus); the body definitions convert them after reading the rates they need.
#include "ephemeris/builder/built_in_elements.h"
#include "ephemeris/elements/major_planet_elements.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "ephemeris/elements/single_stage_elements.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/io/memory_streams.h"
#include <array>

namespace {

using Coefficients = std::array<double, TMajorPlanetElements::kFieldCount>;

// Semi-major axis (3), eccentricity (4), then mean longitude, inclination, node and
// perihelion longitude, each as the equinox-of-date cubic and then the J2000 cubic.
// Venus's inclination of date starts at 3.394662, as its J2000 form does: the two forms
// agree at the epoch for every planet.
constexpr std::array<Coefficients, 8> kMajorPlanets{{
    // Mercury
    {0.38709831, 0, 0,
     0.20563175, 2.0406e-5, -2.84e-8, -1.7e-10,
     252.250906, 149474.0722491, 0.00030397, 1.8e-8,
     252.250906, 149472.6746358, -5.35e-6, 2e-9,
     7.004986, 0.0018215, -1.809e-5, 5.3e-8,
     7.004986, -0.0059516, 8.1e-7, 4.1e-8,
     48.330893, 1.186189, 0.00017587, 2.11e-7,
     48.330893, -0.1254229, -8.833e-5, -1.96e-7,
     77.456119, 1.5564775, 0.00029589, 5.6e-8,
     77.456119, 0.1588643, -1.343e-5, 3.9e-8},
    // Venus
    {0.72332982, 0, 0,
     0.00677188, -4.7766e-5, 9.75e-8, 4.4e-10,
     181.979801, 58519.2130302, 0.0003106, 1.5e-8,
     181.979801, 58517.815676, 1.65e-6, -2e-9,
     3.394662, 0.0010037, -8.8e-7, -7e-9,
     3.394662, -0.0008568, -3.244e-5, 1e-8,
     76.67992, 0.901119, 0.00040665, -8e-8,
     76.67992, -0.278008, -0.00014256, -1.98e-7,
     131.563707, 1.4022188, -0.00107337, -5.315e-6,
     131.563707, 0.0048646, -0.00138232, -5.332e-6},
    // Earth
    {1.000001018, 0, 0,
     0.01670862, -4.2037e-5, -1.236e-7, 4e-11,
     100.466449, 36000.7698231, 0.00030368, 2.1e-8,
     100.466449, 35999.3728519, -5.68e-6, 0,
     0, 0, 0, 0,
     0, 0.0130546, -9.31e-6, -3.4e-8,
     0, 0, 0, 0,
     174.873174, -0.2410908, 4.067e-5, -1.327e-6,
     102.937348, 1.7195269, 0.00045962, 4.99e-7,
     102.937348, 0.3225557, 0.00015026, 4.78e-7},
    // Mars
    {1.523679342, 0, 0,
     0.09340062, 9.0483e-5, -8.06e-8, -3.5e-10,
     355.433275, 19141.6964746, 0.00031097, 1.5e-8,
     355.433275, 19140.2993313, 2.61e-6, -3e-9,
     1.849726, -0.000601, 1.276e-5, -6e-9,
     1.849726, -0.0081479, -2.255e-5, -2.7e-8,
     49.558093, 0.7720923, 1.605e-5, 2.325e-6,
     49.558093, -0.2949846, -0.00063993, -2.143e-6,
     336.060234, 1.8410331, 0.00013515, 3.18e-7,
     336.060234, 0.4438898, -0.00017321, 3e-7},
    // Jupiter
    {5.202603191, 1.913e-7, 0,
     0.04849485, 0.000163244, -4.719e-7, -1.97e-9,
     34.351484, 3036.3027889, 0.00022374, 2.5e-8,
     34.351484, 3034.9056746, -8.501e-5, 4e-9,
     1.30327, -0.0054966, 4.65e-6, -4e-9,
     1.30327, -0.0019872, 3.318e-5, 9.2e-8,
     100.464441, 1.020955, 0.00040117, 5.69e-7,
     100.464441, 0.1766828, 0.00090387, -7.032e-6,
     14.331309, 1.6126668, 0.00103127, -4.569e-6,
     14.331309, 0.2155525, 0.00072252, -4.59e-6},
    // Saturn
    {9.554909596, -2.1389e-6, 0,
     0.05550862, -0.000346818, -6.456e-7, 3.38e-9,
     50.077471, 1223.5110141, 0.00051952, -3e-9,
     50.077471, 1222.1137943, 0.00021004, -1.9e-8,
     2.488878, -0.0037363, -1.516e-5, 8.9e-8,
     2.488878, 0.0025515, -4.903e-5, 1.8e-8,
     113.665524, 0.8770979, -0.00012067, -2.38e-6,
     113.665524, -0.2566649, -0.00018345, 3.57e-7,
     93.056787, 1.9637694, 0.00083757, 4.899e-6,
     93.056787, 0.5665496, 0.00052809, 4.882e-6},
    // Uranus
    {19.218446062, -3.72e-8, 9.8e-10,
     0.0462959, -2.7337e-5, 7.9e-8, 2.5e-10,
     314.055005, 429.8640561, 0.00030434, 2.6e-8,
     314.055005, 428.4669983, -4.86e-6, 6e-9,
     0.773196, 0.0007744, 3.749e-5, -9.2e-8,
     0.773196, -0.0016869, 3.49e-6, 1.6e-8,
     74.005947, 0.5211258, 0.00133982, 1.8516e-5,
     74.005947, 0.0741461, 0.0004054, 1.04e-7,
     173.005159, 1.4863784, 0.0002145, 4.33e-7,
     173.005159, 0.0893206, -9.47e-5, 4.13e-7},
    // Neptune
    {30.110386869, -1.663e-7, 6.9e-10,
     0.00898809, 6.408e-6, -8e-10, -5e-11,
     304.348665, 219.8833092, 0.00030926, 1.8e-8,
     304.348665, 218.4862002, 5.9e-7, -2e-9,
     1.769952, -0.0093082, -7.08e-6, 2.8e-8,
     1.769952, 0.0002257, 2.3e-7, 0,
     131.784057, 1.1022057, 0.00026006, -6.36e-7,
     131.784057, -0.0061651, -2.19e-6, -7.8e-8,
     48.123691, 1.4262677, 0.00037918, -3e-9,
     48.123691, 0.0291587, 7.051e-5, -2.3e-8},
}};

// Turns rates per day into the rates per century that the sets hold.
constexpr double kDaysPerCentury = 36525.0;

}  // namespace

std::unique_ptr<TKeplerianElements> MakeSunElements() {
    return std::make_unique<TKeplerianElements>(0.0, TKeplerianElements::kEclipticOfDateFrame);
}

// The planet number is one-based. Numbers outside 1 to 8 make at() throw std::out_of_range; 0 does
// so too, because -1 becomes a huge size_t.
std::unique_ptr<TMajorPlanetElements> MakeMajorPlanetElements(int planet) {
    auto set = std::make_unique<TMajorPlanetElements>(0.0, TKeplerianElements::kEclipticOfDateFrame);
    const Coefficients& c = kMajorPlanets.at(size_t(planet - 1));
    // Copies by position, so a table row must list its 39 numbers in the field order of
    // TMajorPlanetElements. A row that is too short still compiles and leaves its last
    // coefficients at zero.
    for (int k = 0; k < TMajorPlanetElements::kFieldCount; ++k) set->SetCoefficient(k, c[size_t(k)]);
    return set;
}

namespace {

// One set's values in the order the brace lists below give them; nothing names them there, so a
// left-out zero shifts all that follow. The epoch counts Julian centuries from J2000: -1.0 is
// 36525 days before it. Rates are per century, so a daily rate has to be multiplied before it goes
// in.
struct SingleStageRow {
    double epoch;
    uint8_t frame;
    double a0, a1, e0, e1, L0, L1, L2, i0, i1, node0, node1, node2, peri0, peri1;
};

// Copies the fourteen elements but not the epoch or the frame, which the set received in its
// constructor. It takes the base type, so the Galilean and double-stage sets are filled by the
// same code.
void Fill(TSingleStageElements& set, const SingleStageRow& r) {
    using F = TSingleStageElements;
    // The order here must match the Field enumeration, because the loop turns the plain index into
    // a Field.
    const double values[F::kFieldCount] = {r.a0, r.a1, r.e0,    r.e1,    r.L0,    r.L1,    r.L2,
                                           r.i0, r.i1, r.node0, r.node1, r.node2, r.peri0, r.peri1};
    for (int k = 0; k < F::kFieldCount; ++k) set.Set(F::Field(k), values[k]);
}

// Set must derive from TSingleStageElements and have a constructor taking epoch and frame. The
// caller gets the concrete type back, so the rates can still be read before the angles are
// converted.
template <class Set>
std::unique_ptr<Set> MakeSingleStage(const SingleStageRow& r) {
    auto set = std::make_unique<Set>(r.epoch, r.frame);
    Fill(*set, r);
    return set;
}

// 40452 days before J2000. Rhea and the four inner moons of Saturn below count from it, so
// changing it moves the starting longitudes of all five.
constexpr double kSaturnMoonsEpoch = -1.1075154004106775;

}  // namespace

std::unique_ptr<TSingleStageElements> MakePlutoElements() {
    // The node and perihelion rates are arcseconds per century, divided by 3600 to match the
    // degrees of the other angles: -37.33 becomes about -0.01037. The bare zeros are L2 and node2.
    return MakeSingleStage<TSingleStageElements>({0.0, 0, 39.48168677, -0.00076912, 0.24880766, 6.465e-5, 238.92881,
                                                  145.20775, 0, 17.14175, 0.003075, 110.30347, -37.33 / 3600.0, 0,
                                                  224.06676, -132.25 / 3600.0});
}

std::unique_ptr<TSingleStageElements> MakeMoonElements() {
    // The mean distance is divided from kilometres into AU, about 0.00257. The perigee longitude
    // is not reduced to one turn: 803.3536162 is 83.3536162 plus two turns. The node rate is
    // negative because the node moves backwards, while the perigee moves forwards.
    return MakeSingleStage<TSingleStageElements>({0.0, 4, 384400.0 / kKilometresPerAU, 0, 0.054900489, 0, 218.3164591,
                                                  481267.88134236, -0.0013268, 5.145, 0, 125.04448559, -1934.1368145, 0,
                                                  803.3536162, 4069.01649});
}

// Saturn's outer moons, each in frame 1, with mean motion given per day and multiplied by d; the
// node and pericentre rates are per century already. Rhea's 79.69004007 degrees a day becomes
// about 2910679 a century. Except for Rhea the epochs are the moons' own, so longitudes of two
// moons cannot be compared at time zero of their sets.
std::unique_ptr<TSingleStageElements> MakeSaturnMoonElements(SaturnMoon moon) {
    const double d = kDaysPerCentury;
    switch (moon) {
    case SaturnMoon::Rhea:
        return MakeSingleStage<TSingleStageElements>({kSaturnMoonsEpoch, 1, 0.003524, 0, 0.001, 0, 359.4727,
                                                      79.69004007 * d, 0, 28.0362, 0, 168.8034, 0, 0, 276.0971, 52.19});
    case SaturnMoon::Titan:
        return MakeSingleStage<TSingleStageElements>({-1.0999863107460643, 1, 0.00816765, 0, 0.028815, 0, 261.3121,
                                                      22.57697385 * d, 0, 27.4613, 0, 168.6694, 0, 0, 275.837, 52.19});
    case SaturnMoon::Hyperion:
        return MakeSingleStage<TSingleStageElements>({-1.0, 1, 0.009904, 0, 0.10441, 0, 176.7481, 16.9199514 * d, 0,
                                                      27.3347, 0, 168.8112, 0, 0, 69.993, -1867.02});
    // The one moon in this switch whose eccentricity changes with time and whose node has a
    // quadratic term (0.116).
    case SaturnMoon::Iapetus:
        return MakeSingleStage<TSingleStageElements>({-1.1432991101984942, 1, 0.02380984, 0, 0.0288184, 0.000575,
                                                      76.19854, 4.53795711 * d, 0, 18.45959, -0.9555, 143.1294, -3.797,
                                                      0.116, 352.905, 11.65});
    // The mean motion is negative: the longitude falls by about 23891 degrees a century. The
    // inclination near 174 degrees goes with it, so the two belong together when either is edited.
    case SaturnMoon::Phoebe:
        return MakeSingleStage<TSingleStageElements>({-0.5, 1, 0.0865752, 0, 0.16326, 0, 277.872, -0.6541068 * d, 0,
                                                      173.949, -2, 245.998, -41.353, 0, 280.165, -19.586});
    }
    // Reached just for a value outside the enumeration. Leaving out a default case lets the
    // compiler warn when a new enumerator has no row.
    return nullptr;
}

// The moon number must be 0 to 3, since it indexes the three arrays directly. The four sets differ
// in semi-major axis, starting longitude and mean motion; eccentricity is zero and the plane and
// pericentre values are shared.
std::unique_ptr<TGalileanElements> MakeGalileanElements(int moon) {
    static constexpr double kA[4] = {0.002819347, 0.004485872, 0.007155352, 0.012585436};
    // The first three longitudes satisfy the Laplace relation: 106.07859 - 3 * 175.733787 + 2 *
    // 120.5613855 = -180. Changing one of them alone breaks it.
    static constexpr double kL0[4] = {106.07859, 175.733787, 120.5613855, 84.455823};
    // Already per century, unlike the Saturn rows: Io's value is about 203.489 degrees a day. The
    // first three also meet the Laplace relation, rate 0 - 3 * rate 1 + 2 * rate 2 = 0, which
    // keeps the longitudes above locked together over time.
    static constexpr double kL1[4] = {7432434.094635923, 3702711.81443071, 1837850.6743281037, 787883.3637159353};
    const size_t k = size_t(moon);
    return MakeSingleStage<TGalileanElements>({-0.23393566050650239, 1, kA[k], 0, 0, 0, kL0[k], kL1[k], 0, 1.30691, 0,
                                               99.99754, 0, 0, 316.500101, -0.09052});
}

namespace {

// a0 (AU), e0, L0, L1 (per day), L2, i0, Om0, Om1, P0, P1, J0, J1, N0, N1; a1, e1, i1,
// Om2, J2 and N2 are 0.
struct DoubleStageRow {
    double epoch;
    // Filled by position like the single-stage row, but here the mean motion stays per day and
    // MakeDoubleStage converts it. The J and N values describe the reference plane, the others the
    // orbit on it.
    double a0, e0, L0, L1PerDay, L2, i0, node0, node1, peri0, peri1, J0, J1, N0, N1;
};

// Builds the set in two steps: the orbit goes through the shared Fill, the reference plane through
// SetPlane. Angles pass through in whatever unit the row uses, so radians for the moons of Uranus
// and degrees for the others.
std::unique_ptr<TDoubleStageElements> MakeDoubleStage(uint8_t frame, const DoubleStageRow& r) {
    auto set = std::make_unique<TDoubleStageElements>(r.epoch, frame);
    // Scaling by days per century works in either unit: Phobos goes from 1128.844556 degrees a day
    // to about 41231047 a century, Miranda from 4.44519055 radians to about 162361.
    Fill(*set, {r.epoch, frame, r.a0, 0, r.e0, 0, r.L0, r.L1PerDay * kDaysPerCentury, r.L2, r.i0, 0, r.node0, r.node1,
                0, r.peri0, r.peri1});
    set->SetPlane(TDoubleStageElements::I0, r.J0);
    set->SetPlane(TDoubleStageElements::I1, r.J1);
    set->SetPlane(TDoubleStageElements::N0, r.N0);
    set->SetPlane(TDoubleStageElements::N1, r.N1);
    return set;
}

// 10278.5 days before J2000.
constexpr double kMarsMoonsEpoch = -0.281409993155373;
// 7305.5 days before J2000.
constexpr double kUranusMoonsEpoch = -0.20001368925393567;
// The Uranian equator's inclination and node, radians.
constexpr double kUranusJ0 = 1.307251609743753;
// In degrees the plane is 74.9 and 167.43. The five moons of Uranus share both values, so they
// stay in radians along with those rows.
constexpr double kUranusN0 = 2.922204766614106;

}  // namespace

std::unique_ptr<TDoubleStageElements> MakeDoubleStageMoonElements(DoubleStageMoon moon) {
    // Factor from kilometres to AU for the rows that give the distance in kilometres: Miranda's
    // 129390 becomes about 0.000865.
    const double km = 1.0 / kKilometresPerAU;
    switch (moon) {
    // The one row here with a quadratic longitude term (12.4). Phobos and Deimos are also the two
    // moons whose reference plane moves, by 0.08 in inclination and -0.14 in node per century.
    case DoubleStageMoon::Phobos:
        return MakeDoubleStage(3, {kMarsMoonsEpoch, 6.26974e-5, 0.015, 232.41, 1128.844556, 12.4, 1.1, 327.9,
                                   -15900.42825, 278.96, 15897.8715, 37.27, 0.08, 47.39, -0.14});
    case DoubleStageMoon::Deimos:
        return MakeDoubleStage(3, {kMarsMoonsEpoch, 0.000156828, 0.0004, 28.96, 285.161888, 0, 1.79, 240.38,
                                   -657.81525, 111.7, 656.7195, 36.62, 0.08, 46.37, -0.14});
    // Mimas, Enceladus, Tethys and Dione repeat the same fixed plane, 28.0817 and 168.8112, so a
    // change to it has to be made in all four rows.
    case DoubleStageMoon::Mimas:
        return MakeDoubleStage(1, {kSaturnMoonsEpoch, 0.00124171, 0.01986, 164.639, 381.994516, 0, 1.57, 49.4,
                                   -36502.5, 107, 36556, 28.0817, 0, 168.8112, 0});
    case DoubleStageMoon::Enceladus:
        return MakeDoubleStage(1, {kSaturnMoonsEpoch, 0.00158935, 0.00532, 200.155, 262.7319052, 0, 0.036, 145,
                                   -15270, 312.7, 12342, 28.0817, 0, 168.8112, 0});
    case DoubleStageMoon::Tethys:
        return MakeDoubleStage(1, {kSaturnMoonsEpoch, 0.00197069, 0.000212, 284.9982, 190.697920278, 0, 1.1121,
                                   111.41, -7224.754, 97, 7229, 28.0817, 0, 168.8112, 0});
    case DoubleStageMoon::Dione:
        return MakeDoubleStage(1, {kSaturnMoonsEpoch, 0.00252413, 0.001715, 255.1183, 131.534920026, 0, 0.0289, 228,
                                   -3061.97, 173.6, 3083.81, 28.0817, 0, 168.8112, 0});
    // From here to Oberon the angles and angular rates are radians; a degree value put in one of
    // these rows would not be converted later.
    case DoubleStageMoon::Miranda:
        return MakeDoubleStage(3, {kUranusMoonsEpoch, 129390 * km, 0.0027, -0.23805158, 4.44519055, 0, 0.075761537,
                                   5.7, -5.641249725, 0.61, 5.57846325, kUranusJ0, 0, kUranusN0, 0});
    case DoubleStageMoon::Ariel:
        return MakeDoubleStage(3, {kUranusMoonsEpoch, 191020 * km, 0.0034, 3.09804641, 2.49295252, 0, 0.0007165, 0.4,
                                   -1.7467986285, 2.41, 1.726837716, kUranusJ0, 0, kUranusN0, 0});
    case DoubleStageMoon::Umbriel:
        // The node rate is -0.787708377 rad per century, of the order of the pericentre rate
        // and of opposite sign like its siblings'.
        return MakeDoubleStage(3, {kUranusMoonsEpoch, 266300 * km, 0.005, 2.28540169, 1.51614811, 0, 0.00222, 0.59,
                                   -0.787708377, 2.07, 0.795927963, kUranusJ0, 0, kUranusN0, 0});
    case DoubleStageMoon::Titania:
        return MakeDoubleStage(3, {kUranusMoonsEpoch, 435910 * km, 0.0022, 0.85635879, 0.72171851, 0, 0.00137, 1.75,
                                   -0.51185148825, 0.43, 0.10724860587, kUranusJ0, 0, kUranusN0, 0});
    case DoubleStageMoon::Oberon:
        return MakeDoubleStage(3, {kUranusMoonsEpoch, 583520 * km, 0.0008, -0.9155918, 0.46669212, 0, 0.0011926, 1.75,
                                   -0.51185148825, 0.43, 0.10724860587, kUranusJ0, 0, kUranusN0, 0});
    case DoubleStageMoon::Triton: {
        // The plane's node, 28.72 degrees; the orbit's node and pericentre are 151.401 on.
        const double planeNode = NormalizeAngle2Pi(6.7844438683523585) * 57.29577951308232;
        // Node and pericentre both start at 28.72 + 151.401 = 180.121 degrees, and adding
        // planeNode keeps them tied to the plane if it is changed. With zero eccentricity the
        // pericentre does not affect the orbit's shape. The inclination above 90 degrees makes the
        // motion retrograde.
        return MakeDoubleStage(3, {-0.5, 354760 * km, 0, 364.314, 61.2588532, 0, 158.996, planeNode + 151.401, 0,
                                   planeNode + 151.401, 0, 47.37, 0, planeNode, 0});
    }
    // Strongly eccentric: with a = 0.036868 AU and e = 0.74515 the distance runs from about 0.0094
    // to 0.0643 AU. The starting longitude, 641.81, is 281.81 plus one turn.
    case DoubleStageMoon::Nereid:
        return MakeDoubleStage(3, {-0.48910335386721426, 0.036868, 0.74515, 641.81, 0.9996254, 0, 6.71197, 329.3, -2.4,
                                   282.9, 2.68, 22.313, 0, 3.522, 0});
    }
    return nullptr;
}

// Fills a temporary set, then joins two stored forms in memory and reads the result back as a new
// set with the wanted epoch and frame. The temporary's own epoch and frame are dropped on the way.
std::unique_ptr<TSimpleSingleStageElements> MakeCharonElements() {
    TSimpleSingleStageElements set;
    set.a = 0.00012788;
    set.e = 0.0;
    // Not reduced to one turn: 368942.9813 is 1024 turns plus 302.9813 degrees.
    set.L0 = 368942.9813;
    // Degrees per century, about 56.3625 a day.
    set.n = 2058640.313;
    set.nRate = 0.0;
    set.i = 94.3;
    set.node = 223.7;
    set.nodeRate = 0.0;
    set.perihelionLongitude = 0.0;
    // The set has no epoch setter: its stored form takes the epoch and frame.
    LHandleStream stream;
    // Writes the base part alone, with epoch 6544.5 days before J2000 and frame 3. Its length then
    // marks where the subclass's own fields begin.
    TKeplerianElements(-0.17917864476386036, 3).WriteToStream(stream);
    const int32_t baseSize = stream.Tell();
    LHandleStream whole;
    set.WriteToStream(whole);
    // Skips the temporary's base part. This relies on the subclass writing the base first and in
    // the same number of bytes; if that layout changes, the joined stream no longer matches what
    // the reading constructor expects.
    whole.Seek(baseSize, kStreamFromStart);
    const int32_t rest = whole.Size() - baseSize;
    auto bytes = std::make_unique<unsigned char[]>(size_t(rest));
    whole.ReadOrThrow(bytes.get(), rest);
    stream.WriteOrThrow(bytes.get(), rest);
    // The stream stands at its end after the append, so it must be rewound before the constructor
    // reads from it.
    stream.Seek(0, kStreamFromStart);
    return std::make_unique<TSimpleSingleStageElements>(stream);
}
