/*
 * Answers where the observer stands and how the local frame is turned from cached values, and
 * supplies plain defaults that other kinds override. A time or place message marks the position
 * stale; the next GetPosition recomputes it in J2000 and converts it with the situation's
 * localizer. Binding to a situation attaches the location to that situation's broadcaster, while
 * the location sends its own changes and its death to its own listeners. Holders sit in a separate
 * list and are released before the death message goes out. Names have two stream forms, chosen by
 * file version.
 */
#include "location/location.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "foundation/geometry/shared_constants.h"
#include "foundation/io/stream.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/time/time_instant.h"
#include "location/sky_colours.h"
#include "foundation/time/clock_owner.h"

namespace {

constexpr int32_t kOldNameFieldBytes = 32;

// Null both for an unbound location and for a situation without a current clock, so callers need a
// single test.
TFlowingTime* ClockOf(TClockOwner* situation) {
    return situation != nullptr ? situation->GetCurrentClock() : nullptr;
}

}  // namespace

TLocationAssociationMixin::~TLocationAssociationMixin() {
    // Without this the location's destructor would later call SetLocation on a holder that is
    // gone.
    if (mLocation != nullptr) mLocation->RemoveHolder(this);
}

void TLocationAssociationMixin::SetLocation(TLocation* location) {
    // Setting the same location again must not list the holder twice, since RemoveHolder takes out
    // one entry only.
    if (location == mLocation) return;
    if (mLocation != nullptr) mLocation->RemoveHolder(this);
    mLocation = location;
    if (mLocation != nullptr) mLocation->AddHolder(this);
}

TLocation::TLocation() { SetSituation(nullptr); }

// Listeners, holders and the situation stay with the original, so the copy starts unbound. The
// position cache comes over with its flag and stays usable if it was fresh; the orientation flag
// starts as stale, so that matrix is computed again on first use.
TLocation::TLocation(const TLocation& other)
    : LBroadcaster(), LListener(), mKind(other.mKind), mName(other.mName),
      mPositionStale(other.mPositionStale), mPosition(other.mPosition), mDistance(other.mDistance),
      mTimeZoneOffset(other.mTimeZoneOffset), mOrientation(other.mOrientation) {
    SetSituation(nullptr);
}

TLocation::~TLocation() {
    // Each holder drops itself from the list while it lets go.
    while (!mHolders.empty()) {
        // The front is read afresh on each pass because SetLocation(nullptr) shortens the list
        // through RemoveHolder.
        TLocationAssociationMixin* holder = mHolders.front();
        holder->SetLocation(nullptr);
        // SetLocation is virtual: an override that does not reach RemoveHolder would leave its
        // entry at the front and the loop would never end.
        if (!mHolders.empty() && mHolders.front() == holder) mHolders.erase(mHolders.begin());
    }
    // The derived parts are already destroyed here, so a listener that calls a virtual method on
    // the sender gets the base version.
    TLocationMessage dying(msg_LocationDying, this);
    SendToListeners(&dying);
}

void TLocation::RemoveHolder(TLocationAssociationMixin* holder) {
    auto it = std::find(mHolders.begin(), mHolders.end(), holder);
    if (it != mHolders.end()) mHolders.erase(it);
}

void TLocation::GetPosition(int32_t frame, TCartesian& out) {
    // The cache itself is handed over as the output, because the base ComputePosition leaves the
    // coordinates alone and only measures their length.
    if (mPositionStale) ComputePosition(mPosition);
    mPositionStale = false;
    out = mPosition;
    TLocalizer* localizer = mSituation != nullptr ? mSituation->GetLocalizer() : nullptr;
    if (localizer != nullptr && frame != kFrameJ2000) localizer->Convert(kFrameJ2000, frame, mPosition, out);
}

void TLocation::GetOverviewPosition(TCartesian& out) { GetPosition(kFrameJ2000, out); }

double TLocation::GetDistance() {
    if (mPositionStale) ComputePosition(mPosition);
    return mDistance;
}

void TLocation::GetOrientation(TMatrix3x3& out) {
    if (mOrientationStale) UpdateOrientation();
    out = mOrientation;
}

void TLocation::UpdateOrientation() {
    ComputeOrientation(mOrientation);
    mOrientationStale = false;
}

void TLocation::ComputePosition(TCartesian& out) { mDistance = out.Length(); }

void TLocation::SetTimeZoneOffset(int32_t seconds) {
    mTimeZoneOffset = seconds;
    TLocationMessage message(msg_LocationTimeZoneSet, this);
    SendToListeners(&message);
}

void TLocation::GetSkyColours(TRGBColor& sky, TRGBColor& glow, int16_t& brightness) {
    const SkyColours night = NightSky();
    sky = night.sky;
    glow = night.glow;
    brightness = night.brightness;
}

double TLocation::GetHorizonAltitude(bool) { return -std::numbers::pi / 2.0; }

void TLocation::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
        case msg_SituationLocationReplaced:
        case msg_LocationChanged:
        case msg_LocationPlaceChanged:
        case msg_LocationRangeChanged:
        case msg_TimeChanged:
            // Only the position flag is set: the base orientation is the identity at any instant.
            mPositionStale = true;
            break;
        default:
            break;
    }
}

double TLocation::GetLocalJulianDay() {
    TFlowingTime* clock = ClockOf(mSituation);
    // An unbound location answers for J2000, still shifted by its UTC offset.
    return (clock != nullptr ? clock->GetJulianDay() : kJ2000JulianDay) + GetUTCOffsetDays();
}

void TLocation::GetLocalDate(DateTimeRecord& out) {
    TFlowingTime* clock = ClockOf(mSituation);
    JulianDayToDate(clock != nullptr ? clock->GetJulianDay() : kJ2000JulianDay, &out);
}

bool TLocation::SetLocalDate(const DateTimeRecord& date, bool defer) {
    TFlowingTime* clock = ClockOf(mSituation);
    if (clock == nullptr) return true;
    return clock->SetJulianDay(DateToJulianDay(date), defer);
}

bool TLocation::UsesCivilTime(bool* daylightSaving) const {
    // The flag is written even though the answer is false, so a caller never reads an unset value;
    // null means the caller does not want it.
    if (daylightSaving != nullptr) *daylightSaving = false;
    return false;
}

void TLocation::SetSituation(TClockOwner* situation) {
    // The pointer goes first, so a situation that calls back while letting go finds the
    // location already unbound and the binding cannot recurse.
    TClockOwner* previous = mSituation;
    mSituation = nullptr;
    if (previous != nullptr && previous->GetBroadcaster() != nullptr) {
        previous->GetBroadcaster()->DetachListener(this);
    }
    mSituation = situation;
    // Sent after the new pointer is stored, so a listener that asks back already sees the new
    // situation.
    BroadcastChanged();
    if (situation != nullptr && situation->GetBroadcaster() != nullptr) {
        situation->GetBroadcaster()->AttachListener(this);
    }
}

void TLocation::BroadcastChanged() {
    mOrientationStale = true;
    TLocationMessage message(msg_LocationChanged, this);
    SendToListeners(&message);
}

void TLocation::WriteName(LStream& stream, const LString& name, int32_t fileVersion) {
    if (fileVersion >= kLengthPrefixedNameVersion) {
        stream.WritePascalString(name.PStringPtr());
        return;
    }
    unsigned char field[kOldNameFieldBytes] = {};
    // At most 31 bytes are copied, so the zeroed field always ends in a zero: a name of 40 bytes
    // loses its last 9.
    std::memcpy(field, name.TextPtr(), std::min<size_t>(name.Length(), kOldNameFieldBytes - 1));
    stream.WriteOrThrow(field, kOldNameFieldBytes);
}

void TLocation::ReadName(LStream& stream, LStr255& name, int32_t fileVersion) {
    if (fileVersion >= kLengthPrefixedNameVersion) {
        // One length byte and up to 255 characters.
        unsigned char buffer[256] = {};
        stream.ReadPascalString(buffer);
        name = LStr255(buffer);
        return;
    }
    unsigned char field[kOldNameFieldBytes] = {};
    stream.ReadOrThrow(field, kOldNameFieldBytes);
    const void* end = std::memchr(field, 0, kOldNameFieldBytes);
    // A field with no zero byte counts as 32 characters; "Rome" followed by zeros gives length 4.
    const auto length = end != nullptr ? uint8_t(static_cast<const unsigned char*>(end) - field) : uint8_t(kOldNameFieldBytes);
    name = LStr255(field, length);
}

void TLocation::ReadFromStream(LStream& stream, int32_t fileVersion) {
    ReadName(stream, mName, fileVersion);
    BroadcastChanged();
}

void TLocation::WriteToStream(LStream& stream, int32_t fileVersion) {
    // The class id goes first so that a reader can choose the creator. ReadFromStream does not
    // read it back: by then the caller must have consumed it.
    stream.WriteULong(GetClassId());
    WriteName(stream, mName, fileVersion);
}

double FlightStep(double range, bool belowSurface, bool outward, double flightFactor, double frameSeconds,
                  bool shiftDown, bool controlDown) {
    // Below the surface one outward step lands exactly at range 1: from -50 the step is 51. Inward
    // steps are refused.
    if (belowSurface) return outward ? 1.0 - range : 0.0;
    // A range that is not a number would pass through the clamps unchanged, so the middle of the
    // permitted span stands in for it.
    double r = std::isnan(range) ? 0.5 * (1.0 + kMaximumRangeMetres) : range;
    r = std::clamp(r, 1.0, kMaximumRangeMetres);
    // Speed grows with the range, so flight feels alike at any scale. The lower bound of 8 treats
    // ranges under 4 m as 4 m, which keeps the observer from stalling near the ground.
    const double s = std::clamp(2.0 * r, 8.0, 1.3244741554361888e25);
    // Inward flight is slower than outward. With factor 1 and range 100, s is 200: outward 200
    // m/s, inward 100 m/s, which in 1/12 s gives about 16.7 m and -8.3 m.
    const double speed = outward ? s * flightFactor : -(flightFactor / (1.0 + flightFactor)) * s;
    double step = speed * std::max(frameSeconds, 1.0 / 12.0);
    // Shift wins when both keys are down.
    if (shiftDown) {
        step *= 4.0;
    } else if (controlDown) {
        step /= 4.0;
    }
    // A centimetre is the least step, with the sign taken from the direction, so even a zero
    // flight factor moves the observer.
    if (std::fabs(step) < 0.01) step = outward ? 0.01 : -0.01;
    return step;
}

// The copy constructor is protected, so std::make_unique could not call it. A derived kind has to
// override this, or its clone would be a bare TLocation.
std::unique_ptr<TLocation> TLocation::CloneLocation() const { return std::unique_ptr<TLocation>(new TLocation(*this)); }
