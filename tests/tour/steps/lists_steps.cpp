// Lists that hold more rows than they show scroll as a Windows user expects: a scroll bar
// beside them, the wheel, Page Up and Page Down and the arrows; a selection scrolled away
// leaves no highlight behind.
#include "tour/steps/list_scrolling.h"
#include "tour/steps/planner_settings.h"
#include "tour/steps/side_strip.h"
#include "tour/tour_driver.h"

#include <string>
#include <vector>

namespace {

using list_scrolling::Position;
using list_scrolling::ScrollBarIn;

// A point of the list left of its bar, halfway down (client coordinates of `window`).
POINT LeftOfBar(HWND window, HWND bar) {
    const RECT r = list_scrolling::BarBox(window, bar);
    return POINT{r.left - 60, (r.top + r.bottom) / 2};
}

// Turns the wheel towards the user and waits for the bar to move down.
bool WheelMovesDown(tour::Driver& tour, HWND window, HWND bar, POINT at) {
    const int before = Position(bar);
    tour.Wheel(window, at, -2);
    return tour.WaitUntil([&] { return Position(bar) > before; }, 3000);
}

// Presses a key twice (the first page key takes the selection to the page's edge) and waits
// for the bar to move.
bool KeyMoves(tour::Driver& tour, HWND bar, WORD key, bool down) {
    const int before = Position(bar);
    tour.Key(key);
    tour.Key(key);
    return tour.WaitUntil([&] { return down ? Position(bar) > before : Position(bar) < before; }, 3000);
}

// The rows of the list, in a column left of the bar, drawn in the selection's blue.
int HighlightedRows(tour::Driver& tour, HWND window, HWND bar) {
    const RECT r = list_scrolling::BarBox(window, bar);
    const tour::Picture p = tour.Grab(window);
    int rows = 0;
    for (int y = r.top; y < r.bottom && y < p.height; ++y) rows += list_scrolling::IsHighlight(p.At(r.left - 30, y)) ? 1 : 0;
    return rows;
}

}  // namespace

// Upcoming Events lists more events than it shows: its scroll bar, the wheel, Page Down and
// Page Up move through them, and only the selected row stays blue.
TOUR_STEP("D5", "lists_upcoming_events_scroll") {
    HWND bar = nullptr;
    HWND dialog = list_scrolling::OpenUpcomingEvents(tour, bar);
    TOUR_CHECK(bar != nullptr, "the list of events has no scroll bar");
    const POINT list = LeftOfBar(dialog, bar);
    tour.Key(VK_HOME);
    tour.Settle();
    TOUR_CHECK(KeyMoves(tour, bar, VK_NEXT, true), "Page Down did not scroll the list of events");
    TOUR_CHECK(WheelMovesDown(tour, dialog, bar, list), "the wheel did not scroll the list of events");
    tour.Settle();
    tour.Screenshot("paged");
    const int blue = HighlightedRows(tour, dialog, bar);
    TOUR_CHECK(blue <= 2 * 20, std::to_string(blue) + " pixel rows of the list are blue after paging");
    TOUR_CHECK(KeyMoves(tour, bar, VK_PRIOR, false), "Page Up did not scroll the list of events back");
    tour.Key(VK_ESCAPE);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindowVisible(dialog); }), "Escape did not close Upcoming Events");
}

// The planner's list of the night scrolls with its bar, the wheel and the arrow keys.
TOUR_STEP("D6", "lists_planner_scrolls") {
    using namespace side_strip;
    HWND sky = tour.SkyWindow();
    std::string failure;
    TOUR_CHECK(planner_settings::OpenPlanner(tour, sky, failure) != nullptr, failure);
    const Strip strip = ReadStrip(tour, sky);
    RECT client{};
    GetClientRect(sky, &client);
    HWND bar = ScrollBarIn(tour, sky, RECT{0, kToolbarHeight, strip.sash, client.bottom});
    TOUR_CHECK(bar != nullptr, "the planner's list has no scroll bar");
    const POINT list = LeftOfBar(sky, bar);
    TOUR_CHECK(WheelMovesDown(tour, sky, bar, list), "the wheel did not scroll the planner's list");
    tour.Click(sky, list);
    tour.ParkPointer();
    tour.Settle();
    bool moved = false;
    const int before = Position(bar);
    for (int i = 0; i < 40 && !moved; ++i) {
        tour.Key(VK_DOWN);
        moved = tour.WaitUntil([&] { return Position(bar) > before; }, 300);
    }
    TOUR_CHECK(moved, "Down did not scroll the planner's list");
    tour.Screenshot("scrolled");
    tour.Restart();
}
