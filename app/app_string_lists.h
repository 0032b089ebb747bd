#pragma once
// The ids of the string lists (resources/strings) this library and the ones above it read, each
// named once: a list that several libraries read is named on the lowest of them.
#include <cstdint>

// Titles of new document windows and the application's Redo text.
inline constexpr int16_t kWindowTitlesListID = 300;
// Keys of the default document window placement.
inline constexpr int16_t kPlacementPreferenceKeysListID = 10088;
