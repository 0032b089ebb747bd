#pragma once
// The laws of apparent magnitude, in hundredths of a magnitude: the Sun's, the comet law, the
// fixed formulas of the eight planets seen from the Earth (with Saturn's rings), the simple
// law from the illuminated fraction, and the umbra test of a moon.
#include "foundation/geometry/vectors.h"
#include <cstdint>
#include <optional>

namespace magnitude_laws {

constexpr double kSunRadiusAU = 0.0046524;
constexpr double kFiveHundredKmAU = 3.3422935620278952e-06;
// The general law's value at k = 0.02: thinner crescents are not fainter.
constexpr double kThinCrescentTerm = 424.742;

// m = H + 500 log Δ, never fainter than +2.00.
double SunMagnitude(double H, double viewDistance);
// m = H + 500 log Δ + 100 K log r.
double CometMagnitude(double H, double viewDistance, double sunDistance, double slope);

// The fixed formula of a body code (2, 3, 6, 9, 17, 28, 34, 37), or nothing for other codes.
// c is the cosine of the phase angle; ringTerm is Saturn's (magnitudes), ignored for others.
std::optional<double> FormulaMagnitude(int32_t code, double viewDistance, double sunDistance, double c,
                                       double ringTerm);
// Saturn's ring term from the pole direction and the direction from the body to the
// observer, both unit vectors in one frame: −2.6 s + 1.25 s², s the sine of the ring opening.
double SaturnRingTerm(const TCartesian& pole, const TCartesian& towardObserver);

// The brightest a fixed-formula body gets seen from the Earth (a circle of 1 AU), the body
// at its perihelion or aphelion distance: the least formula value over every angle between
// the two at the Sun. Nothing for codes without a formula.
std::optional<double> BrightestFormulaMagnitude(int32_t code, double perihelion, double aphelion, double ringTerm);
// The brightest a comet (its own law) or an asteroid (the law of the lit fraction) gets seen
// from the Earth, the body at its perihelion distance: at opposition when that is beyond
// the Earth's orbit. Nothing for a distance that is not a number.
std::optional<double> BrightestCometMagnitude(double H, double perihelion, double slope);
std::optional<double> BrightestMinorBodyMagnitude(double H, double perihelion);
// Saturn's ring term with the rings opened widest to an observer in the ecliptic: the pole
// a J2000 equatorial unit vector.
double WidestRingTerm(const TCartesian& pole);

// The law of the illuminated fraction k = (c + 1) / 2.
double GeneralMagnitude(double H, double viewDistance, double sunDistance, double c);
// The Moon's own phase law: m = H + 500 log(Δ r) + 100 (0.026 i + 4e-9 i⁴), i the phase angle
// in degrees. The law of the lit fraction leaves the quarter Moon nearly two magnitudes too bright.
double MoonMagnitude(double H, double viewDistance, double sunDistance, double c);

// A moon's place relative to its planet's umbra. Positions are relative to the Sun (AU).
struct UmbraInputs {
    TCartesian moonPosition;      // the moon's systemPosition
    TCartesian planetPosition;    // the planet's systemPosition
    double planetRadius = 0.0;    // unscaled (AU)
    double sizeFactor = 1.0;      // the moon's radius exaggeration
    double moonPlanetDistance = 0.0;
    double planetShadowLength = 0.0;
};
// True when the moon stands in the umbra (it is then 400 hundredths fainter).
bool InPlanetUmbra(const UmbraInputs& in);

// The stored value: toward zero, as the 16-bit field keeps it.
int16_t StoreMagnitude(double m);

}  // namespace magnitude_laws
