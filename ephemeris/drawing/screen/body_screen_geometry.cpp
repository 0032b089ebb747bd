/*
 * Works out where and how large a body appears on the screen and keeps the results in the body
 * itself. UpdateViewGeometry and GetScreenBounds both begin with UpdateScreenGeometry, which
 * settles the size factor and angular diameter, sees to a current position and then projects. Two
 * counters tell what is up to date: the situation's change count for positions and view
 * directions, the view's frame count for projected values. Sizing the Moon may first update the
 * Earth, whose disc limits the enlargement; the nesting ends there.
 */
#include "ephemeris/drawing/screen/body_screen_geometry.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_settings.h"
#include "ephemeris/dynamic/body_situation.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/numeric_convert.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/time/instant_record.h"
#include "location/location.h"
#include "scene/view/projector.h"

namespace {

constexpr int32_t kLocationFrame = 4;
// A coarse pass under a stamp of its own, so that the real stamp's pass still runs.
constexpr int32_t kCoarseStampOffset = 200;

int32_t ChangeCountOf(const TDynamicPlanet& body) {
    return body.GetSituation() != nullptr ? body.GetSituation()->GetChangeCount() : 0;
}

// The position at the retarded time, for a body that has none under the current stamp.
void LightTimePass(TDynamicPlanet& body, int32_t stamp) {
    TBodySituation* situation = body.GetSituation();
    const TInstant* instant = situation != nullptr ? situation->GetInstant() : nullptr;
    if (instant == nullptr) return;
    TCartesian observer;
    if (TLocation* location = situation->GetLocation()) location->GetPosition(kLocationFrame, observer);
    const double T = instant->GetJulianCenturiesTT();
    TCartesian p;
    // This first pass only serves to measure the distance; the second takes the body where it was
    // when the light left it. Light needs about 499 seconds per AU, so a body 5 AU away is placed
    // some 42 minutes back. The distance is not measured again afterwards.
    body.GetSystemPosition(p, T, stamp + kCoarseStampOffset, kCoarseAccuracy);
    TCartesian between;
    TCartesian::Subtract(between, p, observer);
    const double tau = TDynamicPlanet::LightTimeCenturies(between.Length());
    body.GetSystemPosition(p, T - tau, stamp, 0.0);
}

// The location keeps still relative to the bodies (the enlarged Moon is measured against
// the Earth's disc only then).
bool LocationHoldsStill(const TDynamicPlanet& body) {
    TBodySituation* situation = body.GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    if (location == nullptr) return false;
    return location->GetKind() == kLocationKindStationary || location->GetKind() == kLocationKindSpaceship ||
           location->GetBodyCode() != 0;
}

TDynamicPlanet* FindEarth(const TDynamicPlanet& body) {
    const TDynamicPlanet* root = &body;
    while (root->GetParentBody() != nullptr) root = root->GetParentBody();
    return const_cast<TDynamicPlanet*>(root)->FindBodyByCode(kEarthCode);
}

}  // namespace

TBodyViewRecord MakeBodyViewRecord(const QDRect& rect) {
    TBodyViewRecord record;
    record.centreV = LowBits16(rect.top + ((rect.bottom - rect.top) >> 1));
    record.centreH = LowBits16(rect.left + ((rect.right - rect.left) >> 1));
    // The larger half counts: 640 wide by 480 high gives 320.
    record.halfSize = LowBits16(std::max((rect.bottom - rect.top) >> 1, (rect.right - rect.left) >> 1));
    record.rect = rect;
    return record;
}

void GetViewDirection(const TDynamicPlanet& body, TCartesian& out) {
    const int32_t stamp = ChangeCountOf(body);
    for (const TDynamicPlanet* b = &body; b != nullptr; b = b->GetParentBody()) {
        // A body without a current direction of its own borrows that of its nearest ancestor that
        // has one, so a moon can stand at its planet's place. If none is current, the body's last
        // direction is used.
        if (b->viewStamp == stamp) {
            out = b->viewDirection;
            return;
        }
    }
    out = body.viewDirection;
}

double ApparentRadiusOnScreen(const TDynamicPlanet& body, const TBodyScreenView& view) {
    if (body.viewStamp != ChangeCountOf(body) || view.projector == nullptr) return 2.0;
    TCartesian direction;
    GetViewDirection(body, direction);
    view.projector->TransformToView(kFrameEquatorOfDate, direction);
    // The result is a diameter, which UpdateScreenGeometry halves for screenRadius. It rests on
    // angularDiameter, so that must be set before the call.
    return 2.0 * view.projector->GetScreenRadius(direction, body.angularDiameter / 2.0);
}

void ComputeSizeFactor(TDynamicPlanet& body, const TBodyScreenView& view) {
    const TPlanetTrailSettings& handler = HandlerSettingsOf(body);
    const double k = view.sceneFactor;
    const double scale = view.projector != nullptr ? view.projector->GetScale() : 1.0;
    body.sizeFactor = 1.0;
    const bool moon = body.GetOwnCode() == kMoonCode;
    if (moon && handler.GetEnlargeMoon()) {
        const double px = body.ComputeAngularDiameterHalf(body.viewDistance, 1.0) * scale;
        TDynamicPlanet* earth = FindEarth(body);
        // Here px is the Moon's radius in pixels without enlargement. Outside this range the
        // factor stays 1, and the lower bound also keeps the later division by px away from zero
        // when k is positive.
        if (px > 0.01 * k && px < 20.0 * k && earth != nullptr) {
            UpdateScreenGeometry(*earth, view);
            if (LocationHoldsStill(body)) {
                double f = std::min(px * handler.GetMoonFactor(), 20.0 * k);
                // With k = 1, px = 4 and a Moon factor of 3, f is 12; an Earth radius of 10 lowers
                // it to 10, and the size factor becomes 2.5.
                if (!handler.IsSelectionChangingView()) f = std::min(f, earth->screenRadius);
                body.sizeFactor = f / px;
            }
        }
    }
    const double g = handler.GetBodyScale();
    if (g > 1.01) {
        double s = g;
        // The general scale is tempered for two bodies: at g = 100 the Moon with a factor of 4
        // gets 25 and the Sun gets 2. At g = 30 the Sun would get 0.6, which the floor raises to
        // 1. The result multiplies any Moon enlargement from above, up to 500 in total.
        if (moon) s /= handler.GetMoonFactor();
        if (body.GetOwnCode() == kSunCode) s *= 0.02;
        s = std::max(s, 1.0);
        body.sizeFactor = std::min(body.sizeFactor * s, 500.0);
    }
}

void UpdateScreenGeometry(TDynamicPlanet& body, const TBodyScreenView& view) {
    body.lastScene = view.scene;
    ComputeSizeFactor(body, view);
    body.angularDiameter = 2.0 * body.ComputeAngularDiameterHalf(body.viewDistance, body.sizeFactor);
    // The size factor and angular diameter are renewed on each call, but the steps below run once
    // per frame count, so the screen values stay as first computed for that frame.
    if (body.screenStamp == view.frameCount) return;
    const int32_t stamp = ChangeCountOf(body);
    if (body.positionStamp != stamp) LightTimePass(body, stamp);
    TCartesian direction;
    GetViewDirection(body, direction);
    body.screenDiameter = ApparentRadiusOnScreen(body, view);
    body.screenRadius = body.screenDiameter / 2.0;
    FPoint point;
    body.projected = view.projector != nullptr && view.projector->ProjectFromFrame(kFrameEquatorOfDate, direction, point);
    body.screenV = point.v;
    body.screenH = point.h;
    body.screenStamp = view.frameCount;
}

void UpdateViewGeometry(TDynamicPlanet& body, const TBodyScreenView& view) {
    UpdateScreenGeometry(body, view);
    // A stamp of its own is needed because UpdateScreenGeometry may already have run alone in this
    // frame, which must not make this step look done.
    if (body.geometryStamp == view.frameCount) return;
    const FPoint centre = view.projector != nullptr ? view.projector->GetCentre() : FPoint{};
    body.ComputeViewGeometry(centre, PlanetSettingsOf(body).GetNoDarkSide());
    body.geometryStamp = view.frameCount;
}

bool GetScreenBounds(TDynamicPlanet& body, const TBodyScreenView& view, FPoint& out) {
    UpdateScreenGeometry(body, view);
    out = FPoint{body.screenV, body.screenH};
    double r = body.screenDiameter;
    // A comet's reach includes its tail, turned into pixels as length over distance times scale:
    // 0.1 at distance 1 and scale 1000 gives 100. It widens the margin on all sides, whichever way
    // the tail points.
    if (StaticTypeOf(body) == kBodyTypeComet && view.projector != nullptr && body.viewDistance > 0.0)
        r = std::max(r, view.projector->GetScale() * body.tailLength / body.viewDistance);
    r *= 1.4;
    // A body that could not be projected still counts when the viewer is within five of its scaled
    // radii.
    if (!body.projected && !view.canProjectBehind) return 5.0 * body.GetScaledRadius() > body.viewDistance;
    const double v = body.screenV, h = body.screenH;
    // A diameter of 10 gives a margin of 14 pixels, so a centre up to 14 left of the view is still
    // accepted.
    return view.viewRect.top - r <= v && v < view.viewRect.bottom + r && view.viewRect.left - r <= h &&
           h < view.viewRect.right + r;
}

void ProjectDirection(const TBodyScreenView& view, const TCartesian& direction, FPoint& out) {
    if (view.projector == nullptr) return;
    TCartesian u = direction;
    u.Normalize();
    // A direction that cannot be projected still yields a point, moved across the rim; without a
    // projector, out is left untouched.
    if (!view.projector->ProjectFromFrame(kFrameEquatorOfDate, u, out)) view.projector->MirrorAcrossRim(out);
}
