// A control that has the keyboard shows it: Tab through the Preferences window reaches a
// check box, which then looks other than it did before (its focus mark), and again as it
// did once Tab has moved on.
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <string>

namespace {

using typed_fields::KeyboardOf;

bool IsCheckBox(tour::Driver& tour, HWND window) {
    if (window == nullptr || tour.ClassName(window) != "Button") return false;
    const LONG kind = GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK;
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX;
}


}  // namespace

TOUR_STEP("L4", "focus_mark_shows_on_a_check_box_reached_by_tab") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Key(VK_OEM_1, tour::kControl);
    HWND preferences = tour.WaitForWindow("Preferences");
    TOUR_CHECK(preferences != nullptr, "Ctrl+; opened no Preferences");
    tour.Settle();
    HWND box = nullptr;
    for (int tabs = 0; tabs < 30 && box == nullptr; ++tabs) {
        HWND before = KeyboardOf(preferences);
        if (IsCheckBox(tour, before) && IsWindowVisible(before)) {
            box = before;
            break;
        }
        tour.Key(VK_TAB);
        tour.WaitUntil([&] { return KeyboardOf(preferences) != before; }, 2000);
    }
    TOUR_CHECK(box != nullptr, "Tab reached no check box in 30 presses");
    tour.Settle();
    const tour::Picture focused = tour.Grab(box);
    tour.Screenshot("focused");
    tour.Key(VK_TAB);
    tour.WaitUntil([&] { return KeyboardOf(preferences) != box; }, 2000);
    tour.Settle();
    const tour::Picture left = tour.Grab(box);
    const int marked = tour::DifferentPixels(focused, left);
    tour.Key(VK_ESCAPE);
    tour.WaitUntil([&] { return !IsWindow(preferences) || !IsWindowVisible(preferences); }, 5000);
    TOUR_CHECK(marked >= 10, "the check box \"" + tour.Text(box) + "\" looks the same with the keyboard and without (" +
                                 std::to_string(marked) + " pixels differ)");
}
