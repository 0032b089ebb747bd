#pragma once
// A body's figure: an oblate spheroid of equatorial radius r whose polar axis (the body
// frame's z) is shortened by the flattening f. Surface points are body-fixed vectors from
// the centre; the orientation matrix takes them into the sky frame. Here: flattening,
// moving a point onto the limb, the first meeting of a line of sight with the body, and
// the points of the limb outline.
#include <cstdint>
#include <vector>

#include "foundation/geometry/matrices.h"
#include "foundation/geometry/vectors.h"

namespace body_figure {

// Above this flattening a ray meets the body in a second pass on the local radius.
constexpr double kFlatteningForSecondPass = 0.005;

struct TBodyFigure {
    TCartesian centre;        // in the sky frame, the same origin as the rays
    TMatrix3x3 orientation{1, 0, 0, 0, 1, 0, 0, 0, 1};   // body frame into the sky frame
    double radius = 0.0;      // equatorial, AU
    double flattening = 0.0;
};

// The polar component times 1 − f.
void ApplyFlattening(TCartesian& v, double flattening);

// Moves p (body-fixed, on or near the surface) to the limb seen along view (observer to
// centre, body-fixed): at most eight steps, ending as soon as the line of sight to the
// point grazes the body within 1e-4 of the radius.
void MoveToLimb(TCartesian& p, const TCartesian& view, double radius, double flattening);

// Where the ray from origin along the unit direction first meets the body (the second
// meeting with farSide); out is relative to the centre in the sky frame. On a miss out is
// the point of closest approach and the answer false; with snapToLimb that point is moved
// out to the (flattened) limb. A meeting behind the origin is a miss.
bool IntersectBody(const TBodyFigure& body, const TCartesian& origin, const TCartesian& direction, bool snapToLimb,
                   bool farSide, TCartesian& out);

// True when a surface point faces away from the observer: normal is the point from the
// centre, sight the observer-to-point vector, in one frame.
bool FacesAway(const TCartesian& normal, const TCartesian& sight);

// Points of a limb outline for a disc of the given screen diameter: one per 8 pixels,
// from 32 to 72 (a diameter that is not a number gives 32).
int32_t LimbPointCount(double screenDiameter);
// Pixels between neighbouring limb points, doubled: the margin of the vertex clip rectangle.
double LimbVertexSpacing(double screenDiameter, int32_t count);

// count + 1 body-fixed limb points, the last equal to the first: the circle across the line
// of sight view (observer to centre, body-fixed) at the radius, turned in count equal
// steps, each point moved onto the flattened limb and then enlarged by 1 + extra.
std::vector<TCartesian> MakeLimbPoints(const TCartesian& view, double radius, double flattening, int32_t count,
                                       double extra);

}  // namespace body_figure
