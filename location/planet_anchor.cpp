// Anchored surface locations: the observer stays on a line fixed in the equatorial frame
// of the date or in the body's orbit frame, and the longitude and latitude follow the body
// turning underneath.
#include <cmath>
#include <numbers>

#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/geometry/shared_constants.h"
#include "foundation/time/clock_owner.h"
#include "location/planet_location.h"
#include "location/surface_geometry.h"

namespace {

constexpr uint8_t kLastAnchorMode = 2;
// The anchor minimum, in body radii.
constexpr double kAnchorMinimumRadii = 0.0011883541295306002;

}  // namespace

// The lookup by body code lets an unbound location still know its body; the cast gives null when
// the child found is no static planet.
TStaticPlanet* TPlanetLocation::GetStaticRecord() const {
    if (mBody != nullptr && mBody->GetStaticBody() != nullptr) return mBody->GetStaticBody();
    TStaticPlanet* root = GetStaticTreeRoot();
    return root != nullptr ? dynamic_cast<TStaticPlanet*>(root->GetChild(mBodyCode)) : nullptr;
}

// With neither a body nor a record the radius is 0, and the anchor minimum is then 0 m as well.
double TPlanetLocation::BodyRadius() const {
    if (TDynamicPlanet* body = BoundBody()) return body->GetScaledRadius();
    const TStaticPlanet* record = GetStaticRecord();
    return record != nullptr ? record->GetRadius() : 0.0;
}

double TPlanetLocation::GetAnchorMinimumElevation() const {
    return BodyRadius() * kAnchorMinimumRadii * kMetresPerAU;
}

double TPlanetLocation::GetMinimumRange() const {
    return mAnchorMode != 0 ? GetAnchorMinimumElevation() : TLocation::GetMinimumRange();
}

void TPlanetLocation::StoreAnchorMode(uint8_t mode) {
    if (mode > kLastAnchorMode) {
        mAnchorMode = 0;
        return;
    }
    mAnchorMode = mode;
    ClearName();
}

void TPlanetLocation::SetAnchorMode(uint8_t mode) {
    StoreAnchorMode(mode);
    if (mAnchorMode != 0) {
        CaptureAnchorVector();
        const double minimum = GetAnchorMinimumElevation();
        // For a radius of 6378 km the minimum is about 7.58 km, so an observer at 3 m is raised to
        // about 15.16 km. The vector is captured again because its length includes the elevation.
        if (mElevation < minimum) {
            SetRange(2.0 * minimum);
            CaptureAnchorVector();
        }
    }
    BroadcastChanged();
}

void TPlanetLocation::GetOrbitFrame(TMatrix3x3& out) {
    out = kIdentityMatrix;
    TDynamicPlanet* body = BoundBody();
    // Without a body the identity stays, so a vector passes through this frame unchanged.
    if (body == nullptr) return;
    const double T = GetBodyTimeCenturies();
    TCartesian centre;
    body->GetSystemPosition(centre, T, GetSituation()->GetChangeCount(), 0.0);
    TCartesian x;
    body->GetPositionVector(x);
    x.Normalize();
    TMatrix3x3 orbit;
    body->GetOrbitMatrix(orbit, T);
    TCartesian z;
    TMatrix3x3::Times(z, orbit, TCartesian(0.0, 0.0, 1.0));
    z.Normalize();
    TCartesian y;
    y.SetCross(z, x);
    y.Normalize();
    out.SetColumns(x, y, z);
}

void TPlanetLocation::CaptureAnchorVector() {
    if (mAnchorMode == 0 || BoundBody() == nullptr) return;
    // Callers come here just after changing an angle, so the cached offset may belong to the old
    // place and must be worked out again.
    mSurfaceOffsetValid = false;
    TCartesian offset;
    GetSurfaceOffset(offset);
    if (mAnchorMode == 1) {
        mAnchorVector = offset;
        return;
    }
    TMatrix3x3 frame;
    GetOrbitFrame(frame);
    // The transpose takes the offset into the orbit frame; GetAnchorDirection multiplies by the
    // frame of its own moment, so the anchor turns with the orbit.
    TMatrix3x3::TransposeTimes(mAnchorVector, frame, offset);
}

void TPlanetLocation::GetAnchorDirection(TCartesian& out) {
    if (mAnchorMode == 1) {
        out = mAnchorVector;
    } else if (mAnchorMode == 2) {
        TMatrix3x3 frame;
        GetOrbitFrame(frame);
        TMatrix3x3::Times(out, frame, mAnchorVector);
    }
}

void TPlanetLocation::ComputeAnchorSubPoint(TSpherical& out) {
    TDynamicPlanet* body = BoundBody();
    if (mAnchorMode == 0 || body == nullptr) return;
    TCartesian v;
    GetAnchorDirection(v);
    // Only the direction matters for the angles; the observer's distance drops out here.
    v.Normalize();
    TMatrix3x3 pole;
    body->GetBodyFixedMatrix(GetBodyTimeCenturies(), TSpherical(0.0, std::numbers::pi / 2.0, 1.0), pole);
    TMatrix3x3 fixed;
    // The first factor is a half turn about z: it negates x and y, which shifts the longitude by
    // 180 degrees and leaves the latitude alone.
    fixed.SetProduct(TMatrix3x3(-1, 0, 0, 0, -1, 0, 0, 0, 1), pole);
    TCartesian under;
    TMatrix3x3::Times(under, fixed, v);
    out.SetFromCartesian(under);
}

void TPlanetLocation::ApplyAnchor() {
    if (mAnchorMode == 0 || BoundBody() == nullptr) return;
    TSpherical under(mLongitude, mLatitude, 1.0);
    ComputeAnchorSubPoint(under);
    // The angles are written directly: SetLongitude and SetLatitude would capture the anchor again
    // from a half-updated place and so move the line that has to stay fixed. The elevation is not
    // touched.
    mLongitude = NormaliseLongitude(under.longitude);
    mLatitude = under.latitude;
    mSurfaceOffsetValid = false;
    MarkStale();
    TLocationMessage message(msg_LocationPlaceChanged, this);
    SendToListeners(&message);
}

void TPlanetLocation::SetAnchorVector(const TCartesian& v) {
    // The vector must be stored first, since ApplyAnchor reads the angles off it.
    mAnchorVector = v;
    ApplyAnchor();
    BroadcastChanged();
}

void TPlanetLocation::SetAnchorVectorAndRange(const TCartesian& v, double elevation, uint8_t mode) {
    // SetAnchorMode is not used here, as it would capture the present place and might raise the
    // observer before v is applied.
    StoreAnchorMode(mode);
    if (mAnchorMode == 1) {
        SetAnchorVector(v);
    } else if (mAnchorMode == 2) {
        TMatrix3x3 frame;
        GetOrbitFrame(frame);
        TCartesian inOrbit;
        TMatrix3x3::TransposeTimes(inOrbit, frame, v);
        SetAnchorVector(inOrbit);
    }
    // The range comes last so that its clamp already sees the new mode and applies the anchor
    // minimum.
    SetRange(elevation);
}
