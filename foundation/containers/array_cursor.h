#pragma once
// A cursor that walks an array and stays correct while the array changes: items inserted
// at or before the current one are not visited, items inserted after it are, and when the
// current item is removed Advance yields the one that followed it. A cursor may outlive
// its array; it then reads nothing.
#include "foundation/containers/array.h"
#include <cstdint>

class ArrayCursor {
public:
    // Forward walks start at 0 (before the first item), backward walks at -1 (past the last).
    static constexpr int32_t kBeforeFirst = 0;
    static constexpr int32_t kPastLast = -2;
    static constexpr int32_t kCurrentRemoved = -4;
    static constexpr int32_t kArrayGone = -6;

    explicit ArrayCursor(LArray& array, int32_t position = kBeforeFirst);
    ~ArrayCursor();
    ArrayCursor(const ArrayCursor&) = delete;
    ArrayCursor& operator=(const ArrayCursor&) = delete;

    void MoveToPosition(int32_t position);
    bool Advance(void* destination);
    bool Retreat(void* destination);
    bool CopyCurrent(void* destination) const;

    int32_t GetCurrentIndex() const { return mCurrent; }
    LArray* GetArray() const { return mCurrent == kArrayGone ? nullptr : mArray; }

private:
    friend class LArray;
    void UpdateNext();
    void StepBack();
    void OnInserted(uint32_t count, ArrayIndexT index);
    void OnRemoved(uint32_t count, ArrayIndexT index);
    void OnArrayGone();

    ArrayCursor* mNextCursor = nullptr;
    LArray* mArray;
    int32_t mCurrent = kBeforeFirst;
    int32_t mNext = kPastLast;
};
