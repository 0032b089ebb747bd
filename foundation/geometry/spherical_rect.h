#pragma once
// A small rectangle laid on the celestial sphere (a camera or eyepiece frame, a picture
// placed on the sky), held both as its four corner directions and as centre, width,
// height and rotation.
#include <array>

#include "foundation/geometry/vectors.h"

class TSphericalRect {
public:
    // corner[0] and corner[1] lie on one long edge (the upper one at rotation 0),
    // corner[2] and corner[3] on the other; 0 and 2 form one short side, 1 and 3 the other.
    std::array<TCartesian, 4> corner;
    TCartesian centre;
    double width = 0.0;    // chord between the corners of a long edge
    double height = 0.0;   // chord between the corners of a short side
    double rotation = 0.0;

    TSphericalRect() = default;
    // From the corners: width, height and rotation are measured from them.
    TSphericalRect(const TCartesian& inCentre, const TCartesian& corner0, const TCartesian& corner1,
                   const TCartesian& corner2, const TCartesian& corner3);
    // From the description: the corners are built around the centre with the upper edge
    // towards the pole, then turned by the rotation. Meant for (w/2)² + (h/2)² below 1;
    // beyond that the corners are not numbers.
    TSphericalRect(const TCartesian& inCentre, double inWidth, double inHeight, double inRotation);

    // Winding 1 or 2 (see TriangleOrientation); when the rectangle winds the other way it is
    // mirrored across its vertical axis. 0 leaves it alone.
    void SetOrientation(int wanted);
    void SetOrientationFrom(const TCartesian& p0, const TCartesian& p1, const TCartesian& p2);

    // The local up and right directions at a point for a rotation, from a tiny rectangle.
    static void TangentAxesAt(const TCartesian& inCentre, double inRotation, TCartesian& up,
                              TCartesian& right);
};
