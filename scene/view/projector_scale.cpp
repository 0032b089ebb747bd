// The projector's scale and limits, the placing of the projection centre in the pane, the
// automatic magnitude limit, the minimum altitude, roll levelling and the ring outside the
// sky circle.
#include <algorithm>
#include <cmath>

#include "foundation/core/numeric_convert.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/clamps.h"
#include "foundation/time/localizer.h"
#include "foundation/values/product_identity.h"
#include "scene/view/projector.h"

namespace {

constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kInverseTwoPi = 0.15915494309189535;
constexpr double kInverseFourPi = 0.07957747154594767;
constexpr double kLevelEnough = 0.08726646259971647;   // 5 degrees
constexpr char kOrlinEditionLetter = 'd';

bool IsOrlinEdition() {
    const TProductIdentity* product = GetProductIdentity(false);
    return product != nullptr && product->GetEditionLetter() == kOrlinEditionLetter;
}

}  // namespace

// ---- scale ----

double TProjector::GetPaneScale() const {
    return std::max(1, std::max(mPaneHeight, mPaneWidth)) / GetScenePreferences().standardField;
}

double TProjector::GetZoomScale() const {
    if (!GetScenePreferences().wholeSkyZoom) return GetPaneScale();
    return std::max(1, std::min(mPaneHeight, mPaneWidth)) * mMinimumScaleFactor;
}

bool TProjector::LimitScale(double& scale) const {
    if (scale >= kProjectorLargestScale) {
        scale = kProjectorLargestScale;
        return true;
    }
    if (scale <= GetZoomScale() || std::isnan(scale)) {
        scale = GetZoomScale();
        return true;
    }
    return false;
}

void TProjector::SetScale(double scale, bool limit) {
    if (scale == -1.0) scale = GetPaneScale();
    else if (limit || !std::isfinite(scale) || scale <= 0.0) LimitScale(scale);   // a scale that cannot be used
    mScale = scale;
    mScaleWhole = TruncateToInt32(scale);
    mInverseScale = 1.0 / scale;
    SetPaneSize(GetPaneSize(), mGaze.latitude);
    mMatrixStale = true;
    mMagnitudeDirty = true;   // before the message, so that listeners read the new limit
    Send(msg_ScaleChanged);
}

void TProjector::SetScaleWithMagnitudeScale(double scale, double magnitudeScale, bool limit) {
    mInverseMagnitudeScale = 1.0 / magnitudeScale;
    SetScale(scale, limit);
}

// 700 stars over the reference pane of 745 x 540 pixels, in hundredths of a magnitude.
int16_t TProjector::GetAutoMagnitudeLimit(bool useMagnitudeScale) {
    const auto compute = [](double r) {
        const double q = std::min(540.0 * 745.0 * r * r * kInverseFourPi, 0.5);
        return TruncateToInt16(220.0 * std::log10(700.0 / q) - 230.0);
    };
    if (useMagnitudeScale) return compute(mInverseMagnitudeScale);
    if (mMagnitudeDirty) {
        mCachedMagnitudeLimit = compute(mInverseScale);
        mMagnitudeDirty = false;
    }
    return mCachedMagnitudeLimit;
}

// ---- pane and centre ----

void TProjector::SetPaneSize(VPoint paneSize, double latitude) {
    mPaneHeight = paneSize.v;
    mPaneWidth = paneSize.h;
    mCentre.h = float(mPaneWidth * 0.5);
    mCentre.v = float(ComputeCentreV(mPaneHeight, latitude));
    mCachedFrame = 0;
    mMatrixStale = true;   // the matrix latitude depends on where the centre sits
}

// With the horizon in front of the observer the centre sits three quarters down the pane,
// moving to the middle as the gaze rises to the zenith or the view zooms out.
double TProjector::ComputeCentreV(int32_t height, double latitude) const {
    if (mCentred) return height * 0.5;
    const double k = 0.75 - std::abs(latitude) * kInverseTwoPi;
    const double pane = GetPaneScale();
    if (mScale < pane) {
        const double f = InverseLerp(GetZoomScale(), pane, mScale);
        return (0.5 + f * (k - 0.5)) * height;
    }
    return k * height;
}

bool TProjector::IsHorizonFraming() { return mHorizonFramingAllowed && IsLocalMode(); }

void TProjector::UpdateCentring() {
    const TProductIdentity* product = GetProductIdentity(false);
    const bool lowered = product == nullptr || product->AllowsLoweredHorizon();
    mCentred = !(IsHorizonFraming() && !IsMirroredTopBottom()) || !lowered;
    SetPaneSize(GetPaneSize(), mGaze.latitude);
}

// ---- minimum altitude ----

bool TProjector::ConstrainToMinimumAltitude(int32_t frame, TSpherical& direction) {
    Send(msg_MinimumAltitudeHold);
    if (!GetScenePreferences().horizonHold || !IsLocalMode()) return false;
    const bool other = frame != CurrentFrame();
    if (other) {
        TCartesian v;
        v.SetFromSpherical(direction);
        ToBaseFrame(frame, v, v);
        direction.SetFromCartesian(v);
    }
    direction.radius = 1.0;
    const double before = direction.latitude;
    ClampDouble(&direction.latitude, mMinimumAltitude, kAngleHalfPi);
    const bool changed = direction.latitude != before;
    if (other) {
        TCartesian v;
        v.SetFromSpherical(direction);
        FromBaseFrame(frame, v, v);
        direction.SetFromCartesian(v);
    }
    return changed;
}

void TProjector::SetMinimumAltitude(double altitude) {
    ClampDouble(&altitude, -kAngleHalfPi, kQuarterPi);
    mMinimumAltitude = altitude;
}

// ---- roll ----

void TProjector::MarkRollReference() {
    GetGazeInFrame(kFrameJ2000, mRollPointA);
    TSpherical s;
    s.SetFromCartesian(mRollPointA);
    s.radius = 1.0;
    const double step = 20.0 * mInverseScale;
    s.latitude += s.latitude > 0.0 ? -step : step;
    mRollPointB.SetFromSpherical(s);
    mRollReference = 0.0;
    mRollReference = GetRollOffset();
}

// The screen angle of the short meridian arc marked by MarkRollReference, less the angle it
// had then.
double TProjector::GetRollOffset() {
    VPoint a, b;
    ProjectToFixedPoint(kFrameEquatorOfDate, mRollPointA, a);
    ProjectToFixedPoint(kFrameEquatorOfDate, mRollPointB, b);
    const double angle = SafeAtan2(double(b.h) - a.h, double(b.v) - a.v);
    return NormalizeAnglePi(angle - mRollReference);
}

bool TProjector::LevelRoll(bool tracking) {
    const double e = GetRollOffset();
    if (tracking && std::abs(e) > kAngleHalfPi) return false;
    if (std::abs(e) <= kLevelEnough) return true;
    const auto turn = [this](double by) {
        if (!std::isfinite(by)) return;   // a flat secant: no step rather than a jump to 0
        mGaze.longitude = NormalizeAngle2Pi(mGaze.longitude + by);
        mGaze.radius = 1.0;
        BroadcastGazeChanged(false);
    };
    turn(0.1);
    const double e1 = GetRollOffset();
    turn(e1 / ((e - e1) / 0.1));
    const double e2 = GetRollOffset();
    turn(0.1);
    const double e3 = GetRollOffset();
    turn(e3 / ((e2 - e3) / 0.1));
    return true;
}

// ---- outside the sky circle ----

bool TProjector::GetOutsideRimRing(const FRect& viewRect, TRing& ring) const {
    const double width = double(viewRect.right) - viewRect.left;
    const double height = double(viewRect.bottom) - viewRect.top;
    if (IsOrlinEdition()) {
        ring.centre = viewRect.Centre();
        ring.inner = std::min(width, height) * 0.5;
        double outer = std::sqrt(width * width + height * height) * 0.5 + 10.0;
        ClampDouble(&outer, ring.inner + 10.0, 100000.0);
        ring.outer = outer;
        return true;
    }
    if (!(GetPaneScale() > mScale)) return false;
    ring.centre = mCentre;
    ring.inner = GetRimRadius();
    const double dv = double(mCentre.v) - viewRect.top;
    const double dh = double(mCentre.h) - viewRect.left;
    double outer = std::sqrt(dv * dv + dh * dh) + 10.0;
    ClampDouble(&outer, ring.inner + 10.0, 100000.0);
    ring.outer = outer;
    return true;
}
