#pragma once
// The command numbers of the panels, each named once. The items of a popup menu built in
// code go back to that popup alone, so two popups may number their items alike.
#include <cstdint>

// Time popup.
inline constexpr int32_t cmd_TimeNow = 1100;
inline constexpr int32_t cmd_MoonRise = 1101;
inline constexpr int32_t cmd_MoonSet = 1102;
inline constexpr int32_t cmd_SunRise = 1103;
inline constexpr int32_t cmd_SunSet = 1105;
inline constexpr int32_t cmd_MoonTransit = 1110;
inline constexpr int32_t cmd_SunTransit = 1111;
inline constexpr int32_t cmd_DatePicker = 1112;
inline constexpr int32_t cmd_JulianDate = 1113;
inline constexpr int32_t cmd_SharedClock = 1114;

// Time step control.
inline constexpr int32_t cmd_EditTimeUnits = 1000;
inline constexpr int32_t cmd_RateHeading = 1003;
inline constexpr int32_t cmd_RealTimeRate1 = 1004;
inline constexpr int32_t cmd_RealTimeRate30000 = 1008;
inline constexpr int32_t cmd_UnitsHeading = 1010;
inline constexpr int32_t cmd_FirstTimeUnit = 2000;

// Scene toolbar.
inline constexpr int32_t cmd_HideShowToolbar = 4490;

// Fov display.
inline constexpr int32_t cmd_FieldPresetEditor = 1000;
inline constexpr int32_t cmd_FieldHeading = 1001;
inline constexpr int32_t cmd_FieldCurrent = 1002;
inline constexpr int32_t cmd_FieldIndicatorHeading = 1003;
inline constexpr int32_t cmd_FieldPresetHeading = 1004;
inline constexpr int32_t cmd_FirstFieldIndicator = 1500;
inline constexpr int32_t cmd_FirstFieldPreset = 2000;

// Location display.
inline constexpr int32_t cmd_PlaceTitle = 1000;
inline constexpr int32_t cmd_PlaceHome = 1001;
inline constexpr int32_t cmd_PlaceHeightTitle = 1002;
inline constexpr int32_t cmd_PlaceHeight8 = 1003;
inline constexpr int32_t cmd_PlaceHeight4 = 1004;
inline constexpr int32_t cmd_PlaceHeight2 = 1005;
inline constexpr int32_t cmd_PlaceSurface = 1006;
inline constexpr int32_t cmd_PlaceModeTitle = 1007;
inline constexpr int32_t cmd_PlaceMode0 = 1008;
inline constexpr int32_t cmd_PlaceMode1 = 1009;
inline constexpr int32_t cmd_PlaceMode2 = 1010;
inline constexpr int32_t cmd_PlaceDialog = 1011;
inline constexpr int32_t cmd_PlaceCurrent = 1012;
inline constexpr int32_t cmd_FirstRecentPlace = 2000;

// Tools.
inline constexpr int32_t cmd_PreviousTool = 4493;
inline constexpr int32_t cmd_NextTool = 4494;
