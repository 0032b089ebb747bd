#pragma once
// Small services many readers and loaders share: the free-memory margin by which loaders
// limit themselves, a clipboard copy into a movable block, and doubles through a stream.
#include <cstdint>

#include "toolbox/memory_handles.h"

class LStream;

// Total physical memory, recorded once by the application at start-up.
void RecordPhysicalMemory(uint64_t totalBytes);
uint64_t GetRecordedPhysicalMemory();

// The margin for a memory load in percent, the available and the total physical memory:
// memory to spare when positive, the excess over a 92 % load when negative (never below
// a fifteenth of the total). Saturates to the 32-bit range.
int32_t MemoryBudgetAdjustment(uint32_t loadPercent, uint64_t availableBytes, uint64_t totalBytes);
// The margin now, from the system's memory status and the recorded total.
int32_t GetMemoryBudgetAdjustment();

// A new movable block holding the clipboard's data of that format (1 is plain text), owned
// by the caller; null when the clipboard is busy, lacks the format or memory is short.
Handle CopyClipboardToHandle(uint32_t format);
// Fixes the block's address until it is unlocked.
void LockBlockHandle(Handle block);

void WriteStreamDouble(LStream& stream, double value);
double ReadStreamDouble(LStream& stream);
