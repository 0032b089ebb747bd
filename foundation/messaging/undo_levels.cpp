/*
 * Holds one process-wide undo level count, raised to kFewestUndoLevels when set lower; no upper
 * bound applies.
 */
#include "foundation/messaging/undo_levels.h"
#include <algorithm>

namespace {
int32_t gUndoLevels = kDefaultUndoLevels;
}

int32_t GetUndoLevels() { return gUndoLevels; }

void SetUndoLevels(int32_t levels) { gUndoLevels = std::max(levels, kFewestUndoLevels); }

void ResetUndoLevels() { gUndoLevels = kDefaultUndoLevels; }
