#pragma once
// The command numbers of the horizon, each named once.
#include <cstdint>

// Horizon options.
inline constexpr int32_t cmd_HorizonEditing = 5000;
inline constexpr int32_t cmd_HorizonOptions = 5005;
inline constexpr int32_t cmd_SaveScenery = 4900;
inline constexpr int32_t cmd_SaveSceneryAs = 4901;
