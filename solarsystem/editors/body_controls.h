#pragma once
// The rules behind the body controls of the orbital-elements window, apart from the
// controls: how large a body may be, how the rotation rate changes without turning the
// body, how the reference-plane popup reads, what the title says and which magnitudes the
// brightness slider may store.
#include <cstdint>

class LString;
class TStaticPlanet;

// Radius bounds of an edited body, AU: 12 m and 100000 km.
constexpr double kSmallestEditedRadius = 8.021504548866948e-11;
constexpr double kLargestEditedRadius = 6.68458712405579e-04;
constexpr double kKilometresPerRadiusAU = 2.0 * 149597870.66;   // AU of radius → km of diameter
constexpr double kRevolutionsPerDayToRate = 229493.3433447344;   // → radians per Julian century
// The brightness slider's range, magnitudes.
constexpr double kBrightestEditedMagnitude = -5.0, kFaintestEditedMagnitude = 30.0;

struct TSliderRange {
    double minimum = 0.0;
    double maximum = 0.0;
    double value = 0.0;
};

// The largest radius the body may have at T: 15% of the way from its parent's surface to
// its perihelion, within the bounds; without a parent body, the upper bound.
double LargestRadiusAt(const TStaticPlanet& body, double T);
// Clamps the body's radius to what LargestRadiusAt allows and answers the diameter slider
// (kilometres): a tenth to six times the radius, within the bounds and the limit.
TSliderRange ApplySizeLimit(TStaticPlanet& body, double T);
// The diameter typed or dragged (km) as a radius within the bounds.
double RadiusOfDiameter(double kilometres);

// The rotation angle at the epoch that keeps the body's angle at T when its rate changes
// from oldRate to newRate (radians per Julian century), in [0, 2π).
double RotationOffsetKeepingAngle(double oldRate, double newRate, double T, double offset);
// The rotation-rate slider: 0 to the larger of 1.5 and six times the rate (rev/day).
TSliderRange RotationRateRange(double revolutionsPerDay);

// The reference-plane popup: the plane code of an item, and the item showing a code (0 for
// a code the popup cannot show, which leaves it unchanged).
uint8_t PlaneOfPopupItem(int32_t item);
int16_t PopupItemOfPlane(uint8_t code);

// The window title: the template's first '*' is the name, its first "@1" the type word.
void ComposeBodyTitle(const LString& displayName, int32_t bodyType, LString& out);

// Hundredths of a magnitude from the slider, clamped to the slider's range first so that
// no value beyond it wraps in 16 bits.
int16_t MagnitudeFromSlider(double magnitudes);
