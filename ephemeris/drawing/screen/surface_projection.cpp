/*
 * Carries points of a body's surface to the screen and back. Going out, the body's orientation
 * turns a point into the sky frame, the view vector makes it a line of sight, and the projector
 * places it. Coming back, a screen point becomes a direction, a ray from the seen observer is
 * intersected with the body, and the hit is turned into the body frame.
 */
#include "ephemeris/drawing/screen/surface_projection.h"

#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/geometry/sky_frames.h"
#include "scene/view/projector.h"

namespace {


// The observer-to-point vector and the point from the centre, both in the sky frame.
void SightOf(const TDynamicPlanet& body, const TCartesian& point, TCartesian& fromCentre, TCartesian& sight) {
    TMatrix3x3::Times(fromCentre, body.orientation, point);
    TCartesian::Add(sight, body.viewVector, fromCentre);
}

// The sight is taken by value because it is normalised here; without a projector nothing is
// placed.
bool ProjectSight(const TBodyScreenView& view, TCartesian sight, FPoint& out) {
    sight.Normalize();
    return view.projector != nullptr && view.projector->ProjectFromFrame(kFrameEquatorOfDate, sight, out);
}

}  // namespace

int32_t ProjectSurfacePoint(const TDynamicPlanet& body, const TBodyScreenView& view, const TCartesian& point,
                            FPoint& out) {
    TCartesian n, w;
    SightOf(body, point, n, w);
    // fromCentre serves as the outward direction at the point. When it leans the same way as the
    // line of sight, the surface there faces away from the observer.
    const int32_t visibility = TCartesian::Dot(n, w) > 0.0 ? kSurfaceFarSide : kSurfaceFacing;
    return ProjectSight(view, w, out) ? visibility : kSurfaceNotProjected;
}

int32_t ProjectSurfacePointOrLimb(const TDynamicPlanet& body, const TBodyScreenView& view, const TCartesian& point,
                                  FPoint& out, bool& hidden) {
    TCartesian n, w;
    SightOf(body, point, n, w);
    hidden = TCartesian::Dot(n, w) > 0.0;
    bool placed;
    if (hidden) {
        // Works on a copy, so the caller's point stays where it was.
        TCartesian limb = point;
        body.MoveToLimb(limb);
        placed = ProjectSurfacePoint(body, view, limb, out) != kSurfaceNotProjected;
    } else {
        placed = ProjectSight(view, w, out);
    }
    if (placed) return kSurfaceFacing;
    out = FPoint{body.farOffsetV, body.farOffsetH};
    return kSurfaceNotProjected;
}

TCartesian SeenObserverOf(const TDynamicPlanet& body) {
    TCartesian observer;
    TCartesian::Subtract(observer, body.systemPosition, body.viewVector);
    return observer;
}

bool SurfacePointFromScreen(TDynamicPlanet& body, const TBodyScreenView& view, FPoint point, TCartesian& out,
                            bool farSide) {
    UpdateViewGeometry(body, view);
    if (view.projector == nullptr) return false;
    TCartesian direction;
    view.projector->UnprojectFPointToFrame(kFrameEquatorOfDate, point, direction);
    const TCartesian observer = SeenObserverOf(body);
    TCartesian hit;
    const bool met = body.IntersectRay(observer, direction, hit, false, farSide, false);
    // The transpose of a rotation is its inverse, so this undoes the turn made in SightOf. It runs
    // for a miss as well, so that the closest approach also comes out body-fixed.
    TMatrix3x3::TransposeTimes(out, body.orientation, hit);
    return met;
}
