// The system's side of the memory margin and the clipboard copy.
#include <windows.h>

#include <cstring>

#include "foundation/os/memory_margin.h"

int32_t GetMemoryBudgetAdjustment() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) return 0;
    return MemoryBudgetAdjustment(status.dwMemoryLoad, status.ullAvailPhys, GetRecordedPhysicalMemory());
}

namespace {

// Closes the clipboard on every way out.
struct OpenClipboardScope {
    bool open = OpenClipboard(nullptr) != FALSE;
    ~OpenClipboardScope() {
        if (open) CloseClipboard();
    }
};

}  // namespace

Handle CopyClipboardToHandle(uint32_t format) {
    OpenClipboardScope clipboard;
    if (!clipboard.open || !IsClipboardFormatAvailable(format)) return nullptr;
    HANDLE data = GetClipboardData(format);
    if (data == nullptr) return nullptr;
    const SIZE_T size = GlobalSize(data);
    if (size > SIZE_T(INT32_MAX)) return nullptr;
    const void* bytes = GlobalLock(data);
    if (bytes == nullptr) return nullptr;
    Handle block = NewMemoryHandle(int32_t(size));
    if (block != nullptr) {
        LockMemoryHandle(block);
        std::memcpy(*block, bytes, size);
        UnlockMemoryHandle(block);
    }
    GlobalUnlock(data);
    return block;
}
