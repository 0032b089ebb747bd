/*
 * Keeps items of differing sizes packed in one block and finds them through a table of end
 * offsets, so item k spans entries k - 1 to k. Changing one item's size therefore moves the bytes
 * behind it and shifts their offsets. AdjustCount sizes both block and table and writes the final
 * offset, while SlideItems, StoreCopies and ResizeItem fill in the others. Any of these resizes
 * can move the storage, so addresses from ItemPtr and Entries have to be fetched again afterwards.
 */
#include "foundation/containers/variable_array.h"
#include "foundation/core/exceptions.h"
#include "foundation/core/text_fields.h"
#include "foundation/os/stack_blocks.h"

LVariableArray::LVariableArray(std::unique_ptr<LComparator> comparator, bool keepSorted)
    : LArray(0, std::move(comparator), keepSorted) {}

LVariableArray::~LVariableArray() { ReleaseOrForget(mBoundaries); }

uint32_t* LVariableArray::Entries() const {
    return mBoundaries ? reinterpret_cast<uint32_t*>(*mBoundaries) : nullptr;
}

uint32_t LVariableArray::Boundary(ArrayIndexT k) const {
    const uint32_t* entries = Entries();
    return entries && k <= GetCount() ? entries[k] : 0;
}

uint32_t LVariableArray::ItemSize(ArrayIndexT index) const {
    return ValidateIndex(index) ? RawItemSize(index) : 0;
}

uint32_t LVariableArray::RawItemSize(ArrayIndexT index) const {
    // With offsets 0, 3, 8 the second item is 8 - 3 = 5 bytes long. The index is not checked here;
    // ItemSize does that.
    const uint32_t* entries = Entries();
    return entries[index] - entries[index - 1];
}

ArrayIndexT LVariableArray::OverwriteItemsAt(uint32_t count, ArrayIndexT index, const void* item, uint32_t size) {
    if (!ValidateIndex(index) || count == 0) return kIndexNone;
    // The new items may differ in size from the old ones, so the range is taken out and inserted
    // afresh instead of being written over.
    RemoveRange(count, index);
    return InsertCopiesAt(count, index, item, size);
}

void* LVariableArray::ItemPtr(ArrayIndexT index) const {
    char* start = BlockStart();
    return start ? start + Entries()[index - 1] : nullptr;
}

void LVariableArray::ReserveItems(uint32_t extraItems, uint32_t extraBytes) {
    // The sums are made in 64 bits so that CheckedBlockSize sees the true total and not one
    // wrapped to 32 bits.
    SetAllocation(uint32_t(CheckedBlockSize(uint64_t(GetCount()) + extraItems)),
                  uint32_t(CheckedBlockSize(uint64_t(GetUsedBytes()) + extraBytes)));
}

uint32_t LVariableArray::RangeBytes(ArrayIndexT first, ArrayIndexT last) const {
    if (last < first) return 0;
    const uint32_t* entries = Entries();
    return entries[last] - entries[first - 1];
}

// ---- Storage ---------------------------------------------------------------------------

void LVariableArray::SetAllocation(uint32_t itemCount, uint32_t bytes) {
    LArray::SetAllocation(itemCount, bytes);
    if (itemCount == mBoundarySlots && mBoundaries) return;
    // One slot more than the item count, for the leading 0 that lets item 1 be measured like the
    // rest.
    const int32_t tableBytes = CheckedBlockSize((uint64_t(itemCount) + 1) * sizeof(uint32_t));
    if (!mBoundaries) {
        mBoundaries.reset(NewMemoryHandle(tableBytes));
        if (!mBoundaries) ThrowMemoryError();
        Entries()[0] = 0;
    } else {
        ThrowIfOSErr(ResizeMemoryHandle(mBoundaries.get(), tableBytes));
    }
    mBoundarySlots = itemCount;
}

void LVariableArray::AdjustCount(int32_t change, int32_t byteChange) {
    const uint32_t newCount = uint32_t(int64_t(GetCount()) + change);
    const uint32_t newUsed = uint32_t(int64_t(GetUsedBytes()) + byteChange);
    uint32_t slots = uint32_t(int64_t(mBoundarySlots) + change);
    if (newCount > mBoundarySlots) slots = newCount;
    SetAllocation(slots, uint32_t(CheckedBlockSize(uint64_t(int64_t(GetAllocatedBytes()) + byteChange))));
    SetCounts(newCount, newUsed);
    // The end of the last item must equal the used byte count; the other routines leave this entry
    // to AdjustCount.
    Entries()[newCount] = newUsed;
}

void LVariableArray::ResizeItem(ArrayIndexT index, uint32_t size) {
    const int64_t delta = int64_t(size) - RawItemSize(index);
    if (delta == 0) return;
    const uint32_t count = GetCount();
    // Measured before AdjustCount, which overwrites the final offset this length is computed from.
    const uint32_t tail = RangeBytes(index + 1, count);
    // Growth makes room before the tail moves up; shrinking moves the tail down before the block
    // is cut. With offsets 0, 3, 8, 10, resizing item 2 to 6 bytes sets the last offset to 11,
    // moves two bytes from 8 to 9 and leaves 0, 3, 9, 11.
    if (delta > 0) AdjustCount(0, CheckedBlockSize(uint64_t(delta)));
    if (index < count) {
        char* start = static_cast<char*>(ItemPtr(index));
        BlockCopy(ItemPtr(index + 1), start + size, tail);
        uint32_t* entries = Entries();
        for (ArrayIndexT k = index; k < count; ++k) entries[k] = uint32_t(entries[k] + delta);
    }
    if (delta < 0) AdjustCount(0, int32_t(delta));
}

void LVariableArray::RawStore(ArrayIndexT index, const void* source, uint32_t size) {
    // The source must lie outside this array's block, since resizing can move the block before the
    // copy reads it.
    ResizeItem(index, size);
    BlockCopy(source, ItemPtr(index), size);
}

void LVariableArray::CopyItemOnto(ArrayIndexT source, ArrayIndexT destination) {
    const uint32_t size = RawItemSize(source);
    ResizeItem(destination, size);
    BlockCopy(ItemPtr(source), ItemPtr(destination), size);   // the source's address after the move
}

void LVariableArray::SlideItems(ArrayIndexT first, ArrayIndexT last, int32_t shift, int32_t byteShift) {
    const uint32_t bytes = RangeBytes(first, last);
    char* from = static_cast<char*>(ItemPtr(first));
    if (from != nullptr) BlockCopy(from, from + byteShift, bytes);
    uint32_t* entries = Entries();
    if (shift > 0) {
        // Moves start offsets, from the top down so that none is overwritten before it is read.
        // The end of the last item is not set here but by AdjustCount.
        for (ArrayIndexT i = last; i >= first; --i) entries[i + shift - 1] = entries[i - 1] + byteShift;
    } else {
        // Going down, end offsets move instead, in ascending order. Removing the first of two
        // items with offsets 0, 3, 8 sets entry 1 to 8 - 3 = 5.
        for (ArrayIndexT i = first; i <= last; ++i) entries[i + shift] = entries[i] + byteShift;
    }
}

void LVariableArray::StoreCopies(uint32_t count, ArrayIndexT index, const void* item, uint32_t size) {
    uint32_t* entries = Entries();
    // Sets the end of each copy but the last, whose end is also the start of what follows and is
    // set by SlideItems or AdjustCount.
    for (ArrayIndexT k = index; k + 1 < index + count; ++k) entries[k] = entries[k - 1] + size;
    if (item == nullptr) return;
    for (uint32_t k = 0; k < count; ++k) BlockCopy(item, ItemPtr(index + k), size);
}

// The Shell sort of LArray with a scratch block per item and the block locked only
// around each comparison, since moving items resizes the block.
void LVariableArray::Sort() {
    const uint32_t count = GetCount();
    if (!IsSorted() && count > 1) {
        for (uint32_t h = FirstSortGap(count); h > 0; h /= 3) {
            for (ArrayIndexT i = h + 1; i <= count; ++i) {
                const uint32_t size = RawItemSize(i);
                StScratchBlock scratch(CheckedBlockSize(size));
                BlockCopy(ItemPtr(i), scratch.Get(), size);
                int64_t j = int64_t(i) - h;   // may step below 1: j + h is then the slot left
                while (j > 0) {
                    const ArrayIndexT at = ArrayIndexT(j);
                    int32_t order;
                    {
                        StLockedHandle lock(GetStorage());
                        order = GetComparator()->Order(scratch.Get(), ItemPtr(at), size, RawItemSize(at));
                    }
                    if (order >= 0) break;
                    // The slot takes on the moved item's size, so the used bytes may swell until
                    // RawStore gives the last slot the scratch item's size: sorting sizes 5, 2
                    // passes through 5, 5 to 2, 5.
                    CopyItemOnto(at, at + h);
                    j -= h;
                }
                RawStore(ArrayIndexT(j + h), scratch.Get(), size);
            }
        }
    }
    MarkSorted();
}
