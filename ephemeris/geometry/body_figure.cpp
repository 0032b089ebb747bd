/*
 * Treats an oblate body as a sphere whose z is then shortened in the body frame. Ray meetings
 * start from the equatorial sphere and, for stronger flattening, are repeated on a sphere of the
 * local radius. Limb outlines turn a point around the line of sight and pass each copy through
 * MoveToLimb.
 */
#include "ephemeris/geometry/body_figure.h"

#include <algorithm>
#include <numbers>

#include "foundation/core/numeric_convert.h"

namespace body_figure {

namespace {
constexpr int32_t kFewestLimbPoints = 32;
constexpr int32_t kMostLimbPoints = 72;
constexpr double kPixelsPerLimbPoint = 8.0;
constexpr double kLimbGraze = 0.0001;
constexpr int kLimbSteps = 8;

// v scaled to length, taken into the body frame, flattened and taken back.
void FlattenInSkyFrame(const TBodyFigure& body, double length, TCartesian& v) {
    v.SetLength(length);
    // The polar axis is z only in the body frame, hence the transposed orientation before the
    // flattening and the plain one after it.
    TMatrix3x3::TransposeTimes(v, body.orientation, v);
    ApplyFlattening(v, body.flattening);
    TMatrix3x3::Times(v, body.orientation, v);
}
}  // namespace

void ApplyFlattening(TCartesian& v, double flattening) { v.z *= 1.0 - flattening; }

void MoveToLimb(TCartesian& p, const TCartesian& view, double radius, double flattening) {
    double c = 1.0;
    for (int k = 0; c > kLimbGraze && k < kLimbSteps; ++k) {
        TCartesian s;
        TCartesian::Add(s, p, view);
        s.Normalize();
        // Sight line and radius vector are perpendicular where the line grazes a sphere, so c
        // tends to 0. It is measured before the move below, so the last pass still moves p.
        c = TCartesian::Dot(s, p) / radius;
        p = s;
        p.Scale(TCartesian::Dot(view, s));
        // p is now the foot of the perpendicular from the centre to the sight line, which
        // SetLength pushes out to the radius.
        TCartesian::Subtract(p, p, view);
        p.SetLength(radius);
        ApplyFlattening(p, flattening);
    }
}

bool IntersectBody(const TBodyFigure& body, const TCartesian& origin, const TCartesian& direction, bool snapToLimb,
                   bool farSide, TCartesian& out) {
    const bool hit = IntersectRaySphere(origin, direction, body.radius, body.centre, out, farSide);
    if (snapToLimb && !hit) {
        FlattenInSkyFrame(body, body.radius, out);
        return false;
    }
    // The negated test also sends a flattening that is not a number this way, with the first
    // meeting kept.
    if (!hit || !(body.flattening > kFlatteningForSecondPass)) return hit;
    // The sphere through the flattened surface under the first meeting.
    TCartesian local;
    TMatrix3x3::TransposeTimes(local, body.orientation, out);
    ApplyFlattening(local, body.flattening);
    // With radius 1 and flattening 0.1, a meeting at the pole gives 0.9 and one on the equator
    // stays 1.
    const double localRadius = local.Length();
    const bool second = IntersectRaySphere(origin, direction, localRadius, body.centre, out, farSide);
    // A ray can hit the first sphere yet miss this smaller one. The local radius already contains
    // the flattening, so only the length is set.
    if (snapToLimb && !second) out.SetLength(localRadius);
    return second;
}

bool FacesAway(const TCartesian& normal, const TCartesian& sight) { return TCartesian::Dot(normal, sight) > 0.0; }

int32_t LimbPointCount(double screenDiameter) {
    // Bounded before the conversion, so that a huge disc gets the most points.
    double n = screenDiameter / kPixelsPerLimbPoint;
    if (n > kMostLimbPoints) n = kMostLimbPoints;   // not a number stays, and gives the fewest
    // 400 pixels give 50 points; 100 pixels give 12, raised to 32.
    return std::max(TruncateToInt32(n), kFewestLimbPoints);
}

double LimbVertexSpacing(double screenDiameter, int32_t count) {
    return screenDiameter * std::numbers::pi / count * 2.0;
}

std::vector<TCartesian> MakeLimbPoints(const TCartesian& view, double radius, double flattening, int32_t count,
                                       double extra) {
    std::vector<TCartesian> points;
    // Guards the division by count and the front() call below.
    if (count < 1) return points;
    TCartesian p;
    p.SetCross(TCartesian(0.0, 0.0, 1.0), view);
    // A view along the polar axis makes the first cross product zero, so another axis supplies the
    // start.
    if (p.Length() == 0.0) p.SetCross(TCartesian(1.0, 0.0, 0.0), view);
    p.SetLength(radius);
    TMatrix3x3 step;
    step.SetRotationAbout(view, 2.0 * std::numbers::pi / count);
    points.reserve(size_t(count) + 1);
    for (int32_t i = 0; i < count; ++i) {
        // Working on a copy keeps p on the unflattened circle, so limb corrections don't build up
        // from point to point.
        TCartesian q = p;
        MoveToLimb(q, view, radius, flattening);
        if (extra != 0.0) q.Scale(1.0 + extra);
        points.push_back(q);
        TMatrix3x3::Times(p, step, p);
    }
    // Copied rather than turned once more, so rounding can't leave the outline open.
    points.push_back(points.front());
    return points;
}

}  // namespace body_figure
