// What a newcomer met: a whole date typed into the day of the time bar read as another
// order of its parts, a nameless place added to the user's list, Undo after a Find sending a
// running clock back, Escape in a menu leaving the clock stopped, and a star under the
// ground said to be hidden by the daylight.
#include <windows.h>

#include <string>
#include <vector>

#include "tour/tour_driver.h"
#include "tour/steps/side_panels.h"
#include "tour/steps/time_bar.h"
#include "tour/steps/typed_fields.h"

namespace {

using namespace typed_fields;
using side_panels::FindAndCentre;
using time_bar::Clock;
using time_bar::ClockRuns;
using time_bar::RunClock;
using time_bar::StopClock;

std::string Widths(const std::vector<RECT>& parts) {
    std::string text;
    for (const RECT& part : parts) text += std::to_string(part.right - part.left) + " ";
    return text;
}

}  // namespace

// "2/30/2026" typed after a click on the day: the date that does not exist is refused with
// a message that names it, and the date stays (it became 12/2/30 AD); "2/28/2026" typed the
// same way is read month, day, year.
TOUR_STEP("NA1", "newcomer4_whole_date_typed_into_the_day") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const std::vector<RECT> before = DateParts(tour, sky);
    ClickPart(tour, sky, before[1]);
    tour.Type("2/30/2026");
    HWND alert = WaitForAlert(tour, 10000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "2/30/2026 was taken without a word");
    Dismiss(tour, alert);
    tour.Key(VK_RETURN);   // the field gives up the focus and its highlight
    tour.ParkPointer();
    tour.Settle();
    const std::vector<RECT> after = DateParts(tour, sky);
    TOUR_CHECK(Widths(after) == Widths(before),
               "the date's parts are " + Widths(after) + "px wide, before the typing " + Widths(before));

    ClickPart(tour, sky, after[1]);
    tour.Type("2/28/2026");
    TOUR_CHECK(WaitForAlert(tour, 4000) == nullptr, "2/28/2026 was refused");
    tour.Key(VK_RETURN);
    tour.ParkPointer();
    tour.Settle();
    const std::vector<RECT> taken = DateParts(tour, sky);
    tour.Screenshot("taken");
    // The month "2" is one digit where "12" was two; the year keeps its four.
    TOUR_CHECK(taken[0].right - taken[0].left < before[0].right - before[0].left &&
                   taken[2].right - taken[2].left == before[2].right - before[2].left,
               "after 2/28/2026 the parts are " + Widths(taken) + "px wide, before " + Widths(before));
    tour.Restart();
}

// Add with the place's name left empty: a message asks for the name and the window stays
// (a nameless place joined the list of every edition).
TOUR_STEP("NA2", "newcomer4_place_without_a_name_is_refused") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"View", "Viewing Location..."});
    HWND dialog = tour.WaitForWindow("Viewing Location");
    TOUR_CHECK(dialog != nullptr, "no Viewing Location dialog");
    tour.Settle();
    tour.PressButton(dialog, "Add...");
    HWND add = tour.WaitForWindow("Add Place");
    TOUR_CHECK(add != nullptr, "no Add Place window after Add...");
    tour.Settle();
    const std::vector<HWND> fields = EditFields(tour, add);
    TOUR_CHECK(!fields.empty(), "the Add Place window has no name field");
    Retype(tour, fields[0], "   ");
    tour.PressButton(add, "Add");
    HWND alert = WaitForAlert(tour, 8000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "a place without a name was added without a word");
    Dismiss(tour, alert);
    TOUR_CHECK(IsWindow(add) && IsWindowVisible(add), "the Add Place window closed after the refusal");
    tour.Restart();
}

// While the clock runs, Undo after a Find puts the view back and leaves the clock where it
// ran to (it went back to the time of the Find). The clock's texts are kept for each second
// that shows; after Undo they show none of the first four seconds after the Find.
TOUR_STEP("NA3", "newcomer4_undo_after_find_keeps_the_running_clock") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    RunClock(tour, sky);
    FindAndCentre(tour, sky, "Vega", false);
    std::vector<tour::Picture> seconds{Clock(tour, sky)};
    tour.WaitUntil(
        [&] {
            const tour::Picture now = Clock(tour, sky);
            if (now.pixels != seconds.back().pixels) seconds.push_back(now);
            return seconds.size() >= 8;
        },
        30000);
    TOUR_CHECK(seconds.size() >= 8, "the clock showed " + std::to_string(seconds.size()) + " times after the Find");
    // From the Edit menu: the find field holds the keys, and Ctrl+Z there undoes its typing.
    const std::vector<std::string> edit = tour.MenuItems(sky, {"Edit"});
    TOUR_CHECK(!edit.empty() && edit.front().rfind("Undo", 0) == 0,
               "the Edit menu's first item reads \"" + (edit.empty() ? std::string() : edit.front()) + "\"");
    tour.ChooseMenu(sky, {"Edit", edit.front()});
    tour.WaitUntil([] { return false; }, 300);
    const tour::Picture undone = Clock(tour, sky);
    tour.Screenshot("undone");
    StopClock(tour, sky);
    for (size_t i = 0; i < 4; ++i)
        TOUR_CHECK(undone.pixels != seconds[i].pixels,
                   "after Undo the clock shows the time " + std::to_string(i) + " s after the Find");
    tour.Restart();
}

// Escape in an open menu closes it and the running clock goes on (the bar stayed lit and
// the clock stood still until the next click).
TOUR_STEP("NA4", "newcomer4_escape_in_a_menu_lets_the_clock_run") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    RunClock(tour, sky);
    tour.Key('V', tour::kAlt);
    tour.WaitUntil([] { return false; }, 500);
    tour.Screenshot("open");
    tour.Key(VK_ESCAPE);
    const bool runs = ClockRuns(tour, sky);
    tour.Screenshot("escaped");
    tour.Key(VK_ESCAPE);   // leaves the bar if it was still lit
    StopClock(tour, sky);
    TOUR_CHECK(runs, "the clock stands still after Escape closed the menu");
    tour.Restart();
}

// By day, Find and Return on Achernar, which never rises over London: the notice says that
// it is below the horizon, not that the daylit sky hides it.
TOUR_STEP("NA5", "newcomer4_star_under_the_ground_is_not_blamed_on_daylight") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    time_bar::ChooseDateItem(tour, sky, "Sun Transit");
    if (!tour.MenuItem(sky, {"View", "Hide Daylight"}).found) tour.ChooseMenu(sky, {"View", "Show Daylight"});
    tour.Settle();
    FindAndCentre(tour, sky, "Achernar", false);
    HWND notice = WaitForAlert(tour, 10000);
    tour.Screenshot("notice");
    TOUR_CHECK(notice != nullptr, "no notice after the find");
    const char first = MessageInitial(tour, notice, "AT");
    tour.PressButton(notice, "OK");
    TOUR_CHECK(first == 'A', std::string("the notice's message begins with ") + first +
                                 (first == 'T' ? " (\"The daylight is off\")" : "") + ", not with Achernar's name");
    tour.Restart();
}
