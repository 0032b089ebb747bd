#pragma once
// LArray: the one dynamic array of the program. Items of one fixed byte size lie back to
// back in one memory handle and are addressed by 1-based indices; 0 means no item and
// 0x7FFFFFFF stands for the last item. Public operations reach item bytes only through
// the raw storage layer, which LVariableArray overrides for items of varying size.
#include "foundation/containers/comparator.h"
#include "foundation/containers/handle_holder.h"
#include <cstdint>
#include <memory>

using ArrayIndexT = uint32_t;
constexpr ArrayIndexT kIndexNone = 0;
constexpr ArrayIndexT kIndexLast = 0x7FFFFFFF;

class ArrayCursor;

class LArray {
public:
    // The array owns a comparator it is given; without one it shares the long comparator
    // (4-byte items) or the byte-wise one.
    explicit LArray(uint32_t itemSize = 4, std::unique_ptr<LComparator> comparator = nullptr,
                    bool keepSorted = false);
    LArray(const LArray& other);
    // Does nothing while this array is locked or when other is this array.
    LArray& operator=(const LArray& other);
    virtual ~LArray();

    virtual uint32_t ItemSize(ArrayIndexT index) const;
    virtual uint32_t RawItemSize(ArrayIndexT index) const;
    virtual bool CopyItemAt(ArrayIndexT index, void* destination) const;
    // size in/out: the buffer's size, then the bytes copied.
    virtual bool CopyItemAtWithSize(ArrayIndexT index, void* destination, uint32_t& size) const;
    virtual ArrayIndexT IndexOfItem(const void* item, uint32_t size) const;
    virtual ArrayIndexT AppendItem(const void* item, uint32_t size);
    virtual ArrayIndexT InsertCopiesAt(uint32_t count, ArrayIndexT index, const void* item, uint32_t size);
    virtual void RemoveRange(uint32_t count, ArrayIndexT index);
    virtual bool RemoveLastItem(void* destination);
    virtual bool RemoveLastItemWithSize(void* destination, uint32_t& size);
    virtual ArrayIndexT OverwriteItemsAt(uint32_t count, ArrayIndexT index, const void* item, uint32_t size);
    virtual void ExchangeItems(ArrayIndexT a, ArrayIndexT b);
    virtual void RelocateItem(ArrayIndexT from, ArrayIndexT to);
    virtual void RemoveFirstEqual(const void* item, uint32_t size);
    // The item's address in the block (unchecked); stable only while the array is locked.
    virtual void* ItemPtr(ArrayIndexT index) const;
    virtual void ReserveItems(uint32_t extraItems, uint32_t extraBytes);
    virtual void Sort();
    // Sorts again from scratch, as after the comparator's order changed.
    void Resort() {
        if (mItemCount > 1) mSorted = false;
        Sort();
    }
    virtual ArrayIndexT IndexOfKey(const void* key) const;
    virtual ArrayIndexT SortedInsertIndex(const void* item, uint32_t size) const;
    virtual ArrayIndexT SortedInsertIndexForKey(const void* key) const;
    virtual void NotifyInserted(uint32_t count, ArrayIndexT index);
    virtual void NotifyRemoved(uint32_t count, ArrayIndexT index);

    uint32_t GetCount() const { return mItemCount; }
    uint32_t GetItemSize() const { return mItemSize; }
    uint32_t GetUsedBytes() const { return mUsedBytes; }
    uint32_t GetAllocatedBytes() const { return mAllocatedBytes; }
    Handle GetStorage() const { return mStorage.get(); }
    LComparator* GetComparator() const { return mComparator; }
    bool IsSorted() const { return mSorted; }
    bool KeepsSorted() const { return mKeepSorted; }
    bool IsLocked() const { return mLockCount != 0; }

    // Replaces 0x7FFFFFFF by the count and says whether 1 <= index <= count.
    bool ValidateIndex(ArrayIndexT& index) const;
    // Nesting lock: while held, the block does not move and structural changes are refused.
    void LockStorage() const;
    void UnlockStorage() const;
    // Trims the block to the used bytes and hands it out; the array keeps owning it.
    Handle TrimmedStorageHandle();
    void SetSortedFlag(bool keepSorted);
    // Nothing for a null comparator.
    void ReplaceComparator(LComparator* comparator, bool owns);

    void AttachCursor(ArrayCursor* cursor);
    void DetachCursor(ArrayCursor* cursor);

protected:
    // The raw storage layer: no index checks.
    virtual void RawCopyOut(ArrayIndexT index, void* destination) const;
    virtual void RawStore(ArrayIndexT index, const void* source, uint32_t size);
    virtual void SetAllocation(uint32_t itemCount, uint32_t bytes);
    virtual void AdjustCount(int32_t change, int32_t byteChange);
    virtual void SlideItems(ArrayIndexT first, ArrayIndexT last, int32_t shift, int32_t byteShift);
    virtual void StoreCopies(uint32_t count, ArrayIndexT index, const void* item, uint32_t size);
    virtual void RawSwap(ArrayIndexT a, ArrayIndexT b, void* buffer);
    virtual void RawMove(ArrayIndexT from, ArrayIndexT to, void* buffer);
    virtual void CopyItemOnto(ArrayIndexT source, ArrayIndexT destination);
    virtual uint32_t RangeBytes(ArrayIndexT first, ArrayIndexT last) const;

    // For derived storage layers.
    char* BlockStart() const { return mStorage ? *mStorage : nullptr; }
    void SetCounts(uint32_t count, uint32_t usedBytes) {
        mItemCount = count;
        mUsedBytes = usedBytes;
    }
    void MarkUnsorted() { mSorted = false; }
    void MarkSorted() { mSorted = true; }
    // Gaps of the Shell sort: the first of 1, 4, 13, 40, ... not below count / 9.
    static uint32_t FirstSortGap(uint32_t count);
    // Bytes of a block size as the memory layer takes them; larger sizes throw -108.
    static int32_t CheckedBlockSize(uint64_t bytes);

private:
    enum class Probe { kItem, kKey };
    // Bisection over a sorted array: the last mid and the last comparison.
    void Bisect(Probe kind, const void* probe, uint32_t size, int32_t& mid, int32_t& order) const;
    ArrayIndexT LinearSearch(Probe kind, const void* probe, uint32_t size) const;
    ArrayIndexT SortedIndex(Probe kind, const void* probe, uint32_t size) const;
    void InvalidateCursors();
    void SetComparator(std::unique_ptr<LComparator> owned, LComparator* shared);

    uint32_t mItemSize;
    uint32_t mItemCount = 0;
    uint32_t mUsedBytes = 0;
    uint32_t mAllocatedBytes = 0;
    MemoryHandleHolder mStorage;
    mutable int32_t mLockCount = 0;
    ArrayCursor* mCursors = nullptr;
    LComparator* mComparator = nullptr;
    std::unique_ptr<LComparator> mOwnedComparator;   // set when the array owns mComparator
    bool mSorted = true;
    bool mKeepSorted = false;
};

// Holds an array locked for a scope (LockStorage / UnlockStorage).
class StArrayLock {
public:
    explicit StArrayLock(const LArray& array) : mArray(array) { mArray.LockStorage(); }
    ~StArrayLock() { mArray.UnlockStorage(); }
    StArrayLock(const StArrayLock&) = delete;
    StArrayLock& operator=(const StArrayLock&) = delete;

private:
    const LArray& mArray;
};

// Items of a list can carry a pointer, so they are pointer-sized (4 bytes in a 32-bit build).
constexpr uint32_t kListItemSize = sizeof(void*);

// An array of pointer-sized items with ReplaceItem.
class LList : public LArray {
public:
    LList() : LArray(kListItemSize) {}
    LList(uint32_t itemSize, uint32_t capacity);
    virtual ArrayIndexT ReplaceItem(ArrayIndexT index, const void* item);
};
