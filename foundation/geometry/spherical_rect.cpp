/*
 * Describes a rectangle on the sphere by four corner vectors, a centre, a width, a height and a
 * rotation, either measured from given corners or used to place them. Corners 0 and 1 end one
 * width edge, 2 and 3 the other, and the code relies on that numbering. Width and height are
 * straight chords, not angles.
 */
#include "foundation/geometry/spherical_rect.h"

#include <cmath>
#include <utility>

#include "foundation/geometry/matrices.h"

namespace {

// Unit vectors 90 degrees apart give 1.414, not the arc's 1.571.
double Distance(const TCartesian& a, const TCartesian& b) {
    TCartesian d;
    return TCartesian::Subtract(d, a, b).Length();
}

TCartesian UnitSum(const TCartesian& a, const TCartesian& b) {
    TCartesian sum;
    TCartesian::Add(sum, a, b);
    sum.Normalize();
    return sum;
}

TCartesian UnitDifference(const TCartesian& a, const TCartesian& b) {
    TCartesian d;
    TCartesian::Subtract(d, a, b);
    d.Normalize();
    return d;
}

}  // namespace

TSphericalRect::TSphericalRect(const TCartesian& inCentre, const TCartesian& corner0,
                               const TCartesian& corner1, const TCartesian& corner2,
                               const TCartesian& corner3)
    : corner{corner0, corner1, corner2, corner3}, centre(inCentre) {
    width = (Distance(corner1, corner0) + Distance(corner3, corner2)) / 2.0;
    height = (Distance(corner0, corner2) + Distance(corner1, corner3)) / 2.0;
    rotation = SignedAngleBetween(centre, UnitSum(corner1, corner0));
}

TSphericalRect::TSphericalRect(const TCartesian& inCentre, double inWidth, double inHeight,
                               double inRotation)
    : centre(inCentre), width(inWidth), height(inHeight), rotation(inRotation) {
    TCartesian unit = centre;
    unit.Normalize();
    const double a = width / 2.0;
    const double b = height / 2.0;
    // Puts the corners on the unit sphere around (1, 0, 0): halves of 0.6 and 0 give e = 0.8. The
    // squares of the halves must sum to at most 1, or the root is not a number.
    const double e = std::sqrt((1.0 - a * a) - b * b);
    corner = {TCartesian(e, a, b), TCartesian(e, -a, b), TCartesian(e, a, -b), TCartesian(e, -a, -b)};

    TSpherical place;
    place.SetFromCartesian(unit);

    TMatrix3x3 turn;
    turn.SetRotationAboutAxis(-place.longitude, 0);
    for (TCartesian& c : corner) TMatrix3x3::Times(c, turn, c);

    // At a pole the usual axis (-y, x, 0) vanishes; the longitude there is 0, so tilt
    // about the axis that longitude 0 would have, which keeps the rectangle on the pole.
    TCartesian tiltAxis(-unit.y, unit.x, 0.0);
    if (unit.x == 0.0 && unit.y == 0.0) tiltAxis.Set(0.0, 1.0, 0.0);
    tiltAxis.Normalize();
    // This axis is horizontal at the target longitude, so the longitude turn has to come first.
    turn.SetRotationAbout(tiltAxis, place.latitude);
    for (TCartesian& c : corner) TMatrix3x3::Times(c, turn, c);

    if (rotation != 0.0) {
        turn.SetRotationAbout(unit, rotation);
        for (TCartesian& c : corner) TMatrix3x3::Times(c, turn, c);
    }
}

// Swapping both pairs mirrors the rectangle, which reverses its winding while the same corner
// pairs still bound each width and height edge.
void TSphericalRect::SetOrientation(int wanted) {
    if (wanted == 0 || TriangleOrientation(centre, corner[0], corner[1]) == wanted) return;
    std::swap(corner[0], corner[1]);
    std::swap(corner[2], corner[3]);
}

void TSphericalRect::SetOrientationFrom(const TCartesian& p0, const TCartesian& p1,
                                        const TCartesian& p2) {
    SetOrientation(TriangleOrientation(p0, p1, p2));
}

void TSphericalRect::TangentAxesAt(const TCartesian& inCentre, double inRotation, TCartesian& up,
                                   TCartesian& right) {
    // A tiny probe reuses the constructor's placement: at (1, 0, 0) with no rotation, up is (0, 0,
    // 1) and right is (0, -1, 0).
    const TSphericalRect probe(inCentre, 1e-5, 1e-5 * 0.2, inRotation);
    const auto& k = probe.corner;
    up = UnitDifference(UnitSum(k[0], k[1]), UnitSum(k[2], k[3]));
    right = UnitDifference(UnitSum(k[1], k[3]), UnitSum(k[0], k[2]));
}
