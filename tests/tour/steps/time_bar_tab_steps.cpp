// Tab and Shift+Tab go round the time bar's fields (the date and time, then the time step's
// count and unit) and stay there while one of them has the keys; the sky's own Tab, which
// steps the clock to the next rise or set, is the sky's alone.
#include "tour/tour_driver.h"
#include "tour/steps/typed_fields.h"

#include <string>
#include <vector>

namespace {

using namespace typed_fields;

// What the bar shows in a box of its layout (client x from left to right, the row's height).
tour::Picture BarInk(tour::Driver& tour, HWND sky, int left, int right) {
    const POINT shift = RowShift(tour, sky);
    const RECT screen = tour.ClientRectOnScreen(sky);
    return tour.GrabScreen(RECT{screen.left + left + shift.x, screen.top + 2 + shift.y, screen.left + right + shift.x,
                                screen.top + 28 + shift.y});
}

tour::Picture DateTimeInk(tour::Driver& tour, HWND sky) { return BarInk(tour, sky, kDateTimeLeft, kDateTimeRight); }

// The time step's count and unit (x 504-694 of the bar, its menu's arrow left out).
tour::Picture StepInk(tour::Driver& tour, HWND sky) { return BarInk(tour, sky, 504, 670); }

// What the sky window shows in a box of its client area.
tour::Picture ClientInk(tour::Driver& tour, HWND sky, const RECT& box) {
    const RECT screen = tour.ClientRectOnScreen(sky);
    return tour.GrabScreen(
        RECT{screen.left + box.left, screen.top + box.top, screen.left + box.right, screen.top + box.bottom});
}

// A click on the time step's count gives it the keys, drawn as holding them.
tour::Picture ClickStepCount(tour::Driver& tour, HWND sky) {
    const tour::Picture plain = StepInk(tour, sky);
    tour.Click(sky, StepCount(tour, sky));
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture chosen = StepInk(tour, sky);
    tour.Screenshot("count");
    TOUR_CHECK(chosen.pixels != plain.pixels, "the time step's count clicked is drawn as before: it has no keys");
    return chosen;
}

}  // namespace

// Tab in the count moves on to the unit, not to the sky: the clock stays; a second Tab goes
// on round to the hour, which takes "10".
TOUR_STEP("TQ1", "time_bar_tab_in_the_step_count_moves_on_in_the_bar") {
    HWND sky = tour.SkyWindow();
    Ready(tour, sky);
    const tour::Picture dateTime = DateTimeInk(tour, sky);
    const std::vector<RECT> time = TimeParts(tour, sky);
    const tour::Picture chosen = ClickStepCount(tour, sky);
    tour.Key(VK_TAB);
    tour.Settle();
    tour.Screenshot("tab");
    TOUR_CHECK(DateTimeInk(tour, sky).pixels == dateTime.pixels, "Tab in the time step's count changed the date and time");
    TOUR_CHECK(StepInk(tour, sky).pixels != chosen.pixels, "after Tab the count is still drawn as holding the keys");
    tour.Key(VK_TAB);
    tour.Settle();
    tour.Screenshot("round");
    TypeTenAndCheckTheHour(tour, sky, time);
    tour.Restart();
}

// Shift+Tab in the count goes back to the date's last field: the time stays as it was, and the
// count lets the keys go.
TOUR_STEP("TQ2", "time_bar_shift_tab_in_the_step_count_goes_back_to_the_date") {
    HWND sky = tour.SkyWindow();
    Ready(tour, sky);
    const std::vector<RECT> parts = TimeParts(tour, sky);
    const std::vector<RECT> date = DateParts(tour, sky);
    // The time's digits and half of the day; the date from its first part to the time's left.
    const RECT timeBox{parts.front().left, parts.front().top - 1, parts.back().right, parts.back().bottom + 1};
    const RECT dateBox{date.front().left - 4, timeBox.top - 3, parts.front().left - 6, timeBox.bottom + 3};
    const tour::Picture time = ClientInk(tour, sky, timeBox);
    const tour::Picture dateBefore = ClientInk(tour, sky, dateBox);
    const tour::Picture chosen = ClickStepCount(tour, sky);
    tour.Key(VK_TAB, tour::kShift);
    tour.Settle();
    tour.Screenshot("back");
    TOUR_CHECK(ClientInk(tour, sky, timeBox).pixels == time.pixels, "Shift+Tab in the time step's count changed the time");
    TOUR_CHECK(StepInk(tour, sky).pixels != chosen.pixels, "after Shift+Tab the count is still drawn as holding the keys");
    TOUR_CHECK(ClientInk(tour, sky, dateBox).pixels != dateBefore.pixels,
               "after Shift+Tab no part of the date is drawn as holding the keys");
    tour.Restart();
}

// With the keys in the sky, Tab still steps the clock to the next rise or set.
TOUR_STEP("TQ3", "time_bar_tab_in_the_sky_steps_to_the_next_rise_or_set") {
    HWND sky = tour.SkyWindow();
    Ready(tour, sky);
    TOUR_CHECK(KeyboardOf(sky) == sky, "the sky window does not have the keyboard");
    const tour::Picture dateTime = DateTimeInk(tour, sky);
    tour.Key(VK_TAB);
    const bool moved = tour.WaitUntil([&] { return DateTimeInk(tour, sky).pixels != dateTime.pixels; }, 5000);
    tour.Screenshot("tab");
    TOUR_CHECK(moved, "Tab in the sky left the date and time as they were");
    tour.Restart();
}
