// The keyboard as a Windows user expects it: the shortcut shown beside Preferences opens it,
// Tab and Shift+Tab move through a dialog's fields, Escape closes it, Ctrl+A selects a
// field's text, and the menu shortcuts work while a field has the keyboard.
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <string>
#include <vector>

namespace {

using typed_fields::KeyboardOf;

std::string Describe(tour::Driver& tour, HWND window) {
    if (window == nullptr) return "nothing";
    return tour.ClassName(window) + " \"" + tour.Text(window) + "\"";
}

// Presses a key and waits until the keyboard has left `from`; where it went.
HWND KeyMovesFocus(tour::Driver& tour, HWND window, WORD key, unsigned modifiers, HWND from) {
    tour.Key(key, modifiers);
    tour.WaitUntil([&] { return KeyboardOf(window) != from; }, 3000);
    return KeyboardOf(window);
}

HWND OpenPreferencesByShortcut(tour::Driver& tour) {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Key(VK_OEM_1, tour::kControl);
    return tour.WaitForWindow("Preferences");
}

}  // namespace

// Ctrl+; opens Preferences; Tab moves the keyboard on to the next control and Shift+Tab back
// to the one before; Escape closes the window.
TOUR_STEP("D1", "keys_preferences_tab_and_escape") {
    HWND preferences = OpenPreferencesByShortcut(tour);
    tour.Settle();
    HWND first = KeyboardOf(preferences);
    TOUR_CHECK(first != nullptr && GetAncestor(first, GA_ROOT) == preferences,
               "the keyboard is in " + Describe(tour, first) + ", not in the Preferences window");
    HWND second = KeyMovesFocus(tour, preferences, VK_TAB, tour::kNone, first);
    TOUR_CHECK(second != first && second != nullptr && GetAncestor(second, GA_ROOT) == preferences,
               "Tab left the keyboard in " + Describe(tour, second));
    HWND third = KeyMovesFocus(tour, preferences, VK_TAB, tour::kNone, second);
    TOUR_CHECK(third != second, "a second Tab left the keyboard in " + Describe(tour, third));
    HWND back = KeyMovesFocus(tour, preferences, VK_TAB, tour::kShift, third);
    TOUR_CHECK(back == second, "Shift+Tab went to " + Describe(tour, back) + ", not back to " +
                                   Describe(tour, second));
    tour.Screenshot("tabbed");
    tour.Key(VK_ESCAPE);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(preferences) || !IsWindowVisible(preferences); }),
               "the Preferences window stays after Escape");
}

namespace {

// Ctrl+F shows the find panel with the keyboard in its field; the field, or null.
HWND OpenFindField(tour::Driver& tour, HWND sky) {
    tour.Activate(sky);
    tour.Key('F', tour::kControl);
    HWND field = nullptr;
    tour.WaitUntil([&] {
        field = KeyboardOf(sky);
        return field != nullptr && (tour.ClassName(field) == "Edit" || tour.ClassName(field) == "EDIT");
    });
    tour.Settle();
    return field != nullptr && (tour.ClassName(field) == "Edit" || tour.ClassName(field) == "EDIT") ? field : nullptr;
}

// The find panel's list: the stretch of the sky window under the field.
tour::Picture FindList(tour::Driver& tour, HWND sky, HWND field) {
    RECT box{};
    GetWindowRect(field, &box);
    RECT list{box.left - 28, box.bottom + 40, box.right, box.bottom + 240};
    return tour.GrabScreen(list);
}


}  // namespace

// Ctrl+A selects the find field's text: Backspace then empties it, the list shows what a
// field emptied key by key shows, and what is typed next stands alone.
TOUR_STEP("D2", "keys_ctrl_a_selects_the_find_field") {
    HWND sky = tour.SkyWindow();
    HWND field = OpenFindField(tour, sky);
    TOUR_CHECK(field != nullptr, "Ctrl+F left the keyboard in " + Describe(tour, KeyboardOf(sky)));
    const tour::Picture empty = FindList(tour, sky, field);
    tour.Type("Sa");
    tour.Settle();
    TOUR_CHECK(tour::DifferentPixels(empty, FindList(tour, sky, field)) > 0, "the list did not change when \"Sa\" was typed");
    tour.Key(VK_BACK);
    tour.Key(VK_BACK);
    tour.Settle();
    const tour::Picture erased = FindList(tour, sky, field);
    tour.Type("Sa");
    tour.Settle();
    tour.Key('A', tour::kControl);
    tour.Key(VK_BACK);
    tour.Settle();
    TOUR_CHECK(tour.Text(field).empty(), "after Ctrl+A and Backspace the field holds \"" + tour.Text(field) + "\"");
    const tour::Picture cleared = FindList(tour, sky, field);
    tour.Screenshot("cleared");
    const int left = tour::DifferentPixels(erased, cleared);
    TOUR_CHECK(left == 0, "the list after Ctrl+A and Backspace differs in " + std::to_string(left) +
                              " pixels from the list of a field emptied key by key");
    tour.Type("Phobos");
    tour.Settle();
    TOUR_CHECK(tour.Text(field) == "Phobos", "the field reads \"" + tour.Text(field) + "\" after typing Phobos");
    tour.Restart();
}

// The menu shortcuts work while the find field has the keyboard: Ctrl+I shows the
// information panel, and Ctrl+L opens the viewing location's window.
TOUR_STEP("D3", "keys_menu_shortcuts_reach_the_menus_from_the_find_field") {
    HWND sky = tour.SkyWindow();
    HWND field = OpenFindField(tour, sky);
    TOUR_CHECK(field != nullptr, "Ctrl+F left the keyboard in " + Describe(tour, KeyboardOf(sky)));
    tour.Key('I', tour::kControl);
    TOUR_CHECK(tour.WaitUntil([&] { return tour.FindChild(sky, "Refresh always") != nullptr; }),
               "Ctrl+I typed in the find field did not show the information panel");
    tour.Settle();
    tour.Restart();
    field = OpenFindField(tour, tour.SkyWindow());
    TOUR_CHECK(field != nullptr, "Ctrl+F left the keyboard elsewhere after the restart");
    tour.Key('L', tour::kControl);
    HWND location = tour.WaitForWindow("Location");
    tour.Screenshot("location");
    tour.Key(VK_ESCAPE);
    tour.WaitUntil([&] { return !IsWindow(location) || !IsWindowVisible(location); });
    tour.Restart();
}

namespace {

// The time bar along the top of the sky window.
tour::Picture TimeBar(tour::Driver& tour, HWND sky) {
    const RECT client = tour.ClientRectOnScreen(sky);
    return tour.GrabScreen(RECT{client.left, client.top, client.right, client.top + 30});
}

// The date and time fields of the bar, left of the date field's arrow.
tour::Picture DateAndTime(tour::Driver& tour, HWND sky, int arrow) {
    const RECT client = tour.ClientRectOnScreen(sky);
    return tour.GrabScreen(RECT{client.left + arrow - 260, client.top, client.left + arrow + 12, client.top + 30});
}

// The date field's arrow in the time bar (client x), or -1: its columns are the only ones in
// the field's stretch of the bar that are dark for 12 rows or more over several pixels.
int DateArrow(const tour::Picture& bar) {
    int run = 0;
    for (int x = 400; x < 520 && x < bar.width; ++x) {
        int dark = 0;
        for (int y = 0; y < 30 && y < bar.height; ++y) {
            const COLORREF c = bar.At(x, y);
            dark += GetRValue(c) < 0x40 && GetGValue(c) < 0x40 && GetBValue(c) < 0x40 ? 1 : 0;
        }
        run = dark >= 12 ? run + 1 : 0;
        if (run >= 5) return x - 2;
    }
    return -1;
}

}  // namespace

// After a click in the date field, a click on the sky takes the keyboard: "=" then zooms in
// and leaves the date and time as they were.
TOUR_STEP("D4", "keys_click_on_the_sky_takes_the_keyboard_from_the_date_field") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture before = TimeBar(tour, sky);
    const int arrow = DateArrow(before);
    TOUR_CHECK(arrow >= 0, "no date field arrow in the time bar");
    tour.Click(sky, POINT{arrow - 40, 15});
    tour.Settle();
    HWND pane = tour.SkyPane();
    RECT area{};
    GetClientRect(pane, &area);
    tour.Click(pane, POINT{area.right / 2, area.bottom - 40});
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture clicked = DateAndTime(tour, sky, arrow);
    const tour::Picture skyBefore = tour.Grab(pane);
    tour.Key(VK_OEM_PLUS);
    tour.Settle();
    tour.Screenshot("zoomed");
    const tour::Picture after = DateAndTime(tour, sky, arrow);
    TOUR_CHECK(tour::DifferentPixels(clicked, after) == 0,
               "\"=\" changed the date and time in " + std::to_string(tour::DifferentPixels(clicked, after)) + " pixels");
    TOUR_CHECK(tour::DifferentPixels(skyBefore, tour.Grab(pane)) > 0, "\"=\" did not zoom the sky in");
    tour.Restart();
}
