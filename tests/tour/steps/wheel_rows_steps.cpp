// A wheel notch over a list scrolls the rows the system's mouse setting names (3 unless
// changed), as Windows' own lists do; it scrolled one.
#include "tour/tour_driver.h"
#include "tour/steps/list_scrolling.h"

#include <string>

TOUR_STEP("ES5", "wheel_notch_scrolls_the_systems_lines") {
    using namespace list_scrolling;
    const int lines = WheelLines();
    HWND bar = nullptr;
    HWND dialog = OpenUpcomingEvents(tour, bar);
    TOUR_CHECK(bar != nullptr, "the list of events has no scroll bar");
    const RECT box = BarBox(dialog, bar);
    const POINT list{box.left - 60, (box.top + box.bottom) / 2};
    const int before = Position(bar);
    tour.Wheel(dialog, list, -1);
    tour.WaitUntil([&] { return Position(bar) != before; }, 3000);
    tour.Settle();
    const int moved = Position(bar) - before;
    tour.Key(VK_ESCAPE);
    tour.WaitUntil([&] { return !IsWindowVisible(dialog); });
    TOUR_CHECK(moved == lines, "one notch scrolled " + std::to_string(moved) + " rows, not the system's " +
                                        std::to_string(lines));
}
