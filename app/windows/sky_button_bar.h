#pragma once
// The sky window's native button bar: a "ToolbarWindow32" row of 16 x 16 picture buttons
// whose clicks are menu commands, its picture strips (program resources 200 and 201), its
// texts (string table 1000-1047), and its answers to tool-tip and customising requests.
#include <windows.h>
#include <cstdint>
#include <span>

struct SkyButton {
    int32_t image;
    int32_t command;
    int32_t textID;   // 0 for a separator
};

// The 37 buttons a new bar gets, separators included, in order.
std::span<const SkyButton> DefaultSkyButtons();
// The command of entry n (0-45) of the buttons offered for customising.
int32_t AvailableSkyButtonCommand(int32_t entry);
inline constexpr int32_t kAvailableSkyButtonCount = 46;

// Makes the bar as a child of `parent`, shown when `visible`; null when its pictures cannot
// be had (the window then has no bar).
HWND CreateSkyButtonBar(HWND parent, bool visible);
// Answers a notification of the bar; false when it is not one the bar answers.
bool AnswerSkyButtonBarNotify(HWND owner, const NMHDR& header, LRESULT& result);
