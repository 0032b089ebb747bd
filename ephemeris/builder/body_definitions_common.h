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

// The distance d of the brightest magnitude, absolute + 500 log10(d): a the semi-major axis
// of the body's own set. The Sun's is its absolute magnitude, the Earth's 0.
enum class Distance { Absolute, Zero, OneLessA, ALessOne, A, Fixed };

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
int16_t BrightestMagnitude(const BodyFacts& facts, double a);

}  // namespace builtin_bodies
