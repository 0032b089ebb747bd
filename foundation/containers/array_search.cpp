// Searching and sorting of LArray: bisection on sorted arrays, a linear walk otherwise,
// and a Shell sort. The comparator is handed addresses inside the block, which stays
// locked meanwhile.
#include "foundation/containers/array.h"
#include "foundation/os/stack_blocks.h"

// The last comparison tells on which side of mid the probe belongs. With 10, 20, 30, 40 and probe
// 25, mid goes to 2 (too small), then 3 (too large), and ends as mid 3 with a positive order.
void LArray::Bisect(Probe kind, const void* probe, uint32_t size, int32_t& mid, int32_t& order) const {
    StArrayLock lock(*this);
    int32_t lo = 1, hi = int32_t(mItemCount);
    mid = 1;
    // An empty array leaves mid 1 and order 0, which gives insert index 1 but would also read as a
    // match, so the IndexOf methods test for an empty array first.
    order = 0;
    while (lo <= hi) {
        mid = lo + (hi - lo) / 2;
        const void* item = ItemPtr(ArrayIndexT(mid));
        const uint32_t itemSize = RawItemSize(ArrayIndexT(mid));
        order = kind == Probe::kItem ? mComparator->Order(item, probe, itemSize, size)
                                     : mComparator->OrderAgainstKey(item, itemSize, probe);
        if (order == 0) break;
        if (order > 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
}

// Steps through the block by adding each item's own size to the address, which relies on the items
// lying back to back in index order.
ArrayIndexT LArray::LinearSearch(Probe kind, const void* probe, uint32_t size) const {
    StArrayLock lock(*this);
    const char* item = static_cast<const char*>(ItemPtr(1));
    for (ArrayIndexT k = 1; k <= mItemCount; ++k) {
        const uint32_t itemSize = RawItemSize(k);
        const bool match = kind == Probe::kItem ? mComparator->Matches(probe, item, size, itemSize)
                                                : mComparator->MatchesKey(item, itemSize, probe);
        if (match) return k;
        item += itemSize;
    }
    return kIndexNone;
}

ArrayIndexT LArray::IndexOfItem(const void* item, uint32_t size) const {
    if (mItemCount == 0) return kIndexNone;
    // Size 0 stands for the array's fixed item size.
    if (size == 0) size = mItemSize;
    // Bisection would miss items in an unsorted array, so the flag picks the search.
    if (!mSorted) return LinearSearch(Probe::kItem, item, size);
    int32_t mid, order;
    Bisect(Probe::kItem, item, size, mid, order);
    return order == 0 ? ArrayIndexT(mid) : kIndexNone;
}

ArrayIndexT LArray::IndexOfKey(const void* key) const {
    if (mItemCount == 0) return kIndexNone;
    if (!mSorted) return LinearSearch(Probe::kKey, key, 0);
    int32_t mid, order;
    Bisect(Probe::kKey, key, 0, mid, order);
    return order == 0 ? ArrayIndexT(mid) : kIndexNone;
}

ArrayIndexT LArray::SortedIndex(Probe kind, const void* probe, uint32_t size) const {
    int32_t mid, order;
    // A negative order means the item at mid sorts before the probe, so the new one goes behind
    // it: 45 against 10, 20, 30, 40 ends at mid 4 and yields 5.
    Bisect(kind, probe, size, mid, order);
    // On a match the new item goes in front of the equal item met.
    return ArrayIndexT(order < 0 ? mid + 1 : mid);
}

ArrayIndexT LArray::SortedInsertIndex(const void* item, uint32_t size) const {
    // Without a sorted order or an item to compare there is no position to compute, so the caller
    // gets the last-item marker.
    if (!mSorted || item == nullptr) return kIndexLast;
    return SortedIndex(Probe::kItem, item, size == 0 ? mItemSize : size);
}

ArrayIndexT LArray::SortedInsertIndexForKey(const void* key) const {
    if (!mSorted) return kIndexLast;
    return SortedIndex(Probe::kKey, key, 0);
}

uint32_t LArray::FirstSortGap(uint32_t count) {
    uint32_t h = 1;
    while (h < count / 9) h = 3 * h + 1;
    return h;
}

void LArray::Sort() {
    if (!mSorted && mItemCount > 1) {
        StScratchBlock buffer(CheckedBlockSize(mItemSize));
        StLockedHandle lock(mStorage.get());   // the lock count stays as it is
        // Integer division walks the gap series back down: 100 items start at 13, then 4, then 1,
        // and 1 / 3 = 0 ends the loop. The pass with gap 1 is what guarantees the final order.
        for (uint32_t h = FirstSortGap(mItemCount); h > 0; h /= 3) {
            for (ArrayIndexT i = h + 1; i <= mItemCount; ++i) {
                // Item i is copied out first because the shifts below overwrite its slot.
                RawCopyOut(i, buffer);
                int64_t j = int64_t(i) - h;   // may step below 1: j + h is then the slot left
                // The strict test stops at an equal item, which saves moves. With h = 4 and i = 5,
                // a larger item 1 moves to slot 5, j becomes -3 and the buffer lands in slot 1.
                while (j > 0 && mComparator->Order(buffer, ItemPtr(ArrayIndexT(j)), mItemSize, mItemSize) < 0) {
                    RawStore(ArrayIndexT(j + h), ItemPtr(ArrayIndexT(j)), mItemSize);
                    j -= h;
                }
                RawStore(ArrayIndexT(j + h), buffer, mItemSize);
            }
        }
    }
    // Also reached with fewer than two items, which are in order by definition.
    mSorted = true;
}
