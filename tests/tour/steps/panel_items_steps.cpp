// An edition without side panels offers no menu item that only a side panel serves: Tavisk's
// Edit menu showed Find... and Show Info... greyed for good, and Ctrl+F did nothing.
#include <string>
#include <vector>

#include "tour/tour_driver.h"

TOUR_STEP("NK1", "panel_items_not_offered_without_side_panels") {
    tour.RestartWithSwitch("/edition:tavisk", "Caelix Tavisk - ");
    HWND sky = tour.SkyWindow();
    const std::vector<std::string> edit = tour.MenuItems(sky, {"Edit"});
    TOUR_CHECK(!edit.empty(), "Tavisk's Edit menu lists no items");
    for (const char* item : {"Find...", "Show Info..."})
        TOUR_CHECK(!tour.MenuItem(sky, {"Edit", item}).found, std::string("Tavisk's Edit menu offers ") + item);
    // What stays still comes on where it serves.
    TOUR_CHECK(tour.MenuItem(sky, {"Edit", "Copy"}).enabled, "Edit > Copy is greyed in Tavisk");
    tour.Restart();
}
