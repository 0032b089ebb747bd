// The start: the document opened at the start shows in a sky window of its own.
#include "tour/tour_driver.h"

TOUR_STEP("10", "start_shows_the_tour_document") {
    HWND sky = tour.SkyWindow();
    const std::string title = tour.Text(sky);
    TOUR_CHECK(title == "Caelix - Tour", "the sky window is titled \"" + title + "\"");
    const std::vector<std::string> bar = tour.MenuItems(sky, {});
    std::string items;
    for (const std::string& item : bar) items += "\"" + item + "\" ";
    TOUR_CHECK(bar.size() >= 5 && bar.front() == "File", "the menu bar holds " + items);
    const tour::MenuItemState file = tour.MenuItem(sky, {"File"});
    TOUR_CHECK(file.found && file.submenu && file.enabled, "the File menu is missing or greyed");
    for (const char* menu : {"Edit", "View"}) {
        std::string texts;
        for (const std::string& item : tour.MenuItems(sky, {menu})) texts += "\"" + item + "\" ";
        tour.Note(std::string(menu) + " menu: " + texts);
    }
    tour.ParkPointer();
    tour.Settle();
}
