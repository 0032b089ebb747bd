#pragma once
// Choosing in a popup menu the program shows (an object menu, a toolbar pane's menu) as a
// person does with the keys.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tour/tour_driver.h"

namespace shown_popup {

// The items of the popup menu a right click at the point opens (empty when none shows); the
// menu is closed again with Escape.
inline std::vector<std::string> ObjectMenuAt(tour::Driver& tour, HWND window, POINT at) {
    tour.Click(window, at, tour::Button::kRight);
    std::vector<std::string> items;
    tour.WaitUntil([&] { return !(items = tour.MenuItems(window, {tour::kShownPopup})).empty(); }, 5000);
    tour.Key(VK_ESCAPE);
    tour.Settle();
    return items;
}

// Points of the sky pane to right-click for the empty sky's menu, tried in turn while a click
// hits a star (client coordinates, spread over the upper sky).
inline std::vector<POINT> SkyClickPoints(HWND pane) {
    RECT client{};
    GetClientRect(pane, &client);
    const int width = client.right, height = client.bottom;
    return {{width / 2, height / 4},     {width / 3, height / 5},     {2 * width / 3, height / 5},
            {width / 2 + 17, height / 3}, {width / 4, height / 3 + 9}, {3 * width / 4, height / 4 + 5}};
}

// An item's text without the spaces that indent it under a heading.
inline std::string Unindented(const std::string& item) {
    const size_t text = item.find_first_not_of(' ');
    return text != std::string::npos ? item.substr(text) : std::string();
}

// Waits for the menu, moves the pointer off it, then presses one arrow per item up to the
// first that `matches` (separators take none) and Return; true when one matched. Without a
// match the menu is closed with Escape; `listed` gets the items looked at.
inline bool Choose(tour::Driver& tour, HWND window, const std::function<bool(const std::string&)>& matches,
                   std::string& listed) {
    std::vector<std::string> items;
    tour.WaitUntil([&] { return !(items = tour.MenuItems(window, {tour::kShownPopup})).empty(); }, 5000);
    // The pointer over the menu as it opened may have marked an item, and parking it off the
    // menu keeps that mark: Up then Down mark the first item from either start (the arrows
    // wrap round), and the count goes on from there.
    tour.ParkPointer();
    int presses = 0;
    for (const std::string& item : items) {
        listed += " \"" + item + "\"";
        if (item == "-") continue;
        ++presses;
        if (!matches(item)) continue;
        tour.Key(VK_UP);
        for (int i = 0; i < presses; ++i) tour.Key(VK_DOWN);
        tour.Key(VK_RETURN);
        return true;
    }
    tour.Key(VK_ESCAPE);
    return false;
}

}  // namespace shown_popup
