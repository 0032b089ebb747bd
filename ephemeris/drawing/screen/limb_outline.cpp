/*
 * Projects a body's limb points into a screen outline and decides when an ellipse can replace it.
 * Points go from body axes to equator-of-date axes, then become directions from the observer, and
 * pass through the projector to clamped pixels. MakeLimbOutline refreshes the body's view
 * geometry, while DiscIsPlainEllipse relies on the values the body already holds.
 */
#include "ephemeris/drawing/screen/limb_outline.h"

#include <algorithm>

#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/geometry/sky_frames.h"
#include "scene/view/projector.h"

namespace {
constexpr double kPlainEllipseRadius = 12.0;         // pixels
constexpr double kPlainEllipseField = 0.4363323129985824;   // 25 degrees across the scene
constexpr float kDrawableLimit = 4.0e6f;

float ClampCoordinate(float c) {
    // The negated test catches NaN, which std::min would hand back unchanged.
    if (!(c > -kDrawableLimit)) return -kDrawableLimit;
    return std::min(c, kDrawableLimit);
}
}  // namespace

FPoint ClampToDrawable(FPoint point) { return FPoint{ClampCoordinate(point.v), ClampCoordinate(point.h)}; }

std::vector<FPoint> MakeLimbOutline(TDynamicPlanet& body, const TBodyScreenView& view, double extra) {
    UpdateViewGeometry(body, view);
    std::vector<TCartesian> points;
    body.MakeLimbPoints(extra, points);
    std::vector<FPoint> outline;
    outline.reserve(points.size());
    for (const TCartesian& p : points) {
        TCartesian w;
        TMatrix3x3::Times(w, body.orientation, p);
        TCartesian d;
        TCartesian::Add(d, body.viewVector, w);
        d.Normalize();
        FPoint s{body.farOffsetV, body.farOffsetH};
        FPoint projected;
        if (view.projector != nullptr && view.projector->ProjectFromFrame(kFrameEquatorOfDate, d, projected)) s = projected;
        outline.push_back(ClampToDrawable(s));
    }
    return outline;
}

bool DiscIsPlainEllipse(const TDynamicPlanet& body, const TBodyScreenView& view) {
    // For example, 800 pixels at 0.0005 radians each make 0.4, just under the limit. Without a
    // projector the field is 0 and passes.
    const double field =
        view.projector != nullptr ? (view.viewRect.right - view.viewRect.left) * view.projector->GetRadiansPerPixel()
                                  : 0.0;
    return body.screenRadius < kPlainEllipseRadius && field < kPlainEllipseField &&
           10.0 * body.GetScaledRadius() <= body.horizonDistance;
}
