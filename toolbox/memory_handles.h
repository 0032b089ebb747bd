#pragma once
// Relocatable memory handles and fixed blocks. A handle is a pointer to a master
// pointer: *h is the block's current address, which may change on resize unless locked.
// *h is never null for a live handle, even of size 0. Every call sets this thread's
// LastMemoryError(); a thread may use the handles it owns without any locking.
#include "toolbox/result_codes.h"
#include <cstddef>
#include <cstdint>

using Ptr = char*;
using Handle = char**;

// Null and LastMemoryError() -108 when short (blocks over 1 GiB are always refused),
// -50 for a negative size.
Handle NewMemoryHandle(int32_t size);
Handle NewMemoryHandleClear(int32_t size);      // the same, zero-filled
void DisposeMemoryHandle(Handle h);             // null is accepted; locked handles too
int32_t GetMemoryHandleSize(Handle h);          // 0 and nilHandleErr for null
// Keeps the bytes up to the smaller size; new bytes are undefined. Locked: in place or
// memLockedErr (a locked block can always shrink). On failure the handle is unchanged.
OSErr ResizeMemoryHandle(Handle h, int32_t newSize);
void LockMemoryHandle(Handle h);
void UnlockMemoryHandle(Handle h);
bool IsMemoryHandleLocked(Handle h);
OSErr LastMemoryError();                        // per thread: result of this thread's last call

Ptr NewMemoryBlock(int32_t size);               // fixed (non-relocatable) block; null when short
Ptr NewMemoryBlockClear(int32_t size);
void DisposeMemoryBlock(Ptr p);                 // null is accepted
