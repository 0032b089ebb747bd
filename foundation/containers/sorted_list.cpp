/*
 * Sorts the list in place with a Shell sort whose order comes from CompareItems, swapping two
 * items only when it returns 1, so equal items stay put.
 */
#include "foundation/containers/sorted_list.h"
#include "foundation/core/exceptions.h"
#include <memory>

void TSortedList::Sort() { ShellSort(); }

void TSortedList::ShellSort() {
    const uint32_t n = GetCount();
    uint32_t h = 1;
    while (h <= n) h = 3 * h + 1;
    // The items are copied out for the comparison: an exchange may move the block.
    const uint32_t size = GetItemSize();
    std::unique_ptr<char[]> first(new char[size ? size : 1]), second(new char[size ? size : 1]);
    // For ten items h climbs to 13, so the passes use gaps 4 and 1.
    while ((h /= 3) > 0) {
        for (uint32_t i = h; i < n; ++i) {
            for (int64_t j = int64_t(i) - h; j >= 0; j -= h) {
                const ArrayIndexT a = ArrayIndexT(j + 1), b = ArrayIndexT(j + h + 1);
                CopyItemAt(a, first.get());
                CopyItemAt(b, second.get());
                if (CompareItems(first.get(), second.get()) != 1) break;
                ExchangeItems(a, b);
            }
        }
    }
}
