/*
 * Answers the framework's questions to Windows: mouse and modifier state, screen and window
 * rectangles in 16-bit coordinates, windows by title, and alpha blending. TheOS hands out one
 * TWindowsOS as a TTavrinOS. OSAlphaBlend goes through its CanAlphaBlend, which looks the system
 * function up on the first request and keeps the pointer in a global for later calls.
 */
#include "framework/app/os_layer.h"
#include "foundation/core/numeric_convert.h"
#include "framework/app/application.h"
#include "foundation/os/os_utilities.h"
#include "foundation/os/windows_os.h"
#include "toolbox/win32/system_events.h"
#include <string>

bool gSystemIsNotWindows9x = true;

namespace {

using AlphaBlendProc = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);

bool gAlphaBlendLookupMade = false;
AlphaBlendProc gAlphaBlend = nullptr;
PaneMousePointReader gPaneMousePointReader = nullptr;

// The system folder's copy only: a bare name would let the program's folder or the
// current directory supply the library.
HMODULE LoadSystemLibrary(const char* name) {
    char folder[MAX_PATH] = {0};
    const UINT length = GetSystemDirectoryA(folder, UINT(sizeof folder));
    // The call returns 0 on failure and the needed size when the buffer is too small; in both
    // cases folder holds no usable path.
    if (length == 0 || length >= sizeof folder) return nullptr;
    const std::string path = std::string(folder, length) + "\\" + name;
    return LoadLibraryA(path.c_str());
}

QDRect ToQDRect(const RECT& r) {
    QDRect rect;
    rect.top = ClampToInt16(r.top);
    rect.left = ClampToInt16(r.left);
    rect.bottom = ClampToInt16(r.bottom);
    rect.right = ClampToInt16(r.right);
    return rect;
}

}  // namespace

int32_t TWindowsOS::TrackMouseStep(LPane* pane, QDPoint& point, uint16_t& state) {
    // Without a reader or a pane, the point stays as the caller passed it.
    if (gPaneMousePointReader != nullptr && pane != nullptr) gPaneMousePointReader(pane, point);
    state = IsMouseButtonStillDown() ? 5 : 2;
    return 0;
}

int16_t TWindowsOS::GetPixMapRowBytes(const void* field) {
    return PixMapRowBytes(static_cast<const uint8_t*>(field));
}

void TWindowsOS::EndEventLoop() {
    if (gApplication != nullptr) gApplication->SetRunState(kRunQuitting);
    FlagCommandStatusRefresh(false);
}

bool TTavrinOS::CanAlphaBlend() { return true; }

bool TWindowsOS::CanAlphaBlend() {
    if (gSystemIsNotWindows9x && !gAlphaBlendLookupMade) {
        // Set before the load so that a failed lookup is not repeated on each call: the pointer
        // stays null and the answer false. The module is not freed, because gAlphaBlend points
        // into it.
        gAlphaBlendLookupMade = true;
        if (HMODULE module = LoadSystemLibrary("msimg32.dll"))
            gAlphaBlend = reinterpret_cast<AlphaBlendProc>(reinterpret_cast<void*>(GetProcAddress(module, "AlphaBlend")));
    }
    return gSystemIsNotWindows9x && gAlphaBlend != nullptr;
}

uint16_t TWindowsOS::GetModifierFlags() {
    uint16_t flags = 0;
    if (IsKeyHeldDown(VK_MENU)) flags |= kModAlt;
    if (IsKeyHeldDown(VK_SHIFT)) flags |= kModShift;
    if (IsKeyHeldDown(VK_CONTROL)) flags |= kModControl;
    return flags;
}

TTavrinOS& TheOS() {
    static TWindowsOS os;
    return os;
}

// Asked while a message is handled, so the keys as they stood when it was made.
uint16_t GetCurrentModifierFlags() { return ModifiersAsOfMessage(); }

uint16_t GetMessageModifierFlags() { return ModifiersAsOfMessage() & (kModAlt | kModShift | kModControl); }

int16_t GetMainScreenWidth() { return ClampToInt16(GetSystemMetrics(SM_CXFULLSCREEN)); }

int16_t GetMainScreenHeight() {
    // SM_CYFULLSCREEN is the client height of a maximized window, so the caption is added back: 23
    // + 1017 gives 1040.
    return ClampToInt16(GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFULLSCREEN));
}

QDRect GetClientRectGlobal(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    // Client coordinates start at (0, 0), so both corners are moved to the screen: an 800 by 600
    // area whose origin is at (100, 150) ends at (900, 750).
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ClientToScreen(window, &corners[0]);
    ClientToScreen(window, &corners[1]);
    return ToQDRect(RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y});
}

QDRect GetWindowRectGlobal(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return ToQDRect(r);
}

HWND FindProgramWindowByTitle(const unsigned char* title) {
    if (title == nullptr) return nullptr;
    // The title is a Pascal string: its first byte is the length and the characters follow, so no
    // terminator is needed. A LWindowClass window is preferred to a LDialogClass one with the same
    // title.
    const std::string text(reinterpret_cast<const char*>(title + 1), title[0]);
    if (HWND window = FindWindowA("LWindowClass", text.c_str())) return window;
    return FindWindowA("LDialogClass", text.c_str());
}

BOOL OSAlphaBlend(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                  int sourceWidth, int sourceHeight, BLENDFUNCTION blend) {
    // This must come before the call through gAlphaBlend, since TWindowsOS::CanAlphaBlend makes
    // the lookup that fills it. FALSE here means nothing was drawn.
    if (!TheOS().CanAlphaBlend()) return FALSE;
    return gAlphaBlend(target, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, blend);
}

void ResetAlphaBlendLookupForTesting() {
    gAlphaBlendLookupMade = false;
    gAlphaBlend = nullptr;
}

bool AlphaBlendLookupWasMade() { return gAlphaBlendLookupMade; }

void SetPaneMousePointReader(PaneMousePointReader reader) { gPaneMousePointReader = reader; }
