/*
 * Keeps a place in an array across edits by storing two numbers: the current index and the one
 * Advance takes next. Positive values are 1-based indices, while zero and the negative constants
 * are states without an item. The cursor attaches itself on construction, and the On... methods
 * then shift both numbers as the array changes. UpdateNext derives mNext from mCurrent, except
 * after the current item was removed, when mNext alone holds the place.
 */
#include "foundation/containers/array_cursor.h"

ArrayCursor::ArrayCursor(LArray& array, int32_t position) : mArray(&array) {
    array.AttachCursor(this);
    MoveToPosition(position);
}

ArrayCursor::~ArrayCursor() {
    if (mCurrent != kArrayGone) mArray->DetachCursor(this);
}

void ArrayCursor::MoveToPosition(int32_t position) {
    if (mCurrent == kArrayGone) return;
    // Negative positions compare as huge unsigned values: past the last item.
    if (position == -1 || uint32_t(position) > mArray->GetCount())
        mCurrent = kPastLast;
    else
        mCurrent = position;
    UpdateNext();
}

bool ArrayCursor::Advance(void* destination) {
    mCurrent = mNext;
    UpdateNext();
    return CopyCurrent(destination);
}

bool ArrayCursor::Retreat(void* destination) {
    StepBack();
    return CopyCurrent(destination);
}

// The states without an item end here, so walking past either end returns false and leaves
// destination untouched.
bool ArrayCursor::CopyCurrent(void* destination) const {
    if (mCurrent == kArrayGone || mCurrent <= 0) return false;
    return mArray->CopyItemAt(ArrayIndexT(mCurrent), destination);
}

void ArrayCursor::UpdateNext() {
    if (mCurrent == kArrayGone) return;
    if (mCurrent == kPastLast) {
        mNext = kPastLast;
        return;
    }
    const int64_t next = int64_t(mCurrent) + 1;
    mNext = next > int64_t(mArray->GetCount()) ? kPastLast : int32_t(next);
}

void ArrayCursor::StepBack() {
    switch (mCurrent) {
    case kArrayGone: return;
    // The removed item's neighbour is found from mNext: if item 3 of 5 went, mNext is 3 and the
    // step back lands on 2.
    case kCurrentRemoved: mCurrent = mNext == kPastLast ? int32_t(mArray->GetCount()) : mNext - 1; break;
    case kPastLast: mCurrent = int32_t(mArray->GetCount()); break;
    case kBeforeFirst: break;
    default: mCurrent -= 1; break;
    }
    UpdateNext();
}

void ArrayCursor::OnInserted(uint32_t count, ArrayIndexT index) {
    if (mCurrent == kCurrentRemoved) {
        // An insertion exactly at mNext pushes it up too, so the new items are skipped and the old
        // follower is still next.
        if (mNext != kPastLast && int64_t(index) <= mNext) mNext += int32_t(count);
        return;
    }
    if (mCurrent > 0 && int64_t(index) <= mCurrent) mCurrent += int32_t(count);
    UpdateNext();
}

void ArrayCursor::OnRemoved(uint32_t count, ArrayIndexT index) {
    // Example with 5 items and a removal of 2 at index 2, range [2, 4): a cursor on 5 moves to 3,
    // and a cursor on 3 becomes kCurrentRemoved with mNext 2, the former item 4.
    const int64_t first = index, end = int64_t(index) + count;   // the range is [first, end)
    // The count must already be the reduced one when this runs, otherwise a removed tail would not
    // be recognised as past the last item.
    const int64_t newCount = mArray->GetCount();
    const int32_t following = first > newCount ? kPastLast : int32_t(first);
    if (mCurrent == kCurrentRemoved) {
        if (end <= mNext)
            mNext -= int32_t(count);
        else if (first <= mNext && mNext < end)
            mNext = following;
        return;
    }
    if (first > mCurrent) return;   // always so for 0, -2 and -6
    if (end <= mCurrent) {
        mCurrent -= int32_t(count);
        UpdateNext();
    } else {
        mNext = following;
        mCurrent = kCurrentRemoved;
    }
}

void ArrayCursor::OnArrayGone() {
    mCurrent = kArrayGone;
    // Advance copies mNext into mCurrent, so mNext must hold the gone state as well or the next
    // step would revive the cursor.
    mNext = kArrayGone;
    mNextCursor = nullptr;
}
