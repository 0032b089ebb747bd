#pragma once
// The undo-levels preference: how many actions a document's undo history keeps.
#include <cstdint>
#include "foundation/values/application_settings.h"   // kDefaultUndoLevels, kFewestUndoLevels

int32_t GetUndoLevels();
// Stores the preferences panel's value, raised to 2 when smaller.
void SetUndoLevels(int32_t levels);
// Back to the factory setting.
void ResetUndoLevels();
