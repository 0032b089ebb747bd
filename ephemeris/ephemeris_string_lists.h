#pragma once
// The ids of the string lists (resources/strings) this library and the ones above it read, each
// named once: a list that several libraries read is named on the lowest of them.
#include <cstdint>

// Texts of the solar-system layer.
inline constexpr int16_t kSolarSystemTextsListID = 10042;
// Value-list keys of the selections and of the solar-system bodies' switches in a document.
inline constexpr int16_t kBodySwitchKeysListID = 10107;
