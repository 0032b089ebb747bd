/*
 * Represents a bare spot of sky in two forms: a unit direction, and a point in space in
 * astronomical units. A direction looks the same from everywhere, while a point is measured from
 * the observer's location each time it is asked for. Both can be rebuilt from a stream or a value
 * list, and the two constructors for that must mirror the write methods. Unusable input is handled
 * differently: a direction falls back to (0, 0, 1), a point throws.
 */
#include "scene/selection/spot_selection.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/exceptions.h"
#include "foundation/geometry/finite_values.h"
#include "foundation/geometry/sky_frames.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "location/location.h"
#include "scene/selection/selection_geometry.h"
#include "scene/situation/situation.h"
#include "toolbox/result_codes.h"

namespace {

constexpr int16_t kSpotKeyVector = 30;

// A direction from outside: normalised, and (0, 0, 1) when it has no direction to give.
TCartesian SoundDirection(TCartesian v) {
    if (!IsFinite(v)) return TCartesian(0.0, 0.0, 1.0);
    // Dividing by the largest component keeps the squares in range: (3e200, 4e200, 0) becomes
    // (0.75, 1, 0), and normalising then gives (0.6, 0.8, 0).
    const double largest = std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    if (largest == 0.0) return TCartesian(0.0, 0.0, 1.0);
    v.Scale(1.0 / largest);   // a length that would overflow still has a direction
    v.Normalize();
    return v;
}

// Exact comparison without tolerance, so two spots a hair apart are different objects.
bool SameVector(const TCartesian& a, const TCartesian& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The vector of item n; components the list does not give keep (0, 0, 1).
TCartesian ReadVector(const TValueList& list, int32_t n) {
    TCartesian v(0.0, 0.0, 1.0);
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, kSpotKeyVector, key, n);
    v.ReadFromValueList(list, key);
    return v;
}

// Uses the same key as ReadVector; the two must change together or saved spots will not be found
// again.
void WriteVector(TValueList& list, int32_t n, const TCartesian& v) {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, kSpotKeyVector, key, n);
    v.WriteToValueList(list, key);
}

// The count must match the literal's length.
void SetSpotName(LString& name) { name.AssignRaw("Sky", 3); }

}  // namespace

// ---- direction ----

TSpotSelection::TSpotSelection(const TCartesian& direction) : TSelection(0, 0, 0), mDirection(SoundDirection(direction)) {}

TSpotSelection::TSpotSelection(const TSpotSelection& other) : TSelection(other), mDirection(other.mDirection) {}

// The base takes its own part of the stream first, then the packed vector follows as WriteData
// left it. The fixed form is rounded, so the vector is made unit length again.
TSpotSelection::TSpotSelection(LStream& stream) : TSelection(stream) {
    SetLabelOrder(0);
    TFixedCartesian packed;
    TCartesian::ReadFixed(stream, packed);
    TCartesian direction;
    direction.SetFromFixed(packed);
    mDirection = SoundDirection(direction);
}

TSpotSelection::TSpotSelection(const TValueList& list, int32_t n)
    : TSelection(list, n), mDirection(SoundDirection(ReadVector(list, n))) {
    SetLabelOrder(0);
}

// Gives each class id one factory for streams and one for value lists. It has to run before saved
// spots of either kind can be rebuilt through the registry.
void TSpotSelection::Register() {
    RegisterSelectionClass(
        kSpotSelectionClassId,
        [](LStream& stream) -> std::unique_ptr<TSelection> { return std::make_unique<TSpotSelection>(stream); },
        [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
            return std::make_unique<TSpotSelection>(list, n);
        });
    RegisterSelectionClass(
        kSpotSelection3DClassId,
        [](LStream& stream) -> std::unique_ptr<TSelection> { return std::make_unique<TSpotSelection3D>(stream); },
        [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
            return std::make_unique<TSpotSelection3D>(list, n);
        });
}

// Built from the upper 16 bits of x and y alone; z plays no part, so (x, y, z) and (x, y, -z)
// share a key. Use IsSameObject to decide identity.
uint32_t TSpotSelection::GetLookupKey(TSituation*) const { return PointKey(VectorToPoint(mDirection)); }

void TSpotSelection::GetDisplayName(LString& name, TSituation*, bool) const { SetSpotName(name); }

bool TSpotSelection::IsSameObject(const TSelection& other) const {
    // A 3D spot is a separate class, so it never equals a direction, even with the same three
    // numbers.
    auto* spot = dynamic_cast<const TSpotSelection*>(&other);
    return spot != nullptr && SameVector(spot->mDirection, mDirection);
}

void TSpotSelection::WriteData(LStream& stream) const {
    TFixedCartesian packed;
    mDirection.ToFixed(packed);
    TCartesian::WriteFixed(stream, packed);
}

void TSpotSelection::WriteValues(TValueList& list, int32_t n) const { WriteVector(list, n, mDirection); }

// ---- point ----

TSpotSelection3D::TSpotSelection3D(const TCartesian& point) : TSelection(0, 0, 0), mPoint(point) {}

TSpotSelection3D::TSpotSelection3D(const TSpotSelection3D& other) : TSelection(other), mPoint(other.mPoint) {}

// Unlike a direction, the point is not normalised, since its length carries the distance. The
// components are read in the order WriteData writes them, and a NaN or infinite one makes the
// constructor throw, so no object results.
TSpotSelection3D::TSpotSelection3D(LStream& stream) : TSelection(stream) {
    SetLabelOrder(0);
    mPoint.x = stream.ReadDouble();
    mPoint.y = stream.ReadDouble();
    mPoint.z = stream.ReadDouble();
    if (!IsFinite(mPoint)) ThrowLException(paramErr);
}

// Components missing from the list keep their defaults; with none given, the point is (0, 0, 1),
// one astronomical unit along z.
TSpotSelection3D::TSpotSelection3D(const TValueList& list, int32_t n) : TSelection(list, n), mPoint(ReadVector(list, n)) {
    SetLabelOrder(0);
    if (!IsFinite(mPoint)) ThrowLException(paramErr);
}

// The point and the observer are both J2000 vectors in astronomical units, which is what allows
// the subtraction. Without a location the observer keeps its default value. The result is always
// true.
bool TSpotSelection3D::GetOffsetFromObserver(TCartesian& out, TSituation* situation) const {
    TCartesian observer;
    if (TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr)
        location->GetPosition(kFrameJ2000, observer);
    TCartesian::Subtract(out, mPoint, observer);
    return true;
}

double TSpotSelection3D::GetDistanceFromObserver(TSituation* situation) const {
    TCartesian offset;
    GetOffsetFromObserver(offset, situation);
    // The offset is in astronomical units and the result in metres.
    return offset.Length() * kMetresPerAU;
}

// Seen from the observer, not the origin: a point at (1, 0, 0) with the observer at (0, 1, 0) has
// the offset (1, -1, 0) and so the direction (0.707, -0.707, 0).
void TSpotSelection3D::GetDirection(TSituation* situation, TCartesian& out, double) const {
    GetOffsetFromObserver(out, situation);
    out.Normalize();
}

// Points far outside -1..1 AU all meet the clamp's ends; the key only tells labels apart.
uint32_t TSpotSelection3D::GetLookupKey(TSituation*) const { return PointKey(VectorToPoint(mPoint)); }

void TSpotSelection3D::GetDisplayName(LString& name, TSituation*, bool) const { SetSpotName(name); }

bool TSpotSelection3D::IsSameObject(const TSelection& other) const {
    auto* spot = dynamic_cast<const TSpotSelection3D*>(&other);
    return spot != nullptr && SameVector(spot->mPoint, mPoint);
}

// Written as doubles rather than in the packed form of a direction, which is made for components
// of a unit vector.
void TSpotSelection3D::WriteData(LStream& stream) const {
    stream.WriteDouble(mPoint.x);
    stream.WriteDouble(mPoint.y);
    stream.WriteDouble(mPoint.z);
}

// Shares its key with the direction class; the class that reads the item decides whether the
// vector is a direction or a point.
void TSpotSelection3D::WriteValues(TValueList& list, int32_t n) const { WriteVector(list, n, mPoint); }
