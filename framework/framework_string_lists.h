#pragma once
// The ids of the string lists (resources/strings) this library and the ones above it read, each
// named once: a list that several libraries read is named on the lowest of them.
#include <cstdint>

// Messages of the program's start and of files handed over by a second start.
inline constexpr int16_t kProgramMessagesListID = 10030;
// Keys of the application preferences in the preferences file.
inline constexpr int16_t kPreferenceKeysListID = 10070;
// File names of the pictures in the textures folder of the data folder.
inline constexpr int16_t kTextureNamesListID = 10174;
// Menu texts of commands that show or hide a part of a window, by its current state: the first of each pair
// while the part is shown, the second while it is hidden.
inline constexpr int16_t kToggleMenuTextsListID = 10175;
