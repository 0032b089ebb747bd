#pragma once
// Windows of the system's own viewers and browsers that the program handed a file or page to.
#include <windows.h>

#include <string>

#include "tour/tour_driver.h"

namespace viewer_windows {

// A visible top-level window of another process than the program's whose title holds the
// text, or null.
inline HWND ViewerWindowTitled(tour::Driver& tour, const std::string& part) {
    struct Search {
        DWORD program;
        std::string part;
        HWND found = nullptr;
    } search{tour.ProcessId(), part};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            char title[256] = {0};
            GetWindowTextA(window, title, sizeof title);
            if (owner != s->program && IsWindowVisible(window) && std::string(title).find(s->part) != std::string::npos)
                s->found = window;
            return s->found == nullptr;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The text of the viewer's first child that holds one (its editing field), read through the
// window system.
inline std::string ViewerText(HWND viewer) {
    std::string text;
    EnumChildWindows(
        viewer,
        [](HWND child, LPARAM data) -> BOOL {
            auto* found = reinterpret_cast<std::string*>(data);
            const LRESULT length = SendMessageA(child, WM_GETTEXTLENGTH, 0, 0);
            if (length < 100) return TRUE;
            found->assign(size_t(length) + 1, '\0');
            found->resize(size_t(SendMessageA(child, WM_GETTEXT, WPARAM(length + 1), LPARAM(found->data()))));
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&text));
    return text;
}

// Closes the viewer window titled so once it has come (within the time); false when none came.
inline bool CloseViewerTitled(tour::Driver& tour, const std::string& part, int milliseconds) {
    HWND viewer = nullptr;
    tour.WaitUntil([&] { return (viewer = ViewerWindowTitled(tour, part)) != nullptr; }, milliseconds);
    if (viewer == nullptr) return false;
    PostMessageA(viewer, WM_CLOSE, 0, 0);
    tour.WaitUntil([&] { return !IsWindow(viewer); }, 5000);
    return true;
}

}  // namespace viewer_windows
