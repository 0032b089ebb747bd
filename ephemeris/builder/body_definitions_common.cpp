// The shared steps of the built-in body definitions and the table of their values.
#include "ephemeris/builder/body_definitions_common.h"
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/theories/magnitude_laws.h"
#include "foundation/core/lstring.h"
#include "foundation/geometry/unit_factors.h"
#include <cmath>

namespace builtin_bodies {
namespace {

// Marks a moon whose light-time floor follows from its orbit.
constexpr double kFloorFromOrbit = -1.0;
// Has to equal the code in Saturn's table row. It is what lets the ring term into the brightest
// magnitude; if the two differed, Saturn would be computed as if it had no rings.
constexpr int32_t kSaturnBodyCode = 17;

// Code, parent, name item, number, type, body colour, orbit colour; mass (solar masses),
// radius (AU), flattening, light-time floor (Julian centuries), absolute magnitude
// (hundredths), the distance rule of the brightest magnitude and its fixed distance (AU);
// pole right ascension and its rate, pole declination and its rate (degrees, degrees per
// century), W0 (degrees) and the rotation rate (degrees per day).
constexpr BodyFacts kBodies[kBodyCount] = {
    // Sun
    {1, 0, 9, 10000, 7, TRGBColor(0xFFFF, 0xFFFF, 0x0000), TRGBColor(0x9999, 0x9999, 0x9999),
     1, kSunRadiusAU, 0, 0, -2690, Distance::Absolute, 0,
     286.13, 0, 63.87, 0, 84.1, 14.1844},
    // Mercury
    {2, 1, 1, 10100, 1, TRGBColor(0x9999, 0x6666, 0x3333), TRGBColor(0xFFFF, 0x0000, 0x0000),
     1.0 / 6023600, 2439.7 / kKilometresPerAU, 0, 6.11e-08, -36, Distance::Orbit, 0,
     281.01, -0.003, 61.45, -0.005, 329.71, 6.1385025},
    // Venus
    {3, 1, 2, 10200, 1, TRGBColor(0xFFFF, 0xFFFF, 0xCCCC), TRGBColor(0x9999, 0x9999, 0x9999),
     1.0 / 408523.5, 6051.9 / kKilometresPerAU, 0, 1.14e-07, -429, Distance::Orbit, 0,
     272.72, 0, 67.15, 0, 160.26, -1.4813596},
    // Earth
    {4, 1, 3, 10300, 1, TRGBColor(0x0000, 0x0000, 0x4210), TRGBColor(0x6666, 0xFFFF, 0x3333),
     3.003035812e-06, 6378.14 / kKilometresPerAU, 0.0034, 1.58e-07, -386, Distance::Zero, 0,
     0, -0.641, 90, -0.557, 190.16, 360.9856235},
    // Moon
    {5, 4, 11, 10310, 3, TRGBColor(0x9999, 0x9999, 0x6666), TRGBColor(0x6666, 0xFFFF, 0x3333),
     3.693794109e-08, 1738 / kKilometresPerAU, 0, kFloorFromOrbit, 21, Distance::A, 0,
     266.75, 0, 68.0973, 0, 400.8049667, 481267.88134236 / 36525.0},
    // Mars
    {6, 1, 4, 10400, 1, TRGBColor(0xCCCC, 0x3333, 0x0000), TRGBColor(0xCCCC, 0x9999, 0x6666),
     1.0 / 3098710, 3397 / kKilometresPerAU, 0.0052, 2.4098e-07, -152, Distance::Orbit, 0,
     317.681, -0.108, 52.886, -0.061, 176.868, 350.891983},
    // Phobos
    {7, 6, 21, 10410, 3, TRGBColor(0x6666, 0x9999, 0x3333), TRGBColor(0xCCCC, 0x9999, 0x6666),
     4.840724043e-15, 10.8 / kKilometresPerAU, 0, kFloorFromOrbit, 1180, Distance::Fixed, 0.523679342,
     317.68, -0.108, 52.9, -0.061, 35.06, 1128.844585},
    // Deimos
    {8, 6, 22, 10420, 3, TRGBColor(0x6666, 0x0000, 0xFFFF), TRGBColor(0xCCCC, 0x9999, 0x6666),
     9.681448086e-16, 6.1 / kKilometresPerAU, 0, kFloorFromOrbit, 1289, Distance::Fixed, 0.523679342,
     316.65, -0.108, 53.52, -0.061, 79.41, 285.161897},
    // Jupiter
    {9, 1, 5, 10500, 1, TRGBColor(0xCCCC, 0x6666, 0x0000), TRGBColor(0xFFFF, 0x0000, 0x0000),
     1.0 / 1047.355, 71492 / kKilometresPerAU, 0.062, 8.2265e-07, -925, Distance::Orbit, 0,
     268.05, -0.009, 64.49, 0.003, 43.3, 870.27},
    // Io
    {10, 9, 12, 10510, 3, TRGBColor(0xFFFF, 0x9999, 0x3333), TRGBColor(0xFFFF, 0x0000, 0x0000),
     4.468398967e-08, 1815 / kKilometresPerAU, 0, kFloorFromOrbit, -168, Distance::Fixed, 4.202603191,
     268.05, -0.009, 64.5, 0.003, 200.39, 203.4889538},
    // Europa
    {11, 9, 13, 10520, 3, TRGBColor(0x6666, 0x0000, 0xFFFF), TRGBColor(0xFFFF, 0x0000, 0x0000),
     2.406060982e-08, 1569 / kKilometresPerAU, 0, kFloorFromOrbit, -141, Distance::Fixed, 4.202603191,
     268.08, -0.009, 64.51, 0.003, 35.72, 101.3747235},
    // Ganymede
    {12, 9, 14, 10530, 3, TRGBColor(0xFFFF, 0x9999, 0x3333), TRGBColor(0xFFFF, 0x0000, 0x0000),
     7.447331612e-08, 2631 / kKilometresPerAU, 0, kFloorFromOrbit, -209, Distance::Fixed, 4.202603191,
     268.2, -0.009, 64.57, 0.003, 43.14, 50.3176081},
    // Callisto
    {13, 9, 15, 10540, 3, TRGBColor(0x6666, 0x0000, 0xFFFF), TRGBColor(0xFFFF, 0x0000, 0x0000),
     5.404089349e-08, 2400 / kKilometresPerAU, 0, kFloorFromOrbit, -105, Distance::Fixed, 4.202603191,
     268.72, -0.009, 64.83, 0.003, 259.67, 21.5710715},
    // Saturn
    {17, 1, 6, 10600, 1, TRGBColor(0xFFFF, 0xCCCC, 0x6666), TRGBColor(0xCCCC, 0x9999, 0x6666),
     1.0 / 3489.5, 60268 / kKilometresPerAU, 0.096, 1.50849e-06, -888, Distance::Orbit, 0,
     40.58, -0.036, 83.54, -0.004, 38.9, 810.7939024},
    // Mimas
    {18, 17, 23, 10610, 3, TRGBColor(0x6666, 0x0000, 0xFFFF), TRGBColor(0xCCCC, 0x9999, 0x6666),
     2.292592062e-11, 196 / kKilometresPerAU, 0, kFloorFromOrbit, 330, Distance::Fixed, 8.554909596,
     40.66, -0.036, 83.52, -0.004, 337.46, 381.994555},
    // Enceladus
    {19, 17, 24, 10620, 3, TRGBColor(0xCCCC, 0x3333, 0x0000), TRGBColor(0xCCCC, 0x9999, 0x6666),
     3.725462101e-11, 250 / kKilometresPerAU, 0, kFloorFromOrbit, 210, Distance::Fixed, 8.554909596,
     40.66, -0.036, 83.52, -0.004, 2.82, 262.7318996},
    // Tethys
    {20, 17, 25, 10630, 3, TRGBColor(0x6666, 0x0000, 0xFFFF), TRGBColor(0xCCCC, 0x9999, 0x6666),
     3.725462101e-10, 530 / kKilometresPerAU, 0, kFloorFromOrbit, 60, Distance::Fixed, 8.554909596,
     40.66, -0.036, 83.52, -0.004, 10.45, 190.6979085},
    // Dione
    {21, 17, 26, 10640, 3, TRGBColor(0xCCCC, 0x3333, 0x0000), TRGBColor(0xCCCC, 0x9999, 0x6666),
     5.301619143e-10, 560 / kKilometresPerAU, 0, kFloorFromOrbit, 80, Distance::Fixed, 8.554909596,
     40.66, -0.036, 83.52, -0.004, 357, 131.5349316},
    // Rhea
    {22, 17, 27, 10650, 3, TRGBColor(0x6666, 0x0000, 0xFFFF), TRGBColor(0xCCCC, 0x9999, 0x6666),
     1.260925634e-09, 765 / kKilometresPerAU, 0, kFloorFromOrbit, 10, Distance::Fixed, 8.554909596,
     40.38, -0.036, 83.55, -0.004, 235.16, 79.6900478},
    // Titan
    {23, 17, 28, 10660, 3, TRGBColor(0xCCCC, 0x3333, 0x0000), TRGBColor(0xCCCC, 0x9999, 0x6666),
     6.820461384e-08, 2575 / kKilometresPerAU, 0, kFloorFromOrbit, -128, Distance::Fixed, 8.554909596,
     36.41, -0.036, 83.94, -0.004, 189.64, 22.5769768},
    // Hyperion
    {24, 17, 29, 10670, 3, TRGBColor(0x6666, 0x0000, 0xFFFF), TRGBColor(0xCCCC, 0x9999, 0x6666),
     8.597220232e-12, 130 / kKilometresPerAU, 0, kFloorFromOrbit, 463, Distance::Fixed, 8.554909596,
     67, -0.036, -83.94, -0.004, 189.64, 2},
    // Iapetus
    {25, 17, 30, 10680, 3, TRGBColor(0xCCCC, 0x3333, 0x0000), TRGBColor(0xCCCC, 0x9999, 0x6666),
     9.456942255e-10, 730 / kKilometresPerAU, 0, kFloorFromOrbit, 150, Distance::Fixed, 8.554909596,
     318.16, -3.949, 75.03, -1.143, 350.2, 4.5379572},
    // Phoebe
    {26, 17, 31, 10690, 3, TRGBColor(0x6666, 0x0000, 0xFFFF), TRGBColor(0xCCCC, 0x9999, 0x6666),
     2.006018054e-13, 110 / kKilometresPerAU, 0, kFloorFromOrbit, 689, Distance::Fixed, 8.554909596,
     355.16, 0, 68.7, -1.143, 304.7, 930.833872},
    // Uranus
    {28, 1, 7, 10700, 1, TRGBColor(0x6666, 0x9999, 0x3333), TRGBColor(0x9999, 0x9999, 0x9999),
     1.0 / 22869, 25559 / kKilometresPerAU, 0.06, 8.24418e-09, -719, Distance::Orbit, 0,
     257.43, 0, -15.1, 0, 203.81, -501.1600928},
    // Miranda
    {33, 28, 32, 10750, 3, TRGBColor(0xCCCC, 0x3333, 0x0000), TRGBColor(0x9999, 0x9999, 0x9999),
     3.498185316e-11, 240 / kKilometresPerAU, 0, kFloorFromOrbit, 360, Distance::Fixed, 18.2,
     257.43, 0, -15.08, 0, 30.7, -254.6906892},
    // Ariel
    {29, 28, 33, 10710, 3, TRGBColor(0xCCCC, 0x3333, 0x0000), TRGBColor(0x9999, 0x9999, 0x9999),
     6.821461367e-10, 579 / kKilometresPerAU, 0, kFloorFromOrbit, 360, Distance::Fixed, 18.2,
     257.43, 0, -15.08, 0, 156.22, -142.8356681},
    // Umbriel
    {30, 28, 34, 10720, 3, TRGBColor(0x6666, 0x0000, 0xFFFF), TRGBColor(0x9999, 0x9999, 0x9999),
     5.903187721e-10, 586 / kKilometresPerAU, 0, kFloorFromOrbit, 360, Distance::Fixed, 18.2,
     257.43, 0, -15.08, 0, 108.05, -86.8688923},
    // Titania
    {31, 28, 35, 10730, 3, TRGBColor(0xCCCC, 0x3333, 0x0000), TRGBColor(0x9999, 0x9999, 0x9999),
     1.775329048e-09, 790 / kKilometresPerAU, 0, kFloorFromOrbit, 360, Distance::Fixed, 18.2,
     257.43, 0, -15.08, 0, 77.74, -41.3514316},
    // Oberon
    {32, 28, 36, 10740, 3, TRGBColor(0x6666, 0x0000, 0xFFFF), TRGBColor(0x9999, 0x9999, 0x9999),
     1.517337881e-09, 762 / kKilometresPerAU, 0, kFloorFromOrbit, 360, Distance::Fixed, 18.2,
     257.43, 0, -15.08, 0, 6.77, -26.7394932},
    // Neptune
    {34, 1, 8, 10800, 1, TRGBColor(0x6666, 0x0000, 0xFFFF), TRGBColor(0x6666, 0x9999, 0xCCCC),
     1.0 / 19314, 24764 / kKilometresPerAU, 0, 4.7547e-06, -687, Distance::Orbit, 0,
     299.36, 0, 43.46, 0, 253.18, 536.3128492},
    // Triton
    {35, 34, 37, 10810, 3, TRGBColor(0xCCCC, 0x3333, 0x0000), TRGBColor(0x6666, 0x9999, 0xCCCC),
     1.082116599e-08, 1353 / kKilometresPerAU, 0, kFloorFromOrbit, -124, Distance::Fixed, 29.110386869,
     299.36, 0, 41.17, 0, 296.53, -61.2572637},
    // Nereid
    {36, 34, 38, 10820, 3, TRGBColor(0x6666, 0x9999, 0x3333), TRGBColor(0x6666, 0x9999, 0xCCCC),
     1.035518277e-11, 170 / kKilometresPerAU, 0, kFloorFromOrbit, 400, Distance::Fixed, 29.110386869,
     299.36, 0, 41.17, 0, 0, 1.000378306},
    // Pluto
    {37, 1, 10, 10900, 1, TRGBColor(0x3333, 0x3333, 0x6666), TRGBColor(0x6666, 0xFFFF, 0x3333),
     1.0 / 3000000, 1151 / kKilometresPerAU, 0, 6.16e-06, -101, Distance::Orbit, 0,
     313.02, 0, 9.09, 0, 236.77, -56.3623195},
    // Charon
    {38, 37, 20, 10910, 3, TRGBColor(0xCCCC, 0x3333, 0x0000), TRGBColor(0x6666, 0xFFFF, 0x3333),
     7.333333333e-08, 593 / kKilometresPerAU, 0, 1.8e-11, 90, Distance::Fixed, 38.48168677,
     312.02, 0, 9.09, 0, 56.77, -56.3623195},
};

}  // namespace

// The row is picked by the enumerator's position, so the table must keep the order of Body, and
// the value is not checked against the table's size. The position is not the body's code: Saturn
// is the fourteenth row but has code 17, and Miranda, with code 33, stands before Ariel, with 29.
const BodyFacts& FactsOf(Body body) { return kBodies[int(body)]; }

// The first of three steps that each definition runs in the order SetTreeAndLooks,
// SetShapeAndRotation, FinishBody. It handles what the table gives directly: numbers, colours,
// codes, names and flattening. Nothing here needs an element set, which the record may not have
// yet.
void SetTreeAndLooks(TStaticPlanet& record, const BodyFacts& facts) {
    record.mObjectNumber = facts.number;
    record.mKindNumber = facts.number;
    record.mBodyColour = facts.bodyColour;
    // The record gets an orbit colour of its own, so a moon showing its planet's colour holds the
    // same value and not a link to the planet's.
    record.SetOwnedOrbitColour(facts.orbitColour);
    record.mMass = facts.mass;
    record.mBodyType = facts.type;
    record.mReserved[0] = 0;
    record.mReserved[1] = 0;
    record.SetCodes(facts.code, facts.parent);
    // The exact comparison of doubles works because the marker is the very constant stored in the
    // row. A marked moon keeps whatever floor its constructor left until FinishBody knows the
    // orbit's size.
    if (facts.lightTimeFloor != kFloorFromOrbit) record.mLightTimeFloor = facts.lightTimeFloor;
    record.mFlattening = facts.flattening;
    // The item number follows the string list and neither the table nor the codes: the Sun is the
    // first row but item 9, Mercury the second row but item 1.
    record.SetName(LStr255(int16_t(10011), facts.nameItem));
    record.SetDisplayName(nullptr);
}

// Converts the table's degrees to radians on the way into the record. It must run before
// FinishBody, whose magnitude for Saturn reads the pole set here.
void SetShapeAndRotation(TStaticPlanet& record, const BodyFacts& facts) {
    record.SetRadius(facts.radius);
    // The radius setter derives a mass of the Sun's density; the body's own mass stands.
    record.mMass = facts.mass;
    record.mPoleRightAscensionRate = facts.poleRightAscensionRate * kDegreesToRadians;
    record.mPoleDeclinationRate = facts.poleDeclinationRate * kDegreesToRadians;
    // Declination goes first here, although the table lists right ascension first. Both are plain
    // doubles, so swapping them would compile and tilt the body wrongly.
    record.SetPoleDirection(facts.poleDeclination * kDegreesToRadians, facts.poleRightAscension * kDegreesToRadians);
    record.SetRotationOffset(facts.w0 * kDegreesToRadians);
    // Degrees per day become radians per Julian century of 36525 days. Earth's 360.9856235 gives
    // about 13185000 degrees, or 230121.7 radians. The Moon's row divides a rate per century by
    // 36525, and this product restores it. The sign is kept, so Venus with -1.4813596 turns
    // backwards.
    record.SetRotationRate(facts.rotationRatePerDay * 36525.0 * kDegreesToRadians);
}

// The last step. It takes over the element set, which must not be null, and derives what depends
// on the orbit. Callers have to read any rate in degrees beforehand, and pass scaleAngles as true
// only for a set whose angles are still in degrees.
void FinishBody(TStaticPlanet& record, const BodyFacts& facts, std::unique_ptr<TKeplerianElements> elements,
                double orbitInterval, bool scaleAngles) {
    // The reference is taken before the move because the pointer is empty afterwards. It stays
    // good only as long as the record keeps this same object and does not replace it with a copy.
    TKeplerianElements& set = *elements;
    record.SetElements(std::move(elements));
    record.mOrbitRefreshInterval = orbitInterval;
    const double a = set.GetSemiMajorAxis();
    // The floor of a marked moon is the time light needs to cross the semi-major axis, in Julian
    // centuries. Light takes about 499 seconds for one AU, or 1.58e-07 centuries, which is also
    // the value in Earth's row; a moon at 0.01 AU gets about 1.58e-09.
    if (facts.lightTimeFloor == kFloorFromOrbit) record.mLightTimeFloor = a * kLightTimePerAU;
    record.SetAbsoluteMagnitude(facts.absoluteMagnitude);
    // Must happen exactly once per set, since a second pass would shrink the angles again.
    if (scaleAngles) set.ScaleAnglesToRadians();
    // Comes last because it reads the record back: the element set for the distances and, for
    // Saturn, the pole.
    record.mBrightestMagnitude = BrightestMagnitude(facts, record);
}

namespace {
// Full phase: the general law and the Moon's give H + 500 log(Δ r) there.
int16_t FullPhaseMagnitude(int16_t absolute, double viewDistance, double sunDistance) {
    // Magnitudes are in hundredths, hence 500 where the usual formula has 5. For Io the row gives
    // -168 and the distances 4.2026 and 5.2026 AU: their product is about 21.86, its logarithm
    // 1.3397, and the result about 502, or magnitude 5.02.
    return magnitude_laws::StoreMagnitude(
        magnitude_laws::GeneralMagnitude(double(absolute), viewDistance, sunDistance, 1.0));
}

int16_t BrightestOverOrbit(const BodyFacts& facts, const TStaticPlanet& record, double a) {
    // Stays 0 for every body but Saturn, so one call of the formula below serves ringed and
    // ringless planets.
    double ring = 0.0;
    if (facts.code == kSaturnBodyCode) {
        TCartesian pole;
        // The pole is taken at time 0, the same moment as the perihelion distance below, so the
        // stored value is a single figure for that epoch and does not follow later changes of pole
        // or orbit.
        pole.SetFromSpherical(record.GetPoleAt(0.0));
        ring = magnitude_laws::WidestRingTerm(pole);
    }
    const double q = record.GetElements()->GetPerihelionDistanceAt(0.0);
    // The third argument is the aphelion distance, since perihelion and aphelion add up to twice
    // the semi-major axis: with an axis of 1.52 and a perihelion of 1.38 it is 1.66. The two
    // distances give the formula both ends of the orbit.
    const auto m = magnitude_laws::BrightestFormulaMagnitude(facts.code, q, 2.0 * a - q, ring);
    // Every body of the rule has a fixed formula; any other would show its own absolute magnitude.
    return m ? magnitude_laws::StoreMagnitude(*m) : facts.absoluteMagnitude;
}
}  // namespace

// Turns the row's distance rule into one stored magnitude in hundredths. The record must already
// have its elements, even for the rules that make no use of the axis. The absolute magnitude comes
// from the facts and not from the record.
int16_t BrightestMagnitude(const BodyFacts& facts, const TStaticPlanet& record) {
    const double a = record.GetElements()->GetSemiMajorAxis();
    switch (facts.distanceRule) {
    // The Sun's rule: the table value, -2690, is already the brightness as seen and is stored
    // unchanged.
    case Distance::Absolute: return facts.absoluteMagnitude;
    // Earth's rule: it is not seen from a distance, so 0 is stored.
    case Distance::Zero: return 0;
    // Used by the planets other than Earth, Pluto included, whose brightness depends on the whole
    // range of their distance from the Sun.
    case Distance::Orbit: return BrightestOverOrbit(facts, record, a);
    // The Moon's rule: seen from its own orbital distance and lit from 1 AU. With an axis near
    // 0.00257 AU the logarithm is about -2.59, so 21 - 1295 gives about -1274, or magnitude
    // -12.74.
    case Distance::A: return FullPhaseMagnitude(facts.absoluteMagnitude, a, 1.0);
    // Used by the moons of the other planets. The row holds the distance from the observer, and
    // the Sun is 1 AU farther, as when the planet stands opposite the Sun in Earth's sky: for
    // Uranus's moons 18.2 and 19.2 AU.
    case Distance::Fixed: return FullPhaseMagnitude(facts.absoluteMagnitude, facts.distance, facts.distance + 1.0);
    }
    // Reached only with a rule outside the five cases; the function then still returns a defined
    // value.
    return facts.absoluteMagnitude;
}

}  // namespace builtin_bodies
