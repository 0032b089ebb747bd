// Lists the keyboard could not reach: Tab passed the Viewing Location dialog's place list by,
// so typing to find a place needed a click on the list first.
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <string>
#include <vector>

// From the Name field Tab comes to the place list (the dialog window itself takes the keys for
// it); there typing a name selects that place and Down the next one, and Tab and Shift+Tab go
// on and back.
TOUR_STEP("LK1", "keys12_tab_reaches_the_place_list") {
    using namespace typed_fields;
    HWND dialog = OpenViewingLocation(tour);
    const std::vector<HWND> fields = EditFields(tour, dialog);
    TOUR_CHECK(fields.size() >= 5, "the place dialog shows " + std::to_string(fields.size()) + " fields");
    HWND latitude = fields[0];
    ClickUntilFocused(tour, fields.back());
    int tabs = 0;
    for (; tabs < 25 && KeyboardOf(dialog) != dialog; ++tabs) {
        tour.Key(VK_TAB);
        tour.Settle();
    }
    tour.Screenshot("list");
    TOUR_CHECK(KeyboardOf(dialog) == dialog, "25 Tabs from the Name field never reached the place list");
    const std::string before = tour.Text(latitude);
    tour.Type("Paris");
    const bool found = tour.WaitUntil([&] { return tour.Text(latitude).rfind("48", 0) == 0; }, 5000);
    tour.Screenshot("typed");
    TOUR_CHECK(found, "typing Paris in the list left the latitude at " + tour.Text(latitude) + " (was " + before + ")");
    const std::string paris = tour.Text(latitude);
    tour.Key(VK_DOWN);
    tour.WaitUntil([&] { return tour.Text(latitude) != paris; }, 3000);
    TOUR_CHECK(tour.Text(latitude) != paris, "Down in the list left the latitude at " + paris);
    tour.Key(VK_TAB);
    tour.Settle();
    HWND after = KeyboardOf(dialog);
    TOUR_CHECK(after != dialog && after != nullptr, "Tab did not leave the place list");
    tour.Key(VK_TAB, tour::kShift);
    tour.Settle();
    TOUR_CHECK(KeyboardOf(dialog) == dialog, "Shift+Tab did not come back to the place list");
    tour.Key(VK_ESCAPE);
    tour.WaitUntil([&] { return !IsWindowVisible(dialog); }, 5000);
    TOUR_CHECK(!IsWindowVisible(dialog), "Escape did not close the place dialog");
}

// In a side panel Tab moves on from a switch clicked, so that Space sets the next one; Shift+Tab
// comes back (the galaxy explorer's panels are open from the start). Tab went nowhere: Space
// toggled the clicked box again.
TOUR_STEP("LK3", "keys12_tab_moves_on_in_a_side_panel") {
    using namespace typed_fields;
    tour.RestartWithSwitch("/edition:nembra", "Nembra - ");
    HWND sky = tour.SkyWindow();
    HWND cube = tour.FindChild(sky, "Cube around the origin");
    TOUR_CHECK(cube != nullptr, "the Views panel's \"Cube around the origin\" is not shown");
    RECT r{};
    GetClientRect(cube, &r);
    tour.Click(cube, POINT{8, r.bottom / 2});
    tour.ParkPointer();
    tour.Settle();
    const bool clicked = tour.IsChecked(cube);
    TOUR_CHECK(KeyboardOf(sky) == cube, "the clicked box does not have the keyboard");
    tour.Key(VK_TAB);
    tour.Settle();
    HWND next = KeyboardOf(sky);
    tour.Screenshot("tab");
    TOUR_CHECK(next != cube && next != nullptr && IsChild(sky, next),
               "Tab left the keyboard with " + (next == cube ? std::string("the clicked box") : tour.ClassName(next)));
    tour.Key(VK_SPACE);
    tour.Settle();
    TOUR_CHECK(tour.IsChecked(cube) == clicked, "Space after Tab toggled the clicked box again");
    tour.Key(VK_TAB, tour::kShift);
    tour.Settle();
    TOUR_CHECK(KeyboardOf(sky) == cube, "Shift+Tab did not come back to the clicked box");
    tour.Restart();
}
