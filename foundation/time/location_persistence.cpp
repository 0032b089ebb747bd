// The stationary location's own persistence: its zone and daylight flag in streams and
// value lists. The location kinds above it add their own fields.
#include "foundation/time/location_time.h"

#include <algorithm>

#include "foundation/core/lstring.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"

namespace {
constexpr int16_t kZoneKey = 5;
constexpr int16_t kDaylightKey = 6;
// The zone limit in seconds either side of universal time: 14 hours are 50400 s.
constexpr int32_t kMaxZoneSeconds = 14 * 3600;
}  // namespace

// ---- TLocation ----

uint32_t TLocation::GetClassId() const { return kStationaryLocationId; }

std::unique_ptr<TLocation> TLocation::Clone() const {
    auto copy = std::make_unique<TLocation>();
    CopyBaseTo(*copy);
    return copy;
}

// Copies just the fields held at this level, so a kind with fields of its own has to copy those
// besides calling this.
void TLocation::CopyBaseTo(TLocation& copy) const {
    copy.mTimeZoneSeconds = mTimeZoneSeconds;
    copy.mDaylightSaving = mDaylightSaving;
    copy.mCivilTimeApplies = mCivilTimeApplies;
}

void TLocation::WriteToStream(LStream& stream) const {
    // The class id goes ahead of the data, and ReadData does not consume it: whoever reads the
    // stream must take the id first.
    stream.WriteULong(GetClassId());
    WriteData(stream);
}

void TLocation::WriteData(LStream& stream) const {
    stream.WriteLong(mTimeZoneSeconds);
    stream.WriteBoolean(mDaylightSaving);
}

void TLocation::ReadData(LStream& stream) {
    // The reads follow the order of WriteData, zone then flag. A stored zone of 60000 s comes in
    // as 50400.
    mTimeZoneSeconds = std::clamp(stream.ReadLong(), -kMaxZoneSeconds, kMaxZoneSeconds);
    mDaylightSaving = stream.ReadBoolean();
}

void TLocation::WriteToValueList(TValueList& list) const {
    LStr255 kind;
    kind.AssignStringListItem(kLocationKeysListID, GetKindItem());
    list.SetString(kLocationKeysListID, 1, kind, false);
    list.SetLong(kLocationKeysListID, kZoneKey, mTimeZoneSeconds, false);
    list.SetBoolean(kLocationKeysListID, kDaylightKey, mDaylightSaving, false);
}

void TLocation::ReadFromValueList(const TValueList& list) {
    int32_t zone = 0;
    // A list without the zone key leaves the current zone alone, since zone is used just when
    // GetLong reports a value.
    if (list.GetLong(kLocationKeysListID, kZoneKey, zone)) mTimeZoneSeconds = std::clamp(zone, -kMaxZoneSeconds, kMaxZoneSeconds);
    list.GetBoolean(kLocationKeysListID, kDaylightKey, mDaylightSaving);
}

bool TLocation::MatchesValueList(const TValueList& list) const {
    LStr255 text;
    // A list that names no kind matches a location of whatever kind.
    if (!list.GetString(kLocationKeysListID, 1, text)) return true;
    LStr255 mine;
    mine.AssignStringListItem(kLocationKeysListID, GetKindItem());
    return CompareByteRuns(text.TextPtr(), mine.TextPtr(), text.Length(), mine.Length()) == 0;
}

// The daylight flag takes no part: two locations of one class and zone are the same even if it
// differs.
bool TLocation::IsSameAs(const TLocation& other) const {
    return GetClassId() == other.GetClassId() && mTimeZoneSeconds == other.mTimeZoneSeconds;
}

