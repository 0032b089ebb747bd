#pragma once
// The command numbers of the layers, each named once.
#include <cstdint>

// Background options.
inline constexpr int32_t cmd_LightPollutionMenu = 5018;

// Telrad handler.
inline constexpr int32_t cmd_FinderLayerSwitch = 5011;

// Guide options.
inline constexpr int32_t cmd_AllGridsOff = 5070;
inline constexpr int32_t cmd_All3dGuidesOff = 5071;
inline constexpr int32_t cmd_HorizonGuidesNothing = 5013;
inline constexpr int32_t cmd_EquinoxPoints = 5061;
inline constexpr int32_t cmd_SolsticePoints = 5062;
inline constexpr int32_t cmd_EclipticNothing = 5012;
// The families' switches that have keys of their own (first command + 0: the line, + 2: the grid).
inline constexpr int32_t cmd_HorizonGrid = 5022;
inline constexpr int32_t cmd_EquatorialGrid = 5032;
inline constexpr int32_t cmd_EclipticGrid = 5042;

// Info options.
inline constexpr int32_t cmd_InfoOverlay = 6000;
inline constexpr int32_t cmd_InfoOverlayReserved = 5007;
