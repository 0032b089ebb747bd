#pragma once
// LVariableArray: an LArray whose items have their own byte sizes. Item bytes lie back to
// back in the one block; a boundary table holds the offset at which each item ends
// (entry 0 is 0, entry k is where item k ends).
#include "foundation/containers/array.h"
#include "foundation/containers/handle_holder.h"
#include <cstdint>
#include <memory>

class LVariableArray : public LArray {
public:
    // Without a comparator the byte-wise one is used.
    explicit LVariableArray(std::unique_ptr<LComparator> comparator = nullptr, bool keepSorted = false);
    LVariableArray(const LVariableArray&) = delete;
    LVariableArray& operator=(const LVariableArray&) = delete;
    ~LVariableArray() override;

    uint32_t ItemSize(ArrayIndexT index) const override;   // 0 for an invalid index
    uint32_t RawItemSize(ArrayIndexT index) const override;
    ArrayIndexT OverwriteItemsAt(uint32_t count, ArrayIndexT index, const void* item, uint32_t size) override;
    void* ItemPtr(ArrayIndexT index) const override;
    void ReserveItems(uint32_t extraItems, uint32_t extraBytes) override;
    void Sort() override;

    uint32_t GetBoundarySlots() const { return mBoundarySlots; }
    // Entry k of the boundary table (0 <= k <= count).
    uint32_t Boundary(ArrayIndexT k) const;

protected:
    void RawStore(ArrayIndexT index, const void* source, uint32_t size) override;
    void SetAllocation(uint32_t itemCount, uint32_t bytes) override;
    void AdjustCount(int32_t change, int32_t byteChange) override;
    void SlideItems(ArrayIndexT first, ArrayIndexT last, int32_t shift, int32_t byteShift) override;
    void StoreCopies(uint32_t count, ArrayIndexT index, const void* item, uint32_t size) override;
    void CopyItemOnto(ArrayIndexT source, ArrayIndexT destination) override;
    uint32_t RangeBytes(ArrayIndexT first, ArrayIndexT last) const override;

private:
    uint32_t* Entries() const;
    // Makes item index size bytes long, moving the items after it.
    void ResizeItem(ArrayIndexT index, uint32_t size);

    MemoryHandleHolder mBoundaries;
    uint32_t mBoundarySlots = 0;
};
