#pragma once
// The command numbers of the built-in plug-ins, each named once.
#include <cstdint>

// Links plugin.
// The links' commands: a link of the selected object (12101 on), the object's online page,
// the page of links, the browser to the front, the object's own web address.
inline constexpr int32_t cmd_FirstObjectLink = 12100;
inline constexpr int32_t cmd_LastObjectLink = 12999;
// A link from the browser's page or the clipboard, and the object's links: a status, no handler.
inline constexpr int32_t cmd_AttachPageLink = 8000;
inline constexpr int32_t cmd_ObjectLinks = 8001;
inline constexpr int32_t cmd_OnlineInfo = 8006;
inline constexpr int32_t cmd_ExportBookmarks = 8007;
inline constexpr int32_t cmd_ActivateBrowser = 8008;
inline constexpr int32_t cmd_ObjectWebAddress = 12030;
inline constexpr int32_t cmd_ObjectOnlinePage = 12040;
