// The menu bars made from the one table of commands: an item read in two editions shows its
// title and key as that edition has them, and stands for the same command.
#include "tour/tour_driver.h"

#include <string>

namespace {

std::string Seen(const tour::MenuItemState& item) {
    return item.found ? "\"" + item.text + "\" with \"" + item.shortcut + "\", command " + std::to_string(item.command)
                      : std::string("no such item");
}

}  // namespace

TOUR_STEP("O1", "menu_table_items_and_keys") {
    HWND sky = tour.SkyWindow();
    const tour::MenuItemState location = tour.MenuItem(sky, {"View", "Viewing Location..."});
    TOUR_CHECK(location.found && location.shortcut == "Ctrl+L" && location.command == 4002,
               "Ferrow's View > Viewing Location...: " + Seen(location));
    const tour::MenuItemState find = tour.MenuItem(sky, {"Edit", "Find..."});
    TOUR_CHECK(find.found && find.shortcut == "Ctrl+F" && find.command == 4004, "Ferrow's Edit > Find...: " + Seen(find));

    // Orlin shows no key beside Viewing Location... (its Ctrl+L is a key no item shows), and
    // calls the go-to item Centre... with Ctrl+U.
    tour.RestartWithSwitch("/edition:orlin", "Caelix Orlin - ");
    sky = tour.SkyWindow();
    const tour::MenuItemState orlinLocation = tour.MenuItem(sky, {"View", "Viewing Location..."});
    TOUR_CHECK(orlinLocation.found && orlinLocation.shortcut.empty() && orlinLocation.command == 4002,
               "Orlin's View > Viewing Location...: " + Seen(orlinLocation));
    const tour::MenuItemState centre = tour.MenuItem(sky, {"Edit", "Centre..."});
    TOUR_CHECK(centre.found && centre.shortcut == "Ctrl+U" && centre.command == 4015, "Orlin's Edit > Centre...: " + Seen(centre));
    tour.Restart();
}
