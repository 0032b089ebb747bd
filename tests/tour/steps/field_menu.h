#pragma once
// The menu of the time bar's field-of-view pane, in the editions that have it.
#include <windows.h>

#include <string>
#include <vector>

#include "tour/tour_driver.h"

namespace field_menu {

// The time bar's field-of-view pane (client coordinates of the sky window, below the button
// bar when one shows).
constexpr POINT kFieldPane{919, 15};

// Opens the field-of-view pane's menu and chooses the item that begins with wanted, with the
// keys, one arrow press per item.
inline void Choose(tour::Driver& tour, HWND sky, const std::string& wanted) {
    POINT at = kFieldPane;
    HWND bar = FindWindowExA(sky, nullptr, "ToolbarWindow32", nullptr);
    RECT barBox{};
    if (bar != nullptr && IsWindowVisible(bar) && GetWindowRect(bar, &barBox)) at.y += barBox.bottom - barBox.top;
    tour.Click(sky, at);
    std::vector<std::string> items;
    tour.WaitUntil([&] {
        items = tour.MenuItems(sky, {tour::kShownPopup});
        return !items.empty();
    }, 5000);
    int presses = 0;
    std::string listed;
    for (const std::string& item : items) {
        listed += " \"" + item + "\"";
        if (item == "-") continue;
        ++presses;
        if (item.rfind(wanted, 0) == 0) {
            for (int i = 0; i < presses; ++i) tour.Key(VK_DOWN);
            tour.Key(VK_RETURN);
            return;
        }
    }
    tour.Key(VK_ESCAPE);
    tour::Fail("no item \"" + wanted + "\" in the field menu; it holds" + listed);
}

// Zentor started afresh, with its field-of-view presets' editor open.
inline HWND OpenPresetEditor(tour::Driver& tour) {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    Choose(tour, sky, "Edit Presets");
    HWND editor = tour.WaitForWindow("Field of View Presets");
    tour.Settle();
    return editor;
}

}  // namespace field_menu
