#pragma once
// The command numbers of the layers, each named once.
#include <cstdint>

// Background options.
inline constexpr int32_t cmd_Daylight = 5002;
inline constexpr int32_t cmd_NoLightPollution = 5015;
inline constexpr int32_t cmd_MildLightPollution = 5016;
inline constexpr int32_t cmd_StrongLightPollution = 5017;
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

// Info options.
inline constexpr int32_t cmd_InfoOverlay = 6000;
inline constexpr int32_t cmd_InfoOverlayReserved = 5007;
