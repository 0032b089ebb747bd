// A body's figure: lines of sight against the exact spheroid, points moved onto the limb,
// and the limb outline's points.
#include "ephemeris/geometry/body_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ephemeris/kepler/rotations.h"

namespace {

using body_figure::TBodyFigure;

constexpr double kRadius = 0.0004;   // about Jupiter's, AU

TCartesian Sum(const TCartesian& a, const TCartesian& b, double t = 1.0) {
    return {a.x + t * b.x, a.y + t * b.y, a.z + t * b.z};
}

// The exact first meeting (ray parameter) of a ray with the spheroid, solved in the body
// frame with the polar axis stretched to make it a sphere; negative on a miss.
double ExactMeeting(const TBodyFigure& body, const TCartesian& origin, const TCartesian& direction) {
    TCartesian o, d;
    TMatrix3x3::TransposeTimes(o, body.orientation, Sum(origin, body.centre, -1.0));
    TMatrix3x3::TransposeTimes(d, body.orientation, direction);
    o.z /= 1.0 - body.flattening;
    d.z /= 1.0 - body.flattening;
    const double a = TCartesian::Dot(d, d), b = 2.0 * TCartesian::Dot(o, d);
    const double c = TCartesian::Dot(o, o) - body.radius * body.radius;
    const double disc = b * b - 4.0 * a * c;
    if (disc < 0.0) return -1.0;
    return (-b - std::sqrt(disc)) / (2.0 * a);
}

// The part of p at right angles to the axis.
TCartesian Across(const TCartesian& p, const TCartesian& axis) {
    return Sum(p, axis, -TCartesian::Dot(p, axis) / TCartesian::Dot(axis, axis));
}

TBodyFigure Tilted(double flattening) {
    TBodyFigure body;
    body.centre = TCartesian(3.0, -1.0, 0.5);
    body.orientation = MatProduct(ActiveRotationZ(0.7), ActiveRotationX(0.4));
    body.radius = kRadius;
    body.flattening = flattening;
    return body;
}

// Rays from 0.01 AU away at several aims; the meeting lies near where the exact spheroid puts
// it. Below a flattening of 0.005 the body is met as a sphere (up to about r·f off); above it
// the second pass comes within a sixth of that.
TEST(BodyFigure, RaysMeetTheSpheroid) {
    struct Case {
        double flattening;
        double tolerance;   // in radii along the ray
    };
    for (const Case& c : {Case{0.0, 1e-9}, Case{0.0034, 0.0045}, Case{0.0065, 0.0012}, Case{0.0648, 0.012}}) {
        const TBodyFigure body = Tilted(c.flattening);
        for (const TCartesian& aimOffset : {TCartesian(0, 0, 0), TCartesian(0, 0, 0.8), TCartesian(0.5, 0.3, 0.6),
                                            TCartesian(-0.7, 0.2, -0.4)}) {
            TCartesian aim;
            TMatrix3x3::Times(aim, body.orientation, aimOffset);
            aim.Scale(kRadius);
            const TCartesian origin = Sum(body.centre, TCartesian(0.004, 0.009, 0.003));
            TCartesian direction = Sum(Sum(body.centre, aim), origin, -1.0);
            direction.Normalize();
            TCartesian hit;
            ASSERT_TRUE(body_figure::IntersectBody(body, origin, direction, false, false, hit));
            const double t = ExactMeeting(body, origin, direction);
            const TCartesian exact = Sum(Sum(origin, direction, t), body.centre, -1.0);
            EXPECT_LT(Sum(hit, exact, -1.0).Length() / kRadius, c.tolerance) << c.flattening << " " << aimOffset.z;
        }
    }
}

// Down the pole of a body flattened beyond 0.005 the ray meets the polar radius r(1 − f).
TEST(BodyFigure, PolarRayMeetsThePolarRadius) {
    TBodyFigure body;
    body.radius = kRadius;
    body.flattening = 0.0648;
    TCartesian hit;
    ASSERT_TRUE(body_figure::IntersectBody(body, TCartesian(0, 0, 1.0), TCartesian(0, 0, -1.0), false, false, hit));
    EXPECT_NEAR(hit.z, kRadius * (1.0 - 0.0648), 1e-15);
    ASSERT_TRUE(body_figure::IntersectBody(body, TCartesian(0, 0, 1.0), TCartesian(0, 0, -1.0), false, true, hit));
    EXPECT_NEAR(hit.z, -kRadius * (1.0 - 0.0648), 1e-15);
}

// A miss answers false with the closest approach; with snap to limb that point goes out to
// the flattened limb. A body behind the ray's origin is missed.
TEST(BodyFigure, MissesAndSnapping) {
    TBodyFigure body;
    body.radius = kRadius;
    body.flattening = 0.1;
    const TCartesian origin(-1.0, 0.0, 2.0 * kRadius);   // passes over the north pole
    TCartesian hit;
    EXPECT_FALSE(body_figure::IntersectBody(body, origin, TCartesian(1, 0, 0), false, false, hit));
    EXPECT_NEAR(hit.z, 2.0 * kRadius, 1e-12);
    EXPECT_FALSE(body_figure::IntersectBody(body, origin, TCartesian(1, 0, 0), true, false, hit));
    EXPECT_NEAR(hit.x, 0.0, 1e-12);
    EXPECT_NEAR(hit.z, kRadius * 0.9, 1e-12);
    EXPECT_FALSE(body_figure::IntersectBody(body, TCartesian(1.0, 0, 0), TCartesian(1, 0, 0), false, false, hit));
}

// Hidden points (the ones the drawing moves) of a sphere moved onto the limb are grazed by
// their line of sight; a flattened body's stay on its surface.
TEST(BodyFigure, MoveToLimbGrazes) {
    const TCartesian view(0.003, -0.001, 0.002);   // observer to centre, body frame
    const double s = kRadius / std::sqrt(3.0);
    for (const TCartesian& start : {TCartesian(kRadius, 0, 0), TCartesian(0, 0, kRadius), TCartesian(s, -s, s),
                                    TCartesian(0, -kRadius, 0)}) {
        ASSERT_GT(TCartesian::Dot(Sum(start, view), start), 0.0);   // on the far side
        TCartesian p = start;
        body_figure::MoveToLimb(p, view, kRadius, 0.0);
        TCartesian sight = Sum(p, view);
        EXPECT_NEAR(TCartesian::Dot(sight, p) / (sight.Length() * kRadius), 0.0, 1e-4);
        EXPECT_NEAR(p.Length(), kRadius, 1e-15);
        p = start;
        body_figure::MoveToLimb(p, view, kRadius, 0.1);
        EXPECT_NEAR(std::hypot(p.x, p.y, p.z / 0.9), kRadius, 1e-15);
    }
}

TEST(BodyFigure, LimbPointCounts) {
    struct Case {
        double diameter;
        int32_t count;
    };
    for (const Case& c : {Case{100.0, 32}, Case{320.0, 40}, Case{579.0, 72}, Case{1000.0, 72}, Case{1e12, 72},
                          Case{-5.0, 32}, Case{std::nan(""), 32}})
        EXPECT_EQ(body_figure::LimbPointCount(c.diameter), c.count) << c.diameter;
    EXPECT_NEAR(body_figure::LimbVertexSpacing(320.0, 40), 50.265, 0.001);
}

// n + 1 points on the sphere's limb, evenly spaced around the line of sight, the last the
// first; enlarged by 1 + extra.
TEST(BodyFigure, LimbPointsCircleTheLineOfSight) {
    const TCartesian view(0.002, 0.001, -0.003);
    const std::vector<TCartesian> points = body_figure::MakeLimbPoints(view, kRadius, 0.0, 40, 0.25);
    ASSERT_EQ(points.size(), 41u);
    EXPECT_EQ(points.front().x, points.back().x);
    EXPECT_EQ(points.front().z, points.back().z);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const TCartesian& p = points[i];
        EXPECT_NEAR(p.Length(), 1.25 * kRadius, 1e-12);
        // The point scaled back onto the limb is grazed by its line of sight.
        EXPECT_NEAR(TCartesian::Dot(Sum(view, p, 1.0 / 1.25), p) / (view.Length() * p.Length()), 0.0, 1e-4);
        // Equal steps about the line of sight.
        const TCartesian a = Across(p, view), b = Across(points[i + 1], view);
        const double step = std::acos(TCartesian::Dot(a, b) / (a.Length() * b.Length()));
        EXPECT_NEAR(step, 2.0 * std::numbers::pi / 40, 1e-6) << i;
    }
    // Seen down the pole the first point comes from (1, 0, 0) × v.
    const std::vector<TCartesian> polar = body_figure::MakeLimbPoints(TCartesian(0, 0, 0.01), kRadius, 0.0, 32, 0.0);
    EXPECT_NEAR(polar.front().x, 0.0, 1e-15);
    EXPECT_LT(polar.front().y, -0.99 * kRadius);
}

}  // namespace
