/*
 * Finds the size of a caster's shadow where it meets a receiver, and builds the rays that trace
 * its edges. ComputeShadowCone works on distances alone, and its result feeds ShadowReaches. The
 * outline needs a second path: MakeTerminatorRing gives points round the caster, and
 * MakeShadowEdgeDirections turns the shadow axis once toward and once away from each of them.
 */
#include "ephemeris/geometry/shadow_cone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ephemeris/geometry/body_figure.h"
#include "foundation/core/numeric_convert.h"

namespace shadow_cone {

namespace {
constexpr double kAntumbraTolerance = 0.01;   // of the caster's radius
constexpr double kReachFraction = 0.9;
constexpr int32_t kFewestOutlinePoints = 8;
constexpr int32_t kMostOutlinePoints = 100;
}  // namespace

TShadowCone ComputeShadowCone(const TShadowInputs& in) {
    TShadowCone cone;
    const double dc = in.casterPosition.Length();
    TCartesian cross;
    cross.SetCross(in.receiverPosition, in.casterPosition);
    // The cross product divided by the caster's distance is the receiver's perpendicular distance
    // from the shadow axis.
    const double b = cross.Length() / dc;
    const double rr = in.receiverRadius;
    const double Rc = in.casterRadius;
    const double sep = in.separation;
    cone.axisDistance = b;
    // Distance along the axis to the receiver's centre, less the half chord inside it, gives the
    // near surface. With sep = 10, b = 0 and rr = 1 the length is 9. When the axis misses the
    // receiver there is no chord, and the separation stands in.
    cone.length = rr > b ? std::sqrt(std::fabs(sep * sep - b * b)) - std::sqrt(rr * rr - b * b) : sep;
    const double L = cone.length;
    // By similar triangles the umbra shrinks evenly with distance and reaches zero at L = Rc · dc
    // / (sunRadius − Rc). A negative value is the antumbra's radius past the tip.
    double u = Rc - L * (in.sunRadius - Rc) / dc;
    cone.penumbra = Rc + L * (in.sunRadius + Rc + rr) / dc;
    if (u < 0.0) {
        cone.hasUmbra = u >= -Rc * kAntumbraTolerance;
        u = 0.0;
    }
    cone.umbra = u;
    // Depth is 1 when the far edge b + rr just touches the umbra's edge, 0.5 at 1.5 u and 0 from 2
    // u on. The condition rr < u also keeps the divisor above zero.
    if (rr < u) cone.depth = std::clamp(1.0 - (b + rr - u) / u, 0.0, 1.0);
    cone.total = b + rr < u;
    return cone;
}

bool ShadowReaches(const TShadowCone& cone, double receiverRadius, bool penumbraCounts) {
    const double reach = (penumbraCounts ? cone.penumbra : cone.umbra) + receiverRadius;
    return !(reach < kReachFraction * cone.axisDistance);
}

int32_t ShadowOutlinePointCount(double umbraPixels, double penumbraPixels) {
    // Bounded before the conversion, so that a huge shadow gets the most points.
    double n = 4.0 * std::sqrt(std::max(umbraPixels, penumbraPixels));
    if (n > kMostOutlinePoints) n = kMostOutlinePoints;   // not a number stays, and gives the fewest
    // A larger radius of 100 pixels gives 40 points, and 625 or more gives 100.
    return std::max(TruncateToInt32(n), kFewestOutlinePoints);
}

std::vector<TCartesian> MakeTerminatorRing(const TCartesian& sunToBody, const TMatrix3x3& orientation, double radius,
                                           double flattening, int32_t count, double extra) {
    std::vector<TCartesian> ring;
    if (count < 1) return ring;
    TCartesian s;
    TMatrix3x3::TransposeTimes(s, orientation, sunToBody);
    TCartesian p;
    p.SetCross(TCartesian(0.0, 0.0, 1.0), s);
    // With the Sun exactly along the body's pole the first cross product is zero, so the x axis
    // supplies the starting point.
    if (p.Length() == 0.0) p.SetCross(TCartesian(1.0, 0.0, 0.0), s);
    p.SetLength(radius + extra);
    TMatrix3x3 step;
    step.SetRotationAbout(s, 2.0 * std::numbers::pi / count);
    ring.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        // A copy is flattened while p stays on the round circle; flattening p itself would build
        // up from step to step.
        TCartesian w = p;
        body_figure::ApplyFlattening(w, flattening);
        TMatrix3x3::Times(w, orientation, w);
        ring.push_back(w);
        TMatrix3x3::Times(p, step, p);
    }
    return ring;
}

void MakeShadowEdgeDirections(const TCartesian& casterPosition, const std::vector<TCartesian>& ring,
                              std::vector<TCartesian>& umbra, std::vector<TCartesian>& penumbra) {
    // The Sun's angular radius as seen from the caster, about 0.27° at 1 AU.
    const double alpha = std::asin(kSunRadius / casterPosition.Length());
    TCartesian u = casterPosition;
    u.Normalize();
    for (const TCartesian& q : ring) {
        TCartesian axis;
        axis.SetCross(q, u);
        // A frame rotation: M turns u by −α about q × u, toward +q; Mᵀ turns it toward −q.
        TMatrix3x3 m;
        m.SetRotationAbout(axis, alpha);
        TCartesian inward, outward;
        TMatrix3x3::TransposeTimes(inward, m, u);
        TMatrix3x3::Times(outward, m, u);
        // Results are appended, so their indices match the ring's only if both vectors arrive
        // empty.
        umbra.push_back(inward);
        penumbra.push_back(outward);
    }
}

}  // namespace shadow_cone
