/*
 * Keeps an observer as three stored values, a position, a target and an orientation matrix, and
 * derives range, radial direction and heading from them. Position and target are held in AU, while
 * ranges enter and leave in metres. A move made with a gaze goes through MoveKeepingView, which
 * folds the view's rotation into the orientation before the new place is announced. The stream and
 * value-list forms share ConvertEclipticForm and refuse values that are not finite.
 */
#include "location/stationary_location.h"

#include <cmath>
#include <numbers>

#include "foundation/geometry/finite_values.h"
#include "foundation/io/stream.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/earth_orientation.h"
#include "foundation/time/localizer.h"
#include "foundation/time/time_instant.h"
#include "foundation/values/value_list.h"
#include "location/location_io.h"
#include "location/location_string_lists.h"
#include "location/location_text.h"
#include "location/space_indicator.h"

namespace {

// Scales the smallest range with the target's distance from the Sun: a target 1 AU out gives about
// 30 m, and one at the Sun falls back to the 1 m floor in GetMinimumRange.
constexpr double kMinimumRangeFactor = 2e-10;
constexpr int16_t kDescriptionItem = 25;
constexpr TRGBColor kIndicatorColour(0xa7a7, 0x4646, 0x0101);

// Value-list keys (string list 10089).
constexpr int16_t kNameKey = 5;
constexpr int16_t kEclipticPositionKey = 6;
constexpr int16_t kUnusedFlagKey = 7;
constexpr int16_t kOrientationKey = 8;
constexpr int16_t kTargetKey = 24;
constexpr int16_t kPositionKey = 25;

// Stream layouts by file version.
constexpr int32_t kOrientationVersion = 21;
constexpr int32_t kEclipticFirstVersion = 21;
constexpr int32_t kEclipticLastVersion = 30;
constexpr int32_t kTargetVersion = 31;

bool KeepsEclipticForm(int32_t version) { return version >= kEclipticFirstVersion && version <= kEclipticLastVersion; }

// Separate statements fix the order x, y, z; reads placed in one argument list could run in any
// order.
TCartesian ReadVector(LStream& stream) {
    TCartesian v;
    v.x = stream.ReadDouble();
    v.y = stream.ReadDouble();
    v.z = stream.ReadDouble();
    return v;
}

void WriteVector(LStream& stream, const TCartesian& v) {
    stream.WriteDouble(v.x);
    stream.WriteDouble(v.y);
    stream.WriteDouble(v.z);
}

}  // namespace

TStationaryLocation::TStationaryLocation() {
    mKind = kLocationKindStationary;
    // A virtual call made in a constructor stays at this class, so a derived kind must apply its
    // own defaults in its own constructor.
    ResetToDefaults();
}

TStationaryLocation::TStationaryLocation(const TStationaryLocation& other)
    : TLocation(other), mPosition(other.mPosition), mTarget(other.mTarget) {
    // The defaults go in first because they clear the indicator flag, which is then copied from
    // the other location. The indicator colour is not copied, and the in-flight flag starts false.
    ResetToDefaults();
    const_cast<TStationaryLocation&>(other).GetOrientation(mOrientation);
    mIndicatorShown = other.mIndicatorShown;
}

std::unique_ptr<TLocation> TStationaryLocation::CloneLocation() const {
    return std::unique_ptr<TLocation>(new TStationaryLocation(*this));
}

void TStationaryLocation::ResetToDefaults() {
    mIndicatorColour = kIndicatorColour;
    mLabelFontSize = 12;
    mIndicatorShown = false;
}

bool TStationaryLocation::IsSameAs(const TLocation& other) const {
    auto* fixed = const_cast<TStationaryLocation*>(dynamic_cast<const TStationaryLocation*>(&other));
    if (fixed == nullptr || !fixed->mTarget.IsApproxEqual(mTarget)) return false;
    TMatrix3x3 theirs;
    fixed->GetOrientation(theirs);
    return theirs.IsApproxEqual(mOrientation);
}

void TStationaryLocation::ComputePosition(TCartesian& out) {
    out = mPosition;
    // Position is measured from the Sun, so its length is the distance to cache.
    SetCachedDistance(out.Length());
}

// ---- range ----

double TStationaryLocation::GetRange() const {
    TCartesian d;
    TCartesian::Subtract(d, mPosition, mTarget);
    return d.Length() * kMetresPerAU;
}

double TStationaryLocation::GetMinimumRange() const {
    return std::max(1.0, kMinimumRangeFactor * mTarget.Length() * kMetresPerAU);
}

// By the triangle inequality, range plus the target's distance bounds the observer's own distance
// from the Sun, whichever direction the observer lies in. With the target at the Sun the whole
// limit is available as range.
void TStationaryLocation::ClampRange(double& metres) {
    if (std::isnan(metres)) {
        metres = GetRange();
        return;
    }
    const double t = mTarget.Length() * kMetresPerAU;
    if (metres + t > kLargestSunDistanceMetres) {
        metres = kLargestSunDistanceMetres - t;
    } else if (GetMinimumRange() > metres) {
        metres = GetMinimumRange();
    }
}

void TStationaryLocation::SetRange(double metres) {
    ClampRange(metres);
    TCartesian d;
    // The offset from the target keeps its direction and only its length changes, so the observer
    // slides along the line through the target and the orientation stays as it was.
    TCartesian::Subtract(d, mPosition, mTarget);
    d.SetLength(metres * kAUPerMetre);
    TCartesian::Add(mPosition, mTarget, d);
    MarkStale();
    TLocationMessage message(msg_LocationRangeChanged, this);
    SendToListeners(&message);
}

// ---- place and orientation ----

void TStationaryLocation::GetRadialDirection(TCartesian& out) const {
    TCartesian::Subtract(out, mPosition, mTarget);
    // On the target the offset is zero and has no direction, so it is returned as it is instead of
    // being divided by its length.
    if (out.Length() != 0.0) out.Normalize();
}

void TStationaryLocation::SetRadialDirection(const TCartesian& direction) {
    TCartesian d = direction;
    // The range has to be read before mPosition is overwritten, since it is computed from it.
    d.SetLength(GetRange() * kAUPerMetre);
    TCartesian::Add(mPosition, mTarget, d);
    OrientRadially();
    BroadcastChanged();
}

void TStationaryLocation::OrientRadially() {
    TCartesian d;
    TCartesian::Subtract(d, mPosition, mTarget);
    TSpherical s;
    s.SetFromCartesian(d);
    TMatrix3x3 aboutY;
    // Latitude is measured from the equator and the zenith tilt from the pole, hence the quarter
    // turn: an observer straight above the target, at latitude π/2, needs no tilt.
    aboutY.SetRotationAboutAxis(s.latitude - std::numbers::pi / 2.0, 1);
    TMatrix3x3 aboutZ;
    aboutZ.SetRotationAboutAxis(s.longitude, 0);
    TMatrix3x3 turned;
    turned.SetProduct(aboutY, aboutZ);
    SetOrientation(turned, false);
}

void TStationaryLocation::SetOrientation(const TMatrix3x3& orientation, bool placeTargetAhead) {
    mOrientation = orientation;
    UpdateOrientation();   // the stored matrix is current
    // Runs after the new matrix is stored, because the forward direction is taken from its first
    // row, and before the messages, so that listeners find the final position.
    if (placeTargetAhead) PlaceTargetAhead();
    BroadcastChanged();
    TLocationMessage set(msg_LocationOrientationSet, this);
    SendToListeners(&set);
}

// Multiplying on the left applies the turn about the observer's own axes, not those of frame 4.
// Nothing is broadcast here; RollBy sends its message afterwards.
void TStationaryLocation::PremultiplyOrientation(const TMatrix3x3& turn) {
    TMatrix3x3 turned;
    turned.SetProduct(turn, mOrientation);
    mOrientation = turned;
    UpdateOrientation();
}

// Sends no message, so a caller that wants listeners to follow must tell them itself.
void TStationaryLocation::MovePosition(const TCartesian& delta) {
    TCartesian moved;
    TCartesian::Add(moved, mPosition, delta);
    mPosition = moved;
    MarkStale();
}

void TStationaryLocation::RollBy(double radians) {
    TMatrix3x3 roll;
    roll.SetRotationAbout(TCartesian(1.0, 0.0, 0.0), radians);
    PremultiplyOrientation(roll);
    TMessage changed(msg_LocationChanged);
    SendToListeners(&changed);
}

void TStationaryLocation::GetForwardDirection(TCartesian& out) const {
    // The first row is what the local forward axis (1, 0, 0) becomes when multiplied by the
    // orientation.
    out.Set(mOrientation.m[0][0], mOrientation.m[0][1], mOrientation.m[0][2]);
}

void TStationaryLocation::PlaceTargetAhead() {
    // The range is taken from the old position, then reused along the new heading. With the target
    // at the origin, a range of 2 AU and forward (0, 1, 0), the observer lands at (0, -2, 0).
    const double r = GetRange() * kAUPerMetre;
    TCartesian f;
    GetForwardDirection(f);
    f.Scale(r);
    TCartesian::Subtract(mPosition, mTarget, f);
    MarkStale();
}

void TStationaryLocation::MoveKeepingView(TLocationGaze& gaze, const TCartesian& newPosition,
                                          const TCartesian& newTarget) {
    TCartesian now;
    GetPosition(kFrameJ2000, now);
    // Returning here leaves the gaze untouched; past this point the view is turned to look
    // forward.
    if (newPosition.IsApproxEqual(now) && newTarget.IsApproxEqual(mTarget)) return;
    TMatrix3x3 o;
    GetOrientation(o);
    TMatrix3x3 turned;
    FoldGazeIntoOrientation(gaze, o, turned);
    mTarget = newTarget;
    mPosition = newPosition;
    // The place is stored and marked stale before SetOrientation broadcasts. Passing false
    // matters, as placing the target ahead would overwrite the position just set.
    MarkStale();
    SetOrientation(turned, false);
}

void FoldGazeIntoOrientation(TLocationGaze& gaze, const TMatrix3x3& orientation, TMatrix3x3& out) {
    TMatrix3x3 before;
    // The gaze must be read before LookForward changes it. The result satisfies after × out =
    // before × orientation, with the transpose serving as the inverse of a rotation. If the view
    // does not turn, before equals after and the orientation comes back unchanged.
    gaze.GetGazeMatrix(before);
    gaze.LookForward();
    TMatrix3x3 after;
    gaze.GetGazeMatrix(after);
    TMatrix3x3 afterT;
    afterT.SetTranspose(after);
    TMatrix3x3 turned;
    turned.SetProduct(before, orientation);
    out.SetProduct(afterT, turned);
}

// Without a situation or a localizer there is nothing to convert with, so the point is taken as
// already being in frame 4.
void TStationaryLocation::ToFrame4(int32_t frame, const TCartesian& point, TCartesian& out) {
    out = point;
    TLocalizer* localizer = GetSituation() != nullptr ? GetSituation()->GetLocalizer() : nullptr;
    if (localizer != nullptr && frame != kFrameJ2000) localizer->Convert(frame, kFrameJ2000, point, out);
}

void TStationaryLocation::SetPositionFrom(TLocationGaze* gaze, int32_t frame, const TCartesian& point) {
    TCartesian p;
    ToFrame4(frame, point, p);
    if (gaze == nullptr) {
        mPosition = p;
        MarkStale();
    } else if (!p.IsApproxEqual(mPosition)) {
        MoveKeepingView(*gaze, p, mTarget);
    }
    BroadcastChanged();
}

void TStationaryLocation::SetCentrePosition(TLocationGaze* gaze, int32_t frame, const TCartesian& point) {
    TCartesian p;
    ToFrame4(frame, point, p);
    if (!p.IsApproxEqual(mTarget)) {
        if (gaze != nullptr) {
            TCartesian here;
            GetPosition(kFrameJ2000, here);
            // The observer's present position is passed back in, so only the target and the split
            // between gaze and orientation change.
            MoveKeepingView(*gaze, here, p);
        } else {
            mTarget = p;   // no view to keep: the target alone moves
        }
    }
    BroadcastChanged();
}

// ---- description ----

void TStationaryLocation::GetDescription(LStr255& out, bool) {
    LStr255 text;
    text.AssignStringListItem(kSpaceTextsListID, kDescriptionItem);
    TCartesian p;
    // Asked for in the ecliptic frame of date, so the angles shown are not those of the stored
    // frame 4 vector.
    GetPosition(kFrameEclipticOfDate, p);
    TSpherical s;
    s.SetFromCartesian(p);
    LStr255 value;
    FormatDistanceText(s.radius * kMetresPerAU, 4, value, kDistanceAutomatic);
    ReplaceFirstToken(text, "<distance>", value);
    FormatDecimalDegrees(s.latitude, value, 0);
    ReplaceFirstToken(text, "<theta>", value);
    FormatDecimalDegrees(WrapTurnForText(s.longitude, 360.0, 0), value, 0);
    ReplaceFirstToken(text, "<phi>", value);
    out = text;
}

// ---- persistent forms ----

void TStationaryLocation::ConvertEclipticForm(TCartesian& v, bool transposed) {
    // Built once, on the first call, for the fixed J2000 epoch. Writers pass transposed as true to
    // reach the ecliptic form and readers pass false to undo it.
    static const TMatrix3x3 rotation = [] {
        EarthOrientationCache cache;
        TMatrix3x3 m;
        cache.GetEclipticToEquatorMatrix(kJ2000JulianDay, m);
        return m;
    }();
    if (transposed) {
        TMatrix3x3::TransposeTimes(v, rotation, v);
    } else {
        TMatrix3x3::Times(v, rotation, v);
    }
}

void TStationaryLocation::WriteToValueList(TValueList& list) const {
    LStr255 kind;
    kind.AssignStringListItem(kLocationKeysListID, GetKindItem());
    list.SetString(kLocationKeysListID, 1, kind, false);
    list.SetString(kLocationKeysListID, kNameKey, GetName(), false);
    mPosition.WriteToValueList(list, kLocationKeysListID, kPositionKey);
    TCartesian ecliptic = mPosition;
    ConvertEclipticForm(ecliptic, true);
    // The position is written in both forms; ReadFromValueList turns to this one only when the
    // frame 4 entry cannot be read.
    ecliptic.WriteToValueList(list, kLocationKeysListID, kEclipticPositionKey);
    list.SetBoolean(kLocationKeysListID, kUnusedFlagKey, false, false);
    mOrientation.WriteToValueList(list, kLocationKeysListID, kOrientationKey);
    mTarget.WriteToValueList(list, kLocationKeysListID, kTargetKey);
}

void TStationaryLocation::ReadFromValueList(const TValueList& list) {
    LStr255 name;
    if (list.GetString(kLocationKeysListID, kNameKey, name)) SetName(name);
    // A document is outside input: a place, turn or target with a value that is not a number
    // keeps the location's own, as a missing one does.
    TCartesian position = mPosition;
    // Starts from the current position, so a failed read leaves a finite value behind. An entry
    // that is read but is not finite keeps the old position and does not fall through to the
    // ecliptic form.
    const bool read = position.ReadFromValueList(list, kLocationKeysListID, kPositionKey);
    if (IsFinite(position)) mPosition = position;
    if (!read) {
        TCartesian ecliptic;
        if (ecliptic.ReadFromValueList(list, kLocationKeysListID, kEclipticPositionKey) && IsFinite(ecliptic)) {
            ConvertEclipticForm(ecliptic, false);
            mPosition = ecliptic;
        }
    }
    TMatrix3x3 orientation = mOrientation;
    orientation.ReadFromValueList(list, kLocationKeysListID, kOrientationKey);
    if (IsFinite(orientation)) mOrientation = orientation;
    TCartesian target = mTarget;
    target.ReadFromValueList(list, kLocationKeysListID, kTargetKey);
    if (IsFinite(target)) mTarget = target;
    MarkStale();
}

// The layout grows with the version: 20 holds the bare position, 25 an ecliptic position, a flag
// and nine matrix values, and 31 a frame 4 position, the flag, the matrix and the target.
// ReadPlace must consume the same sequence.
void TStationaryLocation::WriteToStream(LStream& stream, int32_t fileVersion) {
    TLocation::WriteToStream(stream, fileVersion);
    TCartesian position = mPosition;
    if (KeepsEclipticForm(fileVersion)) ConvertEclipticForm(position, true);
    WriteVector(stream, position);
    if (fileVersion >= kOrientationVersion) {
        stream.WriteBoolean(false);
        for (const auto& row : mOrientation.m) {
            for (double value : row) stream.WriteDouble(value);
        }
    }
    if (fileVersion >= kTargetVersion) WriteVector(stream, mTarget);
}

void TStationaryLocation::ReadPlace(LStream& stream, int32_t fileVersion) {
    // Numbers that are not numbers keep the location's own, as in the value-list form.
    TCartesian position = ReadVector(stream);
    if (KeepsEclipticForm(fileVersion)) ConvertEclipticForm(position, false);
    if (IsFinite(position)) mPosition = position;
    if (fileVersion >= kOrientationVersion) {
        // The flag's value is dropped, but it must be read to keep the stream aligned with the
        // matrix that follows.
        stream.ReadBoolean();
        TMatrix3x3 orientation;
        for (auto& row : orientation.m) {
            for (double& value : row) value = stream.ReadDouble();
        }
        if (IsFinite(orientation)) mOrientation = orientation;
    }
    const TCartesian target = fileVersion >= kTargetVersion ? ReadVector(stream) : TCartesian();
    // Unlike the position and orientation, a missing or non-finite target does not keep the old
    // one but returns to the Sun.
    mTarget = IsFinite(target) ? target : TCartesian();
}

void TStationaryLocation::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TLocation::ReadFromStream(stream, fileVersion);
    ReadPlace(stream, fileVersion);
    // The base part and the place are complete by now, so listeners reached by the broadcast see
    // the whole new state.
    MarkStale();
    BroadcastChanged();
}

std::unique_ptr<TLocation> ReadStationaryLocation(LStream& stream, int32_t fileVersion) {
    auto location = std::make_unique<TStationaryLocation>();
    location->ReadFromStream(stream, fileVersion);
    location->SetIndicatorShown(false);
    return location;
}

bool TStationaryLocation::GetPickAreas(const QDRect& sceneFrame, QDRect& first, QDRect& second) {
    const TIndicatorBox box = GetIndicatorFrame((sceneFrame.left + sceneFrame.right) / 2,
                                                (sceneFrame.top + sceneFrame.bottom) / 2);
    // Both areas are filled in even when the indicator is hidden; the result tells whether they
    // count.
    first = QDRect{int16_t(box.top), int16_t(box.left), int16_t(box.bottom), int16_t(box.right)};
    second = sceneFrame;
    return mIndicatorShown;
}
