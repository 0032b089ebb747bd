/*
 * Turns an observer's longitude, latitude and elevation on a body into a position, an orientation,
 * a local date, a horizon and sky colours, and reads and writes the place as a stream. Setters
 * change a field, drop the cached offset and tell the listeners; the geometry is then rebuilt from
 * the body's rotation at the body time, which is the clock's time less the light time over the
 * observer's distance. While the location is anchored, a time change rewrites the angles from the
 * anchor vector. Geometry needs a situation and a body; until both are set, fixed fallback values
 * are returned.
 */
#include "location/planet_location.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <limits>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/earth_rotation.h"
#include "ephemeris/kepler/rotations.h"
#include "foundation/geometry/shared_constants.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/io/stream.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "location/home_location.h"
#include "location/sky_colours.h"
#include "location/surface_geometry.h"

namespace {

constexpr int32_t kWideBodyCodeVersion = 3;
constexpr int32_t kSceneryNameVersion = 21;
constexpr int32_t kAnchorVectorVersion = 30;

}  // namespace

TPlanetLocation::TPlanetLocation(int32_t bodyCode) : mBodyCode(bodyCode) {
    mKind = kLocationKindSurface;
    // Civil time exists only on the Earth, so elsewhere the flag stays false.
    if (bodyCode == kEarthBodyCode) {
        mDaylightSaving = IsHomeDaylightSaving();
    }
}

// mBody stays null in the copy: the copy has not attached itself as a listener, so with a copied
// pointer it would miss the body's dying message. The fixed-offset and nearest-place caches start
// afresh as well.
TPlanetLocation::TPlanetLocation(const TPlanetLocation& other)
    : TLocation(other), mBodyCode(other.mBodyCode), mDaylightSaving(other.mDaylightSaving),
      mLongitude(other.mLongitude), mLatitude(other.mLatitude), mSurfaceOffset(other.mSurfaceOffset),
      mSurfaceOffsetValid(other.mSurfaceOffsetValid), mElevation(other.mElevation),
      mFollowsRotation(other.mFollowsRotation), mAnchorMode(other.mAnchorMode), mAnchorVector(other.mAnchorVector),
      mScenery(other.mScenery), mSceneryChosen(other.mSceneryChosen) {}

TPlanetLocation::~TPlanetLocation() {
    // Without this the body would go on sending messages to a destroyed listener.
    if (mBody != nullptr) mBody->DetachListener(this);
}

std::unique_ptr<TPlanetLocation> TPlanetLocation::Clone() const {
    return std::unique_ptr<TPlanetLocation>(new TPlanetLocation(*this));
}

bool TPlanetLocation::SeesRefractedSky() const {
    return mBody != nullptr && GetKind() == kLocationKindSurface && mBody->SeesRefractedSky(mElevation);
}

bool TPlanetLocation::IsSameAs(const TLocation& other) const {
    const auto* place = dynamic_cast<const TPlanetLocation*>(&other);
    if (place == nullptr) return false;
    TCartesian mine;
    TCartesian theirs;
    // Places are compared as directions, not angles, so longitudes of -180 and 180 degrees agree,
    // as do all longitudes at a pole. The name and the zone offset play no part.
    mine.SetFromSpherical(TSpherical(mLongitude, mLatitude, 1.0));
    theirs.SetFromSpherical(TSpherical(place->mLongitude, place->mLatitude, 1.0));
    return mine.IsApproxEqual(theirs) && mDaylightSaving == place->mDaylightSaving &&
           mAnchorMode == place->mAnchorMode && mAnchorVector.IsApproxEqual(place->mAnchorVector) &&
           mElevation == place->mElevation && mFollowsRotation == place->mFollowsRotation &&
           mBodyCode == place->mBodyCode;
}

void TPlanetLocation::SetLongitude(double longitude, bool setTimeZone, bool clearName) {
    const double normalised = NormaliseLongitude(longitude);
    // This comes before the early return, so the zone is taken from the longitude even when the
    // longitude itself does not change.
    if (setTimeZone && UsesCivilTime(nullptr)) SetTimeZoneOffset(TimeZoneFromLongitude(normalised));
    if (normalised == mLongitude) return;
    mLongitude = normalised;
    // Without this the next time change would run ApplyAnchor on the old vector and pull the
    // observer back. It comes before the broadcast so that listeners find the new anchor.
    CaptureAnchorVector();   // an anchor follows the user's change
    BroadcastChanged();
    if (clearName) ClearName();
    TLocationMessage message(msg_LocationPlaceChanged, this);
    SendToListeners(&message);
}

void TPlanetLocation::SetLatitude(double latitude, bool clearName) {
    if (latitude == mLatitude) return;
    mLatitude = latitude;
    // The anchor has to follow a new latitude for the same reason as a new longitude.
    CaptureAnchorVector();
    BroadcastChanged();
    if (clearName) ClearName();
    TLocationMessage message(msg_LocationPlaceChanged, this);
    SendToListeners(&message);
}

// A body counts only together with a situation, because callers go on to use GetSituation()
// without testing it again.
TDynamicPlanet* TPlanetLocation::BoundBody() const { return GetSituation() != nullptr ? mBody : nullptr; }

double TPlanetLocation::BodyFlattening() const {
    const TStaticPlanet* record = mBody != nullptr ? mBody->GetStaticBody() : nullptr;
    // No record means flattening 0, a sphere.
    return record != nullptr ? record->mFlattening : 0.0;
}

// ---- range ----

void TPlanetLocation::ClampRange(double& e) {
    // A NaN fails every comparison below and would slip through the limits unchanged.
    if (std::isnan(e)) {
        e = mElevation;
        return;
    }
    if (TDynamicPlanet* body = BoundBody()) {
        // The elevation of a point 1 m from the body's centre. With a radius of 6378000 m it is
        // -6377999 m; a request of exactly -1, or one below 0.8 of it (about -5102399 m), goes
        // there. This is tested before the minimum, which would otherwise lift such a request back
        // to the surface.
        const double centre = 1.0 - body->GetScaledRadius() * kMetresPerAU;
        if (e == -1.0 || e < 0.8 * centre) {
            e = centre;
        } else if (e > kMaximumRangeMetres) {
            e = kMaximumRangeMetres;
        } else if (e < GetMinimumRange()) {
            e = GetMinimumRange();
        }
        return;
    }
    // With no bound body there is no centre to go to, so the range is held between 1 m and the
    // maximum, or the anchor minimum if that is higher.
    if (e > kMaximumRangeMetres) e = kMaximumRangeMetres;
    if (e < 1.0) e = 1.0;
    if (mAnchorMode != 0 && e < GetAnchorMinimumElevation()) e = GetAnchorMinimumElevation();
}

void TPlanetLocation::ApplyElevation(double e) {
    ClampRange(e);
    // Taken before mElevation changes, because the light time follows from the old distance.
    const double before = GetBodyTimeCenturies();
    mElevation = e;
    mSurfaceOffsetValid = false;
    // Only a move to the centre goes below the anchor minimum: the anchor is dropped.
    if (mAnchorMode != 0 && e < GetAnchorMinimumElevation()) SetAnchorMode(0);
    // Taken after a possible release of the anchor, since an anchored location measures its
    // distance by the anchor vector and a free one by its elevation.
    const double after = GetBodyTimeCenturies();
    // The clock moves by the change of light time, so the body's picture does not jump.
    TFlowingTime* clock = GetSituation() != nullptr ? GetSituation()->GetCurrentClock() : nullptr;
    // The difference is the growth in light time, in centuries, turned into days. Moving 1 AU
    // farther out puts the clock about 499 s forward, and the body time stays as it was.
    if (clock != nullptr) clock->SetJulianDay(clock->GetJulianDay() + (before - after) * 36525.0, false);
}

void TPlanetLocation::SetRange(double metres) {
    ApplyElevation(metres);
    TLocationMessage message(msg_LocationRangeChanged, this);
    SendToListeners(&message);
}

// ---- civil time ----

bool TPlanetLocation::UsesCivilTime(bool* daylightSaving) const {
    // The flag is handed out on every body; the return value tells whether it applies.
    if (daylightSaving != nullptr) *daylightSaving = mDaylightSaving;
    return mBodyCode == kEarthBodyCode;
}

double TPlanetLocation::GetUTCOffsetDays() const {
    if (!UsesCivilTime(nullptr)) return 0.0;
    // A zone of -18000 s with daylight saving gives -14400 s, or -1/6 day.
    const double seconds = std::trunc(double(GetTimeZoneOffset()) + (mDaylightSaving ? 3600.0 : 0.0));
    return seconds / kSecondsPerDay;
}

void TPlanetLocation::GetLocalDate(DateTimeRecord& out) {
    TFlowingTime* clock = GetSituation() != nullptr ? GetSituation()->GetCurrentClock() : nullptr;
    if (clock == nullptr || !UsesCivilTime(nullptr)) {
        TLocation::GetLocalDate(out);
        return;
    }
    double day = clock->GetJulianDay();
    AddUTCOffset(day);
    JulianDayToDate(day, &out);
}

bool TPlanetLocation::SetLocalDate(const DateTimeRecord& date, bool defer) {
    TFlowingTime* clock = GetSituation() != nullptr ? GetSituation()->GetCurrentClock() : nullptr;
    if (clock == nullptr || !UsesCivilTime(nullptr)) return TLocation::SetLocalDate(date, defer);
    // The reverse of GetLocalDate: 12:00 entered in a zone two hours ahead sets the clock to
    // 10:00.
    return clock->SetJulianDay(DateToJulianDay(date) - GetUTCOffsetDays(), defer);
}

void TPlanetLocation::SetDaylightSaving(bool on) {
    if (on == mDaylightSaving) return;
    // The clock is left alone, so the instant stays and the local date read from it shifts by an
    // hour.
    mDaylightSaving = on;
    TMessage message(msg_DaylightSavingChanged);
    SendToListeners(&message);
}

// ---- binding ----

void TPlanetLocation::SetSituation(TClockOwner* situation) {
    TLocation::SetSituation(situation);
    if (situation == nullptr) {
        // Detaches from the old situation's body. The body code survives, so a later situation can
        // find the same body again.
        SetBody(nullptr);
        return;
    }
    SetBody(situation->FindBodyByCode(mBodyCode));
    // The anchor is captured again for the new body and situation.
    if (mAnchorMode != 0) SetAnchorMode(mAnchorMode);
}

void TPlanetLocation::SetBody(TDynamicPlanet* body) {
    // Must come before mBody is overwritten, or the old body would keep this location as a
    // listener.
    if (mBody != nullptr) mBody->DetachListener(this);
    mBody = body;
    // Unbinding ends here, with the body code kept and no message sent.
    if (body == nullptr) return;
    mBodyCode = body->GetOwnCode();
    body->AttachListener(this);
    ClearName();
    BroadcastChanged();
    TLocationMessage message(msg_LocationBodyChanged, this);
    SendToListeners(&message);
}

void TPlanetLocation::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == msg_TimeChanged) {
        // The angles move under the anchor before the broadcast, so listeners that ask at once get
        // the place for the new time.
        ApplyAnchor();
        BroadcastChanged();
        // Bodies with a radius under 50 m get an extra message at each time change.
        if (mBody != nullptr && mBody->GetScaledRadius() * kMetresPerAU < 50.0) {
            TLocationMessage small(msg_SmallBodyTimeChanged, this);
            SendToListeners(&small);
        }
    } else if (number == msg_DynamicBodyDying && mBody != nullptr) {
        // The body is going away: forget it; the location answers as an unbound one.
        if (message->GetFirstValue() == 0 || message->GetFirstValue() == intptr_t(mBody)) {
            // Reached when the message names this body or carries 0; the end of another body
            // leaves the binding alone. Clearing the pointer also keeps the destructor from
            // calling into a body that is gone.
            mBody = nullptr;
            mSurfaceOffsetValid = false;
            MarkStale();
        }
    }
    TLocation::ReceiveMessage(message);
}

void TPlanetLocation::FollowInstant() {
    // Does the work of a time change without calling BroadcastChanged; an anchored location still
    // sends its place message from ApplyAnchor.
    ApplyAnchor();
    mSurfaceOffsetValid = false;
    MarkStale();
}

void TPlanetLocation::BroadcastChanged() {
    // Dropped before the base class spreads the news, so a listener asking for the offset does not
    // get the old one. The eclipse flag is false until GetSkyColours finds it again.
    mSurfaceOffsetValid = false;
    mEclipsed = false;
    TLocation::BroadcastChanged();
}

// ---- geometry ----

const TCartesian& TPlanetLocation::FixedSurfaceOffset(double radius) const {
    // The key holds every input of the offset, so no setter has to invalidate it. It starts with a
    // NaN, which equals nothing, and the first call therefore always computes.
    const std::array<double, 5> key{mLongitude, mLatitude, radius, BodyFlattening(), mElevation};
    if (key != mFixedOffsetKey) {
        mFixedOffset = SurfaceOffset(mLongitude, mLatitude, radius, BodyFlattening(), mElevation);
        mFixedOffsetKey = key;
    }
    return mFixedOffset;
}

double TPlanetLocation::GetBodyTimeCenturies() {
    TFlowingTime* clock = GetSituation() != nullptr ? GetSituation()->GetCurrentClock() : nullptr;
    if (clock == nullptr) return 0.0;
    const TDynamicPlanet* body = BoundBody();
    const double radius = body != nullptr ? body->GetScaledRadius() : 0.0;
    // The length is taken in the body's own frame, where no rotation is needed. Using the rotated
    // offset would go in a circle, since the rotation itself depends on this time.
    const double d = mAnchorMode != 0 ? mAnchorVector.Length() : FixedSurfaceOffset(radius).Length();
    return clock->GetJulianCenturiesTT() - TDynamicPlanet::LightTimeCenturies(d);
}

void TPlanetLocation::ComputeSurfaceOffset() {
    TDynamicPlanet* body = BoundBody();
    if (body == nullptr) {
        mSurfaceOffset = TCartesian(1.0, 0.0, 0.0);
        mSurfaceOffsetValid = false;
        return;
    }
    const TCartesian fixed = FixedSurfaceOffset(body->GetScaledRadius());
    TMatrix3x3 rotation;
    body->GetOrientationMatrix(rotation, GetBodyTimeCenturies());
    TMatrix3x3::Times(mSurfaceOffset, rotation, fixed);
    mSurfaceOffsetValid = true;
}

void TPlanetLocation::GetSurfaceOffset(TCartesian& out) {
    if (!mSurfaceOffsetValid) ComputeSurfaceOffset();
    out = mSurfaceOffset;
}

void TPlanetLocation::ComputePosition(TCartesian& out) {
    TDynamicPlanet* body = BoundBody();
    if (body == nullptr) {
        // An unbound location still gives a position with a length above zero.
        out = TCartesian(1.0, 1.0, 1.0);
        SetCachedDistance(out.Length());
        return;
    }
    TClockOwner* situation = GetSituation();
    TCartesian centre;
    body->GetSystemPosition(centre, GetBodyTimeCenturies(), situation->GetChangeCount(), 0.0);
    TCartesian offset;
    GetSurfaceOffset(offset);
    TCartesian ofDate;
    TCartesian::Add(ofDate, centre, offset);
    // Set first so that, without a localizer, the position in the frame of date is what the caller
    // gets.
    out = ofDate;
    if (TLocalizer* localizer = situation->GetLocalizer()) localizer->Convert(kFrameEquatorOfDate, kFrameJ2000, ofDate, out);
    SetCachedDistance(out.Length());
}

bool TPlanetLocation::GetTurningOrientation(TMatrix3x3& place, double& turn, TMatrix3x3& rest) {
    TDynamicPlanet* body = BoundBody();
    TFlowingTime* clock = GetSituation() != nullptr ? GetSituation()->GetCurrentClock() : nullptr;
    if (body == nullptr || clock == nullptr || !mFollowsRotation) return false;
    if (!body->GetBodyFixedTurn(GetBodyTimeCenturies(), TSpherical(mLongitude, mLatitude, 1.0), turn)) return false;
    // Written as a negated == so that the initial NaN latitude also leads to a computation. The
    // matrix depends on the latitude alone; the longitude goes into turn.
    if (!(mPlaceMatrixLatitude == mLatitude)) {
        mPlaceMatrix = SurfacePlaceMatrix(mLatitude);
        mPlaceMatrixLatitude = mLatitude;
    }
    place = mPlaceMatrix;
    clock->GetPrecessionNutationMatrix(rest, false);
    return true;
}

void TPlanetLocation::ComputeOrientation(TMatrix3x3& out) {
    // The identity is the answer when there is no body or clock.
    out = kIdentityMatrix;
    TDynamicPlanet* body = BoundBody();
    TFlowingTime* clock = GetSituation() != nullptr ? GetSituation()->GetCurrentClock() : nullptr;
    if (body == nullptr || clock == nullptr) return;
    TMatrix3x3 local;
    if (mFollowsRotation) {
        body->GetBodyFixedMatrix(GetBodyTimeCenturies(), TSpherical(mLongitude, mLatitude, 1.0), local);
    } else {
        clock->GetPrecessionNutationMatrix(local, true);
    }
    TMatrix3x3 toDate;
    clock->GetPrecessionNutationMatrix(toDate, false);
    // toDate is the right-hand factor, so it acts on a vector first and local then works in the
    // frame of date.
    out = MatProduct(local, toDate);
}

// ---- stream form ----

void TPlanetLocation::WriteToStream(LStream& stream, int32_t fileVersion) {
    // The fields of the file version asked for, as the reader takes them; an anchored
    // place first moves under its anchor so that the angles written are current.
    ApplyAnchor();
    TLocation::WriteToStream(stream, fileVersion);
    // Each version test here has its twin in ReadFromStream; the two must change together, or all
    // later fields are read from the wrong place.
    if (fileVersion >= kWideBodyCodeVersion)
        stream.WriteLong(mBodyCode);
    else
        stream.WriteByte(int8_t(mBodyCode));
    stream.WriteDouble(mElevation);
    stream.WriteDouble(mLatitude);
    stream.WriteDouble(mLongitude);
    stream.WriteLong(GetTimeZoneOffset());
    // A filler that the reader skips.
    if (fileVersion >= kWideBodyCodeVersion) stream.WriteLong(0);
    stream.WriteBoolean(mDaylightSaving);
    stream.WriteUByte(mAnchorMode);
    stream.WriteBoolean(mFollowsRotation);
    if (fileVersion >= kSceneryNameVersion) {
        // Just a length byte of 0, an empty name: the chosen scenery is not stored.
        const unsigned char noScenery[1] = {0};
        stream.WritePascalString(noScenery);
    }
    if (fileVersion >= kAnchorVectorVersion) {
        stream.WriteDouble(mAnchorVector.x);
        stream.WriteDouble(mAnchorVector.y);
        stream.WriteDouble(mAnchorVector.z);
    }
}

void TPlanetLocation::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TLocation::ReadFromStream(stream, fileVersion);
    const LStr255 name = GetName();
    mBodyCode = fileVersion >= kWideBodyCodeVersion ? stream.ReadLong() : stream.ReadByte();
    mElevation = stream.ReadDouble();
    mLatitude = stream.ReadDouble();
    mLongitude = stream.ReadDouble();
    StoreTimeZoneOffset(stream.ReadLong());
    if (fileVersion >= kWideBodyCodeVersion) stream.ReadLong();
    // The read must stay left of &&. The other way round, the byte would remain unread off the
    // Earth and shift every field after it.
    mDaylightSaving = stream.ReadBoolean() && mBodyCode == kEarthBodyCode;
    const uint8_t mode = stream.ReadUByte();
    // An unknown mode is read as not anchored.
    mAnchorMode = mode > 2 ? 0 : mode;
    mFollowsRotation = stream.ReadBoolean();
    // If the situation lacks this body the location becomes unbound but keeps the code just read.
    if (GetSituation() != nullptr) SetBody(GetSituation()->FindBodyByCode(mBodyCode));
    if (fileVersion >= kSceneryNameVersion) {
        // 256 bytes hold the longest Pascal string, a length byte and 255 characters. The name is
        // read only to get past it.
        unsigned char scenery[256];
        stream.ReadPascalString(scenery);
    }
    if (fileVersion >= kAnchorVectorVersion) {
        mAnchorVector.x = stream.ReadDouble();
        mAnchorVector.y = stream.ReadDouble();
        mAnchorVector.z = stream.ReadDouble();
    }
    BroadcastChanged();
    // With a body bound, the vector is captured afresh from the angles, which also serves versions
    // that store none. Unbound, the vector read above stays.
    if (mAnchorMode != 0) SetAnchorMode(mAnchorMode);
    // Binding a body and anchoring clear the name; the place read keeps the name it was stored with.
    SetName(name);
    TLocationMessage place(msg_LocationPlaceChanged, this);
    SendToListeners(&place);
    TLocationMessage range(msg_LocationRangeChanged, this);
    SendToListeners(&range);
}

// ---- sky ----

void TPlanetLocation::GetSkyColours(TRGBColor& sky, TRGBColor& glow, int16_t& brightness) {
    mEclipsed = false;
    SkyColours colours = NightSky();
    TDynamicPlanet* body = BoundBody();
    // The night sky chosen above remains for unbound locations, for bodies without a daylight sky
    // and for observers below the surface.
    if (body != nullptr && HasDaylightSky() && !IsBelowSurface()) {
        try {
            TCartesian p;
            GetPosition(kFrameEquatorOfDate, p);
            const int32_t stamp = GetSituation()->GetChangeCount();
            const double sunScale = body->GetSunElevationMeasure(p) * 100000.0;
            double covered = 0.0;
            TFlowingTime* clock = GetSituation()->GetCurrentClock();
            // The eclipse is looked for on the Earth only; elsewhere, or when no body with code 5
            // is found, covered stays 0.
            if (IsOnEarth() && clock != nullptr) {
                if (TDynamicPlanet* moon = body->FindBodyByCode(5)) {
                    mEclipsed = moon->SolarEclipseFraction(covered, p, clock->GetJulianCenturiesTT(), stamp);
                }
            }
            colours = ComputeDaylightSky(IsOnEarth(), mElevation, sunScale, covered);
        } catch (...) {
            // A failure in the computation falls back to the night sky instead of reaching the
            // caller.
            colours = NightSky();
        }
    }
    sky = colours.sky;
    glow = colours.glow;
    brightness = colours.brightness;
}

std::unique_ptr<TLocation> TPlanetLocation::CloneLocation() const { return Clone(); }

double TPlanetLocation::GetHorizonAltitude(bool magnify) {
    constexpr double kMagnifiedElevation = 6.0;
    TClockOwner* situation = GetSituation();
    // Without solid ground to hide the sky, or from below the surface, no dip applies and the base
    // class answers.
    if (situation == nullptr || mBody == nullptr || mElevation < 0.0 || !situation->ShowsSolidGround())
        return TLocation::GetHorizonAltitude(magnify);
    const double h = mElevation * kAUPerMetre * (magnify ? kMagnifiedElevation : 1.0);
    const double r = mBody->GetScaledRadius();
    // The angle is 0 at h = 0 and turns negative with height. For r = 6378 km and h = 3 m it is
    // about -0.056 degrees, and with magnify, at 18 m, about -0.136.
    return std::asin(std::clamp(r / (r + h), 0.0, 1.0)) - std::numbers::pi / 2.0;
}
