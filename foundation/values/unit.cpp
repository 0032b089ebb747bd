/*
 * Moves a unit's length and name between TUnit and a value list, and orders units by length.
 * Reading and writing build their keys with the same helper, so both must be given the same base
 * key and suffix to meet.
 */
#include "foundation/values/unit.h"

#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list.h"

namespace {

enum : int16_t { kLengthKeyItem = 4, kNameKeyItem = 5 };

LStr255 UnitKey(const LString& baseKey, int16_t item, const LString& suffix) {
    return baseKey + LStr255(kTimeKeysListID, item) + suffix;
}

}  // namespace

bool TUnit::ReadFromValueList(TValueList& list, const LString& baseKey, const LString& suffix) {
    // Both lookups run before their results are joined, so a missing length does not keep the name
    // from being read.
    const bool hasLength = list.GetDouble(UnitKey(baseKey, kLengthKeyItem, suffix), mUnitLength);
    LStr255 name;
    const bool hasName = list.GetString(UnitKey(baseKey, kNameKeyItem, suffix), name);
    if (hasName && name.Length() > 0) mName = name;
    return hasLength && hasName;
}

bool TUnit::WriteToValueList(TValueList& list, const LString& baseKey, const LString& suffix) const {
    list.SetDouble(UnitKey(baseKey, kLengthKeyItem, suffix), mUnitLength, 1, 18, false);
    list.SetString(UnitKey(baseKey, kNameKeyItem, suffix), mName, false);
    return true;
}

int32_t TUnitComparator::Compare(const TUnit& a, const TUnit& b) {
    const double difference = a.GetUnitLength() - b.GetUnitLength();
    // A NaN difference fails both tests and gives 0; lengths 1 and 7 differ by -6 and give -1.
    return difference < 0.0 ? -1 : difference > 0.0 ? 1 : 0;
}

int32_t TUnitComparator::Order(const void* a, const void* b, uint32_t, uint32_t) const {
    // The arguments are addresses of slots that hold TUnit pointers, hence the two dereferences.
    return Compare(**static_cast<const TUnit* const*>(a), **static_cast<const TUnit* const*>(b));
}

std::unique_ptr<LComparator> TUnitComparator::Duplicate() const { return std::make_unique<TUnitComparator>(); }

LComparator* TUnitComparator::GetDefault() {
    static TUnitComparator shared;
    return &shared;
}
