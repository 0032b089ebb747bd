// The keyboard as a Windows user expects it: the shortcut shown beside Preferences opens it,
// Tab and Shift+Tab move through a dialog's fields, Escape closes it, Ctrl+A selects a
// field's text, and the menu shortcuts work while a field has the keyboard.
#include "tour/tour_driver.h"

#include <string>
#include <vector>

namespace {

// The window that has the keyboard in the program's window thread.
HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

std::string Describe(tour::Driver& tour, HWND window) {
    if (window == nullptr) return "nothing";
    return tour.ClassName(window) + " \"" + tour.Text(window) + "\"";
}

// Presses a key and waits until the keyboard has left `from`; where it went.
HWND KeyMovesFocus(tour::Driver& tour, HWND window, WORD key, unsigned modifiers, HWND from) {
    tour.Key(key, modifiers);
    tour.WaitUntil([&] { return FocusOf(window) != from; }, 3000);
    return FocusOf(window);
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
    HWND first = FocusOf(preferences);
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
