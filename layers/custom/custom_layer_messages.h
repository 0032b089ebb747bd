#pragma once
// The message numbers of the custom catalogue layer, each named once. A message two floors
// exchange is named on the lower one.
#include <cstdint>

// Custom options.
inline constexpr int32_t msg_CustomMarkersChanged = 20;
