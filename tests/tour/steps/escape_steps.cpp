// Escape closes every window that has a way out by a button or a close box: the About
// window (its OK), and Preferences however it was opened and wherever the keyboard is in it.
#include "tour/tour_driver.h"

#include <string>

namespace {

bool Gone(HWND window) { return !IsWindow(window) || !IsWindowVisible(window); }

// Presses Escape in the window and says whether it went.
bool EscapeCloses(tour::Driver& tour, HWND window) {
    tour.Key(VK_ESCAPE);
    return tour.WaitUntil([&] { return Gone(window); }, 5000);
}

// A point of the page below the page chooser where no control stands.
POINT BlankOfPage(tour::Driver& tour, HWND preferences) {
    RECT client{};
    GetClientRect(preferences, &client);
    for (int y = client.bottom - 12; y > 60; y -= 6) {
        const POINT at = tour.ClientToScreenPoint(preferences, POINT{client.right - 12, y});
        if (WindowFromPoint(at) == preferences) return POINT{client.right - 12, y};
    }
    return POINT{client.right - 12, client.bottom - 12};
}

}  // namespace

TOUR_STEP("L3", "escape_closes_the_about_window") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"Help", "About Caelix Ferrow..."});
    // The About window has no title bar: the program's window with an OK button.
    HWND about = nullptr;
    tour.WaitUntil([&] {
        for (HWND window : tour.TopWindows())
            if (window != sky && IsWindowVisible(window) && tour.FindChild(window, "OK") != nullptr) about = window;
        return about != nullptr;
    }, 10000);
    TOUR_CHECK(about != nullptr, "no About window with OK");
    tour.Activate(about);
    tour.Settle();
    const bool closed = EscapeCloses(tour, about);
    if (!closed) tour.CloseWindow(about);
    TOUR_CHECK(closed, "the About window stays after Escape");
}

// Preferences from the File menu, from its shortcut and from the auto-update command, each
// after a click inside its page: Escape closes it.
TOUR_STEP("L3a", "escape_closes_preferences_from_each_way_in") {
    struct Way {
        const char* name;
        bool shortcut;
        std::vector<std::string> menu;
    };
    const Way ways[] = {
        {"the File menu", false, {"File", "Preferences..."}},
        {"Ctrl+;", true, {}},
        {"Orbicast > Preferences for Auto Updates...", false, {"Orbicast", "Preferences for Auto Updates..."}},
    };
    for (const Way& way : ways) {
        HWND sky = tour.SkyWindow();
        tour.Activate(sky);
        if (way.shortcut)
            tour.Key(VK_OEM_1, tour::kControl);
        else
            tour.ChooseMenu(sky, way.menu);
        HWND preferences = tour.WaitForWindow("Preferences");
        TOUR_CHECK(preferences != nullptr, std::string("no Preferences from ") + way.name);
        tour.Settle();
        tour.Click(preferences, BlankOfPage(tour, preferences));
        tour.Settle();
        const bool closed = EscapeCloses(tour, preferences);
        tour.Screenshot(way.shortcut ? "shortcut" : way.menu.front());
        if (!closed) tour.CloseWindow(preferences);
        TOUR_CHECK(closed, std::string("Preferences opened from ") + way.name + " stays after a click in its page and Escape");
    }
}
