#pragma once
// Relocatable memory handles and fixed blocks. A handle is a pointer to a master
// pointer: *h is the block's current address, which may change on resize unless locked.
#include "toolbox/result_codes.h"
#include <cstddef>
#include <cstdint>

using Ptr = char*;
using Handle = char**;

Handle NewMemoryHandle(int32_t size);           // null and LastMemoryError() -108 when short
Handle NewMemoryHandleClear(int32_t size);      // the same, zero-filled
void DisposeMemoryHandle(Handle h);             // null is accepted
int32_t GetMemoryHandleSize(Handle h);          // 0 and nilHandleErr for null
OSErr ResizeMemoryHandle(Handle h, int32_t newSize);  // keeps the bytes; locked: in place or memLockedErr
void LockMemoryHandle(Handle h);
void UnlockMemoryHandle(Handle h);
bool IsMemoryHandleLocked(Handle h);
OSErr LastMemoryError();                        // per thread: result of this thread's last call

Ptr NewMemoryBlock(int32_t size);               // fixed (non-relocatable) block; null when short
Ptr NewMemoryBlockClear(int32_t size);
void DisposeMemoryBlock(Ptr p);
