#pragma once
// Stack holders of memory-layer blocks: a lock that undoes only what it did, and a
// non-relocatable scratch block.
#include "toolbox/memory_handles.h"
#include <cstdint>

// Locks a handle for a scope unless it is locked already. A null handle is held and never
// touched. A memory error while reading the handle's state is thrown.
class StLockedHandle {
public:
    explicit StLockedHandle(Handle handle = nullptr);
    ~StLockedHandle();
    StLockedHandle(const StLockedHandle&) = delete;
    StLockedHandle& operator=(const StLockedHandle&) = delete;

    // Gives up the current handle (unlocking it when this holder locked it), then takes
    // the new one as the constructor does.
    void Adopt(Handle handle);
    Handle Get() const { return mHandle; }
    bool LockedHere() const { return mLockedHere; }

private:
    void Release();

    Handle mHandle = nullptr;   // not owned
    bool mLockedHere = false;
};

// A fixed block of size bytes owned for a scope. When the block cannot be had and
// throwOnFailure is set, the memory layer's last error (or -108) is thrown; otherwise the
// holder is left empty. The second flag picks the layer's zero-filling allocation.
class StScratchBlock {
public:
    explicit StScratchBlock(int32_t size, bool throwOnFailure = true, bool clear = false);
    ~StScratchBlock();
    StScratchBlock(const StScratchBlock&) = delete;
    StScratchBlock& operator=(const StScratchBlock&) = delete;

    Ptr Get() const { return mBlock; }
    operator Ptr() const { return mBlock; }

private:
    Ptr mBlock = nullptr;   // first field: the block's address
};
