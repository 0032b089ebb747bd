/*
 * Maps between fractions of a picture and points of a frame through one shared state, a zoom and a
 * centre. The conversions and the source rectangle all start from VisibleFraction, so they agree
 * at any given zoom. Changing the zoom also limits the centre again, which keeps the shown window
 * within 0 to 1.
 */
#include "horizon/picture_view_geometry.h"

#include <algorithm>

void TPictureViewGeometry::Reset() {
    mZoom = 1.0;
    mCentreV = mCentreH = 0.5f;
}

TFractionRect TPictureViewGeometry::VisibleFraction() const {
    // At zoom 4 half is 0.125, so a centre of 0.5 shows 0.375 to 0.625.
    const double half = 1.0 / (2.0 * mZoom);
    return {float(mCentreV - half), float(mCentreH - half), float(mCentreV + half), float(mCentreH + half)};
}

FRect TPictureViewGeometry::VisibleSourceRect(const FRect& bounds) const {
    const TFractionRect f = VisibleFraction();
    const float width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    return FRect(bounds.top + height * f.top, bounds.left + width * f.left, bounds.top + height * f.bottom,
                 bounds.left + width * f.right);
}

FPoint TPictureViewGeometry::ImageToView(double v, double h, const FRect& frame) const {
    const TFractionRect f = VisibleFraction();
    FPoint out;
    out.h = float(frame.left + (h - f.left) * mZoom * (frame.right - frame.left));
    out.v = float(frame.top + (v - f.top) * mZoom * (frame.bottom - frame.top));
    return out;
}

FPoint TPictureViewGeometry::ViewToImage(double v, double h, const FRect& frame) const {
    const TFractionRect f = VisibleFraction();
    FPoint out;
    out.h = float((h - frame.left) / (frame.right - frame.left) / mZoom + f.left);
    out.v = float((v - frame.top) / (frame.bottom - frame.top) / mZoom + f.top);
    return out;
}

double TPictureViewGeometry::ClampCentre(double value) const {
    value = std::clamp(value, 0.0, 1.0);
    // Squeezes 0..1 into the centres this zoom allows: at zoom 2, 0 gives 0.25 and 1 gives 0.75.
    // ScrollPosition is the inverse.
    return (value - 0.5) * (1.0 - 1.0 / mZoom) + 0.5;
}

FPoint TPictureViewGeometry::ScrollPosition() const {
    FPoint out;
    // At zoom 1 the divisor below would be zero.
    if (mZoom <= 1.0) {
        out.v = out.h = 0.5f;
        return out;
    }
    out.h = float((mCentreH - 0.5) / (1.0 - 1.0 / mZoom) + 0.5);
    out.v = float((mCentreV - 0.5) / (1.0 - 1.0 / mZoom) + 0.5);
    return out;
}

void TPictureViewGeometry::SetZoom(double factor, double v, double h) {
    mZoom = std::clamp(mZoom * factor, kPictureViewMinZoom, kPictureViewMaxZoom);
    // Needs the new zoom. At zoom 1 both limits meet at 0.5.
    const double half = 1.0 / (2.0 * mZoom);
    mCentreH = float(std::clamp(h, half, 1.0 - half));
    mCentreV = float(std::clamp(v, half, 1.0 - half));
}

void TPictureViewGeometry::ZoomAboutViewCentre(double factor, const FRect& frame) {
    // Must be converted before SetZoom changes the mapping.
    const FPoint middle = ViewToImage((frame.top + frame.bottom) / 2.0, (frame.left + frame.right) / 2.0, frame);
    SetZoom(factor, middle.v, middle.h);
}
