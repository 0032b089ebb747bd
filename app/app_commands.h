#pragma once
// The command numbers of the application, each named once.
#include <cstdint>

// Caelix doc.
inline constexpr int32_t cmd_PrintSetup = 108;
inline constexpr int32_t cmd_SaveACopy = 118;
inline constexpr int32_t cmd_OpenIntoDocument = 4040;
inline constexpr int32_t cmd_ViewingLocation = 4002;
inline constexpr int32_t cmd_WhiteSky = 4010;

// Preference dialog.
inline constexpr int32_t cmd_Preferences = 127;
inline constexpr int32_t cmd_UpdatePreferences = 4518;

// Preference panel.
inline constexpr int32_t cmd_CompressionSettings = 6125;
inline constexpr int32_t cmd_UpdateElements = 8054;

// The online menu: pages of the program's addresses and the shipped guides.
inline constexpr int32_t cmd_CheckForUpdates = 8003;
inline constexpr int32_t cmd_AstronomyNews = 8014;
inline constexpr int32_t cmd_UsersGuide = 8050;
inline constexpr int32_t cmd_OnlineHelp = 8051;
inline constexpr int32_t cmd_OnlineTelescopeInfo = 8052;
inline constexpr int32_t cmd_QuorvanePage = 8053;
inline constexpr int32_t cmd_ImageCredits = 8055;
inline constexpr int32_t cmd_CompanionBook = 8056;

// Application commands.
inline constexpr int32_t cmd_SavePreferencesNow = 4007;
inline constexpr int32_t cmd_Palettes = 7010;
inline constexpr int32_t cmd_Switch8011 = 8011;
inline constexpr int32_t cmd_OrientationMenu = 4804;
inline constexpr int32_t cmd_FlipMenu = 5813;

// Night vision.
inline constexpr int32_t cmd_NightVision = 4018;

// Run program.
inline constexpr int32_t cmd_Open = 103;
inline constexpr int32_t cmd_SetHomeLocation = 4017;
// Writes the built-in Messier table as an image data file; reached by its number only.
inline constexpr int32_t cmd_BuildMessierImages = 9004;

// Side panel commands.
inline constexpr int32_t cmd_Find = 4004;
inline constexpr int32_t cmd_FindAgain = 4005;
inline constexpr int32_t cmd_ShowInfo = 4003;
inline constexpr int32_t cmd_ShowViewOptions = 4500;
// Star downloads.
inline constexpr int32_t cmd_DownloadStarsNow = 8040;
inline constexpr int32_t cmd_AutomaticStarDownloads = 8041;
inline constexpr int32_t cmd_StopDownloads = 8042;

// Sky window.
inline constexpr int32_t cmd_WindowModeNormal = 8100;
inline constexpr int32_t cmd_WindowModeFullScreen = 8101;
inline constexpr int32_t cmd_WindowModeFullScreenMenu = 8102;
inline constexpr int32_t cmd_WindowModeSecondDisplay = 8103;
inline constexpr int32_t cmd_ShowAllControls = 4491;
