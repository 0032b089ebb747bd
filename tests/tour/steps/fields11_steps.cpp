// The toolbar's elevation field as a person types in it: the text stays whole past the field's
// width ("-20000" became "-200"), "2.5 km" is read as the place dialog reads it (it set 2 m),
// the change is one step of Edit's Undo (it made none), and the field follows a change made in
// the place dialog (it kept the old value).
#include <string>
#include <vector>

#include "tour/tour_driver.h"
#include "tour/steps/time_bar.h"
#include "tour/steps/typed_fields.h"

using namespace typed_fields;

// Typed text longer than the field is wide stays whole, and "2.5 km" moves the place to 2.5 km.
TOUR_STEP("FG1", "fields11_toolbar_elevation_reads_what_is_typed_whole") {
    HWND sky = tour.SkyWindow();
    HWND field = time_bar::ElevationField(tour, sky);
    Retype(tour, field, "-20000");
    tour.Screenshot("typed");
    TOUR_CHECK(tour.Text(field) == "-20000", "\"-20000\" typed reads \"" + tour.Text(field) + "\"");
    Retype(tour, field, "2.5 km");
    TOUR_CHECK(tour.Text(field) == "2.5 km", "\"2.5 km\" typed reads \"" + tour.Text(field) + "\"");
    tour.Key(VK_RETURN);
    TOUR_CHECK(WaitForAlert(tour, 3000) == nullptr, "the elevation 2.5 km was refused");
    HWND elevation = nullptr;
    HWND place = OpenPlaceDialog(tour, sky, elevation);
    tour.Screenshot("place");
    const std::string shown = tour.Text(elevation);
    tour.PressButton(place, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindowVisible(place); }, 8000), "the place dialog stayed after Cancel");
    TOUR_CHECK(shown == "2500 m", "after \"2.5 km\" in the toolbar the place dialog reads \"" + shown + "\"");
    tour.Restart();
}

// A typed elevation is undone by Edit's Undo Location, and the toolbar follows the elevation
// set in the place dialog and the one Undo gives back.
TOUR_STEP("FG2", "fields11_toolbar_elevation_is_undone_and_follows_the_place") {
    HWND sky = tour.SkyWindow();
    HWND field = time_bar::ElevationField(tour, sky);
    Retype(tour, field, "1500");
    tour.Key(VK_RETURN);
    TOUR_CHECK(WaitForAlert(tour, 3000) == nullptr, "the elevation 1500 was refused");
    const tour::MenuItemState undo = tour.MenuItem(sky, {"Edit", "Undo Location"});
    TOUR_CHECK(undo.found && undo.enabled,
               std::string("after 1500 typed, Edit > Undo Location is ") + (undo.found ? "greyed" : "not there"));
    HWND elevation = nullptr;
    HWND place = OpenPlaceDialog(tour, sky, elevation);
    TOUR_CHECK(tour.Text(elevation) == "1500 m", "the place dialog reads \"" + tour.Text(elevation) + "\", not 1500 m");
    Retype(tour, elevation, "300 m");
    tour.PressButton(place, "OK");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindowVisible(place); }, 8000), "the place dialog stayed after OK");
    tour.Settle();
    tour.Screenshot("followed");
    TOUR_CHECK(tour.Text(field) == "300 m",
               "after 300 m in the place dialog the toolbar reads \"" + tour.Text(field) + "\"");
    tour.Activate(sky);
    tour.Key('Z', tour::kControl);
    tour.Settle();
    TOUR_CHECK(tour.Text(field) == "1500 m", "after Undo the toolbar reads \"" + tour.Text(field) + "\", not 1500 m");
    tour.Restart();
}
