#include "foundation/os/stack_blocks.h"
#include "foundation/core/exceptions.h"

StLockedHandle::StLockedHandle(Handle handle) { Adopt(handle); }

StLockedHandle::~StLockedHandle() { Release(); }

void StLockedHandle::Adopt(Handle handle) {
    Release();
    mHandle = handle;
    if (handle == nullptr) return;
    const bool alreadyLocked = IsMemoryHandleLocked(handle);
    ThrowIfOSErr(LastMemoryError());
    if (!alreadyLocked) {
        LockMemoryHandle(handle);
        mLockedHere = true;
    }
}

void StLockedHandle::Release() {
    if (mLockedHere && mHandle != nullptr) UnlockMemoryHandle(mHandle);
    mLockedHere = false;
    mHandle = nullptr;
}

StScratchBlock::StScratchBlock(int32_t size, bool throwOnFailure, bool clear) {
    mBlock = clear ? NewMemoryBlockClear(size) : NewMemoryBlock(size);
    if (mBlock == nullptr && throwOnFailure) ThrowMemoryError();
}

StScratchBlock::~StScratchBlock() { DisposeMemoryBlock(mBlock); }
