#pragma once
// The framework's window procedures: the hidden frame window's, the one of framework
// top-level windows ("LWindowClass", "LDialogClass") and the one of pane-owned child
// windows ("LViewClass"). Each catches every exception of a handler and answers 0.
#include <cstdint>
#include <windows.h>

LRESULT CALLBACK MainFrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK LWindowClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK LViewClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The default procedure with plug-in call-backs open while it runs.
LRESULT FrameworkDefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The registered wake-up and server messages (0 until registered).
extern UINT gWakeupMessage;
extern UINT gServerMessage;

// True when the message is the server message; the image server's own handling starts
// only while it is enabled (nothing the message carries is used).
bool HandleServerMessage(UINT message, WPARAM wParam);

// WM_COMMAND of a framework window: menu and accelerator commands go to the target.
void HandleWindowCommandMessage(HWND window, int16_t identifier, HWND control, uint16_t notification);
// The window commands 7500 to 7507 pick a mouse tool directly, through the framework's
// services; without them they do nothing.

// The event-record message of a function key (F1 to F15) as the target sees it:
// (key code << 8) + 0x10; 0 for any other key.
uint32_t FunctionKeyMessage(WPARAM virtualKey);

enum : UINT { WM_CX_DOWNLOAD_DONE = WM_USER + 58, WM_CX_REDRAW_CAPTION = WM_USER + 56, WM_CX_MENU_CLOSED = WM_USER + 57 };
