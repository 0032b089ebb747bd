#pragma once
// What the built-in body definitions share: the table of each body's values and the steps
// every definition runs in the same order.
#include "ephemeris/elements/keplerian_elements.h"
#include "foundation/values/rgb_color.h"
#include <cstdint>
#include <memory>

class TStaticPlanet;

namespace builtin_bodies {

// The bodies in the order the builder writes them.
enum class Body {
    Sun, Mercury, Venus, Earth, Moon, Mars, Phobos, Deimos, Jupiter, Io, Europa, Ganymede, Callisto,
    Saturn, Mimas, Enceladus, Tethys, Dione, Rhea, Titan, Hyperion, Iapetus, Phoebe,
    Uranus, Miranda, Ariel, Umbriel, Titania, Oberon, Neptune, Triton, Nereid, Pluto, Charon
};
constexpr int kBodyCount = 34;

// How the brightest magnitude seen from the Earth is found. Orbit: the planet's fixed formula
// at its best place between perihelion and aphelion. A: at full phase a (the set's semi-major
// axis) from the Earth and 1 AU from the Sun; Fixed: at full phase the distance d from the
// Earth and d + 1 from the Sun (a moon when its planet stands in opposition). The Sun's is its
// absolute magnitude, the Earth's 0.
enum class Distance { Absolute, Zero, Orbit, A, Fixed };

struct BodyFacts {
    int32_t code, parent;
    int16_t nameItem, number;
    int32_t type;
    TRGBColor bodyColour, orbitColour;
    double mass, radius, flattening, lightTimeFloor;
    int16_t absoluteMagnitude;
    Distance distanceRule;
    double distance;
    double poleRightAscension, poleRightAscensionRate, poleDeclination, poleDeclinationRate, w0, rotationRatePerDay;
};

const BodyFacts& FactsOf(Body body);

// Number, colours, mass, type, codes, stored light-time floor, flattening and name.
void SetTreeAndLooks(TStaticPlanet& record, const BodyFacts& facts);
// Radius, pole and its rates, W0 and the rotation rate, in radians.
void SetShapeAndRotation(TStaticPlanet& record, const BodyFacts& facts);
// Attaches the element set, sets the orbit interval, a moon's light-time floor from its
// orbit and the magnitudes, then converts the set's angles when they are degrees.
void FinishBody(TStaticPlanet& record, const BodyFacts& facts, std::unique_ptr<TKeplerianElements> elements,
                double orbitInterval, bool scaleAngles);
// Needs the record's element set and pole.
int16_t BrightestMagnitude(const BodyFacts& facts, const TStaticPlanet& record);

}  // namespace builtin_bodies
