// Handles are a small record whose first field is the master pointer, so that a Handle
// (pointer to the master pointer) is the record's address. Blocks come from the C heap.
// There is no shared state: a thread may use its own handles freely.
#include "toolbox/memory_handles.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define CAELIX_POISON(addr, n) __asan_poison_memory_region((addr), (n))
#define CAELIX_UNPOISON(addr, n) __asan_unpoison_memory_region((addr), (n))
#else
#define CAELIX_POISON(addr, n) ((void)(addr), (void)(n))
#define CAELIX_UNPOISON(addr, n) ((void)(addr), (void)(n))
#endif

namespace {

struct HandleRecord {
    char* block = nullptr;   // master pointer; must stay the first field
    int32_t size = 0;        // bytes in use
    int32_t capacity = 0;    // bytes allocated (more than size after a locked shrink)
    bool locked = false;
};
static_assert(std::is_standard_layout_v<HandleRecord>);

// Larger requests are refused rather than passed on: sizes this big come from damaged
// data, and an overcommitting system would grant them and fail later instead.
constexpr int32_t kLargestBlock = int32_t(1) << 30;

thread_local OSErr tLastError = noErr;

HandleRecord* RecordOf(Handle h) { return reinterpret_cast<HandleRecord*>(h); }

OSErr CheckSize(int32_t size) {
    if (size < 0) return paramErr;
    return size > kLargestBlock ? memFullErr : noErr;
}

// Every block has at least one byte, so that *h is never null for a live handle.
char* AllocateBlock(int32_t size, bool clear) {
    size_t bytes = size_t(std::max(size, int32_t(1)));
    return static_cast<char*>(clear ? std::calloc(bytes, 1) : std::malloc(bytes));
}

Handle NewHandleRecord(int32_t size, bool clear) {
    if ((tLastError = CheckSize(size)) != noErr) return nullptr;
    auto record = std::unique_ptr<HandleRecord>(new (std::nothrow) HandleRecord);
    char* block = record ? AllocateBlock(size, clear) : nullptr;
    if (!block) {
        tLastError = memFullErr;
        return nullptr;
    }
    record->block = block;
    record->size = size;
    record->capacity = size;
    return reinterpret_cast<Handle>(record.release());
}

// A locked block stays where it is: shrink by giving up the tail, grow only into it.
OSErr ResizeInPlace(HandleRecord& r, int32_t newSize) {
    if (newSize > r.capacity) return memLockedErr;
    CAELIX_UNPOISON(r.block, size_t(r.capacity));
    CAELIX_POISON(r.block + newSize, size_t(r.capacity - newSize));
    r.size = newSize;
    return noErr;
}

OSErr Reallocate(HandleRecord& r, int32_t newSize) {
    CAELIX_UNPOISON(r.block, size_t(r.capacity));
    void* moved = std::realloc(r.block, size_t(std::max(newSize, int32_t(1))));
    if (!moved) {
        CAELIX_POISON(r.block + r.size, size_t(r.capacity - r.size));
        return memFullErr;
    }
    r.block = static_cast<char*>(moved);
    r.size = r.capacity = newSize;
    return noErr;
}

Ptr NewBlock(int32_t size, bool clear) {
    if ((tLastError = CheckSize(size)) != noErr) return nullptr;
    Ptr p = AllocateBlock(size, clear);
    tLastError = p ? noErr : memFullErr;
    return p;
}

}  // namespace

Handle NewMemoryHandle(int32_t size) { return NewHandleRecord(size, false); }
Handle NewMemoryHandleClear(int32_t size) { return NewHandleRecord(size, true); }

void DisposeMemoryHandle(Handle h) {
    tLastError = noErr;
    if (!h) return;
    std::unique_ptr<HandleRecord> record(RecordOf(h));
    CAELIX_UNPOISON(record->block, size_t(record->capacity));
    std::free(record->block);
}

int32_t GetMemoryHandleSize(Handle h) {
    if (!h) {
        tLastError = nilHandleErr;
        return 0;
    }
    tLastError = noErr;
    return RecordOf(h)->size;
}

OSErr ResizeMemoryHandle(Handle h, int32_t newSize) {
    if (!h) return tLastError = nilHandleErr;
    if ((tLastError = CheckSize(newSize)) != noErr) return tLastError;
    HandleRecord& r = *RecordOf(h);
    if (newSize == r.size) return tLastError = noErr;
    return tLastError = r.locked ? ResizeInPlace(r, newSize) : Reallocate(r, newSize);
}

void LockMemoryHandle(Handle h) {
    tLastError = h ? noErr : nilHandleErr;
    if (h) RecordOf(h)->locked = true;
}

void UnlockMemoryHandle(Handle h) {
    tLastError = h ? noErr : nilHandleErr;
    if (h) RecordOf(h)->locked = false;
}

bool IsMemoryHandleLocked(Handle h) {
    tLastError = h ? noErr : nilHandleErr;
    return h && RecordOf(h)->locked;
}

OSErr LastMemoryError() { return tLastError; }

Ptr NewMemoryBlock(int32_t size) { return NewBlock(size, false); }
Ptr NewMemoryBlockClear(int32_t size) { return NewBlock(size, true); }

void DisposeMemoryBlock(Ptr p) {
    tLastError = noErr;
    std::free(p);
}
