/*
 * Gives the byte-oriented array and cursor a compile-time item type by passing addresses of T
 * values to the untyped base calls. The constructor fixes the item size at sizeof(T), and the
 * wrappers that forward a size argument pass 0 for it.
 */
#pragma once
// Typed faces of LArray and ArrayCursor: items are T values copied in and out by value.
#include "foundation/containers/array.h"
#include "foundation/containers/array_cursor.h"
#include <memory>
#include <type_traits>

template <class T>
class TArray : public LArray {
    static_assert(std::is_trivially_copyable_v<T>, "array items are copied as bytes");

public:
    explicit TArray(std::unique_ptr<LComparator> comparator = nullptr, bool keepSorted = false)
        : LArray(sizeof(T), std::move(comparator), keepSorted) {}
    TArray(const TArray&) = default;
    TArray& operator=(const TArray&) = default;
    ~TArray() override = default;

    bool FetchItemAt(ArrayIndexT index, T& item) const { return CopyItemAt(index, &item); }
    // The item at index, or a value-initialised T when there is none.
    T ItemAt(ArrayIndexT index) const {
        // Value-initialising first is what gives the caller zeros rather than stray bytes when
        // CopyItemAt finds nothing to copy.
        T item{};
        CopyItemAt(index, &item);
        return item;
    }
    ArrayIndexT FetchIndexOf(const T& item) const { return IndexOfItem(&item, 0); }
    ArrayIndexT AddItem(const T& item) { return AppendItem(&item, 0); }
    ArrayIndexT InsertItemsAt(uint32_t count, ArrayIndexT index, const T& item) {
        return InsertCopiesAt(count, index, &item, 0);
    }
    ArrayIndexT AssignItemsAt(uint32_t count, ArrayIndexT index, const T& item) {
        return OverwriteItemsAt(count, index, &item, 0);
    }
    void RemoveItemsAt(uint32_t count, ArrayIndexT index) { RemoveRange(count, index); }
    void Remove(const T& item) { RemoveFirstEqual(&item, 0); }
    bool RemoveLast(T& item) { return RemoveLastItem(&item); }
    ArrayIndexT FetchInsertIndexOf(const T& item) const { return SortedInsertIndex(&item, 0); }
};

template <class T>
class TArrayIterator : public ArrayCursor {
public:
    // Takes a plain LArray, so the compiler does not check the item type: the caller must pass an
    // array whose items are T.
    explicit TArrayIterator(LArray& array, int32_t position = kBeforeFirst) : ArrayCursor(array, position) {}

    // The base name is spelled out because this overload hides ArrayCursor::Advance; an
    // unqualified call would look only at the typed version.
    bool Advance(T& item) { return ArrayCursor::Advance(&item); }
    bool Retreat(T& item) { return ArrayCursor::Retreat(&item); }
    bool CopyCurrent(T& item) const { return ArrayCursor::CopyCurrent(&item); }
};
