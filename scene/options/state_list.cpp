#include "scene/options/state_list.h"

bool TStateList::IsOn(int32_t value) const {
    switch (mState) {
    case kAllOn: return true;
    case kNone: return false;
    default: return mValues.IndexOfItem(&value, sizeof(value)) != 0;
    }
}

void TStateList::Remove(int32_t value) {
    mValues.RemoveFirstEqual(&value, sizeof(value));
    mState = mValues.GetCount() != 0 ? kListed : kNone;
}

void TStateList::SetState(int32_t value, bool clearFirst) {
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
