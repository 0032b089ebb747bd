/*
 * Works out how much of the Sun other bodies hide, in two ways. For the light lost, MoonCoverOfSun
 * reduces the Sun and Moon to angular radii and a separation, CoveredShareOfDisc turns these into
 * a share, and SunLightLeft and SunPointScale turn a share into drawing factors. For the drawing,
 * ForEachCoverOfTheSun walks the tree of bodies, sorts each candidate with SunCoverOf in screen
 * pixels and hands the hits to a visitor. That walk trusts only positions stamped with the current
 * frame count, so the other bodies must be projected before it runs.
 */
#include "ephemeris/drawing/screen/sun_eclipse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/body_selection.h"
#include "ephemeris/drawing/screen/body_settings.h"
#include "ephemeris/bodies/family_object.h"
#include "ephemeris/dynamic/body_situation.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/instant_record.h"
#include "location/location.h"

// The Moon itself computes the fraction; this only gathers its inputs. Each missing piece
// (situation, location on the Earth, instant, Moon) answers 0, the same as no eclipse.
double MoonDarkeningOfSun(TDynamicPlanet& sun) {
    TBodySituation* situation = sun.GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    const TInstant* instant = situation != nullptr ? situation->GetInstant() : nullptr;
    if (location == nullptr || !location->IsOnEarth() || instant == nullptr) return 0.0;
    TDynamicPlanet* moon = sun.FindBodyByCode(kMoonCode);
    if (moon == nullptr) return 0.0;
    TCartesian observer;
    // The observer's place is the Sun's place less the observer-to-Sun vector.
    TCartesian::Subtract(observer, sun.systemPosition, sun.astrometricVector);
    double f = 0.0;
    moon->SolarEclipseFraction(f, observer, instant->GetJulianCenturiesTT(), situation->GetChangeCount());
    return f;
}

double CoveredShareOfDisc(double sunRadius, double moonRadius, double apart) {
    const double r1 = sunRadius, r2 = moonRadius, d = std::fabs(apart);
    // The comparisons are negated so that a NaN radius also ends here. Discs that only touch cover
    // nothing.
    if (!(r1 > 0.0) || !(r2 > 0.0) || d >= r1 + r2) return 0.0;
    // One disc lies inside the other. With radii 1 and 0.9 the share is 0.81, as in an annular
    // eclipse; a larger Moon is capped at 1. Concentric discs always end here too, which keeps d =
    // 0 out of the divisions below.
    if (d <= std::fabs(r1 - r2)) return std::min(1.0, r2 * r2 / (r1 * r1));
    // Half the angle each disc's arc of the overlap spans at its own centre, by the law of
    // cosines. The clamp keeps rounding from pushing acos out of its domain.
    const double a1 = std::acos(std::clamp((d * d + r1 * r1 - r2 * r2) / (2.0 * d * r1), -1.0, 1.0));
    const double a2 = std::acos(std::clamp((d * d + r2 * r2 - r1 * r1) / (2.0 * d * r2), -1.0, 1.0));
    // k is 16 times the squared area of the triangle with sides d, r1 and r2, so half its root is
    // the kite to take off the two sectors. With both radii 1 and d = 1, k is 3, the lens is 2.094
    // - 0.866 = 1.228 and the share is about 0.39.
    const double k = (-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2);
    const double lens = r1 * r1 * a1 + r2 * r2 * a2 - 0.5 * std::sqrt(std::max(0.0, k));
    return std::clamp(lens / (std::numbers::pi * r1 * r1), 0.0, 1.0);
}

double MoonCoverOfSun(TDynamicPlanet& sun) {
    TDynamicPlanet* moon = sun.FindBodyByCode(kMoonCode);
    TBodySituation* situation = sun.GetSituation();
    if (moon == nullptr || situation == nullptr) return 0.0;
    // A Moon this frame has not placed (not drawn, or not on the Earth's side) covers nothing.
    double distance = 0.0;
    if (!moon->GetDistanceAndTest(situation->GetChangeCount(), distance)) return 0.0;
    // The Moon can cover the Sun only from nearer than it; a zero distance would also spoil the
    // division below.
    if (!(distance > 0.0) || !(sun.viewDistance > distance)) return 0.0;
    TCartesian toSun, toMoon;
    GetViewDirection(sun, toSun);
    GetViewDirection(*moon, toMoon);
    const double apart = std::acos(std::clamp(TCartesian::Dot(toSun, toMoon), -1.0, 1.0));
    // Angular radius of a sphere seen from its distance. The min keeps asin defined for an
    // observer inside the radius.
    const double sunRadius = std::asin(std::min(1.0, sun.GetRadius() / sun.viewDistance));
    const double moonRadius = std::asin(std::min(1.0, moon->GetRadius() / distance));
    return CoveredShareOfDisc(sunRadius, moonRadius, apart);
}

double SunLightLeft(double covered) { return std::clamp(1.0 - covered, 0.0, 1.0); }

// With 0.75 covered, 0.25 of the light is left and the width is halved, which makes the area a
// quarter.
double SunPointScale(double covered) { return std::sqrt(SunLightLeft(covered)); }

ESunCover SunCoverOf(FPoint centre, double radius, bool asPoint, FPoint sunCentre, double sunRadius) {
    const double dv = double(centre.v) - sunCentre.v, dh = double(centre.h) - sunCentre.h;
    const double apart2 = dv * dv + dh * dh;
    if (!(sunRadius > 0.0)) return ESunCover::kNone;
    if (asPoint) return apart2 < sunRadius * sunRadius ? ESunCover::kDot : ESunCover::kNone;
    if (!(radius > 0.0)) return ESunCover::kNone;
    // Must come before the overlap test, which a disc wholly inside the Sun's would pass as well.
    if (DiscWithin(centre, radius, sunCentre, sunRadius)) return ESunCover::kWhole;
    const double reach = radius + sunRadius;
    return apart2 < reach * reach ? ESunCover::kPart : ESunCover::kNone;
}

namespace {

// The sign tells on which side of the line from a to b the point p lies; zero is on the line.
double Cross(FPoint a, FPoint b, FPoint p) {
    return (double(b.h) - a.h) * (double(p.v) - a.v) - (double(b.v) - a.v) * (double(p.h) - a.h);
}

// Twice the signed area of the polygon, so its sign gives the turning direction.
double TurningOf(std::span<const FPoint> polygon) {
    double sum = 0.0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        const FPoint a = polygon[i], b = polygon[(i + 1) % n];
        sum += double(a.h) * b.v - double(b.h) * a.v;
    }
    return sum;
}

}  // namespace

// Cuts the outline by each edge of the other polygon in turn, keeping the inner half each time;
// what survives every edge is the overlap.
std::vector<FPoint> ClipToConvex(std::span<const FPoint> outline, std::span<const FPoint> within) {
    std::vector<FPoint> result(outline.begin(), outline.end());
    // Outlines may repeat their first point at the end.
    auto closed = [](std::span<const FPoint> p) {
        return p.size() > 1 && p.front().v == p.back().v && p.front().h == p.back().h ? p.first(p.size() - 1) : p;
    };
    within = closed(within);
    if (!result.empty() && closed(result).size() < result.size()) result.pop_back();
    if (within.size() < 3) return {};
    // Makes the inner side of every edge positive, whichever way the clipping outline turns.
    const double side = TurningOf(within) < 0.0 ? -1.0 : 1.0;
    for (size_t e = 0, n = within.size(); e < n && !result.empty(); ++e) {
        const FPoint a = within[e], b = within[(e + 1) % n];
        std::vector<FPoint> kept;
        for (size_t i = 0, m = result.size(); i < m; ++i) {
            const FPoint p = result[i], q = result[(i + 1) % m];
            const double dp = side * Cross(a, b, p), dq = side * Cross(a, b, q);
            if (dp >= 0.0) kept.push_back(p);
            if ((dp >= 0.0) != (dq >= 0.0)) {
                // dp and dq lie on different sides, so the divisor is not zero. With dp = 3 and dq
                // = -1 the crossing is three quarters of the way from p to q.
                const double t = dp / (dp - dq);
                kept.push_back(FPoint{float(p.v + t * (double(q.v) - p.v)), float(p.h + t * (double(q.h) - p.h))});
            }
        }
        result = std::move(kept);
    }
    if (result.size() < 3) result.clear();
    return result;
}

void ForEachCoverOfTheSun(TDynamicPlanet& sun, const TBodyScreenView& view,
                          const std::function<void(TDynamicPlanet&, ESunCover)>& visit) {
    UpdateScreenGeometry(sun, view);
    if (!sun.projected || sun.screenRadius < kSmallestSunDisc) return;
    const FPoint sunCentre{sun.screenV, sun.screenH};
    // Starts from the top of the family tree, so that bodies outside the Sun's own branch are
    // reached too.
    TFamilyObject* root = &sun;
    while (root->GetParent() != nullptr) root = root->GetParent();
    std::vector<TFamilyObject*> pending{root};
    while (!pending.empty()) {
        TFamilyObject* object = pending.back();
        pending.pop_back();
        // Children are queued before the body itself is judged, so a skipped body does not hide
        // its satellites from the walk.
        for (TFamilyObject* child : object->GetChildren()) pending.push_back(child);
        auto* body = dynamic_cast<TDynamicPlanet*>(object);
        // Only bodies this frame has placed on the screen were drawn in it.
        if (body == nullptr || body == &sun || body->IsObserverBody() || body->screenStamp != view.frameCount || !body->projected)
            continue;   // the observer's own body (its ground) is no cover
        if (!(body->viewDistance < sun.viewDistance) || !IsCategoryShown(*body)) continue;
        const int32_t type = StaticTypeOf(*body);
        if (type == kBodyTypeComet || type == kBodyTypeEarthSatellite || type == kBodyTypeSecondSatellite) continue;
        const ESunCover cover = SunCoverOf(FPoint{body->screenV, body->screenH}, body->screenRadius,
                                           body->screenDiameter < kSmallestBodyDisc, sunCentre, sun.screenRadius);
        if (cover != ESunCover::kNone) visit(*body, cover);
    }
}
