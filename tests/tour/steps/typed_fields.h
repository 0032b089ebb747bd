#pragma once
// What the tour types into the program's fields and how it reads what they answer: the
// program's alert, a field retyped as a person does, the toolbar row's place and the date's
// three parts.
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tour/tour_driver.h"

namespace typed_fields {

// The ship switch's place in the toolbar layout, which gives the row's shift (a button bar
// may stand above it).
constexpr int kShipLeft = 836, kShipTop = 6;

inline POINT RowShift(tour::Driver& tour, HWND sky) {
    HWND ship = tour.FindChild(sky, "Ship");
    TOUR_CHECK(ship != nullptr, "no ship switch in the toolbar");
    RECT r{};
    GetWindowRect(ship, &r);
    const RECT client = tour.ClientRectOnScreen(sky);
    return POINT{int(r.left - client.left) - kShipLeft, int(r.top - client.top) - kShipTop};
}

// The program's alert: a top-level window titled with the program's name alone.
inline HWND WaitForAlert(tour::Driver& tour, int milliseconds = 15000) {
    HWND found = nullptr;
    tour.WaitUntil(
        [&] {
            for (HWND window : tour.TopWindows())
                if (tour.Text(window) == "Caelix") found = window;
            return found != nullptr;
        },
        milliseconds);
    if (found != nullptr) tour.Settle();
    return found;
}

inline void Dismiss(tour::Driver& tour, HWND alert) {
    tour.Activate(alert);
    tour.Key(VK_RETURN);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(alert) || !IsWindowVisible(alert); }, 8000), "the alert stayed open");
}

// The edit fields of a window, top to bottom.
inline std::vector<HWND> EditFields(tour::Driver& tour, HWND window) {
    std::vector<std::pair<LONG, HWND>> found;
    for (HWND child : tour.Children(window)) {
        RECT r{};
        GetWindowRect(child, &r);
        if (tour.ClassName(child) == "Edit") found.emplace_back(r.top * 10000 + r.left, child);
    }
    std::sort(found.begin(), found.end());
    std::vector<HWND> fields;
    for (const auto& [at, field] : found) fields.push_back(field);
    return fields;
}

// Replaces a field's text as a person does: a click, Ctrl+A, then the typed text (or Delete).
inline void Retype(tour::Driver& tour, HWND field, const std::string& text) {
    RECT r{};
    GetClientRect(field, &r);
    tour.Click(field, POINT{r.right / 2, r.bottom / 2});
    SendMessageA(field, EM_SETSEL, 0, -1);
    if (text.empty()) tour.Key(VK_DELETE);
    else tour.Type(text);
    tour.Settle();
}

// The window that has the keyboard in the program's thread.
inline HWND KeyboardOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

// A new body's elements window, opened by the File menu's item for it.
inline HWND OpenNewBody(tour::Driver& tour, const char* item) {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", item});
    HWND window = tour.WaitForWindow("New Body");
    tour.Settle();
    return window;
}

// A click in the middle of a control: the field typed in before is left, as a person moves on.
inline void ClickInto(tour::Driver& tour, HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    tour.Click(control, POINT{r.right / 2, r.bottom / 2});
    tour.Settle();
}

// The date and time field's year in the toolbar, client coordinates a little inside its left
// end: the widest group of black ink of the date (its four digits; the month's and the day's
// two, the separators grey).
constexpr int kDateTimeLeft = 230 + 22, kDateTimeRight = 500;

// The groups of ink of the date's three parts, left to right.
inline std::vector<RECT> DateParts(tour::Driver& tour, HWND sky) {
    const POINT shift = RowShift(tour, sky);
    const tour::Picture p = tour.Grab(sky);
    std::vector<RECT> groups =
        tour::FindInk(p, RECT{kDateTimeLeft + shift.x, 2 + shift.y, kDateTimeRight + shift.x, 28 + shift.y},
                      [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 150; }, 3);
    TOUR_CHECK(groups.size() >= 3, "the date shows " + std::to_string(groups.size()) + " groups of ink");
    groups.resize(3);
    std::sort(groups.begin(), groups.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
    return groups;
}

}  // namespace typed_fields
