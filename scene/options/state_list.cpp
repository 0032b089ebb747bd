/*
 * Keeps a set of switched-on values as a state plus a list, where the state is asked first and the
 * list matters only in the listed state. Toggle, SelectOnly and both readers add through SetState,
 * which filters duplicates; CopyFrom appends directly because its source is already filtered.
 */
#include "scene/options/state_list.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"

namespace {

void NumberedKey(const LString& key, uint32_t n, LStr255& out) {
    out.Assign(key);
    out.AppendChar('_');
    out.AppendLong(int32_t(n));
}

}  // namespace

bool TStateList::IsOn(int32_t value) const {
    switch (mState) {
    case kAllOn: return true;
    case kNone: return false;
    default: return mValues.IndexOfItem(&value, sizeof(value)) != 0;
    }
}

void TStateList::Clear() {
    mState = kNone;
    // The count comes first, then the 1-based start, so this empties the list.
    mValues.RemoveRange(mValues.GetCount(), 1);
}

void TStateList::Remove(int32_t value) {
    mValues.RemoveFirstEqual(&value, sizeof(value));
    // In the all-on state the list is empty, so removing any value leaves none on.
    mState = mValues.GetCount() != 0 ? kListed : kNone;
}

void TStateList::SetState(int32_t value, bool clearFirst) {
    // Must come before IsOn: while all are on, IsOn answers true for every value and the new one
    // would not be listed.
    mState = kListed;
    if (clearFirst) mValues.RemoveRange(mValues.GetCount(), 1);
    if (!IsOn(value)) mValues.AppendItem(&value, sizeof(value));
}

void TStateList::Toggle(int32_t value) {
    if (IsOn(value))
        Remove(value);
    else
        SetState(value, false);
}

void TStateList::SelectOnly(int32_t value) {
    if (IsOn(value)) {
        Remove(value);
    } else {
        Clear();
        SetState(value, false);
    }
}

bool TStateList::GetValueAt(uint32_t index, int32_t& value) const {
    if (mState != kListed || index < 1 || index > mValues.GetCount()) return false;
    return mValues.CopyItemAt(index, &value);
}

void TStateList::CopyFrom(const TStateList& other) {
    // Copying onto itself would empty the list before it is read.
    if (&other == this) return;
    mValues.RemoveRange(mValues.GetCount(), 1);
    for (uint32_t i = 1; i <= other.mValues.GetCount(); ++i) {
        int32_t value = 0;
        other.mValues.CopyItemAt(i, &value);
        mValues.AppendItem(&value, sizeof(value));
    }
    mState = other.mState;
}

void TStateList::WriteToValueList(TValueList& list, const LString& key) const {
    list.SetLong(key, int32_t(mState), false);
    int32_t value = 0;
    LStr255 numbered;
    for (uint32_t i = 1; GetValueAt(i, value); ++i) {
        NumberedKey(key, i, numbered);
        list.SetLong(numbered, value, false);
    }
}

void TStateList::ReadFromValueList(const TValueList& list, const LString& key) {
    int32_t state = 0;
    if (!list.GetLong(key, state)) return;
    Clear();
    // An unknown state such as 7 becomes none on; a numbered key found below still turns it into
    // listed.
    mState = State(uint8_t(state) <= kListed ? uint8_t(state) : uint8_t(kNone));
    LStr255 numbered;
    int32_t value = 0;
    for (uint32_t i = 1;; ++i) {
        NumberedKey(key, i, numbered);
        if (!list.GetLong(numbered, value)) break;
        SetState(value, false);
    }
}

void TStateList::WriteToStream(LStream& stream) const {
    stream.WriteLong(int32_t(mState));
    const uint32_t count = mState == kListed ? mValues.GetCount() : 0;
    stream.WriteLong(int32_t(count));
    int32_t value = 0;
    for (uint32_t i = 1; GetValueAt(i, value); ++i) stream.WriteLong(value);
}

void TStateList::ReadFromStream(LStream& stream) {
    const int32_t state = stream.ReadLong();
    const int32_t count = stream.ReadLong();
    // A count the rest of the stream cannot hold is a damaged record, not a reason to loop.
    if (count < 0 || int64_t(count) * 4 > int64_t(stream.Size()) - stream.Tell()) ThrowLException(-19);
    if (state < kAllOn || state > kListed) ThrowLException(-19);
    mState = State(state);
    // SetState makes the state listed, so the state read above lasts only when the count is zero.
    for (int32_t i = 0; i < count; ++i) SetState(stream.ReadLong(), false);
}
