#pragma once
// The command numbers of the framework, each named once.
#include <cstdint>

// Application.
inline constexpr int32_t cmd_About = 101;
inline constexpr int32_t cmd_New = 102;
inline constexpr int32_t cmd_Close = 104;
inline constexpr int32_t cmd_Quit = 110;

// Tab group.
// The group's question to a candidate; the parameter points to the backward flag (bool).
inline constexpr int32_t cmd_TabSelect = 201;

// Edit text.
inline constexpr int32_t cmd_SelectAll = 116;

// Document.
inline constexpr int32_t cmd_Save = 105;
inline constexpr int32_t cmd_SaveAs = 106;
inline constexpr int32_t cmd_Revert = 107;
inline constexpr int32_t cmd_Print = 109;
inline constexpr int32_t cmd_PrintOne = 117;

// Window.
// Close (104) is the application's cmd_Close.
inline constexpr int32_t cmd_ToggleToolbar = 6995;
inline constexpr int32_t cmd_ToggleSecondBar = 6996;
// The View menu's number for the same toolbar toggle.
inline constexpr int32_t cmd_ToggleButtonBar = 7011;
