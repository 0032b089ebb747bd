// The keyboard goes where a person sends it: Alt alone and F10 enter the menu bar of the sky
// window, a click on a part of the time bar's date takes the keys from the find field, so that
// Down and Up step that part, Tab goes round a dialog's controls without changing how they are
// drawn, and a retitled menu item keeps its shortcut.
#include "tour/tour_driver.h"
#include "tour/steps/typed_fields.h"

#include <string>
#include <vector>

namespace {

using typed_fields::KeyboardOf;

void CloseMenus(tour::Driver& tour) {
    for (int i = 0; i < 3; ++i) tour.Key(VK_ESCAPE);
    tour.Settle();
}

// The key (Alt or F10), pressed and let go alone, then Down: the first menu of the bar opens.
void CheckKeyEntersBar(tour::Driver& tour, HWND sky, WORD key, const std::string& name) {
    const std::vector<std::string> file = tour.MenuItems(sky, {"File"});
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    TOUR_CHECK(KeyboardOf(sky) == sky, name + ": the sky window does not have the keyboard");
    tour.Key(key);
    tour.Key(VK_DOWN);
    std::vector<std::string> opened;
    tour.WaitUntil([&] { return !(opened = tour.MenuItems(sky, {tour::kShownPopup})).empty(); }, 5000);
    tour.Screenshot(name);
    CloseMenus(tour);
    TOUR_CHECK(!opened.empty(), name + " and Down opened no menu");
    TOUR_CHECK(opened == file, name + " and Down opened a menu beginning \"" + opened.front() + "\", not File");
}

// The year's ink in the time bar.
tour::Picture YearInk(tour::Driver& tour, HWND sky, const RECT& year) {
    const RECT screen = tour.ClientRectOnScreen(sky);
    return tour.GrabScreen(RECT{screen.left + year.left - 2, screen.top + year.top - 2, screen.left + year.right + 2,
                                screen.top + year.bottom + 2});
}

}  // namespace

TOUR_STEP("KE1", "keyboard_alt_and_f10_enter_the_menu_bar") {
    HWND sky = tour.SkyWindow();
    CheckKeyEntersBar(tour, sky, VK_MENU, "Alt");
    CheckKeyEntersBar(tour, sky, VK_F10, "F10");
    // Zentor keeps F10 for its previous tool; Alt enters its bar.
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    CheckKeyEntersBar(tour, tour.SkyWindow(), VK_MENU, "Zentor's Alt");
    tour.Restart();
}

// Zentor's find panel open with the keyboard in its field: a click on the date's year takes
// the keys, Down steps the year back and Up on again, and the field stays empty.
TOUR_STEP("KE2", "keyboard_click_on_a_date_part_takes_the_keys") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    tour.Key('F', tour::kControl);
    HWND field = nullptr;
    tour.WaitUntil([&] {
        HWND focus = KeyboardOf(sky);
        field = focus != nullptr && tour.ClassName(focus) == "Edit" ? focus : nullptr;
        return field != nullptr;
    }, 8000);
    TOUR_CHECK(field != nullptr, "Ctrl+F left no text field with the keyboard");
    tour.Settle();
    const RECT year = typed_fields::DateParts(tour, sky)[2];
    tour.Click(sky, POINT{(year.left + year.right) / 2, (year.top + year.bottom) / 2});
    tour.ParkPointer();
    tour.Settle();
    HWND focus = KeyboardOf(sky);
    TOUR_CHECK(focus == sky, "after the click on the year the keyboard is with a \"" + tour.ClassName(focus) + "\" window");
    // The field drawn as chosen changes the year's look: compare the steps with that look.
    const tour::Picture chosen = YearInk(tour, sky, year);
    tour.Key(VK_DOWN);
    const bool stepped = tour.WaitUntil([&] { return YearInk(tour, sky, year).pixels != chosen.pixels; }, 5000);
    tour.Screenshot("down");
    TOUR_CHECK(stepped, "Down on the chosen year left it as it was");
    tour.Key(VK_UP);
    const bool back = tour.WaitUntil([&] { return YearInk(tour, sky, year).pixels == chosen.pixels; }, 5000);
    TOUR_CHECK(back, "Up did not bring the year back");
    TOUR_CHECK(tour.Text(field).empty(), "the find field reads \"" + tour.Text(field) + "\"");
    tour.Restart();
}

// Tab through every page of Preferences: the focus goes round the page's controls and none of
// them moves in the order the window draws them (which of two overlapping ones shows on top).
TOUR_STEP("KE3", "keyboard_tab_through_preferences_keeps_its_drawing") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Preferences..."});
    HWND preferences = tour.WaitForWindow("Preferences");
    TOUR_CHECK(preferences != nullptr, "File > Preferences... opened no window");
    tour.Settle();
    for (int page = 1; page <= 9; ++page) {
        const std::vector<HWND> drawn = tour.Children(preferences);
        size_t stops = 0;
        for (HWND child : drawn)
            stops += (GetWindowLongA(child, GWL_STYLE) & WS_TABSTOP) != 0 && IsWindowEnabled(child) ? 1 : 0;
        tour.Activate(preferences);
        for (size_t i = 0; i <= stops; ++i) tour.Key(VK_TAB);
        tour.Settle();
        tour.Screenshot("page" + std::to_string(page));
        TOUR_CHECK(tour.Children(preferences) == drawn,
                   "Tab on page " + std::to_string(page) + " changed the order the controls are drawn in");
        tour.PressButton(preferences, ">");
        tour.Settle();
    }
    tour.CloseWindow(preferences);
    tour.WaitUntil([&] { return !IsWindow(preferences) || !IsWindowVisible(preferences); });
}

// An item that the program retitles as its part of the window shows or hides keeps the
// shortcut the menu shows beside it.
TOUR_STEP("KE4", "keyboard_retitled_items_keep_their_shortcut") {
    HWND sky = tour.SkyWindow();
    const struct {
        const char* shown;
        const char* hidden;
        const char* shortcut;
    } items[] = {{"Hide Time Toolbar", "Show Time Toolbar", "Ctrl+B"},
                 {"Hide Labels", "Show Labels", "Ctrl+Shift+D"},
                 {"Hide Daylight", "Show Daylight", "Ctrl+D"}};
    for (const auto& item : items) {
        tour::MenuItemState state = tour.MenuItem(sky, {"View", item.shown});
        if (!state.found) state = tour.MenuItem(sky, {"View", item.hidden});
        std::string shown;
        for (const std::string& text : tour.MenuItems(sky, {"View"})) shown += " \"" + text + "\"";
        TOUR_CHECK(state.found, std::string("View has neither ") + item.shown + " nor " + item.hidden + ":" + shown);
        TOUR_CHECK(state.shortcut == item.shortcut,
                   "View > " + state.text + " shows \"" + state.shortcut + "\", not " + item.shortcut);
    }
}
