// The tour's menu probe: a hook library the system loads into the program's process while the
// tour reads a menu (the menus of another process cannot be read from outside under wine). On the
// tour's message it opens the menus along the asked path as a click would (WM_INITMENU,
// WM_INITMENUPOPUP, so the program sets the items' states), and writes the items of the last
// one into the tour's shared block. It uses the window system's menu calls only.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tour/probe/tour_probe.h"

namespace {

std::string RawText(HMENU menu, int index) {
    char text[512] = {0};
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING | MIIM_FTYPE;
    info.dwTypeData = text;
    info.cch = sizeof text - 1;
    if (!GetMenuItemInfoA(menu, UINT(index), TRUE, &info)) return {};
    if (info.fType & MFT_SEPARATOR) return "-";
    return text;
}

// The text a person reads: no '&', no shortcut after the tab.
std::string Shown(const std::string& raw) {
    std::string out;
    const std::string shown = raw.substr(0, raw.find('\t'));
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '&' && !(i + 1 < shown.size() && shown[i + 1] == '&')) continue;
        if (shown[i] == '&') ++i;
        out.push_back(shown[i]);
    }
    return out;
}

// The menu of the visible popup menu window of this thread, if one is shown.
HMENU ShownPopupMenu() {
    HMENU found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            char name[16] = {0};
            GetClassNameA(window, name, sizeof name);
            if (std::strcmp(name, "#32768") != 0 || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HMENU*>(result) = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::string Answer(HWND window, const char* request) {
    std::vector<std::string> path;
    for (const char* p = request; *p != 0;) {
        const char* end = std::strchr(p, '\n');
        if (end == nullptr) end = p + std::strlen(p);
        path.emplace_back(p, end);
        p = *end != 0 ? end + 1 : end;
    }
    HMENU menu = nullptr;
    if (!path.empty() && path.front() == kTourProbePopup) {
        // The popup menu the program shows: its states are set already.
        path.erase(path.begin());
        menu = ShownPopupMenu();
        if (menu == nullptr) return "no popup menu shown\n";
    } else {
        menu = GetMenu(window);
        if (menu == nullptr) return "no menu bar\n";
        SendMessageA(window, WM_INITMENU, WPARAM(menu), 0);
    }
    for (const std::string& part : path) {
        const int count = GetMenuItemCount(menu);
        int found = -1;
        for (int i = 0; i < count && found < 0; ++i)
            if (Shown(RawText(menu, i)) == part) found = i;
        if (found < 0) return "missing " + part + "\n";
        HMENU sub = GetSubMenu(menu, found);
        if (sub == nullptr) return "not a submenu " + part + "\n";
        SendMessageA(window, WM_INITMENUPOPUP, WPARAM(sub), MAKELPARAM(found, FALSE));
        menu = sub;
    }
    std::string out = "ok\n";
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE;
        GetMenuItemInfoA(menu, UINT(i), TRUE, &info);
        std::string flags;
        flags += (info.fState & (MFS_DISABLED | MFS_GRAYED)) ? 'g' : 'E';
        flags += (info.fState & MFS_CHECKED) ? 'C' : 'c';
        flags += info.hSubMenu != nullptr ? 'S' : 's';
        char id[16];
        std::snprintf(id, sizeof id, "%u", info.hSubMenu != nullptr ? 0u : info.wID);
        out += flags + "\t" + id + "\t" + RawText(menu, i) + "\n";
    }
    return out;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK TourProbeHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT request = RegisterWindowMessageA(kTourProbeMessage);
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message != nullptr && message->message == request) {
        HANDLE block = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, kTourProbeBlock);
        HANDLE done = OpenEventA(EVENT_MODIFY_STATE, FALSE, kTourProbeDone);
        if (block != nullptr && done != nullptr) {
            if (auto* shared = static_cast<char*>(MapViewOfFile(block, FILE_MAP_ALL_ACCESS, 0, 0, kTourProbeSize))) {
                shared[kTourProbeRequestSize - 1] = 0;
                const std::string answer = Answer(message->hwnd, shared);
                const size_t room = kTourProbeSize - kTourProbeRequestSize - 1;
                std::memcpy(shared + kTourProbeRequestSize, answer.c_str(), std::min(answer.size(), room) + 0);
                shared[kTourProbeRequestSize + std::min(answer.size(), room)] = 0;
                UnmapViewOfFile(shared);
            }
            SetEvent(done);
        }
        if (block != nullptr) CloseHandle(block);
        if (done != nullptr) CloseHandle(done);
        message->message = WM_NULL;   // the program never sees the tour's message
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
