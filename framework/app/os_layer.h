#pragma once
// The Win32 side of the OS layer's small services.
#include "foundation/geometry/points_rects.h"
#include <cstdint>
#include <windows.h>

class LPane;

// All six modifier bits from the keys and buttons as they stood when the message being
// handled was made (the primary button follows the swapped-buttons setting; Caps Lock counts
// while held, not its toggle).
uint16_t GetCurrentModifierFlags();
// Alt, Shift and Ctrl as `TWindowsOS::GetModifierFlags` gives them, but as of the message
// being handled: for a key, click, wheel or command handler, where the keys held now may
// already be those of later input.
uint16_t GetMessageModifierFlags();

int16_t GetMainScreenWidth();
int16_t GetMainScreenHeight();

// The client rectangle in screen coordinates, or the window rectangle, as 16-bit rects.
QDRect GetClientRectGlobal(HWND window);
QDRect GetWindowRectGlobal(HWND window);

// A framework window ("LWindowClass", else "LDialogClass") with this length-prefixed title.
HWND FindProgramWindowByTitle(const unsigned char* title);

// AlphaBlend through TWindowsOS: 0 when it is not available.
BOOL OSAlphaBlend(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                  int sourceWidth, int sourceHeight, BLENDFUNCTION blend);

// Set by the system probe when the system is not of the Windows 9x family (every 64-bit
// system); tests can clear it.
extern bool gSystemIsNotWindows9x;
// Test seam: forgets the AlphaBlend lookup so that the next question looks again.
void ResetAlphaBlendLookupForTesting();
bool AlphaBlendLookupWasMade();

// How the mouse-tracking step reads a pane's local mouse point: panes register it.
using PaneMousePointReader = void (*)(LPane* pane, QDPoint& point);
void SetPaneMousePointReader(PaneMousePointReader reader);
