#pragma once
// TSortedList: a list whose order is given by its subclass's CompareItems.
#include "foundation/containers/array.h"

class TSortedList : public LList {
public:
    TSortedList() = default;

    // Sorts in place with ShellSort. The array's own order (its comparator) is not what
    // the items follow afterwards, so the sorted flag is left alone.
    void Sort() override;
    void ShellSort();

    // 1 when the item at first belongs after the item at second.
    virtual int32_t CompareItems(const void* first, const void* second) const = 0;
};
