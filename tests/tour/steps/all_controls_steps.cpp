// View > Show All Controls in the Zentor edition names what it will do next: "Hide All
// Controls" while the controls show, "Show All Controls" once they are hidden.
#include <string>

#include "tour/tour_driver.h"

TOUR_STEP("SC1", "all_controls_item_names_what_it_does") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    TOUR_CHECK(tour.MenuItem(sky, {"View", "Hide All Controls"}).found,
               "View has no \"Hide All Controls\" while the controls show; it reads \"" +
                   tour.MenuItem(sky, {"View", "Show All Controls"}).text + "\"");
    tour.ChooseMenu(sky, {"View", "Hide All Controls"});
    tour.Settle();
    TOUR_CHECK(tour.MenuItem(sky, {"View", "Show All Controls"}).found,
               "View has no \"Show All Controls\" once the controls are hidden");
    tour.ChooseMenu(sky, {"View", "Show All Controls"});
    tour.Settle();
    TOUR_CHECK(tour.MenuItem(sky, {"View", "Hide All Controls"}).found,
               "View has no \"Hide All Controls\" once the controls are back");
    tour.Restart();
}
