#pragma once
// The ids of the string lists (resources/strings) this library and the ones above it read, each
// named once: a list that several libraries read is named on the lowest of them.
#include <cstdint>

// Sub-folders of the data folder.
inline constexpr int16_t kDataFoldersListID = 10040;
// Scenery texts.
inline constexpr int16_t kSceneryTextsListID = 10068;
// Value-list keys of the observer location: the kind key, the three kind texts, and the fields of each kind
// (a surface place, a fixed point in space).
inline constexpr int16_t kLocationKeysListID = 10089;
// Texts of a place in space: the indicator's distance and direction lines (near the Sun in ecliptic angles,
// far away in super-galactic ones) and the description of the place; the spaceship's instruments, their
// picture files, its key file and the key names there.
inline constexpr int16_t kSpaceTextsListID = 10142;
// The labels of the observer's place in the information panel: its description, the local time and the
// body's turn there, the position in ecliptic coordinates, and the latitude and longitude on the body.
inline constexpr int16_t kLocationRowsListID = 10172;
