#pragma once
// Which part of a picture a picture view shows: a zoom of 1 to 20 about a centre given as
// fractions of the picture's height and width.
#include "foundation/geometry/points_rects.h"

constexpr double kPictureViewMinZoom = 1.0;
constexpr double kPictureViewMaxZoom = 20.0;

struct TFractionRect {
    float top, left, bottom, right;
};

class TPictureViewGeometry {
public:
    double Zoom() const { return mZoom; }
    float CentreV() const { return mCentreV; }
    float CentreH() const { return mCentreH; }
    // A new picture: the whole of it, centred.
    void Reset();

    TFractionRect VisibleFraction() const;
    // The part of a picture of those bounds that is shown.
    FRect VisibleSourceRect(const FRect& bounds) const;
    // Between picture fractions and points of the frame (v first, as the rest of the view).
    FPoint ImageToView(double v, double h, const FRect& frame) const;
    FPoint ViewToImage(double v, double h, const FRect& frame) const;
    // The centre, kept where the shown part stays inside the picture.
    void SetCentreH(double h) { mCentreH = float(ClampCentre(h)); }
    void SetCentreV(double v) { mCentreV = float(ClampCentre(v)); }
    // The scroll bars' position (0.5, 0.5 when the whole picture shows).
    FPoint ScrollPosition() const;
    // Multiplies the zoom and centres on the picture point.
    void SetZoom(double factor, double v, double h);
    void ZoomAboutViewCentre(double factor, const FRect& frame);

private:
    double ClampCentre(double value) const;

    double mZoom = 1.0;
    float mCentreV = 0.5f;
    float mCentreH = 0.5f;
};
