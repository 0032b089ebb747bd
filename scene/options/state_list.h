#pragma once
// TStateList: which values of one kind of catalogue attribute are switched on. Either all
// of them, none of them, or exactly those listed (kept sorted).
#include "foundation/containers/array.h"
#include <cstdint>

class TStateList {
public:
    enum State : uint8_t { kAllOn = 0, kNone = 1, kListed = 2 };

    TStateList() : mValues(sizeof(int32_t), nullptr, true) {}

    State GetState() const { return mState; }
    bool IsAllOn() const { return mState == kAllOn; }
    void SetAllOn() {
        mState = kAllOn;
        mValues.RemoveRange(mValues.GetCount(), 1);
    }
    uint32_t CountListed() const { return mValues.GetCount(); }

    bool IsOn(int32_t value) const;
    // Takes the value out; none are on once the list is empty.
    void Remove(int32_t value);
    // Lists the value (after emptying the list when asked); the list is no longer all-on.
    void SetState(int32_t value, bool clearFirst);
    void Toggle(int32_t value);

private:
    State mState = kAllOn;
    LArray mValues;
};
