#pragma once
// The command numbers of the custom catalogue layer, each named once.
#include <cstdint>

// Custom options.
inline constexpr int32_t cmd_CustomMarkers = 5202;
