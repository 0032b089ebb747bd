#include "foundation/values/unit.h"

#include "foundation/values/value_list.h"

namespace {

enum : int16_t { kLengthKeyItem = 4, kNameKeyItem = 5 };

LStr255 UnitKey(const LString& baseKey, int16_t item, const LString& suffix) {
    return baseKey + LStr255(kTimeKeysListID, item) + suffix;
}

}  // namespace

bool TUnit::ReadFromValueList(TValueList& list, const LString& baseKey, const LString& suffix) {
    list.GetDouble(UnitKey(baseKey, kLengthKeyItem, suffix), mUnitLength);
    list.GetString(UnitKey(baseKey, kNameKeyItem, suffix), mName);
    return true;
}

bool TUnit::WriteToValueList(TValueList& list, const LString& baseKey, const LString& suffix) const {
    list.SetDouble(UnitKey(baseKey, kLengthKeyItem, suffix), mUnitLength, 1, 18, false);
    list.SetString(UnitKey(baseKey, kNameKeyItem, suffix), mName, false);
    return true;
}
