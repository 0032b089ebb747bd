#pragma once
// The command numbers of the constellations, each named once.
#include <cstdint>

// Constellation options.
inline constexpr int32_t cmd_ConstellationOptions = 5014;
inline constexpr int32_t cmd_AutoIdentify = 5019;
inline constexpr int32_t cmd_ConstellationFigures = 6007;
inline constexpr int32_t cmd_ConstellationBoundaries = 6008;
inline constexpr int32_t cmd_ConstellationIllustrations = 6009;
inline constexpr int32_t cmd_ConstellationLabels = 6010;
inline constexpr int32_t cmd_FiguresWithLabels = 6011;
inline constexpr int32_t cmd_ExportArtwork = 9007;

// Const tool options.
inline constexpr int32_t cmd_ConstToolOptions = 6012;
