/*
 * Turns a body's limb points into vertex records and computes the widths and colours of the
 * atmosphere bands. MakeLimbVertices refreshes the view geometry, sets a clip rectangle and passes
 * each point to MakeLimbVertex, which calls ViewSurfacePoint and encodes the visibility as flags.
 * Anyone calling those two directly must first bring the body's screen centre and radius up to
 * date, since they are read as they stand. The atmosphere functions depend on their arguments
 * alone.
 */
#include "ephemeris/drawing/screen/limb_vertices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/surface_projection.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/geometry/body_figure.h"
#include "foundation/geometry/sky_frames.h"
#include "scene/view/projector.h"

namespace {

// The rim and glow reach their full widths at these heights over the radius.
constexpr double kFullRimHeight = 0.014335775724753107;
// One ninth of the rim's height, so a climbing observer sees the glow at full width long before
// the rim.
constexpr double kFullGlowHeight = 0.0015928639694170119;

bool Inside(const FRect& r, FPoint p) { return r.left <= p.h && p.h < r.right && r.top <= p.v && p.v < r.bottom; }

}  // namespace

int32_t ViewSurfacePoint(const TDynamicPlanet& body, const TBodyScreenView& view, const TCartesian& point,
                         FPoint& screen, double& light, float (&normal)[3], double& depth) {
    TCartesian n;
    TMatrix3x3::Times(n, body.orientation, point);
    const double length = n.Length();
    // A point at the body's centre gets a zero normal and zero light instead of a division by
    // zero.
    const double s = length > 0.0 ? 1.0 / length : 0.0;
    TCartesian eye = n;
    if (view.projector != nullptr) view.projector->TransformToView(kFrameEquatorOfDate, eye);
    TProjector::ViewToEyeAxes(eye);
    normal[0] = float(eye.x * s);
    normal[1] = float(eye.y * s);
    normal[2] = float(eye.z * s);
    TCartesian w;
    TCartesian::Add(w, n, body.viewVector);
    // Both vectors must still be in equator-of-date axes here; w is turned into the view frame
    // only below. A line of sight running the same way as the outward direction n means the far
    // side.
    int32_t visibility = TCartesian::Dot(w, n) > 0.0 ? kSurfaceFarSide : kSurfaceFacing;
    light = TCartesian::Dot(n, body.lightDirection) * s;
    if (view.projector != nullptr) view.projector->TransformToView(kFrameEquatorOfDate, w);
    depth = w.Length();
    if (depth > 0.0) w.Scale(1.0 / depth);
    const bool placed = view.projector != nullptr && view.projector->ProjectViewToFPoint(w, screen);
    if (!placed) {
        // The offset from the disc centre is stretched by (r + 1) / r, so with r = 100 a point 100
        // pixels out moves to 101. A radius of 0 or less counts as 1.
        const double r = body.screenRadius > 0.0 ? body.screenRadius : 1.0;
        const double dv = double(body.screenV) - screen.v, dh = double(body.screenH) - screen.h;
        screen = FPoint{float(body.screenV - dv * (r + 1.0) / r), float(body.screenH - dh * (r + 1.0) / r)};
        visibility = kSurfaceNotProjected;
    }
    return visibility;
}

void MakeLimbVertex(const TDynamicPlanet& body, const TBodyScreenView& view, const TCartesian& point,
                    const FRect& clip, TWindowPoint& out) {
    double light = 0.0, depth = 0.0;
    const int32_t k = ViewSurfacePoint(body, view, point, out.screen, light, out.normal, depth);
    out.flags = 0;
    const bool inside = Inside(clip, out.screen);
    if (k == kSurfaceFacing && inside) out.flags |= kLimbFacingInClip;
    if (k == kSurfaceFacing) out.flags |= kLimbFacing;
    if (k != kSurfaceNotProjected && inside) out.flags |= kLimbProjectedInClip;
    out.light = float(light);
    out.depth = float(depth);
    out.flags |= kLimbFilled;
}

std::vector<TWindowPoint> MakeLimbVertices(TDynamicPlanet& body, const TBodyScreenView& view, double extra) {
    UpdateViewGeometry(body, view);
    const int32_t n = body_figure::LimbPointCount(body.screenDiameter);
    const float s = float(body_figure::LimbVertexSpacing(body.screenDiameter, n));
    const FRect& r = view.viewRect;
    // Widened by one vertex spacing, so that a vertex just outside the view, next to a visible
    // one, still counts as inside.
    const FRect clip(r.top - s, r.left - s, r.bottom + s, r.right + s);
    std::vector<TCartesian> points;
    body.MakeLimbPoints(extra, points);
    std::vector<TWindowPoint> vertices(points.size());
    for (size_t i = 0; i < points.size(); ++i) MakeLimbVertex(body, view, points[i], clip, vertices[i]);
    return vertices;
}

TAtmosphereOffsets AtmosphereOffsets(bool standingOnTheSurface, double elevationMetres, double scaledRadius) {
    double a = 1.0, b = 1.0;
    if (standingOnTheSurface && scaledRadius > 0.0) {
        const double q = elevationMetres * 6.684587124055793e-12 / scaledRadius;
        a = q / kFullRimHeight;
        b = q / kFullGlowHeight;
    }
    a = std::clamp(a, 0.0, 1.0);
    b = std::clamp(b, 0.0, 1.0);
    // The squares make the bands open slowly: at half the full rim height the inner offset is
    // -0.04 * 0.25 = -0.01.
    return {-0.04 * a * a, 0.01 * b * b};
}

double GlowPhaseFraction(const TCartesian& viewVector, const TCartesian& systemPosition) {
    const double lengths = viewVector.Length() * systemPosition.Length();
    // Rounding can push the cosine past 1, where acos returns NaN, hence the clamp. A zero vector
    // counts as full phase.
    const double c = lengths > 0.0 ? std::clamp(TCartesian::Dot(viewVector, systemPosition) / lengths, -1.0, 1.0) : 1.0;
    return std::clamp(std::acos(c) / std::numbers::pi, 0.0, 1.0);
}

TFloatColour ComputeGlowColour(double light, double phase, const TFloatColour& day, const TFloatColour& dusk) {
    double k = 1.0;
    // A light term of 0.1 halves the colour; 0 or less keeps it whole.
    if (light > 0.0) k = 1.0 - 5.0 * light;
    k = std::clamp(k, 0.0, 1.0);
    auto mix = [&](float d, float n) {
        const double c = std::clamp(d * (1.0 - phase) + n * phase, 0.0, 1.0);
        return float(std::clamp(c * k, 0.0, 1.0));
    };
    return TFloatColour(mix(day.red, dusk.red), mix(day.green, dusk.green), mix(day.blue, dusk.blue), day.alpha);
}
