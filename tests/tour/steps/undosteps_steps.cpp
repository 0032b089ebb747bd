// Undo steps while the clock runs: a year typed again as it stood makes no "Undo Date" in
// place of the step before it, and undoing a shown event brings back the date with the place.
#include <windows.h>

#include <string>
#include <vector>

#include "tour/tour_driver.h"
#include "tour/steps/time_bar.h"
#include "tour/steps/typed_fields.h"

namespace {

using namespace typed_fields;
using time_bar::RunClock;
using time_bar::StopClock;

// The date's three parts as the time bar shows them.
tour::Picture DatePicture(tour::Driver& tour, HWND sky) {
    const std::vector<RECT> parts = DateParts(tour, sky);
    const POINT from = tour.ClientToScreenPoint(sky, POINT{parts.front().left, 0});
    const POINT to = tour.ClientToScreenPoint(sky, POINT{parts.back().right, 30});
    return tour.GrabScreen(RECT{from.x, from.y, to.x, to.y});
}

std::string FirstEditItem(tour::Driver& tour, HWND sky) {
    const std::vector<std::string> edit = tour.MenuItems(sky, {"Edit"});
    return edit.empty() ? std::string() : edit.front();
}

}  // namespace

// The year typed again as it stands, then Return, while the clock runs: Edit still offers
// "Undo Run" (an "Undo Date" of the seconds the clock had run came and took its place).
TOUR_STEP("UA1", "undosteps_the_same_year_typed_again_leaves_no_step") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    RunClock(tour, sky);
    ClickPart(tour, sky, DateParts(tour, sky)[2]);
    tour.Type("2026");
    tour.WaitUntil([] { return false; }, 2500);   // past the typing pause: the entry is taken
    tour.Key(VK_RETURN);
    tour.ParkPointer();
    tour.Settle();
    const std::string first = FirstEditItem(tour, sky);
    tour.Screenshot("retyped");
    StopClock(tour, sky);
    TOUR_CHECK(first.rfind("Undo Run", 0) == 0, "Edit's first item reads \"" + first + "\" after the year typed again");
    tour.Restart();
}

// An event shown and undone while the clock runs: the date comes back with the place (it
// stayed the event's, and the view pointed where the sky no longer was).
TOUR_STEP("UA2", "undosteps_undo_show_event_brings_the_date_back") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    RunClock(tour, sky);
    tour.Settle();
    const tour::Picture before = DatePicture(tour, sky);
    tour.ChooseMenu(sky, {"Orbicast", "Upcoming Events..."});
    HWND dialog = tour.WaitForWindow("Upcoming Events");
    TOUR_CHECK(dialog != nullptr, "Upcoming Events did not open");
    tour.Settle();
    tour.Key(VK_RETURN);   // shows the chosen event and closes
    tour.WaitUntil([&] { return !IsWindowVisible(dialog); });
    tour.Activate(sky);
    tour.Settle();
    const tour::Picture shown = DatePicture(tour, sky);
    const std::string item = FirstEditItem(tour, sky);
    TOUR_CHECK(item.rfind("Undo Show Event", 0) == 0, "Edit's first item reads \"" + item + "\" after Show");
    tour.ChooseMenu(sky, {"Edit", item});
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture undone = DatePicture(tour, sky);
    tour.Screenshot("undone");
    StopClock(tour, sky);
    TOUR_CHECK(shown.pixels != before.pixels, "the event's date is the tour's: the step shows nothing to take back");
    TOUR_CHECK(undone.width == before.width && undone.pixels == before.pixels,
               "after Undo Show Event the date is not the one before the event was shown");
    tour.Restart();
}
