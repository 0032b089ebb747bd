/*
 * Decides for each frame which bodies of the tree are computed precisely, drawn, labelled or given
 * a trail point, and answers picking queries on the same tree. VisitChildrenForDrawing and
 * CollectForDrawing call each other down the tree, and ClassifyForDrawing, between them, turns a
 * coarse position into a bit mask that steers the rest. A parent has to be positioned before its
 * children, since their observer vector is taken from its astrometricVector. The two picking
 * functions compute no new visit: they work on view vectors that are already current and pass over
 * subtrees whose viewStamp is not.
 */
#include "ephemeris/drawing/screen/body_selection.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/body_settings.h"
#include "ephemeris/drawing/screen/comet_tail.h"
#include "ephemeris/drawing/screen/surface_projection.h"
#include "ephemeris/dynamic/body_situation.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/planet_path.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "foundation/core/numeric_convert.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/time/localizer.h"
#include "scene/view/projector.h"

namespace {

constexpr int32_t kBodyTypeSecond = 6;
// Within 15 degrees of the parent's sunward direction a moon may shadow its planet.
constexpr double kShadowCosine = -0.9659258262890683;
// An observer within this distance of the body it stands on measures depth to the horizon.
constexpr double kOnBodyDistance = 0.06684587124055791;

double Scale(const TBodyScreenView& view) { return view.projector != nullptr ? view.projector->GetScale() : 1.0; }
// One pixel's angle is the precision worth computing for; without a projector the fine pass asks
// for no more than the coarse one.
double FineAccuracy(const TBodyScreenView& view) {
    return view.projector != nullptr ? view.projector->GetRadiansPerPixel() : kCoarseAccuracy;
}

int32_t ChangeCountOf(const TDynamicPlanet& body) {
    return body.GetSituation() != nullptr ? body.GetSituation()->GetChangeCount() : 0;
}

bool IsHidden(const TDynamicPlanet& body) {
    return body.GetStaticBody() != nullptr && body.GetStaticBody()->mDeleted;
}

}  // namespace

// A hidden body loses its label even when its own mode is 1; modes other than 1 and 2 defer to the
// category.
bool IsLabelWanted(const TDynamicPlanet& body) {
    if (IsHidden(body)) return false;
    switch (body.labelMode) {
        case 1: return true;
        case 2: return false;
        default: return CategorySettingsOf(body).GetLabelsShown();
    }
}

int32_t LabelGroupOf(int32_t bodyType) {
    switch (bodyType) {
        case kBodyTypeComet: return 2;
        case kBodyTypeEarthSatellite: return 4;
        case kBodyTypeAsteroid: return 3;
        default: return 1;
    }
}

namespace {

// Reads the category alone, not the body's own labelMode. A true answer makes ClassifyForDrawing
// compute the body precisely even when its system is not worth visiting.
bool WantsFaintLabel(const TDynamicPlanet& body) {
    const TBodyCategorySettings& settings = CategorySettingsOf(body);
    return settings.GetLabelsShown() && settings.GetLabelFaintBodies();
}

double SemiMajorAxisOf(const TDynamicPlanet& body) {
    const TKeplerianElements* set = body.GetStaticBody() != nullptr ? body.GetStaticBody()->GetElements() : nullptr;
    return set != nullptr ? set->GetSemiMajorAxis() : 0.0;
}

// The fallback keeps a body without elements measurable: VisitChildrenForDrawing then judges its
// orbit by 0.001.
double AphelionOf(const TDynamicPlanet& body) {
    const TKeplerianElements* set = body.GetStaticBody() != nullptr ? body.GetStaticBody()->GetElements() : nullptr;
    return set != nullptr ? set->GetAphelionDistance() : 0.001;
}

// The category must be enabled and show labels before the finer switches count; planets, the Sun
// and type 6 then each obey a switch of the planet settings, which can only narrow the answer.
bool LabelSwitchedOn(TDynamicPlanet& body) {
    if (IsHidden(body)) return false;
    const int32_t type = StaticTypeOf(body);
    const TBodyCategorySettings& category = CategorySettingsOf(body);
    if (!category.IsCategoryEnabled() || !category.GetLabelsShown()) return false;
    const TPlanetDrawingSettings& planets = PlanetSettingsOf(body);
    if (type == kBodyTypePlanet || type == kBodyTypeSun) return planets.GetLabelPlanets();
    if (type == kBodyTypeSecond) return planets.GetLabelType6();
    return true;
}

// A moon's label is dropped while its whole orbit looks small from far away.
bool OrbitTooSmallForLabel(const TDynamicPlanet& body, const TBodyScreenView& view) {
    const TDynamicPlanet* parent = body.GetParentBody();
    if (parent == nullptr) return false;
    const double a = SemiMajorAxisOf(body);
    // Closer than 2.5 semi-major axes to the parent, the label stays whatever the orbit's size in
    // pixels. Farther off, with a = 0.003, a parent at distance 5 and a scale of 10000, the orbit
    // measures 6 pixels, below the limit of 50 at scene factor 1, so the label goes; at a scale of
    // 100000 it measures 60 and the label stays.
    if (!(2.5 * a < parent->viewDistance)) return false;
    const int32_t size = SaturateToInt32(a / parent->viewDistance * Scale(view));
    return size < SaturateToInt32(view.sceneFactor * 50.0);
}

void QueueLabel(TDynamicPlanet& body, const TBodyVisit& visit) {
    if (!LabelSwitchedOn(body) || OrbitTooSmallForLabel(body, *visit.view)) return;
    // Written as a negated "less than" so that a NaN coordinate is refused along with one far
    // outside the view.
    if (!(std::fabs(body.screenV) < 20000.0f && std::fabs(body.screenH) < 20000.0f)) return;
    const int32_t type = StaticTypeOf(body);
    const bool minor = type == kBodyTypeComet || type == kBodyTypeEarthSatellite || type == kBodyTypeAsteroid;
    // Magnitudes are in hundredths. At magnitude 5.00 a planet gets 500 - 1200 = -700 and an
    // asteroid 500 - 200 = 300, so the two groups lie ten magnitudes apart.
    const int32_t priority = body.ComputeMagnitude(nullptr) - (minor ? 200 : 1200);
    bool left = false;
    if (type == kBodyTypeComet)
        if (const std::optional<FPoint> tail = CometTailDirection(body, *visit.view)) left = CometNameGoesLeft(*tail);
    visit.drawList->AddLabel(body, FPoint{body.screenV, body.screenH}, priority, float(body.screenRadius), left);
}

// Both paths start from the same equatorial direction. The local one is converted and then
// refracted, in that order, because refraction acts on the local direction; without a localizer it
// receives the equatorial direction unchanged.
void AddTrailPoints(TDynamicPlanet& body, const TBodyVisit& visit) {
    TCartesian d;
    GetViewDirection(body, d);
    if (TPlanetPath* path = body.GetPath()) path->AddPoint(d, visit.julianDay);
    if (TPlanetPath* local = body.GetLocalPath()) {
        TCartesian converted = d;
        // Drawn in the local frame, which is the seen one: lifted as the body is.
        if (body.localizer != nullptr) {
            body.localizer->Convert(kFrameEquatorOfDate, kFrameLocal, d, converted);
            body.localizer->ApplyRefraction(converted);
        }
        local->AddPoint(converted, visit.julianDay);
    }
}

// A body off the view whose faint label is wanted stays on screen within a margin.
bool NearTheView(TDynamicPlanet& body, const TBodyScreenView& view) {
    if (view.projector == nullptr) return false;
    TCartesian d;
    GetViewDirection(body, d);
    FPoint p;
    if (!view.projector->ProjectFromFrame(kFrameEquatorOfDate, d, p)) return false;
    // The margin grows with the scene factor: at factor 1 a view from 0 to 800 accepts coordinates
    // from -200 up to, but not including, 1000.
    const float m = float(SaturateToInt32(view.sceneFactor * 200.0));
    const FRect& r = view.viewRect;
    return r.top - m <= p.v && p.v < r.bottom + m && r.left - m <= p.h && p.h < r.right + m;
}

}  // namespace

bool IsCategoryShown(TDynamicPlanet& body) {
    if (body.IsObserverBody()) return true;
    return CategorySettingsOf(body).IsCategoryEnabled();
}

// Lets a body through although its own category is switched off, so that the visit can still reach
// what hangs below it: the Sun in every case, the Earth while Earth satellites are enabled.
bool IsShownAsSystemParent(TDynamicPlanet& body) {
    if (IsCategoryShown(body)) return true;
    if (body.GetOwnCode() == kSunCode) return true;
    if (body.GetOwnCode() == kEarthCode)
        return CategorySettingsForType(body, kBodyTypeEarthSatellite).IsCategoryEnabled();
    return false;
}

// Estimates whether the body with its whole system can matter to the view, from the coarse
// position alone. It tests brightness first, then the system's size and place on the screen, and
// leans towards yes when the position is still uncertain.
bool IsSystemWorthVisiting(TDynamicPlanet& body, const TBodyScreenView& view, const TBodyViewRecord& record) {
    if (body.observerInsideExtent || body.IsObserverBody()) return true;
    const int32_t type = StaticTypeOf(body);
    int32_t m = body.ComputeMagnitude(nullptr) - CategorySettingsOf(body).GetMagnitudeOffset();
    // Asteroids and Earth satellites brighter than magnitude 0 count as 0, which matters only when
    // the faint limit is itself negative.
    if ((type == kBodyTypeAsteroid || type == kBodyTypeEarthSatellite) && m < 0) m = 0;
    if (m > view.faintLimit) return false;
    const double s = Scale(view);
    const double X = body.GetExtent();
    // Pixels per unit of length at the near edge of the system; the 0.001 * X term keeps the
    // divisor from reaching zero when the observer is exactly at the extent. With X = 0.02, a
    // distance of 5 and a scale of 10000, k is about 2008 and R about 40 pixels.
    const double k = s / (0.001 * X + std::fabs(body.viewDistance - X));
    const double R = X * k;
    // The error the position may still have, in pixels, added so that a coarse position just
    // outside the view does not drop the system.
    const double B = body.theoryPosition.radius * body.achievedAccuracy * k;
    const double limit = record.halfSize + R + B;
    // A reach larger than the projection scale is accepted without projecting the centre.
    if (limit > s) return true;
    if (view.projector == nullptr) return false;
    VPoint p;
    const bool front = view.projector->ProjectToVPoint(kFrameEquatorOfDate, body.viewDirection, p);
    // The distance of the point from the view's centre, whatever side it lies on.
    const double m2 = std::max(std::fabs(double(p.v) - record.centreV), std::fabs(double(p.h) - record.centreH));
    // For a centre behind the viewer the distance is counted through the sky circle's edge: with s
    // = 1000 and m2 = 900 it is 1100, so a limit of 500 rejects it.
    return front ? m2 <= limit : 2.0 * s - m2 <= limit;
}

bool CastsShadowOnParent(const TDynamicPlanet& body) {
    const TDynamicPlanet* parent = body.GetParentBody();
    if (body.GetOwnCode() == kSunCode || parent == nullptr || parent->GetOwnCode() == kSunCode) return false;
    const double shadowLength = body.GetStaticBody() != nullptr ? body.GetStaticBody()->mShadowLength : 0.0;
    // Too far from the planet for the shadow to matter. A body without static data has shadow
    // length 0 and fails here as soon as it is farther out than the planet's radius.
    if (body.theoryPosition.radius - parent->GetRadius() > 2.0 * shadowLength) return false;
    // Compares the direction from planet to moon with the direction away from the Sun. A moon
    // between the two gives a value near -1: -0.98 passes, -0.90 does not.
    const double c = TCartesian::Dot(body.relativePosition, body.systemPosition) /
                     (body.theoryPosition.radius * parent->theoryPosition.radius);
    return c <= kShadowCosine;
}

// Works in two passes to save time: a coarse position for each body, a precise one only for those
// with a trail, a wanted faint label, a system worth visiting or a possible shadow on the parent.
// The answer combines bits, so a body on the screen with a trail and a large system gives 1 + 2 +
// 4 = 7.
uint16_t ClassifyForDrawing(TDynamicPlanet& body, const TBodyVisit& visit, const TCartesian& observer, bool hasTrail) {
    const TBodyScreenView& view = *visit.view;
    const bool wantLabel = WantsFaintLabel(body);
    body.UpdateApparentPosition(kCoarseAccuracy, observer, visit.T, visit.changeCount);
    if (!hasTrail && !wantLabel && !IsSystemWorthVisiting(body, view, visit.record) && !CastsShadowOnParent(body))
        return 0;
    body.UpdateApparentPosition(FineAccuracy(view), observer, visit.T, visit.changeCount);
    // Both caches may hold values from before the precise position; clearing their stamps makes
    // the next geometry calls compute afresh within the same frame.
    body.screenStamp = -1;
    body.geometryStamp = -1;
    UpdateScreenGeometry(body, view);
    const bool bigSystem = !body.GetChildren().empty() && body.IsLargeEnough(Scale(view), body.GetExtent());
    const uint16_t base = hasTrail ? kBodyHasTrail : 0;
    FPoint point;
    if (GetScreenBounds(body, view, point))
        return base | (bigSystem ? kBodyOnScreen | kBodyChildrenWorthVisiting : kBodyOnScreen);
    // The body itself is off the view, but its moons may not be, so the system is tested again,
    // now with the precise position.
    if (bigSystem && IsSystemWorthVisiting(body, view, visit.record)) return base | kBodyChildrenWorthVisiting;
    return base;
}

void CollectForDrawing(TDynamicPlanet& body, const TBodyVisit& visit, const TCartesian& observer) {
    if (IsHidden(body) || (!IsCategoryShown(body) && !IsShownAsSystemParent(body))) return;
    const TBodyScreenView& view = *visit.view;
    const bool hasTrail = body.GetPath() != nullptr || body.GetLocalPath() != nullptr;
    const uint16_t bits = ClassifyForDrawing(body, visit, observer, hasTrail);
    const bool onBody = body.IsObserverBody() && body.viewDistance <= kOnBodyDistance;
    const int32_t code = body.GetOwnCode();
    const bool alwaysDraw =
        (code == kEarthCode || code == kMoonCode) && PlanetSettingsOf(body).GetAlwaysDrawEarthMoon() && !onBody;
    // ClassifyForDrawing may have stopped after the coarse pass, so a body that is drawn
    // regardless gets its precise position here. The Earth also positions the Moon, whose turn in
    // the visit may never come if the Earth's children are skipped.
    if (alwaysDraw) {
        body.UpdateApparentPosition(FineAccuracy(view), observer, visit.T, visit.changeCount);
        if (code == kEarthCode) {
            if (TDynamicPlanet* moon = body.FindBodyByCode(kMoonCode)) {
                TCartesian fromEarth;
                // The observer as seen from the Earth; it has to follow the Earth's own update,
                // which it depends on.
                TCartesian::Negated(fromEarth, body.astrometricVector);
                moon->UpdateApparentPosition(kCoarseAccuracy, fromEarth, visit.T, visit.changeCount);
                moon->UpdateApparentPosition(FineAccuracy(view), fromEarth, visit.T, visit.changeCount);
            }
        }
    }
    if ((bits & kBodyHasTrail) != 0 && !visit.suppressTrails) AddTrailPoints(body, visit);
    bool onScreen = (bits & kBodyOnScreen) != 0;
    if (!onScreen && WantsFaintLabel(body)) onScreen = NearTheView(body, view);
    // Offered before the visibility test, so the collector also sees bodies that are not added to
    // the list.
    if (visit.drawList != nullptr) visit.drawList->OfferToCollector(body);
    if ((onScreen || (bits & kBodyHasTrail) != 0 || alwaysDraw) && visit.drawList != nullptr) {
        // The distance to the centre would misplace the ground one stands on, so the tangent
        // distance to the horizon takes its place.
        double depth = onBody ? body.TangentDistance(body.GetObserverAltitude()) : body.viewDistance;
        if (depth < 0.0) depth = 0.0;
        visit.drawList->AddBody(body, FPoint{body.screenV, body.screenH}, depth, (bits & kBodyHasTrail) != 0, onScreen,
                                alwaysDraw);
    }
    if (onScreen && visit.drawList != nullptr) QueueLabel(body, visit);
    if ((bits & kBodyChildrenWorthVisiting) != 0) VisitChildrenForDrawing(body, visit);
}

void VisitChildrenForDrawing(TDynamicPlanet& body, const TBodyVisit& visit) {
    // Where the observer is, from the geometric vector: the seen one is tilted.
    TCartesian observer;
    TCartesian::Negated(observer, body.astrometricVector);
    body.groundDrawn = false;
    // Reset for all children before any is visited, so that those skipped below do not keep the
    // flag of an earlier frame.
    for (TFamilyObject* object : body.GetChildren()) static_cast<TDynamicPlanet*>(object)->groundDrawn = false;
    const double scale = Scale(*visit.view);
    for (TFamilyObject* object : body.GetChildren()) {
        auto* child = static_cast<TDynamicPlanet*>(object);
        // With the observer inside the system each child is visited; from outside, a child whose
        // orbit looks too small is skipped with everything below it.
        if (body.observerInsideExtent || body.IsLargeEnough(scale, AphelionOf(*child)))
            CollectForDrawing(*child, visit, observer);
    }
}

// Asks the children first and then weighs the best of them against the body itself. With no
// candidate among them, an on-screen body is returned however far away the point is, so the caller
// has to judge the distance; a null answer comes with 1e30.
TDynamicPlanet* FindBodyAtPoint(TDynamicPlanet& body, const TBodyScreenView& view, FPoint point, double& distance) {
    double best = 1e30;
    TDynamicPlanet* candidate = nullptr;
    distance = best;
    if (body.viewStamp != ChangeCountOf(body)) return nullptr;
    for (TFamilyObject* object : body.GetChildren()) {
        auto* child = static_cast<TDynamicPlanet*>(object);
        if (!IsCategoryShown(*child)) continue;
        double d = 0.0;
        TDynamicPlanet* found = FindBodyAtPoint(*child, view, point, d);
        if (found != nullptr && d < best) {
            best = d;
            candidate = found;
        }
    }
    UpdateScreenGeometry(body, view);
    FPoint centre;
    if (body.tooClose || !GetScreenBounds(body, view, centre)) {
        distance = best;
        return candidate;
    }
    const double dist = std::hypot(double(point.v) - body.screenV, double(point.h) - body.screenH);
    bool hit = dist <= body.screenRadius;
    TCartesian surface;
    // Within ten scaled radii the visible outline no longer matches the plain disc, so the point
    // is tested against the surface itself.
    if (10.0 * body.GetScaledRadius() > body.viewDistance) hit = SurfacePointFromScreen(body, view, point, surface, false);
    if (hit) {
        distance = dist <= 20.0 ? 0.0 : 4.0;
        // On the disc a child wins only when the point is within 3 pixels of it; otherwise the
        // larger body in front of the user is taken.
        return best <= 3.0 ? candidate : &body;
    }
    // Off the disc a child must be nearer by more than 4.5 pixels. With the body at 10, a child at
    // 5 wins (9.5 < 10) and one at 6 loses (10.5).
    if (best + 4.5 < dist) {
        distance = best;
        return candidate;
    }
    distance = dist;
    return &body;
}

void CollectBodiesNearDirection(TDynamicPlanet& body, TBodyFoundList& list, const TBodyScreenView& view,
                                const TCartesian& direction, double maximumSine) {
    if (body.viewStamp != ChangeCountOf(body)) return;
    for (TFamilyObject* object : body.GetChildren()) {
        auto* child = static_cast<TDynamicPlanet*>(object);
        if (IsCategoryShown(*child)) CollectBodiesNearDirection(*child, list, view, direction, maximumSine);
    }
    UpdateScreenGeometry(body, view);
    if (body.tooClose) return;
    TCartesian v;
    GetViewDirection(body, v);
    // The sine is equally small for opposite directions, so those 90 degrees or more away keep the
    // value 1 instead. Both vectors must have unit length for the cross product to give the sine;
    // one degree is about 0.0175.
    double s = 1.0;
    if (TCartesian::Dot(v, direction) > 0.0) {
        TCartesian cross;
        cross.SetCross(v, direction);
        s = cross.Length();
    }
    if (s < maximumSine) list.AddFound(body, s);
}
