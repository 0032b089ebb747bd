// View > Show Buttonbar in the Zentor edition names what it will do next: "Hide Buttonbar"
// while the button bar shows, "Show Buttonbar" once it is hidden.
#include <string>

#include "tour/tour_driver.h"

// Takes the View menu's button bar item through one hide and one show, comparing its wording at
// each stage with the real visibility of the toolbar window.
TOUR_STEP("BB1", "buttonbar_item_names_what_it_does") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    // Searches direct children of the sky window only, by class with any title; this one handle
    // serves the whole step.
    HWND bar = FindWindowExA(sky, nullptr, "ToolbarWindow32", nullptr);
    TOUR_CHECK(bar != nullptr && IsWindowVisible(bar), "the sky window shows no button bar");
    const tour::MenuItemState shown = tour.MenuItem(sky, {"View", "Hide Buttonbar"});
    TOUR_CHECK(shown.found && shown.enabled, "View has no \"Hide Buttonbar\" while the bar shows; it reads \"" +
                                                 tour.MenuItem(sky, {"View", "Show Buttonbar"}).text + "\"");
    tour.ChooseMenu(sky, {"View", "Hide Buttonbar"});
    // A destroyed window also counts as not visible, so a bar torn down instead of hidden passes
    // here and fails at the wait for its return.
    TOUR_CHECK(tour.WaitUntil([&] { return IsWindowVisible(bar) == FALSE; }), "the button bar stays shown");
    tour.Settle();
    tour.Screenshot("hidden");
    const tour::MenuItemState hidden = tour.MenuItem(sky, {"View", "Show Buttonbar"});
    TOUR_CHECK(hidden.found && hidden.enabled, "View has no \"Show Buttonbar\" once the bar is hidden");
    // Catches a menu holding both wordings at once, which the check above would accept.
    TOUR_CHECK(!tour.MenuItem(sky, {"View", "Hide Buttonbar"}).found, "View reads \"Hide Buttonbar\" over a hidden bar");
    tour.ChooseMenu(sky, {"View", "Show Buttonbar"});
    TOUR_CHECK(tour.WaitUntil([&] { return IsWindowVisible(bar) != FALSE; }), "the button bar stays hidden");
    TOUR_CHECK(tour.MenuItem(sky, {"View", "Hide Buttonbar"}).found, "View has no \"Hide Buttonbar\" once the bar is back");
    tour.Restart();
}
