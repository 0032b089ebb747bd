/*
 * Turns sky directions into pane points and back through two lazily rebuilt layers. The gaze
 * matrix takes the base frame to the view axes, with z along the projection axis; the frame cache
 * joins it with the rotation of the last frame asked for. Directions in a refracted sky frame take
 * a detour through the local frame, where the air's lift is applied or removed. Gaze setters store
 * and announce the new direction, pass its latitude to SetPaneSize and empty the frame cache.
 * Without a localizer each frame counts as the base frame.
 */
#include "scene/view/projector.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/numeric_convert.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/clamps.h"
#include "foundation/geometry/refraction.h"
#include "foundation/geometry/shared_constants.h"
#include "foundation/time/localizer.h"
#include "foundation/values/product_identity.h"
#include "foundation/geometry/unit_factors.h"

namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr char kOrlinEditionLetter = 'd';

double ClampedLatitude(double latitude) {
    ClampDouble(&latitude, -kAngleHalfPi, kAngleHalfPi);
    return latitude;
}

TCartesian VectorOf(const TSpherical& s) {
    TCartesian v;
    v.SetFromSpherical(s);
    return v;
}

TSpherical SphericalOf(const TCartesian& v) {
    TSpherical s;
    s.SetFromCartesian(v);
    return s;
}

}  // namespace

TScenePreferences& GetScenePreferences() {
    static TScenePreferences preferences;
    return preferences;
}

// ---- TGaze ----

TGaze::TGaze(double latitude, double longitude) : mGaze(longitude, ClampedLatitude(latitude), 1.0) {
    mGaze.MakeUnitDirection();
    // This must not build the matrix: GetMatrixAngles is pure virtual here, and the derived part
    // does not exist yet.
    BroadcastGazeChanged(true);
}

void TGaze::SetDirection(const TCartesian& direction, bool settled) {
    TCartesian v = direction;
    v.Normalize();
    // Within 1e-9 of the poles x and y are only rounding noise, and a longitude taken from them
    // would spin the view. Only the latitude is set, so the old longitude survives.
    if (std::abs(v.x) < 1e-9 && std::abs(v.y) < 1e-9) {
        mGaze.latitude = v.z > 0.0 ? kAngleHalfPi : -kAngleHalfPi;
    } else {
        mGaze.SetFromCartesian(v);
    }
    mGaze.MakeUnitDirection();
    BroadcastGazeChanged(settled);
}

// Both hooks run while the matrix is still marked stale, so neither may call GetMatrix: it would
// recurse without end. AdjustMatrixAngles changes only these local angles, so the stored gaze
// stays as it was set.
const TMatrix3x3& TGaze::GetMatrix() {
    if (mMatrixStale) {
        double latitude = 0.0;
        double longitude = 0.0;
        GetMatrixAngles(latitude, longitude);
        AdjustMatrixAngles(latitude, longitude);
        mMatrix = MatrixOfAngles(latitude, longitude);
        mMatrixStale = false;
    }
    return mMatrix;
}

// The third row is the direction itself, so that direction lands on the view's z axis. The first
// row points towards falling latitude and the second towards rising longitude. At latitude 0 and
// longitude 0 the rows are (0, 0, -1), (0, 1, 0) and (1, 0, 0), and (1, 0, 0) becomes (0, 0, 1).
TMatrix3x3 TGaze::MatrixOfAngles(double latitude, double longitude) {
    const double sinLat = std::sin(latitude), cosLat = std::cos(latitude);
    const double sinLon = std::sin(longitude), cosLon = std::cos(longitude);
    TMatrix3x3 m;
    m.Set(sinLat * cosLon, sinLat * sinLon, -cosLat,
          -sinLon, cosLon, 0.0,
          cosLat * cosLon, cosLat * sinLon, sinLat);
    return m;
}

void TGaze::Send(int32_t number) {
    TMessage message(number, 0, 0);
    SendToListeners(&message);
}

void TGaze::BroadcastGazeChanged(bool settled) {
    // Set before sending, so that a listener asking for the matrix in its handler gets one built
    // from the new gaze.
    mMatrixStale = true;
    Send(msg_GazeChanged);
    if (settled) Send(msg_GazeSettled);
}

void TGaze::BroadcastGazeSettled() { Send(msg_GazeSettled); }

// ---- construction and messages ----

TProjector::TProjector(VPoint paneSize, double latitude, double longitude, double scale, TLocalizer* localizer,
                       double minimumScaleFactor)
    : TGaze(latitude, longitude), mMinimumScaleFactor(minimumScaleFactor), mLocalizer(localizer) {
    // The pane goes in before the scale, because the scale's limits depend on it. The projection
    // functions are still pure virtual during this constructor, so none of these calls may reach
    // GetMatrix, which needs UnprojectToView.
    UpdateCentring();
    SetPaneSize(paneSize, mGaze.latitude);
    SetScale(scale, true);
    // Starts the magnitude scale level with the scale that SetScale left after limiting, which may
    // differ from the one passed in.
    mInverseMagnitudeScale = mInverseScale;
    if (mLocalizer != nullptr) mLocalizer->AttachListener(this);
    mCachedFrame = 0;
}

TProjector::~TProjector() = default;

// Only the local view sits on the location's orientation. In the other modes the view
// does not turn with the orientation: it stays as it is, and nothing is folded into it.
void TProjector::LookForward() {
    if (IsLocalMode()) SetGazeDirection(kFrameLocal, TCartesian{1.0, 0.0, 0.0}, true);
}

void TProjector::ReceiveMessage(TMessage* message) {
    if (LBroadcaster* dying = DyingBroadcaster(message)) {
        if (dying == mLocalizer) {
            mLocalizer = nullptr;
            mCachedFrame = 0;   // the cache holds its frames
        }
        return;
    }
    switch (message->GetNumber()) {
        case msg_FramesStale:
            mCachedFrame = 0;
            break;
        case msg_OrientationChanging:
            // The gaze is saved in J2000 while the old orientation still holds.
            // msg_OrientationChanged reads it back through the new one, so the view stays on the
            // same sky although the base frame has turned. The two messages must therefore come as
            // a pair, in this order.
            FromBaseFrame(kFrameJ2000, VectorOf(mGaze), mSavedGaze);
            break;
        case msg_OrientationChanged: {
            TCartesian base;
            ToBaseFrame(kFrameJ2000, mSavedGaze, base);
            SetDirection(base, true);
            UpdateCentring();
            mCachedFrame = 0;
            // Passed on last, when the gaze, the centring and the cache already match the new
            // orientation.
            Send(msg_OrientationChanged);
            break;
        }
        default:
            break;
    }
}

// ---- frames ----

bool TProjector::IsLocalMode() const { return mLocalizer != nullptr && mLocalizer->IsLocalMode(); }

int32_t TProjector::CurrentFrame() const { return mLocalizer != nullptr ? mLocalizer->CurrentFrame() : kFrameOrientation; }

void TProjector::ToBaseFrame(int32_t frame, const TCartesian& in, TCartesian& out) const {
    if (mLocalizer == nullptr) out = in;
    else mLocalizer->ToBaseFrame(frame, in, out);
}

void TProjector::FromBaseFrame(int32_t frame, const TCartesian& in, TCartesian& out) const {
    if (mLocalizer == nullptr) out = in;
    else mLocalizer->FromBaseFrame(frame, in, out);
}

bool TProjector::RefractsSky() const { return mLocalizer != nullptr && mLocalizer->RefractsSky(); }

// The base frame (6) is the view's own and the local frame is the apparent horizon: only the
// sky's frames are lifted.
bool TProjector::RefractsFrame(int32_t frame) const {
    return frame != kFrameLocal && frame != kFrameOrientation && frame >= kFrameLocal && frame <= kFrameSupergalactic &&
           mLocalizer != nullptr && mLocalizer->RefractsSky();
}

void TProjector::RebuildFrameCache(int32_t frame) {
    TMatrix3x3 toBase = kIdentityMatrix;
    if (mLocalizer != nullptr) mLocalizer->GetFrameMatrix(frame, toBase);
    // Applied right to left: frame to base, then base to view. GetMatrix also clears mMatrixStale,
    // which lets FrameCache reuse this product until the gaze or the frame changes.
    mFrameCache.SetProduct(GetMatrix(), toBase);
    mCachedFrame = frame;
    mRefracting = RefractsFrame(frame);
    // The two matrices below keep their older contents on this path, so they may be read only
    // while mRefracting is true. Past this line mLocalizer is not null, since RefractsFrame has
    // checked it.
    if (!mRefracting) return;
    TMatrix3x3 localToBase = kIdentityMatrix;
    mLocalizer->GetFrameMatrix(kFrameLocal, localToBase);
    TMatrix3x3 baseToLocal;
    // For a rotation the transpose is the inverse, which is also why the way back from the view
    // uses TransposeTimes with the same matrices.
    baseToLocal.SetTranspose(localToBase);
    mSkyToLocal.SetProduct(baseToLocal, toBase);
    mLocalToView.SetProduct(GetMatrix(), localToBase);
}

// The lift depends on the height above the horizon, so it has to happen between two rotations, in
// the local frame, and cannot be folded into mFrameCache.
void TProjector::RefractedToView(const TCartesian& direction, TCartesian& view) const {
    TCartesian local;
    TMatrix3x3::Times(local, mSkyToLocal, direction);
    RefractLocal(local);
    TMatrix3x3::Times(view, mLocalToView, local);
}

// The steps of RefractedToView undone in reverse order: view to local, lift removed, local to the
// cached sky frame.
void TProjector::ViewToUnrefracted(const TCartesian& view, TCartesian& direction) const {
    TCartesian local;
    TMatrix3x3::TransposeTimes(local, mLocalToView, view);
    UnrefractLocal(local);
    TMatrix3x3::TransposeTimes(direction, mSkyToLocal, local);
}

// The same lift as in the cached path, but for any frame and without touching the cache, so gaze
// setters can use it while the matrix is stale.
void TProjector::ToApparentBase(int32_t frame, const TCartesian& in, TCartesian& out) const {
    if (!RefractsFrame(frame)) return ToBaseFrame(frame, in, out);
    TCartesian local;
    mLocalizer->Convert(frame, kFrameLocal, in, local);
    RefractLocal(local);
    ToBaseFrame(kFrameLocal, local, out);
}

void TProjector::FromApparentBase(int32_t frame, const TCartesian& in, TCartesian& out) const {
    if (!RefractsFrame(frame)) return FromBaseFrame(frame, in, out);
    TCartesian local;
    FromBaseFrame(kFrameLocal, in, local);
    UnrefractLocal(local);
    mLocalizer->Convert(kFrameLocal, frame, local, out);
}

void TProjector::GetFrameMatrix(int32_t frame, TMatrix3x3& out) { out = FrameCache(frame); }

void TProjector::TransformToView(int32_t frame, TCartesian& vector) {
    // Has to come before mRefracting is read: the rebuild sets that flag for this frame, and until
    // then it describes the frame cached before.
    const TMatrix3x3& m = FrameCache(frame);
    if (mRefracting) RefractedToView(TCartesian(vector), vector);
    else TMatrix3x3::Times(vector, m, vector);
}

void TProjector::ViewToFrame(int32_t frame, TCartesian& vector) {
    const TMatrix3x3& m = FrameCache(frame);
    if (mRefracting) ViewToUnrefracted(TCartesian(vector), vector);
    else TMatrix3x3::TransposeTimes(vector, m, vector);
}

// This mapping has determinant -1, so it reverses handedness: cross products taken before and
// after it differ in sign.
void TProjector::ViewToEyeAxes(TCartesian& vector) { vector.Set(-vector.y, vector.x, -vector.z); }

// ---- the gaze matrix ----

void TProjector::GetMatrixAngles(double& latitude, double& longitude) {
    longitude = mGaze.longitude;
    // The axis sits at or below the middle of the pane: the gaze, shown at the middle,
    // lies that angle above it.
    TCartesian middle;
    // Uses the pane, the centre and the scale but not the gaze matrix, so it can run while that
    // matrix is being built. Taking the centre's own h makes the offset purely vertical. If the
    // middle lies 10 degrees from the axis and the gaze is at latitude 30, the matrix is built for
    // latitude 20.
    UnprojectToView(FPoint{float(mPaneHeight * 0.5), mCentre.h}, middle);
    latitude = mGaze.latitude - AngleBetween(middle, TCartesian(0.0, 0.0, 1.0), false);
}

void TProjector::AdjustMatrixAngles(double& latitude, double& longitude) {
    // Stored once before the framing, so that a call made from there reads this rebuild's angles
    // through GetMatrixAnglesUsed, and again afterwards because the framing may have moved them.
    mMatrixAngles = TSpherical(longitude, latitude, 1.0);
    ApplyHorizonFraming(latitude, longitude);
    mMatrixAngles = TSpherical(longitude, latitude, 1.0);
}

// The framed view of a lowered horizon, in the edition that has it: as the view zooms out
// from the pane scale the axis is drawn towards the held altitude and azimuth.
void TProjector::ApplyHorizonFraming(double& latitude, double& longitude) {
    const TProductIdentity* product = GetProductIdentity(false);
    if (product == nullptr || product->GetEditionLetter() != kOrlinEditionLetter) return;
    const TScenePreferences& preferences = GetScenePreferences();
    const double pane = GetPaneScale();
    const double zoom = GetZoomScale();
    double elevation = 0.0;
    if (!preferences.horizonHold || pane < mScale || std::min(mPaneHeight, mPaneWidth) < 100) return;
    // StandsOnShownGround also fills in the elevation used below. The test for equal scales keeps
    // the next division from having a zero divisor.
    if (mGround == nullptr || !mGround->StandsOnShownGround(elevation) || !IsLocalMode() || pane == zoom) return;
    // zoomPart runs from 0 at the pane scale to 1 at the zoom scale, and heightPart from 1 at
    // elevation 0 to 0 at 4000 metres. With pane 600, zoom 200, scale 400 and elevation 1000 they
    // are 0.5 and 0.75, so t is 0.375.
    double zoomPart = (pane - mScale) / (pane - zoom);
    double heightPart = (4000.0 - elevation) / 4000.0;
    ClampDouble(&zoomPart, 0.0, 1.0);
    ClampDouble(&heightPart, 0.0, 1.0);
    const double t = zoomPart * heightPart;
    if (t <= 0.0) return;
    const double a = preferences.framingHoldAltitude * kDegree;
    // The allowed band shrinks from the full range at t = 0 to the held altitude alone at t = 1.
    // With a hold of 80 degrees and t = 0.375 it reaches from -26.25 to 86.25 degrees.
    ClampDouble(&latitude, (a + kAngleHalfPi) * t - kAngleHalfPi, kAngleHalfPi - (kAngleHalfPi - a) * t);
    const double held = NormalizeAnglePi(preferences.framingHoldAzimuth * kDegree);
    // The longitude and both limits are brought next to the held azimuth first, so the clamp does
    // not cut across the wrap of the circle. The window is 180 * (1 - t) degrees to each side:
    // 112.5 at t = 0.375.
    longitude = NormalizeAngleNear(longitude, held);
    ClampDouble(&longitude, NormalizeAngleNear(held - kAnglePi + kAnglePi * t, held), NormalizeAngleNear(held + kAnglePi - kAnglePi * t, held));
    longitude = NormalizeAnglePi(longitude);
}

// ---- gaze setters ----

void TProjector::GazeStored(bool settled) {
    mGaze.MakeUnitDirection();
    BroadcastGazeChanged(settled);
    // The size is unchanged; the call is there to hand over the new latitude.
    SetPaneSize(GetPaneSize(), mGaze.latitude);
    // mMatrixStale alone is not enough here. A listener may already have called GetMatrix, which
    // clears that flag but leaves mFrameCache built from the old gaze; 0 forces a rebuild.
    mCachedFrame = 0;
}

// A sky object centred stands on the middle where it is drawn, lifted by the air.
void TProjector::GetGazeInFrame(int32_t frame, TCartesian& out) { FromApparentBase(frame, VectorOf(mGaze), out); }

void TProjector::SetGazeDirection(int32_t frame, const TCartesian& direction, bool settled) {
    TCartesian base;
    ToApparentBase(frame, direction, base);
    SetDirection(base, settled);
    SetPaneSize(GetPaneSize(), mGaze.latitude);
    mCachedFrame = 0;
}

// The gaze as seen in the frame, with one angle replaced, goes through SetGazeDirection.
void TProjector::SetGazeAngleInFrame(int32_t frame, double TSpherical::*angle, double value, bool settled) {
    // Reading the gaze with the lift removed and setting it with the lift applied cancel out, so
    // the angle not replaced keeps its value in the frame.
    TCartesian v;
    GetGazeInFrame(frame, v);
    TSpherical s = SphericalOf(v);
    s.*angle = value;
    s.radius = 1.0;
    SetGazeDirection(frame, VectorOf(s), settled);
}

void TProjector::SetGazeLatitude(int32_t frame, double latitude, bool settled) {
    // In the frame the gaze is held in, the angle is written straight into mGaze. A trip through a
    // vector would lose the longitude at the poles.
    if (frame != CurrentFrame()) return SetGazeAngleInFrame(frame, &TSpherical::latitude, ClampedLatitude(latitude), settled);
    mGaze.latitude = ClampedLatitude(latitude);
    GazeStored(settled);
}

void TProjector::SetGazeLongitude(int32_t frame, double longitude, bool settled) {
    if (frame != CurrentFrame()) return SetGazeAngleInFrame(frame, &TSpherical::longitude, longitude, settled);
    mGaze.longitude = NormalizeAngle2Pi(longitude);
    GazeStored(settled);
}

void TProjector::SetGazeSpherical(int32_t frame, const TSpherical& direction, bool settled) {
    if (frame == CurrentFrame()) {
        mGaze.latitude = ClampedLatitude(direction.latitude);
        mGaze.longitude = NormalizeAngle2Pi(direction.longitude);
        GazeStored(settled);
        return;
    }
    TSpherical s = direction;
    s.latitude = ClampedLatitude(s.latitude);
    s.radius = 1.0;
    s.MakeUnitDirection();
    SetGazeDirection(frame, VectorOf(s), settled);
}

void TProjector::GetGazeInMainFrame(TSpherical& out) {
    if (CurrentFrame() == kFrameLocal) {
        // Rewrites the stored longitude by whole turns only. The direction is the same, so nothing
        // is marked stale or announced.
        mGaze.longitude = NormalizeAngle2Pi(mGaze.longitude);
        out = mGaze;
    } else {
        TCartesian v;
        FromBaseFrame(kFrameLocal, VectorOf(mGaze), v);
        out = SphericalOf(v);
    }
    out.radius = 1.0;
}

void TProjector::GetGazeInFrame5(TSpherical& out) {
    TSpherical main;
    GetGazeInMainFrame(main);
    TCartesian v = VectorOf(main);
    // Without a localizer this step is skipped and the main frame's angles are returned unchanged.
    if (mLocalizer != nullptr) mLocalizer->Convert(kFrameLocal, kFrameEquatorOfDate, v, v);
    out = SphericalOf(v);
    out.radius = 1.0;
}

void TProjector::GetCentreSkyPosition(const FRect& viewRect, int32_t frame, TSpherical& out) {
    TCartesian v;
    UnprojectFPointToFrame(frame, viewRect.Centre(), v);
    out.SetFromCartesian(v);
    if (out.latitude == kAngleHalfPi || out.latitude == -kAngleHalfPi) out.longitude = mMatrixAngles.longitude;
}

// ---- projection ----

bool TProjector::ProjectFromFrame(int32_t frame, const TCartesian& direction, FPoint& point) {
    TCartesian view;
    const TMatrix3x3& m = FrameCache(frame);
    if (mRefracting) RefractedToView(direction, view);
    else TMatrix3x3::Times(view, m, direction);
    return ProjectViewToFPoint(view, point);
}

bool TProjector::ProjectToPoint(int32_t frame, const TCartesian& direction, QDPoint& point) {
    FPoint p;
    const bool visible = ProjectFromFrame(frame, direction, p);
    // The lower limit is raised by one so that both sides reach equally far and a coordinate can
    // be negated within 16 bits: -50000 saturates to -32768 and ends as -32767.
    point.v = std::max<int16_t>(SaturateToInt16(p.v), -32767);
    point.h = std::max<int16_t>(SaturateToInt16(p.h), -32767);
    return visible;
}

bool TProjector::ProjectToVPoint(int32_t frame, const TCartesian& direction, VPoint& point) {
    FPoint p;
    const bool visible = ProjectFromFrame(frame, direction, p);
    point.v = SaturateToInt32(p.v);
    point.h = SaturateToInt32(p.h);
    return visible;
}

bool TProjector::ProjectToFixedPoint(int32_t frame, const TCartesian& direction, VPoint& point) {
    FPoint p;
    const bool visible = ProjectFromFrame(frame, direction, p);
    // Scaled in double before saturating, so nothing overflows on the way: 10.5 pixels become
    // 2688. The 32-bit range is used up at about 8.4 million pixels.
    point.v = SaturateToInt32(double(p.v) * 256.0);
    point.h = SaturateToInt32(double(p.h) * 256.0);
    return visible;
}

bool TProjector::ProjectFromFrameIntoRect(int32_t frame, const TCartesian& direction, const FRect& rect, FPoint& point) {
    // The point is written even when the answer is false, so callers must go by the answer and not
    // by the point.
    if (!ProjectFromFrame(frame, direction, point)) return false;
    return point.v >= rect.top && point.v < rect.bottom && point.h >= rect.left && point.h < rect.right;
}

bool TProjector::ProjectBaseVectorToFPoint(const TCartesian& direction, FPoint& point) {
    TCartesian view;
    // The direction is already in the base frame, so neither the frame cache nor the air's lift is
    // involved; a sky direction has to be lifted before it comes here.
    TMatrix3x3::Times(view, GetMatrix(), direction);
    return ProjectViewToFPoint(view, point);
}

bool TProjector::ProjectBaseVectorToVPoint(const TCartesian& direction, VPoint& point) {
    FPoint p;
    const bool visible = ProjectBaseVectorToFPoint(direction, p);
    point.v = SaturateToInt32(p.v);
    point.h = SaturateToInt32(p.h);
    return visible;
}

bool TProjector::UnprojectToFrame(int32_t frame, FPoint point, TCartesian& out) {
    TCartesian view;
    // Works on a local vector so that out stays untouched when the point is outside the rim.
    if (!UnprojectInsideRim(point, view)) return false;
    ViewToFrame(frame, view);
    out = view;
    return true;
}

void TProjector::UnprojectFPointToFrame(int32_t frame, FPoint point, TCartesian& out) {
    TCartesian view;
    // No rim test here: points outside the sky circle get a direction too.
    UnprojectToView(point, view);
    ViewToFrame(frame, view);
    out = view;
}

bool TProjector::UnprojectFPointToFrame(int32_t frame, float x, float y, TCartesian& direction) {
    return UnprojectToFrame(frame, FPoint{y, x}, direction);
}

bool TProjector::UnprojectToBaseFrame(FPoint point, TCartesian& out) {
    TCartesian view;
    if (!UnprojectInsideRim(point, view)) return false;
    TMatrix3x3::TransposeTimes(out, GetMatrix(), view);
    return true;
}

void TProjector::MirrorAcrossRim(FPoint& point) const {
    double dv = double(mCentre.v) - point.v;
    double dh = double(mCentre.h) - point.h;
    const double r = std::sqrt(dv * dv + dh * dh);
    // The exact centre has no outward direction, so a diagonal is chosen. r stays 0, which sends
    // the point two rim radii out; length is computed afresh because dv and dh may just have
    // changed.
    if (r == 0.0) dv = dh = 1.0;
    const double length = std::sqrt(dv * dv + dh * dh);
    // With a rim radius of 200, a point at 150 moves to 250. One already at 250 stays, because the
    // larger of 150 and 250 is taken.
    const double mirrored = std::max(2.0 * GetRimRadius() - r, r);
    point.v = float(mCentre.v - dv / length * mirrored);
    point.h = float(mCentre.h - dh / length * mirrored);
}

std::unique_ptr<TProjector> MakeProjector(int32_t kind, VPoint paneSize, double latitude, double longitude,
                                          double scale, TLocalizer* localizer) {
    if (kind == kProjectionMirrorLeftRight || kind == kProjectionMirrorTopBottom || kind == kProjectionMirrorBoth)
        return std::make_unique<TFlippedFlatProjector>(paneSize, latitude, longitude, scale, localizer, kind);
    return std::make_unique<TFlatProjector>(paneSize, latitude, longitude, scale, localizer);
}

bool ProjectPositionInLightYears(TProjector& projector, const TCartesian& observerAU, const TCartesian& position,
                                 int32_t frame, FPoint& point) {
    TCartesian observer = observerAU;
    // Both positions must be in light years before subtracting. The distance is then dropped, so
    // the position must differ from the observer's. One astronomical unit sideways shifts an
    // object one light year away by about 0.000016 radians.
    observer.Scale(kLightYearsPerAU);
    TCartesian direction;
    TCartesian::Subtract(direction, position, observer);
    direction.Normalize();
    return projector.ProjectFromFrame(frame, direction, point);
}
