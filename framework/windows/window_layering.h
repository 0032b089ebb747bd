#pragma once
// Three layers of framework windows kept by hand over the Win32 z-order: modal windows above
// floating windows above regular ones. A modal window disables every other window while it
// is up; they come back when it goes. Win32 windows without an LWindow (message boxes,
// common dialogs) are foreign: they are enabled, shown and made active, never activated
// through framework operations.
#include "foundation/geometry/points_rects.h"
#include "toolbox/win32/ports.h"
#include <windows.h>

class LWindow;

// The main screen: caption height plus full-screen client height, full-screen width.
QDRect GetMainScreenBounds();

// Where a 'WIND' position code puts content bounds on the screen (stagger and none keep them).
struct WindowTemplate;
QDRect PlaceRectByPositionCode(const QDRect& bounds, const WindowTemplate& wind, const QDRect& screen);
// A window its template centres is centred again when it grows or shrinks before it is first
// shown (a dialog that puts in the panes of its place): it was centred at its template's size.
QDRect RecentredWhileHidden(HWND window, const QDRect& content);
// Moved on purpose (a saved place, the user): the window stays where it was put.
void ForgetTemplateCentring(HWND window);

// Styles, class and menu of a template kind; false for a kind this program does not know.
struct NativeWindowStyle {
    DWORD exStyle = 0;
    DWORD style = 0;
    const char* className = "LWindowClass";
    bool wantsMenuBar = false;
};
bool StyleForWindowKind(int16_t kind, bool resizable, NativeWindowStyle& out);

// The widths of the frame a window of these styles draws around its content.
struct TFrameBorders;
TFrameBorders FrameBordersOf(DWORD style, DWORD exStyle, bool hasMenu);
// The content rectangle moved and cut so that the window's frame lies in the work area of
// its display.
QDRect FitContentToWorkArea(const QDRect& content, const TFrameBorders& borders);

// Makes the Win32 window and the toolbox port of window from 'WIND' templateID; `laidOut`
// receives the template's content size (h: width, v: height), which the window's panes are
// laid out for even where the window is made smaller to fit the screen.
GrafPtr CreateNativeWindowFromTemplate(LWindow& window, int16_t templateID, QDPoint& laidOut);

// ---- queries over the thread's z-order, from the top ----
LWindow* FetchTopVisibleWindow();
LWindow* FetchTopFloatingWindow();
LWindow* FetchBottomFloatingWindow();
LWindow* FetchBottomModalWindow();
LWindow* FetchActiveModalWindow();
bool IsModalWindowInFront();
HWND FindTopModalNativeWindow(HWND excluded);
bool IsFrontWindowOfLayer(const LWindow& window);

// ---- one window ----
void ShowLayeredWindow(LWindow& window);
void HideLayeredWindow(LWindow& window);
void SelectLayeredWindow(LWindow& window);
void ActivateLayeredWindow(LWindow& window);
void SendActivationState(LWindow& window, bool active);

// ---- phases ----
void SuspendWindowsForModal(LWindow* modal);
void ResumeWindowsAfterModal();
void ReactivateAfterModalEnds();
void ActivateFrontWindows();
void SuspendWindowsForBackground();
void ResumeWindowsForForeground();
