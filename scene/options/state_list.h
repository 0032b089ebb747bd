#pragma once
// TStateList: which values of one kind of catalogue attribute are switched on. Either all
// of them, none of them, or exactly those listed (kept sorted). A new list has none on.
#include "foundation/containers/array.h"
#include "foundation/core/lstring.h"
#include <cstdint>

class LStream;
class TValueList;

class TStateList {
public:
    enum State : uint8_t { kAllOn = 0, kNone = 1, kListed = 2 };

    TStateList() : mValues(sizeof(int32_t), nullptr, true) {}
    TStateList(const TStateList& other) : TStateList() { CopyFrom(other); }
    TStateList& operator=(const TStateList& other) {
        CopyFrom(other);
        return *this;
    }
    virtual ~TStateList() = default;

    State GetState() const { return mState; }
    bool IsAllOn() const { return mState == kAllOn; }
    void SetAllOn() {
        mState = kAllOn;
        mValues.RemoveRange(mValues.GetCount(), 1);
    }
    // None on, nothing listed.
    void Clear();
    uint32_t CountListed() const { return mValues.GetCount(); }

    bool IsOn(int32_t value) const;
    // Takes the value out; none are on once the list is empty.
    void Remove(int32_t value);
    // Lists the value (after emptying the list when asked); the list is no longer all-on.
    void SetState(int32_t value, bool clearFirst);
    void Toggle(int32_t value);
    // A listed value goes; another becomes the only one.
    void SelectOnly(int32_t value);
    // The index-th listed value (1-based); false unless values are listed there.
    bool GetValueAt(uint32_t index, int32_t& value) const;
    void CopyFrom(const TStateList& other);

    // Under key the state, under key_1, key_2 ... the values. Reading a present key empties
    // the list and stops at the first missing numbered key; an absent key changes nothing.
    void WriteToValueList(TValueList& list, const LString& key) const;
    void ReadFromValueList(const TValueList& list, const LString& key);
    // State, count and values as 32-bit integers. Reading adds to what is listed; a count
    // that the stream cannot hold, or an unknown state, throws before anything is added.
    void WriteToStream(LStream& stream) const;
    void ReadFromStream(LStream& stream);

    // Held while a frame reads the list.
    void LockStorage() const { mValues.LockStorage(); }
    void UnlockStorage() const { mValues.UnlockStorage(); }

private:
    State mState = kNone;
    LArray mValues;
};
