/*
 * Reads and writes the undo count directly in the application's preference record, applying the
 * lower limit only when a value is set.
 */
#include "app/preferences/undo_levels.h"
#include "app/preferences/preferences.h"
#include <algorithm>

int32_t GetUndoLevels() { return ApplicationPreferences().mUndoLevels; }

void SetUndoLevels(int32_t levels) { ApplicationPreferences().mUndoLevels = std::max(levels, kFewestUndoLevels); }

void ResetUndoLevels() { ApplicationPreferences().mUndoLevels = kDefaultUndoLevels; }
