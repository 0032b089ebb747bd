// A ring point: its place on the conic, its projection and its marker shapes.
#include "solarsystem/orbits/orbit_point.h"

#include <cmath>

#include "foundation/core/numeric_convert.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/clamps.h"
#include "foundation/time/localizer.h"
#include "scene/view/projector.h"
#include "solarsystem/orbits/orbit_canvas.h"
#include "solarsystem/orbits/orbit_drawer.h"

TOrbitPoint::TOrbitPoint(const TOrbitDrawer& drawer, double t, int32_t splitFlags, const TRGBColor& colour)
    : splitFlags(splitFlags), colour(colour) {
    // No place on the conic (a line of sight along the orbit's axis): the point stands where
    // it is inserted, at parameter 0, rather than projecting nowhere.
    if (std::isnan(t)) t = 0.0;
    parameter = NormalizeAngle2Pi(t);
    cosParameter = std::cos(t);
    TCartesian rel;
    TMatrix3x3::Times(rel, drawer.orbitMatrix, drawer.OrbitFramePoint(t));
    TCartesian::Add(rel, rel, drawer.parentVector);
    distance = rel.Length();
    rel.Scale(1.0 / distance);
    TProjector* projector = drawer.Projector();
    inFront = projector->ProjectFromFrame(kFrameEquatorOfDate, rel, screenPoint);
    // Behind the viewer: beyond the sky circle, where it cannot pass for a visible point.
    if (!inFront) projector->MirrorAcrossRim(screenPoint);
    centreDistance = ApproxDistanceInt(SaturateToInt32(screenPoint.h), SaturateToInt32(screenPoint.v),
                                       SaturateToInt32(drawer.viewCentre.h), SaturateToInt32(drawer.viewCentre.v));
    onScreen = inFront && centreDistance <= drawer.reachLimit + 500.0;
}

void TOrbitPoint::DrawMarkerIfShown(TOrbitDrawer& drawer, bool isNode, bool isAscending) {
    if (!onScreen || !drawer.MarkersAllowed() || !drawer.InViewRect(screenPoint)) return;
    DrawMarkerShape(drawer, drawer.MarkerSize(), isNode, isAscending);
}

void TOrbitPoint::DrawMarkerShape(TOrbitDrawer& drawer, int32_t size, bool isNode, bool isAscending) {
    TOrbitCanvas* canvas = drawer.Canvas();
    if (!onScreen || canvas == nullptr) return;
    // The direction of motion: towards the first point ahead at least two sizes away.
    double dx = 0.0, dy = 0.0, dist = 0.0;
    const TOrbitPoint* q = next;
    for (int32_t step = 0; q != nullptr && q != this && 2.0 * size > dist && step < kOrbitWalkLimit; ++step) {
        dx = double(q->screenPoint.h) - screenPoint.h;
        dy = double(q->screenPoint.v) - screenPoint.v;
        dist = ApproxDistance(0.0, 0.0, dx, dy);
        q = q->next;
    }
    if (!(dist > 0.0)) return;   // the whole ring on this pixel: no direction
    const double ux = dx * size / dist, uy = dy * size / dist;
    const FPoint p = screenPoint;
    const FPoint side{float(p.v + ux), float(p.h - uy)};             // to the right of the motion
    const FPoint ahead{float(p.v + 2.0 * uy), float(p.h + 2.0 * ux)};   // two sizes along it
    if (isNode && isAscending)
        canvas->FillTriangle(side, ahead, p);
    else if (isNode)
        canvas->FrameTriangle(p, side, ahead);
    else
        canvas->DrawStroke(p, side);
}
