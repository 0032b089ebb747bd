#pragma once
// The message numbers of the horizon, each named once. A message two floors exchange is named on
// the lower one.
#include <cstdint>

// Picture view.
inline constexpr int32_t msg_PictureViewChanged = 10010;
