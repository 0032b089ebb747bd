/*
 * Keeps fixed-size items in one resizable memory block, addressed from index 1 and optionally held
 * in comparator order. Insertions and removals check the lock and the index, change the block
 * through the storage layer at the end, then tell the attached cursors what moved. The item count,
 * used bytes and allocated bytes must agree with the block at each step, so an insertion grows
 * before it slides items and a removal slides before it shrinks. Indices returned by a sorted
 * array are where the comparator placed the item, not where the caller asked.
 */
#include "foundation/containers/array.h"
#include "foundation/containers/array_cursor.h"
#include "foundation/core/exceptions.h"
#include "foundation/core/text_fields.h"
#include "foundation/os/stack_blocks.h"
#include <algorithm>
#include <cstring>
#include <limits>

namespace {

LComparator* DefaultComparatorFor(uint32_t itemSize) {
    return itemSize == 4 ? LLongComparator::GetDefault() : LComparator::GetDefault();
}

// Pointers and longs go as one word.
void CopyItemBytes(const void* source, void* destination, uint32_t size) {
    if (size == 4)
        std::memcpy(destination, source, 4);
    else if (size == 8)
        std::memcpy(destination, source, 8);
    else
        BlockCopy(source, destination, size);
}

}  // namespace

// ---- Construction and copying ------------------------------------------------------

LArray::LArray(uint32_t itemSize, std::unique_ptr<LComparator> comparator, bool keepSorted)
    : mItemSize(itemSize), mKeepSorted(keepSorted) {
    SetComparator(std::move(comparator), DefaultComparatorFor(itemSize));
}

// The copy allocates just the used bytes, without the source's spare room, and takes over neither
// its cursors nor its lock count. An owned comparator is duplicated so that each array deletes its
// own; a shared one is used by both.
LArray::LArray(const LArray& other)
    : mItemSize(other.mItemSize), mItemCount(other.mItemCount), mUsedBytes(other.mUsedBytes),
      mAllocatedBytes(other.mUsedBytes), mSorted(other.mSorted), mKeepSorted(other.mKeepSorted) {
    if (other.mUsedBytes > 0) {
        mStorage.reset(NewMemoryHandle(CheckedBlockSize(other.mUsedBytes)));
        if (!mStorage) ThrowMemoryError();
        BlockCopy(other.BlockStart(), BlockStart(), other.mUsedBytes);
    }
    if (other.mOwnedComparator)
        SetComparator(other.mOwnedComparator->Duplicate(), nullptr);
    else
        SetComparator(nullptr, other.mComparator);
}

LArray& LArray::operator=(const LArray& other) {
    // A locked destination is left unchanged and no error is reported.
    if (this == &other || IsLocked()) return *this;
    // Everything that can fail happens before this array is touched.
    MemoryHandleHolder storage;
    if (other.mUsedBytes > 0) {
        storage.reset(NewMemoryHandle(CheckedBlockSize(other.mUsedBytes)));
        if (!storage) ThrowMemoryError();
        BlockCopy(other.BlockStart(), *storage, other.mUsedBytes);
    }
    std::unique_ptr<LComparator> owned = other.mOwnedComparator ? other.mOwnedComparator->Duplicate() : nullptr;

    // Cursors are cut loose before the block is replaced, since their positions refer to the old
    // contents.
    InvalidateCursors();
    mStorage = std::move(storage);
    SetComparator(std::move(owned), other.mComparator);
    mItemSize = other.mItemSize;
    mItemCount = other.mItemCount;
    mUsedBytes = mAllocatedBytes = other.mUsedBytes;
    mSorted = other.mSorted;
    mKeepSorted = other.mKeepSorted;
    return *this;
}

LArray::~LArray() {
    // Cursors can outlive the array, so each is told that it has gone before the storage goes.
    InvalidateCursors();
    ReleaseOrForget(mStorage);
}

// An owned comparator takes precedence over a shared one; with neither, the default for the item
// size is used. mComparator is the pointer in use in both cases.
void LArray::SetComparator(std::unique_ptr<LComparator> owned, LComparator* shared) {
    if (owned) {
        // The raw pointer is taken first because the move empties owned.
        mComparator = owned.get();
        mOwnedComparator = std::move(owned);
    } else {
        mOwnedComparator.reset();
        mComparator = shared ? shared : DefaultComparatorFor(mItemSize);
    }
}

void LArray::InvalidateCursors() {
    for (ArrayCursor* c = mCursors; c != nullptr;) {
        // The link is read before the call, so the walk does not depend on what OnArrayGone does
        // to the cursor.
        ArrayCursor* next = c->mNextCursor;
        c->OnArrayGone();
        c = next;
    }
    mCursors = nullptr;
}

// ---- Reading ---------------------------------------------------------------------------

uint32_t LArray::ItemSize(ArrayIndexT) const { return mItemSize; }
uint32_t LArray::RawItemSize(ArrayIndexT) const { return mItemSize; }

// Replaces kIndexLast in the caller's variable with the real index. In an empty array that becomes
// 0, which fails the range test.
bool LArray::ValidateIndex(ArrayIndexT& index) const {
    if (index == kIndexLast) index = mItemCount;
    return index >= 1 && index <= mItemCount;
}

bool LArray::CopyItemAt(ArrayIndexT index, void* destination) const {
    if (!ValidateIndex(index)) return false;
    RawCopyOut(index, destination);
    return true;
}

// On entry size is the room at destination, on return the bytes copied: a 12-byte item into 8
// bytes copies 8, into 20 bytes copies 12. An invalid index leaves size unchanged.
bool LArray::CopyItemAtWithSize(ArrayIndexT index, void* destination, uint32_t& size) const {
    if (!ValidateIndex(index)) return false;
    const uint32_t itemSize = RawItemSize(index);
    if (itemSize == size) {
        RawCopyOut(index, destination);
    } else {
        size = std::min(itemSize, size);
        BlockCopy(ItemPtr(index), destination, size);
    }
    return true;
}

// Does no range check; callers validate first. Index 3 of 12-byte items lies at offset 24. The
// result is null before a block exists and must be fetched again after a resize.
void* LArray::ItemPtr(ArrayIndexT index) const {
    char* start = BlockStart();
    return start ? start + size_t(index - 1) * mItemSize : nullptr;
}

// Locks nest, and just the outermost one reaches the memory handle. While the count is above zero,
// insertions and removals are refused.
void LArray::LockStorage() const {
    if (mLockCount++ == 0 && mStorage) LockMemoryHandle(mStorage.get());
}

void LArray::UnlockStorage() const {
    if (mLockCount == 0) return;
    if (--mLockCount == 0 && mStorage) UnlockMemoryHandle(mStorage.get());
}

// Gives back the spare room first, so the block's size equals the items' bytes. The array still
// owns the handle, which is null if no block was ever made.
Handle LArray::TrimmedStorageHandle() {
    ReserveItems(0, 0);
    return mStorage.get();
}

// ---- Changing ----------------------------------------------------------------------------

ArrayIndexT LArray::AppendItem(const void* item, uint32_t size) {
    // The comparator decides the place, so the index 0 passed here is ignored.
    if (mKeepSorted) return InsertCopiesAt(1, 0, item, size);
    if (IsLocked()) return kIndexNone;
    if (size == 0) size = mItemSize;
    mSorted = false;
    AdjustCount(+1, CheckedBlockSize(size));
    const ArrayIndexT index = mItemCount;
    RawStore(index, item, size);
    NotifyInserted(1, index);
    return index;
}

ArrayIndexT LArray::InsertCopiesAt(uint32_t count, ArrayIndexT index, const void* item, uint32_t size) {
    // A null item reserves slots without filling them. A sorted array refuses it, having nothing
    // to compare.
    if (count == 0 || IsLocked() || (mKeepSorted && item == nullptr)) return kIndexNone;
    if (size == 0) size = mItemSize;
    if (mKeepSorted) {
        if (!mSorted) Sort();
        index = SortedInsertIndex(item, size);
    }
    // An index past the end appends: 9 in an array of 5 becomes 6.
    if (index > mItemCount) index = mItemCount + 1;
    if (index == 0) index = 1;
    // The old count is needed after AdjustCount has raised mItemCount. Inserting 2 items at 3 in
    // an array of 5 grows it to 7, slides 3..5 to 5..7 and fills 3 and 4.
    const uint32_t old = mItemCount;
    const int32_t addedBytes = CheckedBlockSize(uint64_t(count) * size);
    AdjustCount(CheckedBlockSize(count), addedBytes);
    if (index <= old && old != 0) SlideItems(index, old, int32_t(count), addedBytes);
    mSorted = mKeepSorted;
    StoreCopies(count, index, item, size);
    NotifyInserted(count, index);
    return index;
}

void LArray::RemoveRange(uint32_t count, ArrayIndexT index) {
    if (IsLocked() || !ValidateIndex(index) || count == 0) return;
    // The sum is taken in 64 bits so that a huge count cannot wrap. Removing 5 items from index 4
    // of 6 is cut to 3.
    if (uint64_t(index) + count > mItemCount) count = mItemCount - index + 1;
    const ArrayIndexT last = index + count - 1;
    const uint32_t bytes = RangeBytes(index, last);
    // The tail moves down before the block shrinks, or its last items would be cut off. Removing 2
    // items at 2 from 5 moves 4..5 to 2..3.
    if (last < mItemCount) SlideItems(last + 1, mItemCount, -int32_t(count), -int32_t(bytes));
    AdjustCount(-int32_t(count), -int32_t(bytes));
    NotifyRemoved(count, index);
}

bool LArray::RemoveLastItem(void* destination) {
    if (mItemCount == 0 || IsLocked()) return false;
    CopyItemAt(mItemCount, destination);
    RemoveRange(1, mItemCount);
    return true;
}

bool LArray::RemoveLastItemWithSize(void* destination, uint32_t& size) {
    if (mItemCount == 0 || IsLocked()) return false;
    CopyItemAtWithSize(mItemCount, destination, size);
    RemoveRange(1, mItemCount);
    return true;
}

ArrayIndexT LArray::OverwriteItemsAt(uint32_t count, ArrayIndexT index, const void* item, uint32_t size) {
    if (!ValidateIndex(index) || count == 0) return kIndexNone;
    // Overwriting in place could break the order, so the old items are removed and the new ones
    // inserted where they belong; the returned index can differ from the one given.
    if (mKeepSorted) {
        RemoveRange(count, index);
        return InsertCopiesAt(count, index, item, size);
    }
    if (size == 0) size = mItemSize;
    // The range stops at the last item: 5 items from index 4 of 6 overwrite 4..6.
    const ArrayIndexT last = ArrayIndexT(std::min<uint64_t>(uint64_t(index) + count - 1, mItemCount));
    for (ArrayIndexT i = index; i <= last; ++i) RawStore(i, item, size);
    mSorted = false;
    return index;
}

void LArray::ExchangeItems(ArrayIndexT a, ArrayIndexT b) {
    // In a sorted array the comparator alone sets the order, so exchanging by hand is refused.
    if (mKeepSorted || !ValidateIndex(a) || !ValidateIndex(b)) return;
    StScratchBlock buffer(CheckedBlockSize(RawItemSize(a)));
    RawSwap(a, b, buffer.Get());
    mSorted = false;
}

void LArray::RelocateItem(ArrayIndexT from, ArrayIndexT to) {
    if (mKeepSorted || !ValidateIndex(from) || !ValidateIndex(to) || from == to) return;
    StScratchBlock buffer(CheckedBlockSize(RawItemSize(from)));
    RawMove(from, to, buffer.Get());
    mSorted = false;
}

void LArray::RemoveFirstEqual(const void* item, uint32_t size) {
    if (ArrayIndexT found = IndexOfItem(item, size)) RemoveRange(1, found);
}

// Sets the room to exactly the current items plus the extra ones, so it can also shrink: 10 items
// with room for 20 and 2 extra end with room for 12.
void LArray::ReserveItems(uint32_t extraItems, uint32_t) {
    SetAllocation(0, uint32_t(CheckedBlockSize((uint64_t(mItemCount) + extraItems) * mItemSize)));
}

void LArray::SetSortedFlag(bool keepSorted) {
    mKeepSorted = keepSorted;
    if (keepSorted) Sort();
}

// With owns set, the array takes over deleting the comparator. Null keeps the present one.
void LArray::ReplaceComparator(LComparator* comparator, bool owns) {
    if (comparator == nullptr) return;
    if (owns)
        SetComparator(std::unique_ptr<LComparator>(comparator), nullptr);
    else
        SetComparator(nullptr, comparator);
    // Up to one item is in order under any comparator, so the flag can stand.
    if (mItemCount > 1) mSorted = false;
    if (mKeepSorted) Sort();
}

// ---- Cursors -------------------------------------------------------------------------

void LArray::AttachCursor(ArrayCursor* cursor) {
    cursor->mNextCursor = mCursors;
    mCursors = cursor;
}

void LArray::DetachCursor(ArrayCursor* cursor) {
    // Walking the address of each link lets the head and later cursors be unlinked the same way. A
    // cursor not in the list changes nothing.
    for (ArrayCursor** link = &mCursors; *link != nullptr; link = &(*link)->mNextCursor) {
        if (*link == cursor) {
            *link = cursor->mNextCursor;
            cursor->mNextCursor = nullptr;
            return;
        }
    }
}

void LArray::NotifyInserted(uint32_t count, ArrayIndexT index) {
    // The next link is read after the call, so OnInserted must leave the cursor attached or the
    // rest are not told.
    for (ArrayCursor* c = mCursors; c != nullptr; c = c->mNextCursor) c->OnInserted(count, index);
}

void LArray::NotifyRemoved(uint32_t count, ArrayIndexT index) {
    for (ArrayCursor* c = mCursors; c != nullptr; c = c->mNextCursor) c->OnRemoved(count, index);
}

// ---- The storage layer --------------------------------------------------------------

int32_t LArray::CheckedBlockSize(uint64_t bytes) {
    // Block sizes are passed as signed 32-bit values: 300,000,000 items of 8 bytes exceed that
    // limit and throw here.
    if (bytes > uint64_t(std::numeric_limits<int32_t>::max())) ThrowLException(memFullErr);
    return int32_t(bytes);
}

void LArray::RawCopyOut(ArrayIndexT index, void* destination) const {
    CopyItemBytes(ItemPtr(index), destination, RawItemSize(index));
}

void LArray::RawStore(ArrayIndexT index, const void* source, uint32_t size) {
    // A slot holds item-size bytes: a longer item must not run into its neighbour.
    CopyItemBytes(source, ItemPtr(index), std::min(size, mItemSize));
}

void LArray::SetAllocation(uint32_t, uint32_t bytes) {
    if (bytes == mAllocatedBytes) return;
    const int32_t size = CheckedBlockSize(bytes);
    if (!mStorage) {
        mStorage.reset(NewMemoryHandle(size));
        if (!mStorage) ThrowMemoryError();
    } else {
        ThrowIfOSErr(ResizeMemoryHandle(mStorage.get(), size));
    }
    // Recorded after the resize succeeds, so a throw leaves the old size, which still describes
    // the block.
    mAllocatedBytes = bytes;
}

void LArray::AdjustCount(int32_t change, int32_t) {
    const uint64_t newCount = uint64_t(int64_t(mItemCount) + change);
    const uint32_t newBytes = uint32_t(CheckedBlockSize(newCount * mItemSize));
    if (newBytes > mAllocatedBytes) {
        // At least doubles the room, so repeated appends seldom resize. A full 40-byte block of
        // 4-byte items grows to 80 for one more item, and to 140 for 25 more.
        const uint64_t growth = std::max<uint64_t>(uint64_t(std::max(change, 0)) * mItemSize, mAllocatedBytes);
        try {
            SetAllocation(0, uint32_t(CheckedBlockSize(mAllocatedBytes + growth)));
        } catch (const LException&) {
            // If the generous size cannot be had, the exact need is tried; a failure here reaches
            // the caller with the counts still unchanged.
            SetAllocation(0, newBytes);
        }
    } else if (change < 0) {
        // Shrinks by the removed bytes and keeps the spare room: with 40 of 80 bytes used,
        // removing 8 leaves 32 used of 72.
        SetAllocation(0, newBytes + mAllocatedBytes - mUsedBytes);
    }
    mItemCount = uint32_t(newCount);
    mUsedBytes = newBytes;
}

void LArray::SlideItems(ArrayIndexT first, ArrayIndexT last, int32_t shift, int32_t) {
    // Source and destination can overlap, so this relies on BlockCopy handling overlapping ranges.
    BlockCopy(ItemPtr(first), ItemPtr(ArrayIndexT(int64_t(first) + shift)), RangeBytes(first, last));
}

void LArray::StoreCopies(uint32_t count, ArrayIndexT index, const void* item, uint32_t size) {
    if (item == nullptr) return;
    for (uint32_t k = 0; k < count; ++k) RawStore(index + k, item, size);
}

void LArray::RawSwap(ArrayIndexT a, ArrayIndexT b, void* buffer) {
    RawCopyOut(a, buffer);
    const uint32_t size = RawItemSize(a);
    CopyItemOnto(b, a);
    RawStore(b, buffer, size);
}

// Moving 2 to 5 saves item 2, slides 3..5 down to 2..4 and stores it at 5; moving 5 to 2 slides
// 2..4 up to 3..5. The buffer must hold one item.
void LArray::RawMove(ArrayIndexT from, ArrayIndexT to, void* buffer) {
    const uint32_t size = RawItemSize(from);
    RawCopyOut(from, buffer);
    if (from < to)
        SlideItems(from + 1, to, -1, -int32_t(size));
    else
        SlideItems(to, from - 1, +1, int32_t(size));
    RawStore(to, buffer, size);
}

void LArray::CopyItemOnto(ArrayIndexT source, ArrayIndexT destination) {
    RawStore(destination, ItemPtr(source), mItemSize);
}

uint32_t LArray::RangeBytes(ArrayIndexT first, ArrayIndexT last) const {
    // An empty range is caught first, as the unsigned subtraction would wrap.
    return last < first ? 0 : (last - first + 1) * mItemSize;
}

// ---- LList -------------------------------------------------------------------------------

LList::LList(uint32_t itemSize, uint32_t capacity) : LArray(itemSize) { ReserveItems(capacity, 0); }

// Size 0 stands for the array's item size.
ArrayIndexT LList::ReplaceItem(ArrayIndexT index, const void* item) { return OverwriteItemsAt(1, index, item, 0); }
