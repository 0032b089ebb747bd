#pragma once
// The ids of the string lists (resources/strings) this library and the ones above it read, each
// named once: a list that several libraries read is named on the lowest of them.
#include <cstdint>

// Names of data files and folders.
inline constexpr int16_t kDataFileNamesListID = 10046;
// Words of the objects of the three-dimensional catalogue.
inline constexpr int16_t kUniverseObjectWordsListID = 10054;
// The background option set's value-list keys, after the set's name.
inline constexpr int16_t kBackgroundOptionKeysListID = 10094;
// Coordinate-guide option sets: key suffixes after a set's name (20, 21 unused; 27 and 28 the ecliptic's
// point switches).
inline constexpr int16_t kGuideOptionKeysListID = 10101;
// The information overlay's value-list keys, after the set's name (items 1-14, 27-31), and the preference
// keys of the overlay's line templates (15-22, 24-26, 32, 33).
inline constexpr int16_t kInformationOptionKeysListID = 10102;
// The constellation option set's value-list keys, after the set's name.
inline constexpr int16_t kConstellationOptionKeysListID = 10104;
// Keys of a family file of the three-dimensional catalogue, and the key words of its galaxy parameter file
// (after the type code).
inline constexpr int16_t kFamilyKeysListID = 10130;
// Texts of the three-dimensional universe.
inline constexpr int16_t kUniverseTextsListID = 10131;
