// With "Keep the view above the horizon" on (as a new user has it), the start view already
// obeys the limit: the first drag of the sky moves it by what the pointer moved, it does not
// throw the horizon down to the bottom of the window.
#include <cstdlib>
#include <string>

#include "tour/tour_driver.h"

namespace {

// The row where the ground begins in the sky pane (under the lowest star), in pane rows.
int GroundRow(tour::Driver& tour, HWND pane) {
    const tour::Picture view = tour.Grab(pane);
    return tour::BelowLowestStar(view, RECT{0, 0, view.width, view.height * 9 / 10});
}

}  // namespace

TOUR_STEP("HZ1", "horizon_stays_put_on_a_short_drag_from_the_start_view") {
    HWND sky = tour.SkyWindow();
    HWND pane = tour.SkyPane();
    RECT area{};
    GetWindowRect(pane, &area);
    POINT from{(area.left + area.right) / 2, area.top + (area.bottom - area.top) / 3};
    ScreenToClient(sky, &from);
    tour.ParkPointer();
    tour.Settle();
    const int before = GroundRow(tour, pane);
    // A few pixels: the selection tool takes a press for a drag once it leaves the click's
    // own few pixels.
    tour.Drag(sky, from, POINT{from.x + 6, from.y}, tour::kNone, 6);
    tour.ParkPointer();
    tour.Settle();
    const int after = GroundRow(tour, pane);
    tour.Screenshot("after-drag");
    // Back to the start view for the steps after this one.
    tour.Activate(sky);
    tour.Key('Z', tour::kControl);
    tour.ParkPointer();
    tour.Settle();
    const int undone = GroundRow(tour, pane);
    tour.Note("ground begins at row " + std::to_string(before) + ", after a 6 px drag at " + std::to_string(after) +
              ", after Undo at " + std::to_string(undone));
    // A sideways drag turns the view sideways; the horizon's row barely moves.
    TOUR_CHECK(std::abs(after - before) <= 8, "the horizon moved from row " + std::to_string(before) + " to row " +
                                                  std::to_string(after) + " on a 6 px drag");
    TOUR_CHECK(std::abs(undone - before) <= 8, "Undo left the horizon at row " + std::to_string(undone) +
                                                   " (it began at row " + std::to_string(before) + ")");
}
