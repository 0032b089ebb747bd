// The driver's menus. Another process's menus cannot be read from outside under wine: a small
// hook library (probe/), loaded by the system into the program's process while a menu is read,
// opens the menus along the path as a click does and hands the items back. An item is chosen
// by posting its command, as a click on it does.
#include "tour/tour_internal.h"
#include "tour/probe/tour_probe.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tour {

namespace {

// Time the program gets to take the command before the step goes on.
constexpr DWORD kCommandGap = 30;

// One item as the probe reports it. raw is the text as the menu holds it, with any '&' and
// shortcut still in; callers pass it through SplitMenuText before comparing or showing it.
struct ProbedItem {
    bool enabled = false, checked = false, submenu = false;
    UINT command = 0;
    std::string raw;
};

// The items of the menu at `path` of the window's menu bar (the bar itself when empty);
// false with `problem` set when it could not be read.
bool ProbeMenu(HWND window, const std::vector<std::string>& path, std::vector<ProbedItem>& items, std::string& problem) {
    // Kept across calls, so once the library is loaded later probes reuse it, the shared block and
    // the event.
    static HMODULE probe = nullptr;
    static HANDLE block = nullptr, done = nullptr;
    if (probe == nullptr) {
        char self[MAX_PATH] = {0};
        GetModuleFileNameA(nullptr, self, MAX_PATH);
        std::string folder(self);
        folder = folder.substr(0, folder.find_last_of('\\'));
        probe = LoadLibraryA((folder + "\\caelix_tour_probe.dll").c_str());
        // The block and the event are named, so that code running in another process can open the
        // same two objects.
        block = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, DWORD(kTourProbeSize), kTourProbeBlock);
        done = CreateEventA(nullptr, FALSE, FALSE, kTourProbeDone);
    }
    auto hookProc = probe != nullptr ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(probe, "TourProbeHook"))) : nullptr;
    if (hookProc == nullptr || block == nullptr || done == nullptr) {
        problem = "the menu probe (caelix_tour_probe.dll) is missing";
        return false;
    }
    auto* shared = static_cast<char*>(MapViewOfFile(block, FILE_MAP_ALL_ACCESS, 0, 0, kTourProbeSize));
    if (shared == nullptr) {
        problem = "the menu probe's block cannot be mapped";
        return false;
    }
    // The titles go over joined by line breaks: {"View", "Horizon"} becomes "View\nHorizon", and
    // an empty path an empty request, which stands for the bar itself.
    std::string request;
    for (const std::string& part : path) request += (request.empty() ? "" : "\n") + part;
    // Cut to leave room for the terminating zero, so the copy cannot run into the answer, which
    // starts at kTourProbeRequestSize.
    request.resize(std::min(request.size(), kTourProbeRequestSize - 1));
    std::memcpy(shared, request.c_str(), request.size() + 1);
    shared[kTourProbeRequestSize] = 0;
    // An answer that came after an earlier call had stopped waiting would leave the event set, and
    // the wait below would then return at once without this call's answer.
    ResetEvent(done);
    // Hooks only the thread that owns the window. A WH_GETMESSAGE hook runs when that thread takes
    // a message from its queue, so the message posted next gives it one to run on.
    HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, hookProc, probe, GetWindowThreadProcessId(window, nullptr));
    bool answered = false;
    if (hook != nullptr) {
        PostMessageA(window, RegisterWindowMessageA(kTourProbeMessage), 0, 0);
        answered = WaitForSingleObject(done, 5000) == WAIT_OBJECT_0;
        UnhookWindowsHookEx(hook);
    }
    // Copied out before the view is unmapped; shared is invalid after that.
    const std::string answer = answered ? std::string(shared + kTourProbeRequestSize) : std::string();
    UnmapViewOfFile(shared);
    if (!answered) {
        problem = hook == nullptr ? "the menu probe could not be hooked in" : "the program did not answer the menu probe";
        return false;
    }
    // The first line of the answer is "ok" or the problem in words; the items follow, one to a
    // line.
    size_t at = answer.find('\n');
    if (answer.substr(0, at) != "ok") {
        problem = answer.substr(0, at);
        return false;
    }
    items.clear();
    // A line is three flag characters, a tab, the command number, a tab and the raw text.
    // "EC-\t120\t&Grid\tCtrl+G" has its tabs at 3 and 7 and gives an enabled, checked item with
    // command 120 and raw "&Grid\tCtrl+G". On a last line without a line break next is npos,
    // substr stops at the end and the loop ends.
    while (at != std::string::npos && at + 1 < answer.size()) {
        const size_t next = answer.find('\n', at + 1);
        const std::string line = answer.substr(at + 1, next - at - 1);
        at = next;
        const size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
        // Lines without both tabs are skipped, as are those with fewer than three characters
        // before the first, since the flags are read by position.
        if (tab1 == std::string::npos || tab2 == std::string::npos || tab1 < 3) continue;
        ProbedItem item;
        item.enabled = line[0] == 'E';
        item.checked = line[1] == 'C';
        item.submenu = line[2] == 'S';
        item.command = UINT(std::strtoul(line.c_str() + tab1 + 1, nullptr, 10));
        item.raw = line.substr(tab2 + 1);
        items.push_back(item);
    }
    return true;
}

}  // namespace

// Reads the parent menu and looks there for the last title of the path, which must equal the
// cleaned text exactly; the first match wins. found stays false for an empty path, a failed probe
// and a missing item alike, and only the failed probe leaves a note.
MenuItemState Driver::MenuItem(HWND window, const std::vector<std::string>& path) {
    MenuItemState state;
    if (path.empty()) return state;
    std::vector<ProbedItem> items;
    std::string problem;
    if (!ProbeMenu(window, std::vector<std::string>(path.begin(), path.end() - 1), items, problem)) {
        Note("menu " + PathText(path) + ": " + problem);
        return state;
    }
    for (const ProbedItem& item : items) {
        std::string text, shortcut;
        SplitMenuText(item.raw, text, shortcut);
        if (text != path.back()) continue;
        state.found = true;
        state.enabled = item.enabled;
        state.checked = item.checked;
        state.submenu = item.submenu;
        state.command = item.command;
        state.text = text;
        state.shortcut = shortcut;
        break;
    }
    return state;
}

// An empty result can mean an empty menu or a failed probe; the note tells them apart.
std::vector<std::string> Driver::MenuItems(HWND window, const std::vector<std::string>& path) {
    std::vector<std::string> texts;
    std::vector<ProbedItem> items;
    std::string problem;
    if (!ProbeMenu(window, path, items, problem)) {
        Note("menu " + PathText(path) + ": " + problem);
        return texts;
    }
    for (const ProbedItem& item : items) {
        std::string text, shortcut;
        SplitMenuText(item.raw, text, shortcut);
        texts.push_back(text);
    }
    return texts;
}

// Fail throws, so a missing, greyed or submenu item ends the call before anything is posted.
void Driver::ChooseMenu(HWND window, const std::vector<std::string>& path) {
    const MenuItemState item = MenuItem(window, path);
    if (!item.found) {
        const std::vector<std::string> parent(path.begin(), path.end() - 1);
        std::string items;
        for (const std::string& text : MenuItems(window, parent)) items += "\"" + text + "\" ";
        Fail("no menu item " + PathText(path) + "; the menu holds " + items);
    }
    if (item.submenu) Fail("menu item " + PathText(path) + " opens a submenu");
    if (!item.enabled) Fail("menu item " + PathText(path) + " is greyed");
    Note("menu " + PathText(path));
    // Posted rather than sent: a command that opens a modal dialog would keep a sent message from
    // returning until the dialog closed. The zero high word marks the command as coming from a
    // menu.
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(item.command, 0), 0);
    Sleep(kCommandGap);
}

}  // namespace tour
