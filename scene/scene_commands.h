#pragma once
// The command numbers of the scene, each named once.
#include <cstdint>

// Go menu.
// The Go menu's commands.
inline constexpr int32_t cmd_FirstGoEntry = 11100;
inline constexpr int32_t cmd_LastGoEntry = 11498;

// Options.
inline constexpr int32_t cmd_ToggleLabels = 5113;

// Options manager.
// Commands of the view-option files.
inline constexpr int32_t cmd_SaveViewOptionsAs = 4503;
inline constexpr int32_t cmd_ApplyOtherOptions = 4506;
inline constexpr int32_t cmd_SaveViewOptionsAsDefault = 4507;
inline constexpr int32_t cmd_FirstSavedOptions = 4701;
// The situation honours the saved-file commands below this one.
inline constexpr int32_t cmd_SavedOptionsEnd = 4750;

// Situation options.
inline constexpr int32_t cmd_ToggleFeet = 6005;
inline constexpr int32_t cmd_SituationOptionsDialog = 8031;

// Option file menus.
inline constexpr int32_t cmd_DefaultOptions = 4501;

// Scene.
// The application's switch of every document's automatic snapshots.
inline constexpr int32_t cmd_AutoSnapshots = 8030;

// Scene commands.
// The view's menu and toolbar commands.
inline constexpr int32_t cmd_Copy = 113;
inline constexpr int32_t cmd_Cut = 112;
inline constexpr int32_t cmd_Paste = 114;
inline constexpr int32_t cmd_CentreOnSelection = 4008;
inline constexpr int32_t cmd_TrackSelection = 4009;
inline constexpr int32_t cmd_SelectNone = 4014;
inline constexpr int32_t cmd_ShowGraph = 4509;
inline constexpr int32_t cmd_GraphOptions = 4510;
// The projection commands; the second is the flat projector's kind.
inline constexpr int32_t cmd_ProjectionOne = 4801;
inline constexpr int32_t cmd_ProjectionFlat = 4802;
inline constexpr int32_t cmd_ProjectionThree = 4803;
// The flips: one mirrored projection each, and two toggles of the current one.
inline constexpr int32_t cmd_FlipHorizontal = 5809;
inline constexpr int32_t cmd_FlipVertical = 5810;
inline constexpr int32_t cmd_FlipBoth = 5811;
inline constexpr int32_t cmd_FlipNone = 5812;
inline constexpr int32_t cmd_ToggleHorizontalFlip = 5814;
inline constexpr int32_t cmd_ToggleVerticalFlip = 5815;
// Zoom, elevation, home, and the steps and looks of the keys.
inline constexpr int32_t cmd_ZoomIn = 6100;
inline constexpr int32_t cmd_ZoomOut = 6101;
inline constexpr int32_t cmd_StandardField = 6102;
inline constexpr int32_t cmd_LowerElevation = 6103;
inline constexpr int32_t cmd_RaiseElevation = 6104;
inline constexpr int32_t cmd_GoHome = 6106;
inline constexpr int32_t cmd_StepUp = 6107;
inline constexpr int32_t cmd_StepDown = 6108;
inline constexpr int32_t cmd_StepRight = 6109;
inline constexpr int32_t cmd_StepLeft = 6110;
inline constexpr int32_t cmd_LookNorth = 6111;
inline constexpr int32_t cmd_LookSouth = 6112;
inline constexpr int32_t cmd_LookEast = 6113;
inline constexpr int32_t cmd_LookWest = 6114;
inline constexpr int32_t cmd_LookUp = 6124;
// The online view commands and the exports.
inline constexpr int32_t cmd_ShowPhotographicImage = 8002;
inline constexpr int32_t cmd_ExportAsImage = 8009;
inline constexpr int32_t cmd_MakeMovie = 8010;
inline constexpr int32_t cmd_ExportData = 8015;
inline constexpr int32_t cmd_TelescopeImaging = 8019;

// Scene scroller.
inline constexpr int32_t cmd_ShowScrollBars = 7003;

// Stereo scene.
inline constexpr int32_t cmd_StereoOff = 7004;
inline constexpr int32_t cmd_StereoOn = 7005;

// The layers' switches that the situation's spot menu offers; the layers' option sets
// answer them.
inline constexpr int32_t cmd_ToggleHorizon = 5001;
inline constexpr int32_t cmd_Daylight = 5002;
inline constexpr int32_t cmd_NoLightPollution = 5015;
inline constexpr int32_t cmd_MildLightPollution = 5016;
inline constexpr int32_t cmd_StrongLightPollution = 5017;
inline constexpr int32_t cmd_Ecliptic = 5040;
inline constexpr int32_t cmd_ToggleStars = 5201;
inline constexpr int32_t cmd_TogglePlanets = 5204;

// Situation commands.
inline constexpr int32_t cmd_LabelsOnOff = 5110;
inline constexpr int32_t cmd_StarLabels = 5121;
inline constexpr int32_t cmd_GoToGround = 4024;
inline constexpr int32_t cmd_GoToDialog = 4015;
inline constexpr int32_t cmd_RemoveOverlay = 5075;
// The saved-options submenu's own item: offered once the submenu lists a saved file.
inline constexpr int32_t cmd_SavedOptionsSubmenu = 4505;
