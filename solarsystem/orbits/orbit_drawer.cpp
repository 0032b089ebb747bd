// The orbit drawer's construction: the conic, its first points, the points on the line of
// sight and at the parent's limb, the markers, and insertion in parameter order.
#include "solarsystem/orbits/orbit_drawer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "foundation/geometry/angle_functions.h"
#include "foundation/time/localizer.h"
#include "foundation/values/rgb_color.h"
#include "render/colour/colour_tweaks.h"
#include "scene/view/projector.h"

namespace {
// The constructor does all the work of turning a conic into a circular linked list of points
// ordered by parameter, which is the eccentric anomaly on a closed orbit and the true anomaly on
// an open one. It starts with four points and adds those on the sight line, the two that split
// near from far, and the markers. Refinement and shading come last, since they need the complete
// ring. The ring owns its points: InsertPoint either links a point in or frees it, and the
// destructor frees the rest. A failure sets a flag that keeps DrawPart from drawing.
constexpr double kOpenEccentricity = 0.99999;
constexpr float kViewMargin = 50.0f;

// arccos, as the quadrant-correct arctangent of the sine it implies.
double ArcCos(double c) { return kAngleHalfPi - std::atan2(c, std::sqrt(1.0 - c * c)); }
}  // namespace

TOrbitDrawer::TOrbitDrawer(const TOrbitShape& shape, const TOrbitView& view, bool markersAllowed, int32_t markerSize,
                           bool inverted)
    : markersAllowed(markersAllowed), markerSize(markerSize), projector(view.projector), canvas(view.canvas) {
    const double e = shape.elements.eccentricity;
    eccentricity = e;
    isOpen = e > kOpenEccentricity;
    semiMajorAxis = shape.elements.semiMajorAxis;
    // The product form keeps precision when e is close to 1. With e = 0.6 the root is 0.8, so b =
    // 0.8a.
    semiMinorAxis = isOpen ? 0.0 : semiMajorAxis * std::sqrt((1.0 - e) * (1.0 + e));
    parentDistance = shape.parentDistance;
    parentVector = shape.parentVector;
    orbitMatrix = shape.orbitMatrix;
    parentHorizonDistance = shape.parentHorizonDistance;
    if (projector == nullptr) {
        failed = true;
        return;
    }
    scale = projector->GetScale();
    skyRadius = projector->GetRimRadius();
    const FRect frame(float(view.frameRect.top), float(view.frameRect.left), float(view.frameRect.bottom),
                      float(view.frameRect.right));
    viewCentre = FPoint{(frame.top + frame.bottom) * 0.5f, (frame.left + frame.right) * 0.5f};
    // Half the sum of width and height, capped by the sky's radius: an 800 by 600 frame gives 700
    // pixels.
    reachLimit = std::min((std::fabs(frame.right - frame.left) + std::fabs(frame.bottom - frame.top)) * 0.5, skyRadius);
    viewRect = FRect(frame.top - kViewMargin, frame.left - kViewMargin, frame.bottom + kViewMargin,
                     frame.right + kViewMargin);

    BuildInitialRing();
    if (failed) return;
    AddSightLinePoints();
    double tNearStart = 0.0, tNearEnd = 0.0;
    FindLimbSplits(tNearStart, tNearEnd);
    // Flag 1 marks where the near part starts and flag 2 where it ends. DrawPart walks from 1 to 2
    // for the near part and from 2 round to 1 for the far part.
    TOrbitPoint* split = NewPoint<TOrbitPoint>(tNearStart, 1);
    InsertPoint(split);
    split = NewPoint<TOrbitPoint>(tNearEnd, 2);
    InsertPoint(split);
    AddMarkers(shape, view.settings);
    Refine();

    TRGBColor colour = shape.colour;
    if (!inverted) {
        const int32_t brightness = std::clamp(view.settings.orbitBrightness, 0, 65536);
        // Brightness 0 darkens by the full 65535 and 16384 by 32767; from 32768 up the result is
        // negative and the colour stays as it is. The clamp keeps the amount within 16 bits.
        const int32_t darken = 65535 - 2 * brightness;
        if (darken > 0) DarkenRGB(&colour, uint16_t(darken));
    }
    ShadePoints(colour, inverted);
}

TOrbitDrawer::~TOrbitDrawer() {
    TOrbitPoint* p = firstPoint;
    for (int32_t step = 0; p != nullptr && step <= 2 * kOrbitWalkLimit; ++step) {
        // The link is read before its point is freed. The walk ends on returning to the first
        // point or at a null link.
        TOrbitPoint* next = p->next;
        delete p;
        if (next == firstPoint) break;
        p = next;
    }
}

template <class Point>
TOrbitPoint* TOrbitDrawer::NewPoint(double t, int32_t splitFlags) {
    TOrbitPoint* point = new (std::nothrow) Point(*this, t, splitFlags, kWhiteRGB);
    if (point == nullptr) failed = true;
    return point;
}

// The parent sits at the origin, which is a focus and not the centre. With a = 1 and e = 0.6,
// parameter 0 gives x = 0.4 and half a turn gives x = -1.6.
TCartesian TOrbitDrawer::OrbitFramePoint(double t) const {
    const double e = eccentricity;
    if (!isOpen) return TCartesian(semiMajorAxis * (std::cos(t) - e), semiMinorAxis * std::sin(t), 0.0);
    const double r = semiMajorAxis * (1.0 + e) / (1.0 + e * std::cos(t));
    return TCartesian(r * std::cos(t), r * std::sin(t), 0.0);
}

double TOrbitDrawer::ParameterAt(const TCartesian& v) const {
    const double e = eccentricity;
    if (isOpen) {
        const double r = std::hypot(v.x, v.y);
        // An open orbit is matched by distance alone, with the sign of y choosing the branch. The
        // clamp turns a distance shorter than the pericentre's into the pericentre itself.
        const double c = std::clamp((semiMajorAxis * (1.0 + e) / r - 1.0) / e, -1.0, 1.0);
        double nu = ArcCos(c);
        if (v.y < 0.0) nu = -nu;
        return NormalizeAngle2Pi(nu);
    }
    // Undoes OrbitFramePoint: adding e moves the origin from the focus to the centre. For a = 1, b
    // = 0.8 and e = 0.6, the point (-0.6, 0.8) gives atan2(1, 0), a quarter turn.
    return SafeAtan2(v.y / semiMinorAxis, v.x / semiMajorAxis + e);
}

// Puts O + kV into the conic's equation and solves A k² + B k + C = 0, ignoring z. The roots come
// back in no fixed order, so callers that need a particular side take the larger or the smaller.
void TOrbitDrawer::IntersectLine(const TCartesian& O, const TCartesian& V, double& k1, double& k2) const {
    const double e = eccentricity;
    double A = 0.0, B = 0.0, C = 0.0;
    if (!isOpen) {
        const double a = semiMajorAxis, b = semiMinorAxis;
        A = V.x * V.x / (a * a) + V.y * V.y / (b * b);
        B = 2.0 * (V.y * O.y / (b * b) + V.x * O.x / (a * a) + e * V.x / a);
        C = O.y * O.y / (b * b) + (e - 1.0) * (e + 1.0) + O.x * O.x / (a * a) + 2.0 * e * O.x / a;
    } else if (O.Length() > 0.0) {
        // Keeps the eccentricity above 1, so that the division by 1 - f stays finite for a
        // parabola.
        const double f = std::max(e, 1.000000001);
        const double a = semiMajorAxis / (1.0 - f);
        const double f2 = f * f, f3 = f2 * f, f4 = f2 * f2;
        A = (f2 - 1.0) * V.x * V.x - V.y * V.y;
        B = 2.0 * ((f2 * O.x - O.x + a * f3 - a * f) * V.x - V.y * O.y);
        C = a * a * f4 + a * a + (f2 - 1.0) * O.x * O.x + (2.0 * a * f3 - 2.0 * a * f) * O.x - O.y * O.y -
            2.0 * a * a * f2;
    } else {
        // From the focus the polar equation gives the distance directly; k2 only mirrors k1.
        const double longitude = NormalizeAngle2Pi(std::atan2(V.y, V.x));
        const double rho = semiMajorAxis * (1.0 + e) / (1.0 + e * std::cos(longitude));
        k1 = rho / V.Length();
        k2 = -k1;
        return;
    }
    // Giving the root the sign of B avoids subtracting nearly equal numbers; the other solution
    // follows from the product of the roots. For A = 1, B = -3, C = 2, w is 2, so k1 = 2 and k2 =
    // 1. The floor at zero keeps a line that misses the orbit from taking the root of a negative
    // number.
    const double s = B > 0.0 ? 1.0 : -1.0;
    const double disc = std::max(B * B - 4.0 * A * C, 0.0);
    const double w = -(B + s * std::sqrt(disc)) / 2.0;
    k1 = w / A;
    k2 = C / w;
}

// For closed orbits only, as an eccentricity above 1 makes the root's argument negative. With e =
// 0.6, a true anomaly of a quarter turn gives 2 atan(0.5), about 0.93 radian.
double TOrbitDrawer::EccentricFromTrue(double nu) const {
    const double e = eccentricity;
    return NormalizeAngle2Pi(2.0 * std::atan(std::sqrt((1.0 - e) / (1.0 + e)) * std::tan(nu / 2.0)));
}

void TOrbitDrawer::BuildInitialRing() {
    double t[4] = {0.0, kAngleHalfPi, kAnglePi, 3.0 * kAngleHalfPi};
    if (isOpen) {
        const double t0 = ParameterAt(TCartesian(0.0, -kOpenOrbitReach, 0.0));
        t[0] = t0;
        t[1] = -0.3141592653589793;
        t[2] = 0.3141592653589793;
        t[3] = -t0;
    }
    TOrbitPoint* points[4] = {};
    for (int i = 0; i < 4; ++i) points[i] = NewPoint<TOrbitPoint>(t[i]);
    if (failed) {
        // The points are not linked yet, so the destructor could not reach them; firstPoint stays
        // null.
        for (TOrbitPoint* p : points) delete p;
        return;
    }
    // The ring is closed even for an open orbit. There the link from last to first is the gap,
    // which IsGapSegment recognises and DrawSegment leaves out.
    for (int i = 0; i < 4; ++i) points[i]->next = points[(i + 1) % 4];
    firstPoint = points[0];
    lastPoint = points[3];
}

void TOrbitDrawer::AddSightLinePoints() {
    TCartesian c;
    TMatrix3x3::TransposeTimes(c, orbitMatrix, parentVector);
    // With the parent as origin, the negated parent vector is the observer's place, here dropped
    // onto the orbit plane. The view axis is turned into the same frame, and its line cuts the
    // conic at the two added points.
    const TCartesian O(-c.x, -c.y, 0.0);
    TCartesian g(0.0, 0.0, 1.0);
    projector->ViewToFrame(kFrameEquatorOfDate, g);
    TCartesian V;
    TMatrix3x3::TransposeTimes(V, orbitMatrix, g);
    double k[2] = {0.0, 0.0};
    IntersectLine(O, V, k[0], k[1]);
    for (double ki : k) {
        TOrbitPoint* point = NewPoint<TOrbitPoint>(ParameterAt(TCartesian(O.x + ki * V.x, O.y + ki * V.y, 0.0)));
        InsertPoint(point);
    }
}

void TOrbitDrawer::FindLimbSplits(double& tNearStart, double& tNearEnd) const {
    TCartesian c;
    TMatrix3x3::TransposeTimes(c, orbitMatrix, parentVector);
    // Lies in the orbit plane at right angles to the parent's direction, so u and -u separate the
    // near side from the far side.
    const TCartesian u(c.y, -c.x, 0.0);
    const double rho = parentHorizonDistance / parentDistance;
    TCartesian X1, X2;
    if (rho < 0.9) {
        const double cz = std::fabs(c.z / c.Length());
        // Both directions turn from u and -u toward the observer by beta, which shortens the near
        // part. A rho of 0.8 contributes 0.64 radian; at the cap of a quarter turn the two
        // directions coincide.
        const double beta = std::min(ArcCos(rho) + cz, 1.5707963267938965);
        const double cb = std::cos(beta), sb = std::sin(beta);
        const TCartesian m1(u.x * cb + u.y * sb, -u.x * sb + u.y * cb, u.z);
        const TCartesian m2(-u.x * cb + u.y * sb, -u.x * sb - u.y * cb, -u.z);
        const TCartesian origin;
        double k1 = 0.0, k2 = 0.0;
        IntersectLine(origin, m1, k1, k2);
        X1 = m1;
        // The origin is the focus, so the line meets the orbit on both sides, and the larger root
        // is the one along m1.
        X1.Scale(std::max(k1, k2));
        IntersectLine(origin, m2, k1, k2);
        X2 = m2;
        X2.Scale(std::max(k1, k2));
    } else {
        double k1 = 0.0, k2 = 0.0;
        IntersectLine(TCartesian(), u, k1, k2);
        X1 = u;
        X1.Scale(std::max(k1, k2));
        X2 = u;
        X2.Scale(std::min(k1, k2));
    }
    tNearEnd = ParameterAt(X1);
    tNearStart = ParameterAt(X2);
}

void TOrbitDrawer::AddMarkers(const TOrbitShape& shape, const TOrbitSettings& settings) {
    // The angle from the node to the pericentre, while anomalies count from the pericentre. At 60
    // degrees the ascending node is at 300 and the descending one at 120.
    const double omega = shape.elements.perihelionLongitude - shape.elements.node;
    auto parameterOf = [&](double nu) { return isOpen ? nu : EccentricFromTrue(nu); };
    if (settings.showAscendingNodeMarkers) {
        TOrbitPoint* point = NewPoint<TAscendingNodeOrbitPoint>(parameterOf(NormalizeAngle2Pi(-omega)));
        InsertPoint(point);
    }
    if (settings.showDescendingNodeMarkers) {
        TOrbitPoint* point = NewPoint<TDescendingNodeOrbitPoint>(parameterOf(NormalizeAngle2Pi(kAnglePi - omega)));
        InsertPoint(point);
    }
    if (settings.showPericentreMarkers) {
        TOrbitPoint* point = NewPoint<TPericentreOrbitPoint>(0.0);
        InsertPoint(point);
    }
}

bool TOrbitDrawer::InArc(double t0, double t, double t1) const {
    // An arc that passes the zero of the angle has its end raised by a turn. From 5 to 1 the end
    // becomes 7.28, and t = 0.5 is found as 6.78.
    const double end = t1 < t0 ? t1 + kAngleTwoPi : t1;
    return (t0 <= t && t <= end) || (t0 <= t + kAngleTwoPi && t + kAngleTwoPi <= end);
}

bool TOrbitDrawer::IsGapSegment(const TOrbitPoint* a, const TOrbitPoint* b) const {
    return isOpen && ((a == lastPoint && b == firstPoint) || (a == firstPoint && b == lastPoint));
}

void TOrbitDrawer::InsertPoint(TOrbitPoint*& point) {
    if (point == nullptr || firstPoint == nullptr) {
        delete point;
        point = nullptr;
        return;
    }
    // NaN fails every comparison in InArc, so such a point is placed as if at 0; its stored
    // parameter stays NaN.
    const double t = std::isnan(point->parameter) ? 0.0 : point->parameter;
    TOrbitPoint* a = firstPoint;
    bool found = false;
    for (int32_t step = 0; step < kOrbitWalkLimit && a->next != nullptr; ++step) {
        // Both ends of an arc count, so the first match wins: on the starting closed ring, a point
        // at a quarter turn goes in before the one already there.
        if (InArc(a->parameter, t, a->next->parameter)) {
            found = true;
            break;
        }
        a = a->next;
    }
    // In an open orbit's gap (or a ring that cannot be walked) the point has no place.
    if (!found || (isOpen && a == lastPoint)) {
        delete point;
        point = nullptr;
        return;
    }
    // lastPoint is not moved. In an open orbit nothing is linked after it, so it stays the true
    // end.
    point->next = a->next;
    a->next = point;
}

int32_t TOrbitDrawer::CountPoints() const {
    if (firstPoint == nullptr) return 0;
    int32_t count = 0;
    const TOrbitPoint* p = firstPoint;
    do {
        ++count;
        p = p->next;
    } while (p != nullptr && p != firstPoint && count < 2002);
    return count;
}

bool TOrbitDrawer::InViewRect(FPoint p) const {
    return viewRect.left <= p.h && p.h < viewRect.right && viewRect.top <= p.v && p.v < viewRect.bottom;
}

// The template's body is visible only in this source file, so the plain point is instantiated here
// for use from others.
template TOrbitPoint* TOrbitDrawer::NewPoint<TOrbitPoint>(double, int32_t);
