#pragma once
// Owner of a memory-layer handle. Containers forget (rather than release) their handles
// when they are destroyed while the media layer is not running.
#include "toolbox/memory_handles.h"
#include <memory>

struct MemoryHandleDeleter {
    void operator()(Handle h) const { DisposeMemoryHandle(h); }
};
using MemoryHandleHolder = std::unique_ptr<char*, MemoryHandleDeleter>;

// Releases the handle while the media layer runs, else lets go of it without releasing.
void ReleaseOrForget(MemoryHandleHolder& holder);
