#pragma once
// The command numbers of the planner, each named once.
#include <cstdint>

// Events dialog.
inline constexpr int32_t cmd_InterestingEvents = 8018;

// Graph files.
inline constexpr int32_t cmd_FirstGraphFile = 11500;

// Graph popup.
inline constexpr int32_t cmd_GraphRemoveAll = 1121;
inline constexpr int32_t cmd_GraphSpanDay = 1108;
inline constexpr int32_t cmd_GraphSpanTwoDays = 1110;
inline constexpr int32_t cmd_GraphSpanWeek = 1111;
inline constexpr int32_t cmd_GraphSpanMonth = 1112;
inline constexpr int32_t cmd_GraphWindow = 1113;
