// A trail run over a stretch of time, then back over it and on again, holds each instant once:
// the points taken again were added after the others, so the trail ran back over itself and
// dated more of its points than a single run does.
#include "tour/steps/body_trail.h"
#include "tour/tour_driver.h"

#include <string>

namespace {

using namespace body_trail;

int DateRedPixels(const tour::Picture& view) {
    int red = 0;
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x) red += IsDateRed(view.At(x, y)) ? 1 : 0;
    return red;
}

// The clock set on by an hour (back with Shift) `hours` times, each drawn before the next.
void StepHours(tour::Driver& tour, int hours, bool back) {
    for (int i = 0; i < hours; ++i) {
        tour.Key('H', back ? tour::kShift : tour::kNone);
        tour.Settle();
    }
}

}  // namespace

// The Moon's sky trail taken an hour at a time over twelve hours; the clock set back over the
// twelve hours and on over them again, to the same instant: the trail shows the one pass, with
// the same dates as before.
TOUR_STEP("TW1", "trail20_a_stretch_run_twice_is_one_trail") {
    HWND pane = ShowSkyTrail(tour, "Moon", 6);
    StepHours(tour, 12, false);
    const tour::Picture once = tour.Grab(pane);
    tour.SavePicture(once, "once");
    StepHours(tour, 12, true);
    StepHours(tour, 12, false);
    const tour::Picture twice = tour.Grab(pane);
    tour.SavePicture(twice, "twice");
    const int before = DateRedPixels(once), after = DateRedPixels(twice);
    tour.Note("date pixels: " + std::to_string(before) + " after one pass, " + std::to_string(after) + " after the second");
    tour.Restart();
    TOUR_CHECK(before >= 40, "no trail dates after twelve hours of the Moon's trail");
    TOUR_CHECK(after <= before + before / 20 && after + after / 20 >= before,
               "the trail run over its stretch again shows other dates: " + std::to_string(after) + " date pixels against " +
                   std::to_string(before));
}
