#pragma once
// The command numbers of the foundations, each named once.
#include <cstdint>

// Command status.
// Commands of the undo managers.
inline constexpr int32_t cmd_Undo = 111;
inline constexpr int32_t cmd_Redo = 128;

// Localizer.
// The Orientation commands, which are also the modes.
inline constexpr int32_t cmd_OrientLocal = 4805;
inline constexpr int32_t cmd_OrientEquatorial = 4806;
inline constexpr int32_t cmd_OrientEcliptic = 4807;
inline constexpr int32_t cmd_OrientGalactic = 4808;
inline constexpr int32_t cmd_OrientSupergalactic = 4809;
