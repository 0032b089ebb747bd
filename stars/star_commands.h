#pragma once
// The command numbers of the stars, each named once.
#include <cstdint>

// Converter command.
inline constexpr int32_t cmd_BuildDataFile = 4508;

// Star options.
inline constexpr int32_t cmd_StarOptions = 5101;
inline constexpr int32_t cmd_OptionsDialog = 4502;
inline constexpr int32_t cmd_MarkVariableStars = 5208;
inline constexpr int32_t cmd_MarkBinaryStars = 5209;
