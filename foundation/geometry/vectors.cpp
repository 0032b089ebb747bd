/*
 * Does the arithmetic on directions and points, from plain component operations up to angles,
 * winding and ray tests built out of them. Add, Subtract, SetCross and SetLerp work out all three
 * components before Set stores the first, so a vector may be operand and result at once.
 * AngleBetween and SignedAngleBetween normalise copies of their inputs and so accept other
 * lengths, while IntersectRaySphere uses its direction as given. Nothing is remembered between
 * calls; even the random step advances a seed the caller owns.
 */
#include "foundation/geometry/vectors.h"

#include <cmath>

#include "foundation/core/numeric_convert.h"
#include "foundation/geometry/angle_functions.h"

TCartesian& TCartesian::Add(TCartesian& out, const TCartesian& a, const TCartesian& b) {
    out.Set(a.x + b.x, a.y + b.y, a.z + b.z);
    return out;
}

TCartesian& TCartesian::Subtract(TCartesian& out, const TCartesian& a, const TCartesian& b) {
    out.Set(a.x - b.x, a.y - b.y, a.z - b.z);
    return out;
}

TCartesian& TCartesian::Negated(TCartesian& out, const TCartesian& v) {
    out.Set(v.x * -1.0, v.y * -1.0, v.z * -1.0);
    return out;
}

double TCartesian::Dot(const TCartesian& a, const TCartesian& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double VectorDot(const TCartesian& a, const TCartesian& b) {
    return TCartesian::Dot(a, b);
}

void TCartesian::Scale(double factor) {
    x *= factor;
    y *= factor;
    z *= factor;
}

void TCartesian::SetCross(const TCartesian& a, const TCartesian& b) {
    Set(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

double TCartesian::Length() const {
    // The sum starts with y * y; regrouping it can change the last bit of the result.
    return std::sqrt(y * y + x * x + z * z);
}

void TCartesian::Normalize() {
    const double len = Length();
    // Only an exact zero is caught, because 1.0 / len would be infinite there. A not-a-number
    // length fails this test and spreads through Scale.
    if (len == 0.0) {
        Set(0.0, 0.0, 1.0);
        return;
    }
    Scale(1.0 / len);
}

void TCartesian::SetLength(double length) {
    const double len = Length();
    if (len == 0.0) {
        Set(0.0, 0.0, length);
        return;
    }
    // A negative length also reverses the vector.
    Scale(length / len);
}

bool TCartesian::IsApproxEqual(const TCartesian& other) const {
    const double sum = std::fabs(x) + std::fabs(y) + std::fabs(z) +
                       (std::fabs(other.x) + std::fabs(other.y) + std::fabs(other.z));
    // Keeps two zero vectors from reaching 0 / 0, which would compare as unequal. Otherwise (1, 0,
    // 0) against (1, 0, 1e-14) gives 1e-14 / 2 = 5e-15 and counts as equal.
    if (sum == 0.0) return true;
    const double diff = std::fabs(x - other.x) + std::fabs(y - other.y) + std::fabs(z - other.z);
    return diff / sum < 1e-14;
}

void TCartesian::SetLerp(double t, const TCartesian& a, const TCartesian& b) {
    const double u = 1.0 - t;
    Set(t * a.x + u * b.x, t * a.y + u * b.y, t * a.z + u * b.z);
}

void TCartesian::SetMidDirection(const TCartesian& a, const TCartesian& b) {
    Add(*this, a, b);
    // Opposite vectors of equal length cancel to zero, and Normalize then yields (0, 0, 1).
    Normalize();
}

int TCartesian::DominantFace(double threshold) const {
    const bool fx = std::fabs(x) >= threshold;
    const bool fy = std::fabs(y) >= threshold;
    const bool fz = std::fabs(z) >= threshold;
    // The flags add up as 0 or 1. With threshold 0.5, (0.9, 0.1, 0) gives face 1, but (0.6, -0.7,
    // 0) has two large components and gives 0.
    if (fx + fy + fz != 1) return 0;
    if (fx) return x < 0.0 ? 2 : 1;
    if (fy) return y < 0.0 ? 4 : 3;
    return z < 0.0 ? 6 : 5;
}

void TCartesian::SetFromSpherical(const TSpherical& s) {
    const double c = std::cos(s.latitude);
    const double rc = s.radius * c;
    Set(rc * std::cos(s.longitude), rc * std::sin(s.longitude), s.radius * std::sin(s.latitude));
}

void TCartesian::ToFixed(TFixedCartesian& out) const {
    out.x = TruncateToInt32(x * kFixedOne);
    out.y = TruncateToInt32(y * kFixedOne);
    out.z = TruncateToInt32(z * kFixedOne);
}

void TCartesian::SetFromFixed(const TFixedCartesian& packed) {
    // The packed value -2147483648 comes back slightly below -1.
    Set(packed.x * kFixedScale, packed.y * kFixedScale, packed.z * kFixedScale);
}

void TSpherical::SetFromCartesian(const TCartesian& v) {
    const double r = v.Length();
    double lat = 0.0;
    if (v.z != 0.0 && r != 0.0) {
        const double t = v.z / r;
        const double cosSquared = 1.0 - t * t;
        // Rounding can push 1 - t² just below zero near the poles; the floor at 0 keeps the square
        // root a number. For (0, 0, 5), t is 1 and the latitude atan2(1, 0) = π/2.
        lat = std::atan2(t, std::sqrt(cosSquared > 0.0 ? cosSquared : 0.0));
    }
    longitude = SafeAtan2(v.y, v.x);
    latitude = lat;
    radius = r;
}

void TSpherical::MakeUnitDirection() {
    radius = 1.0;
    if (std::isnan(longitude)) longitude = 0.0;
    if (std::isnan(latitude)) latitude = 0.0;
}

double AngleBetween(const TCartesian& a, const TCartesian& b, bool isSigned) {
    TCartesian unitA = a;
    TCartesian unitB = b;
    unitA.Normalize();
    unitB.Normalize();
    TCartesian cross;
    cross.SetCross(unitA, unitB);
    double s = cross.Length();
    if (isSigned && cross.z < 0.0) s = -s;
    // Sine and cosine together stay precise near 0 and π, where an arc cosine alone loses digits.
    return std::atan2(s, TCartesian::Dot(unitA, unitB));
}

namespace {

bool IsZero(const TCartesian& v) {
    return v.x == 0.0 && v.y == 0.0 && v.z == 0.0;
}

}  // namespace

double SignedAngleBetween(const TCartesian& a, const TCartesian& b) {
    TCartesian unitA = a;
    TCartesian unitB = b;
    unitA.Normalize();
    unitB.Normalize();

    TCartesian towardsPole;
    // Both cross products are perpendicular to a: one is the normal of the plane through a and the
    // pole, the other of the plane through a and b. The angle between these normals is the
    // position angle, up to its side.
    towardsPole.SetCross(unitA, TCartesian(0.0, 0.0, 1.0));
    TCartesian towardsB;
    towardsB.SetCross(unitA, unitB);
    if (IsZero(towardsPole)) towardsPole.Set(0.0, 0.0, 1.0);
    if (IsZero(towardsB)) towardsB.Set(0.0, 0.0, 1.0);
    towardsPole.Normalize();
    towardsB.Normalize();

    // This angle covers only [0, π], so the direction of turn, along a or against it, decides
    // whether it is replaced by 2π minus itself.
    double theta = AngleBetween(towardsPole, towardsB, false);
    TCartesian turn;
    turn.SetCross(towardsPole, towardsB);
    if (unitA.z == 0.0) {
        // On the equator the z tests below see only rounding noise; decide the side by
        // whether the turn points along a, which is what they amount to elsewhere.
        if (TCartesian::Dot(turn, unitA) > 0.0) theta = kAngleTwoPi - theta;
    } else {
        if (turn.z < 0.0) theta = kAngleTwoPi - theta;
        // North of the equator a turn against a flips twice and keeps theta, while one along a
        // flips once. A turn.z of exactly 0 also flips once, so b due north can give 2π instead of
        // 0.
        if (unitA.z > 0.0) theta = kAngleTwoPi - theta;
    }
    if (std::isnan(theta)) theta = 0.0;
    return theta;
}

int TriangleOrientation(const TCartesian& p0, const TCartesian& p1, const TCartesian& p2) {
    TCartesian d1;
    TCartesian d2;
    TCartesian::Subtract(d1, p0, p1);
    TCartesian::Subtract(d2, p0, p2);
    TCartesian normal;
    normal.SetCross(d1, d2);
    // Points in one plane with the origin give 0 and count as winding 2.
    return TCartesian::Dot(normal, p0) > 0.0 ? 1 : 2;
}

bool IntersectRaySphere(const TCartesian& origin, const TCartesian& direction, double radius,
                        const TCartesian& centre, TCartesian& out, bool farSide) {
    TCartesian toCentre;
    TCartesian::Subtract(toCentre, centre, origin);
    double along = TCartesian::Dot(toCentre, direction);

    // A distant sphere: start the ray near it so the discriminant keeps its precision.
    if (radius * 100.0 < along) {
        TCartesian step = direction;
        // The new start lies four radii before the point nearest the centre. With radius 1 and a
        // centre 1000 straight ahead, the step is 996, along becomes 4, the near hit has s = 3 and
        // out is 3 - 4 = -1 along the ray.
        step.Scale(along - radius * 4.0);
        TCartesian nearer;
        TCartesian::Add(nearer, origin, step);
        TCartesian::Subtract(toCentre, centre, nearer);
        along = TCartesian::Dot(toCentre, direction);
    }

    // Radius squared minus the squared distance of the centre from the ray's line, which holds
    // only for a unit direction.
    const double disc = radius * radius - (TCartesian::Dot(toCentre, toCentre) - along * along);
    bool ok = true;
    double half = 0.0;
    if (disc < 0.0) {
        ok = false;
    } else {
        half = std::sqrt(disc);
    }
    // On a miss half is still 0, so out becomes the point of the line nearest the centre.
    const double s = farSide ? along + half : along - half;
    if (s < 0.0) ok = false;

    TCartesian point = direction;
    point.Scale(s);
    TCartesian::Subtract(out, point, toCentre);
    return ok;
}

double RandomUnit(uint32_t& seed) {
    // Unsigned arithmetic wraps modulo 2^32, which is part of the sequence. Since 1.0 can be
    // returned, scaling by n and truncating can give n itself.
    seed = seed * 1664525u + 1013904223u;
    return seed * (1.0 / 4294967295.0);
}
