/*
 * Turns the observer's place and the Sun's position into the numbers and colours the ground is
 * drawn with. SunDirection is the root of the sky tests: SunAltitudeSine takes its z, and
 * IsSkyDark compares that with the refracted horizon before it tries a solar eclipse. Altitudes
 * are handled as sines, the z of unit vectors in the local frame. The Sun's view direction and
 * distance are read as they stand, so they must be current before these calls.
 */
#include "horizon/ground_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/geometry/refraction.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "location/planet_location.h"
#include "scene/view/projector.h"

namespace {

constexpr double kRefractedHorizonCosine = -0.009890780871052;
constexpr double kSunDiscRadiusAU = 0.004652472636912;
constexpr double kGroundSpan = 0.5934119456780721;   // 34 degrees
constexpr double kDiagonal = 0.707106781187;
constexpr int32_t kLabelDrop = 42;
// What a label pulled inside the view keeps from its edges (a letter's ink may pass its advance).
constexpr int32_t kLabelMargin = 3;

TDynamicPlanet* RootOf(TDynamicPlanet& body) {
    TDynamicPlanet* root = &body;
    while (TDynamicPlanet* parent = root->GetParentBody()) root = parent;
    return root;
}

}  // namespace

double ApparentHorizonSine(const TDynamicPlanet& body, double elevationMetres) {
    double z = body.GetHorizonSine(elevationMetres);
    if (!std::isfinite(z)) z = body.GetOwnCode() == kEarthCode ? kEarthHorizonSine : 0.0;
    // Where the air lifts the sky, the lowered horizon is seen where the sky behind it is.
    if (body.SeesRefractedSky(elevationMetres)) z = std::sin(ApparentAltitude(std::asin(z)));
    return z;
}

// The disc radius over the distance is the Sun's angular radius in radians, used as a difference
// of sines this close to the horizon. At 1 AU the limit is -0.009891 - 0.004652 = -0.014543, an
// altitude of about -0.83 degrees.
bool IsSunBelowHorizon(double c, double sunDistance) {
    if (sunDistance == 0.0) return false;
    return c <= kRefractedHorizonCosine - kSunDiscRadiusAU / sunDistance;
}

bool SunDirection(TDynamicPlanet& body, TPlanetLocation& location, TCartesian& towards, double& sunDistance) {
    TDynamicPlanet* sun = RootOf(body);
    if (sun == nullptr || sun->GetOwnCode() != kSunCode || sun == &body) return false;
    TClockOwner* owner = location.GetSituation();
    TLocalizer* localizer = owner != nullptr ? owner->GetLocalizer() : nullptr;
    if (localizer == nullptr) return false;
    TCartesian local;
    localizer->Convert(kFrameEquatorOfDate, kFrameLocal, sun->viewDirection, local);
    const double length = local.Length();
    // Written as a negation so that a NaN length fails too; both outputs are then left untouched.
    if (!(length > 0.0)) return false;
    towards = TCartesian(local.x / length, local.y / length, local.z / length);
    sunDistance = sun->viewDistance;
    return true;
}

bool SunAltitudeSine(TDynamicPlanet& body, TPlanetLocation& location, double& sine, double& sunDistance) {
    TCartesian towards;
    if (!SunDirection(body, location, towards, sunDistance)) return false;
    sine = towards.z;
    return true;
}

bool IsSkyDark(TDynamicPlanet& body, TPlanetLocation& location) {
    double sine = 0.0;
    double sunDistance = 0.0;
    if (!SunAltitudeSine(body, location, sine, sunDistance)) return false;
    if (IsSunBelowHorizon(sine, sunDistance)) return true;
    // The owner needs no null test: SunAltitudeSine succeeds only when the location has a
    // situation.
    TClockOwner* owner = location.GetSituation();
    if (body.GetOwnCode() != kEarthCode) return false;
    TDynamicPlanet* moon = body.FindBodyByCode(kMoonCode);
    TFlowingTime* clock = owner->GetCurrentClock();
    if (moon == nullptr || clock == nullptr) return false;
    TCartesian observer;
    location.GetPosition(kFrameEquatorOfDate, observer);
    double covered = 0.0;
    return moon->SolarEclipseFraction(covered, observer, clock->GetJulianCenturiesTT(), owner->GetChangeCount()) &&
           covered > 0.0;
}

bool WantsSunReflection(uint8_t horizonSource, bool showSunReflection, bool dark, uint8_t groundMode, int32_t bodyCode) {
    return horizonSource == 2 && showSunReflection && !dark && groundMode != 0 && bodyCode != kSunCode;
}

void ComputeSunReflection(const TCartesian& towards, double gazeLongitude, double elevationMetres, double scale,
                          QDPoint& a, QDPoint& b) {
    constexpr double kLowestSunSine = 0.061086523819801536;
    constexpr double kWidth = 0.17;
    // The body seen from the Sun is the opposite of the Sun seen from the observer.
    const TCartesian p(-towards.x, -towards.y, -towards.z);
    // Since p is reversed, -p.z is the sine of the Sun's altitude; the floor keeps l within about
    // 16.4 times w.
    const double sunSine = std::max(-p.z, kLowestSunSine);
    // The half turn undoes the reversal of p: when the gaze longitude equals the Sun's azimuth,
    // angle is zero or a full turn, so a has only a v part and b only an h part.
    const double angle = std::numbers::pi - gazeLongitude + std::atan2(p.y, p.x);
    // At zero elevation k is 6.6e-11 * 2495978707 = about 0.165, so a scale of 1000 makes w about
    // 28 pixels; k grows with height and stops at 1.
    const double k = std::min((elevationMetres * kAUPerMetre + 6.6e-11) * 2495978707.060077, 1.0);
    const double w = k * kWidth * scale;
    const double l = w / sunSine;
    auto whole = [](double value) { return int16_t(std::clamp(std::trunc(value), -32768.0, 32767.0)); };
    a = QDPoint{whole(w * std::cos(angle)), whole(l * std::sin(angle))};
    b = QDPoint{whole(-0.5 * w * std::sin(angle)), whole(0.5 * kWidth * scale * std::cos(angle))};
}

// The order of the tests is the priority: a print made at night still gets light grey or black,
// and the busy grey hides the night colours.
TRGBColor GroundColourFor(const TGroundColourCase& input) {
    if (input.printing) return input.colourDevice ? TRGBColor(50000, 50000, 50000) : TRGBColor(0, 0, 0);
    if (input.busyOverlay) return TRGBColor(32768, 32768, 32768);
    if (input.dark) return input.onEarth ? TRGBColor(0, 0x1111, 0) : TRGBColor(0x1111, 0x1111, 0x1111);
    return input.onEarth ? TRGBColor(0, 0x4444, 0) : input.bodyColour;
}

bool IsGroundInView(TProjector& projector, const FRect& view, double horizonSine) {
    const FPoint probe{projector.IsMirroredTopBottom() ? view.top : view.bottom, (view.right - view.left) / 2.0f};
    TCartesian c;
    if (!projector.UnprojectToFrame(kFrameLocal, probe, c)) return true;
    // The span is 34 degrees in radians, applied to a difference of sines: over a horizon at 0 the
    // limit is a sine of 0.593, about 36.4 degrees up.
    return c.z < horizonSine || c.z - horizonSine < kGroundSpan;
}

// The local frame's y axis points west (its longitude runs from north through west, as the
// view's direction rows read it backwards): west is +y, east -y.
TCartesian CompassDirection(int16_t item, double z) {
    // The horizontal part that gives the vector unit length; the max keeps a z beyond 1 or -1 from
    // producing a NaN.
    const double s = std::sqrt(std::max(0.0, 1.0 - z * z));
    const double d = s * kDiagonal;
    switch (item) {
        case 1: return TCartesian(s, 0.0, z);     // N
        case 2: return TCartesian(-s, 0.0, z);    // S
        case 3: return TCartesian(0.0, s, z);     // W
        case 4: return TCartesian(0.0, -s, z);    // E
        case 5: return TCartesian(d, -d, z);      // NE
        case 6: return TCartesian(d, d, z);       // NW
        case 7: return TCartesian(-d, -d, z);     // SE
        default: return TCartesian(-d, d, z);     // SW
    }
}

// In bounds of 480 by 640 from zero, a point at v 470, h 5 with text 40 wide and descent 4 gives v
// = min(512, 473) = 473 and h = max(min(-15, 597), 3) = 3. The left edge is applied last, so it
// wins when the text is too wide.
FPoint CompassLabelOrigin(FPoint projected, int32_t textWidth, const FRect& bounds, int32_t descent) {
    const float v = std::min(projected.v + kLabelDrop, bounds.bottom - float(descent + kLabelMargin));
    float h = std::min(projected.h - float(textWidth / 2), bounds.right - float(textWidth + kLabelMargin));
    h = std::max(h, bounds.left + float(kLabelMargin));
    return FPoint{v, h};
}
