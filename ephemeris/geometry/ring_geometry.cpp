/*
 * Brings the line of sight and the sunlight into the planet's body frame, where the rings lie at z
 * = 0, and cuts the rings into arcs and quads there. The arc choosers depend on the observer's
 * distance, and the angles RingAngle gives are in the range SplitAtSeam works on. The two shadow
 * tests go the other way: they carry a ring point back to sky-frame coordinates from the Sun and
 * cast a ray against the body figure. The functions share constants but no changing state.
 */
#include "ephemeris/geometry/ring_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ephemeris/kepler/rotations.h"
#include "foundation/core/numeric_convert.h"
#include "foundation/geometry/angle_functions.h"

namespace ring_geometry {

namespace {
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kPolarNudge = 4e-08;
constexpr double kSteepView = 0.857167301;   // sin 59°
// 75 steps of 2.4° make the half turn, so this count and the step below must change together.
constexpr int32_t kShadowOutlineSteps = 75;
constexpr double kShadowOutlineStep = 2.4 * kDegree;
constexpr double kBehindPlanetMargin = 0.01;   // of the scaled radius
}  // namespace

TRingView MakeRingView(const TMatrix3x3& orientation, const TCartesian& view, const TCartesian& sunToBody) {
    TRingView ring;
    TCartesian& v = ring.lineOfSight;
    TMatrix3x3::TransposeTimes(v, orientation, view);
    // Straight over a pole x and y vanish and the line of sight has no direction within the ring
    // plane; the nudge gives it one, midway between +x and +y.
    if (std::fabs(v.x) < kPolarNudge && std::fabs(v.y) < kPolarNudge) v.x = v.y = kPolarNudge;
    TCartesian s = sunToBody;
    s.Normalize();
    TMatrix3x3::TransposeTimes(s, orientation, s);
    // Must be read before z is cleared, which loses the side the light comes from.
    const bool sunBelow = s.z > 0.0;   // the light travels northward
    s.z = 0.0;
    s.Normalize();
    ring.sunDirection = s;
    // The line of sight points away from the observer, so v.z > 0 means a viewer south of the
    // plane. Exactly edge-on (v.z = 0) counts as unlit.
    ring.litSideVisible = (v.z > 0.0 && sunBelow) || (v.z < 0.0 && !sunBelow);
    return ring;
}

// The minus turns the observer-to-planet direction round: a unit line of sight with z = −0.5 gives
// +30°.
double RingOpening(const TCartesian& lineOfSight) { return std::asin(-lineOfSight.z / lineOfSight.Length()); }

TRingArc ChooseFarArc(double distance, double viewZ) {
    if (distance < kBandC.inner) return {kAngleTwoPi, 200, true};
    // |viewZ| / distance is the sine of the observer's height over the ring plane; above 59° the
    // whole ring goes into one pass.
    if (distance < kNearRings && distance * kSteepView < std::fabs(viewZ)) return {kAngleTwoPi, 200, true};
    if (distance < kNearRings) return {300.0 * kDegree, 150, false};
    if (distance < kBandA.outer) return {300.0 * kDegree, 100, false};
    return {250.0 * kDegree, 70, false};
}

TRingArc ChooseNearArc(double distance) {
    if (distance < kBandC.inner) return {};
    if (distance < kBandA.outer) return {60.0 * kDegree, 100, false};
    return {110.0 * kDegree, 70, false};
}

bool WantsRingTextures(bool printing, double screenRadius) {
    // Truncation comes before the range test, so a radius of 1.9 pixels counts as 1 and gets no
    // textures.
    const int32_t r = TruncateToInt32(screenRadius);
    return !printing && r >= 2 && r <= 800000;
}

std::vector<TCartesian> MakeArcDirections(const TCartesian& centre, double span, int32_t segments) {
    std::vector<TCartesian> directions;
    // Also keeps the division by segments below from meeting zero.
    if (segments < 1) return directions;
    TCartesian s(centre.x, centre.y, 0.0);
    s.Normalize();
    TMatrix3x3::Times(s, ActiveRotationZ(span / 2.0), s);
    s.z = 0.0;
    s.Normalize();
    // Each direction is turned from the one before. A span of 60° in 4 segments gives +30°, +15°,
    // 0°, −15° and −30°; a full circle ends where it began, but for rounding.
    const TMatrix3x3 step = ActiveRotationZ(-span / segments);
    directions.reserve(size_t(segments) + 1);
    for (int32_t i = 0; i <= segments; ++i) {
        directions.push_back(s);
        TMatrix3x3::Times(s, step, s);
    }
    return directions;
}

double RingAngle(const TCartesian& p) {
    const double a = SafeAtan2(p.x, p.y);
    // Folds a full turn to 0, keeping the range half-open.
    return a >= kAngleTwoPi ? a - kAngleTwoPi : a;
}

int SplitAtSeam(const TRingQuad& quad, TRingQuad parts[2]) {
    if (std::fabs(quad.a1 - quad.a0) < std::numbers::pi) {
        parts[0] = quad;
        return 1;
    }
    const bool fromHigh = quad.a0 > std::numbers::pi;
    // w is the angle from the start to the seam and total the whole angle across it. From 350° to
    // 10°, w = 10° and total = 20°, so t = 0.5, and the parts run 350° to 360° and 0° to 10°.
    const double w = fromHigh ? kAngleTwoPi - quad.a0 : quad.a0;
    const double total = fromHigh ? w + quad.a1 : quad.a0 + kAngleTwoPi - quad.a1;
    const float t = RoundToFloat(w / total);
    const FPoint cutOuter = quad.outer0.Plus(FPoint{(quad.outer1.v - quad.outer0.v) * t, (quad.outer1.h - quad.outer0.h) * t});
    const FPoint cutInner = quad.inner0.Plus(FPoint{(quad.inner1.v - quad.inner0.v) * t, (quad.inner1.h - quad.inner0.h) * t});
    const double seamStart = fromHigh ? kAngleTwoPi : 0.0;
    const double seamEnd = fromHigh ? 0.0 : kAngleTwoPi;
    parts[0] = {quad.a0, seamStart, quad.outer0, quad.inner0, cutInner, cutOuter};
    parts[1] = {seamEnd, quad.a1, cutOuter, cutInner, quad.inner1, quad.outer1};
    return 2;
}

bool IsInPlanetShadow(const body_figure::TBodyFigure& planet, const TCartesian& point) {
    TCartesian w;
    TMatrix3x3::Times(w, planet.orientation, point);
    TCartesian::Add(w, w, planet.centre);
    // A point nearer the Sun than the planet's centre is taken as lit without casting a ray.
    if (w.Length() < planet.centre.Length()) return false;
    TCartesian toSun;
    // The ray runs along the planet's own direction to the Sun, so sunlight is treated as parallel
    // across the rings.
    TCartesian::Negated(toSun, planet.centre);
    toSun.Normalize();
    TCartesian hit;
    return body_figure::IntersectBody(planet, w, toSun, false, false, hit);
}

double RingShadowOpacity(const TCartesian& sunToBody, const TCartesian& pole) {
    TCartesian s = sunToBody;
    s.Normalize();
    // The dot product is the sine of the Sun's height over the ring plane when pole is a unit
    // vector: edge-on gives 1, and 30° or more gives 0.
    return std::clamp(1.0 - 2.0 * std::fabs(TCartesian::Dot(s, pole)), 0.0, 1.0);
}

std::vector<TCartesian> MakeRingShadowOutline(const TCartesian& across, const TRingBand& band) {
    std::vector<TCartesian> outline;
    outline.reserve(2 * (kShadowOutlineSteps + 1));
    TCartesian p(across.x, across.y, 0.0);
    p.SetLength(band.outer);
    const TMatrix3x3 clockwise = ActiveRotationZ(-kShadowOutlineStep);
    for (int32_t i = 0; i <= kShadowOutlineSteps; ++i) {
        outline.push_back(p);
        TMatrix3x3::Times(p, clockwise, p);
    }
    p.SetLength(band.inner);
    const TMatrix3x3 counterclockwise = ActiveRotationZ(kShadowOutlineStep);
    for (int32_t i = 0; i <= kShadowOutlineSteps; ++i) {
        outline.push_back(p);
        TMatrix3x3::Times(p, counterclockwise, p);
    }
    return outline;
}

bool RingShadowOnGlobe(const body_figure::TBodyFigure& planet, const TCartesian& point, TCartesian& out) {
    TCartesian w;
    TMatrix3x3::Times(w, planet.orientation, point);
    TCartesian::Add(w, w, planet.centre);
    const double sunDistance = planet.centre.Length();
    // The margin admits points up to 0.01 radius farther from the Sun than the planet's centre.
    // Written negated, the test also rejects a distance that is not a number.
    if (!(w.Length() < sunDistance + kBehindPlanetMargin * planet.radius)) return false;
    TCartesian away = planet.centre;
    away.Normalize();
    TCartesian hit;
    if (!body_figure::IntersectBody(planet, w, away, false, false, hit)) return false;
    // The hit is turned into the body frame without subtracting the centre, so it is taken as an
    // offset from it.
    TMatrix3x3::TransposeTimes(out, planet.orientation, hit);
    return true;
}

}  // namespace ring_geometry
