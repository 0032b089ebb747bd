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
// Each family's switches from its first command: + 0 the line, + 1 the second line, + 2 the
// grid, + 3 the poles, + 4 the 3-D guides, + 5 the family's dialog (the ecliptic's line is
// the scene's cmd_Ecliptic).
inline constexpr int32_t cmd_HorizonLine = 5020;
inline constexpr int32_t cmd_LocalMeridian = 5021;
inline constexpr int32_t cmd_HorizonGrid = 5022;
inline constexpr int32_t cmd_ZenithNadir = 5023;
inline constexpr int32_t cmd_HorizonGuidesDialog = 5025;
inline constexpr int32_t cmd_CelestialEquator = 5030;
inline constexpr int32_t cmd_EquinoctialColure = 5031;
inline constexpr int32_t cmd_EquatorialGrid = 5032;
inline constexpr int32_t cmd_CelestialPoles = 5033;
inline constexpr int32_t cmd_Equatorial3dGuides = 5034;
inline constexpr int32_t cmd_EquatorialGuidesDialog = 5035;
inline constexpr int32_t cmd_EclipticGrid = 5042;
inline constexpr int32_t cmd_EclipticPoles = 5043;
inline constexpr int32_t cmd_Ecliptic3dGuides = 5044;
inline constexpr int32_t cmd_EclipticGuidesDialog = 5045;
inline constexpr int32_t cmd_GalacticEquator = 5050;
inline constexpr int32_t cmd_GalacticGrid = 5052;
inline constexpr int32_t cmd_GalacticPoles = 5053;
inline constexpr int32_t cmd_Galactic3dGuides = 5054;
inline constexpr int32_t cmd_GalacticGuidesDialog = 5055;
inline constexpr int32_t cmd_SupergalacticEquator = 5080;
inline constexpr int32_t cmd_SupergalacticGrid = 5082;
inline constexpr int32_t cmd_SupergalacticPoles = 5083;
inline constexpr int32_t cmd_Supergalactic3dGuides = 5084;
inline constexpr int32_t cmd_SupergalacticGuidesDialog = 5085;

// Info options.
inline constexpr int32_t cmd_InfoOverlay = 6000;
inline constexpr int32_t cmd_InfoOverlayReserved = 5007;
