/*
 * Keeps the numbers and texts of the body controls within bounds: values from the sliders and the
 * popup come in, and clamped or converted ones go back. ApplySizeLimit rests on LargestRadiusAt
 * and is the one function that changes the body; the others compute a result or fill the text
 * handed to them. They share constants but no changing state.
 */
#include "solarsystem/editors/body_controls.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/lstring.h"
#include "foundation/geometry/angle_functions.h"
#include "solarsystem/solar_system_string_lists.h"

namespace {

constexpr int16_t kTitleItem = 31;
constexpr double kParentGapShare = 0.15;
// Popup items 1..9 → plane codes; items 4 and 8 are separators.
constexpr uint8_t kPlaneOfItem[10] = {0, 4, 1, 0, 0, 5, 3, 2, 0, 6};
// The inverse of the table above, so the two must change together: item 7 gives plane 2, and plane
// 2 gives item 7.
constexpr int16_t kItemOfPlane[7] = {3, 2, 7, 6, 1, 5, 9};

double Clamped(double value, double low, double high) { return std::min(std::max(value, low), high); }

void ReplaceFirst(LString& text, const char* marker, uint8_t length, const LString& with) {
    const uint8_t at = text.FindBytes(marker, length, 1);
    if (at != 0) text.ReplaceRange(at, length, with.TextPtr(), with.Length());
}

}  // namespace

double LargestRadiusAt(const TStaticPlanet& body, double T) {
    const TStaticPlanet* parent = body.GetParentPlanet();
    const TKeplerianElements* elements = body.GetElements();
    if (parent == nullptr || elements == nullptr) return kLargestEditedRadius;
    const double q = elements->GetPerihelionDistanceAt(T);
    // With the perihelion at 0.003 AU and a parent radius of 0.001 AU the limit is 0.0003 AU. A
    // perihelion inside the parent makes the gap negative and ends at the lower bound.
    return Clamped((q - parent->GetRadius()) * kParentGapShare, kSmallestEditedRadius, kLargestEditedRadius);
}

TSliderRange ApplySizeLimit(TStaticPlanet& body, double T) {
    const double limit = LargestRadiusAt(body, T);
    const double radius = Clamped(body.GetRadius(), kSmallestEditedRadius, limit);
    body.SetRadius(radius);
    TSliderRange range;
    range.maximum = Clamped(6.0 * radius, kSmallestEditedRadius, limit) * kKilometresPerRadiusAU;
    range.minimum = Clamped(0.1 * radius, kSmallestEditedRadius, limit) * kKilometresPerRadiusAU;
    range.value = radius * kKilometresPerRadiusAU;
    return range;
}

double RadiusOfDiameter(double kilometres) {
    return Clamped(kilometres * 3.342293562027895e-09, kSmallestEditedRadius, kLargestEditedRadius);
}

double RotationOffsetKeepingAngle(double oldRate, double newRate, double T, double offset) {
    // With rates 10 and 8, T 0.5 and offset 1 the result is 2: either pair gives the angle 6 at T.
    return NormalizeAngle2Pi(oldRate * T - newRate * T + offset);
}

TSliderRange RotationRateRange(double revolutionsPerDay) {
    return TSliderRange{0.0, std::max(1.5, 6.0 * revolutionsPerDay), revolutionsPerDay};
}

uint8_t PlaneOfPopupItem(int32_t item) { return item >= 1 && item <= 9 ? kPlaneOfItem[item] : 0; }

int16_t PopupItemOfPlane(uint8_t code) { return code <= 6 ? kItemOfPlane[code] : 0; }

void ComposeBodyTitle(const LString& displayName, int32_t bodyType, LString& out) {
    out.AssignStringListItem(kSolarSystemTextsListID, kTitleItem);
    ReplaceFirst(out, "*", 1, displayName);
    const int16_t word = bodyType >= 1 && bodyType <= 7 ? int16_t(bodyType) : int16_t(1);
    ReplaceFirst(out, "@1", 2, LStr255(kSolarSystemWordsListID, word));
}

int16_t MagnitudeFromSlider(double magnitudes) {
    // NaN would pass through Clamped unchanged and has no defined integer conversion, so it
    // becomes the faintest value, 3000. Fractions are cut toward zero: 4.567 gives 456.
    if (std::isnan(magnitudes)) magnitudes = kFaintestEditedMagnitude;
    return int16_t(Clamped(magnitudes, kBrightestEditedMagnitude, kFaintestEditedMagnitude) * 100.0);
}
