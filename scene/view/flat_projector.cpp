// The stereographic projection from the point opposite the axis, and its mirrored kinds.
#include <algorithm>
#include <cmath>

#include "scene/view/projector.h"

namespace {

constexpr double kMinimumDenominator = 1e-9;
constexpr double kVisibleDepth = -0.1;   // the rim lies a little behind the side of the sphere

}  // namespace

TFlatProjector::TFlatProjector(VPoint paneSize, double latitude, double longitude, double scale, TLocalizer* localizer)
    : TProjector(paneSize, latitude, longitude, scale, localizer, 0.23) {}

// Screen v grows with view x, and h falls as view y grows. A direction 90 degrees off the axis,
// view (1, 0, 0), lands 2 * mScale pixels from the centre. The point is written even when the
// answer is false.
bool TFlatProjector::ProjectFlat(const TCartesian& view, FPoint& point) const {
    double d = view.z + 1.0;
    // At the point opposite the axis z + 1 is zero; the floor keeps the division finite.
    if (d <= kMinimumDenominator) d = kMinimumDenominator;
    const double x = 2.0 * view.x / d;
    const double y = 2.0 * view.y / d;
    point.v = float(mCentre.v + x * mScale);
    point.h = float(mCentre.h - y * mScale);
    return view.z >= kVisibleDepth;
}

void TFlatProjector::UnprojectFlat(FPoint point, TCartesian& view) const {
    const double x = (double(point.v) - mCentre.v) / (2.0 * mScale);
    const double y = (double(mCentre.h) - point.h) / (2.0 * mScale);
    const double r2 = x * x + y * y;
    // With x and y halved, r2 is the squared tangent of half the angle from the axis, so z is that
    // angle's cosine and the result has unit length. At 2 * mScale pixels from the centre r2 is 1
    // and z is 0.
    view.z = (1.0 - r2) / (1.0 + r2);
    view.x = (view.z + 1.0) * x;
    view.y = (view.z + 1.0) * y;
}

bool TFlatProjector::InsideRimFlat(FPoint point) const {
    const double dv = double(point.v) - mCentre.v;
    const double dh = double(mCentre.h) - point.h;
    const double rim = GetRimRadius();
    return dv * dv + dh * dh <= rim * rim;
}

bool TFlatProjector::ProjectViewToFPoint(const TCartesian& view, FPoint& point) const { return ProjectFlat(view, point); }

void TFlatProjector::UnprojectToView(FPoint point, TCartesian& view) const { UnprojectFlat(point, view); }

bool TFlatProjector::IsInsideRim(FPoint point) const { return InsideRimFlat(point); }

bool TFlatProjector::UnprojectInsideRim(FPoint point, TCartesian& view) const {
    if (!InsideRimFlat(point)) return false;
    UnprojectFlat(point, view);
    return true;
}

bool TFlatProjector::ProjectFromFrameIntoRect(int32_t frame, const TCartesian& direction, const FRect& rect,
                                              FPoint& point) {
    TCartesian view;
    TMatrix3x3::Times(view, FrameCache(frame), direction);
    if (!ProjectFlat(view, point)) return false;
    // Top and left edges belong to the rectangle, bottom and right do not, so a point on the edge
    // between two adjoining ones falls in just one.
    return point.v >= rect.top && point.v < rect.bottom && point.h >= rect.left && point.h < rect.right;
}

double TFlatProjector::GetScreenRadius(const TCartesian& view, double angle) const {
    // The stereographic scale grows off the axis as 2 / (1 + z). Taking the smaller cosine gives a
    // wide disc on the axis the scale at its own edge: angle 1 there yields 1.30 * mScale.
    return 2.0 * mScale * angle / (1.0 + std::min(view.z, std::cos(angle)));
}

// ---- mirrored ----

TFlippedFlatProjector::TFlippedFlatProjector(VPoint paneSize, double latitude, double longitude, double scale,
                                             TLocalizer* localizer, int32_t kind)
    : TFlatProjector(paneSize, latitude, longitude, scale, localizer),
      mKind(kind),
      mMirrorLeftRight(kind == kProjectionMirrorLeftRight || kind == kProjectionMirrorBoth),
      mMirrorTopBottom(kind == kProjectionMirrorTopBottom || kind == kProjectionMirrorBoth) {
    mHorizonFramingAllowed = true;
    // Virtual calls made during a base constructor stop at the base's versions, and mKind is set
    // only after it, so what depends on the kind is worked out in this body.
    UpdateCentring();   // the base constructor could not yet ask this kind
    SetPaneSize(paneSize, latitude);
}

FPoint TFlippedFlatProjector::Mirrored(FPoint point) const {
    // Reflecting about the centre is its own inverse, so one function serves projecting and
    // unprojecting: with the centre at h 400, 430 becomes 370 and 370 becomes 430.
    if (mMirrorLeftRight) point.h = float(2.0 * mCentre.h - point.h);
    if (mMirrorTopBottom) point.v = float(2.0 * mCentre.v - point.v);
    return point;
}

bool TFlippedFlatProjector::ProjectViewToFPoint(const TCartesian& view, FPoint& point) const {
    const bool visible = ProjectFlat(view, point);
    point = Mirrored(point);
    return visible;
}

void TFlippedFlatProjector::UnprojectToView(FPoint point, TCartesian& view) const { UnprojectFlat(Mirrored(point), view); }

bool TFlippedFlatProjector::IsInsideRim(FPoint point) const { return InsideRimFlat(Mirrored(point)); }

bool TFlippedFlatProjector::UnprojectInsideRim(FPoint point, TCartesian& view) const {
    const FPoint flat = Mirrored(point);
    if (!InsideRimFlat(flat)) return false;
    UnprojectFlat(flat, view);
    return true;
}

// The parent's version calls ProjectFlat directly and would test the unmirrored point, so this
// goes past it to TProjector's.
bool TFlippedFlatProjector::ProjectFromFrameIntoRect(int32_t frame, const TCartesian& direction, const FRect& rect,
                                                     FPoint& point) {
    return TProjector::ProjectFromFrameIntoRect(frame, direction, rect, point);
}
