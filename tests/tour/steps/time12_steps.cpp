// The toolbar's time typed as a person types it: the running clock leaves the typed parts
// alone, Ctrl+A makes the hour take the keys, "PM" is taken whole, a refused key is told in the
// time's words, and the era takes its letters in lower case.
#include <string>
#include <vector>

#include "tour/steps/time_bar.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace typed_fields;

// A person's pace between keys, well inside the typing timeout.
void Pace(tour::Driver& tour, int milliseconds = 600) {
    tour.WaitUntil([] { return false; }, milliseconds);
}

void ClickAt(tour::Driver& tour, HWND sky, const RECT& part, int x) {
    tour.Click(sky, POINT{x, (part.top + part.bottom) / 2});
    tour.ParkPointer();
}

// Types the keys into the focused part, then Return: whether a message told of them (it is
// dismissed).
bool TypeThenReturn(tour::Driver& tour, const char* keys) {
    tour.Type(keys);
    HWND alert = WaitForAlert(tour, 5000);
    tour.Screenshot("typed");
    if (alert != nullptr) Dismiss(tour, alert);
    tour.Key(VK_RETURN);
    tour.Settle();
    return alert != nullptr;
}

}  // namespace

// The clock runs while the time is typed: once the second's "00" is typed, the field shows
// what was typed until Return or Escape (its seconds once ran on under the typing, and
// 10:00:00 became 10:01:03).
TOUR_STEP("TF1", "time12_running_clock_leaves_the_typed_time_alone") {
    HWND sky = tour.SkyWindow();
    Ready(tour, sky);
    time_bar::RunClock(tour, sky);
    const RECT hour = HourPart(tour, sky);
    ClickAt(tour, sky, hour, hour.left + 2);
    for (const char* keys : {"10", ":", "00", ":", "00"}) {
        tour.Type(keys);
        Pace(tour);
    }
    const tour::Picture typed = time_bar::Clock(tour, sky);
    Pace(tour, 2500);
    const bool kept = time_bar::Clock(tour, sky).pixels == typed.pixels;
    tour.Screenshot("typed");
    tour.Key(VK_ESCAPE);
    const bool runsAfter = time_bar::ClockRuns(tour, sky);
    time_bar::StopClock(tour, sky);
    TOUR_CHECK(kept, "the typed time changed in the field while the clock ran");
    TOUR_CHECK(runsAfter, "the field stood still after Escape while the clock ran");
    tour.Restart();
}

// Ctrl+A in the second, then "10" and Return: the hour takes the digits (they once went into
// the second, and the hour stayed 3).
TOUR_STEP("TF2", "time12_ctrl_a_types_the_time_from_its_hour") {
    HWND sky = tour.SkyWindow();
    Ready(tour, sky);
    const std::vector<RECT> before = TimeParts(tour, sky);
    TOUR_CHECK(before.size() >= 2, "the time shows " + std::to_string(before.size()) + " groups of ink");
    const RECT& digits = before[before.size() - 2];   // its last digits are the second's
    ClickAt(tour, sky, digits, digits.right - 3);
    tour.Key('A', tour::kControl);
    TypeTenAndCheckTheHour(tour, sky, before);
    tour.Restart();
}

// A drag from the half of the day back to the hour selects the time, and the hour takes the
// digits typed after it (they once went into the half of the day, which refused them).
TOUR_STEP("TF6", "time12_drag_over_the_time_types_it_from_its_hour") {
    HWND sky = tour.SkyWindow();
    Ready(tour, sky);
    const std::vector<RECT> before = TimeParts(tour, sky);
    const RECT& half = before.back();
    const int v = (half.top + half.bottom) / 2;
    tour.Drag(sky, POINT{(half.left + half.right) / 2, v}, POINT{before.front().left + 1, v});
    tour.ParkPointer();
    const bool told = TypeThenReturn(tour, "10");
    const std::vector<RECT> after = TimeParts(tour, sky);
    TOUR_CHECK(!told, "the digits typed after the drag were refused");
    CheckHourBecameTen(before, after);
    tour.Restart();
}

// "PM" typed into the half of the day: P takes the afternoon and the M is taken without a
// word (it once brought the date's message).
TOUR_STEP("TF3", "time12_pm_typed_whole_is_taken") {
    HWND sky = tour.SkyWindow();
    Ready(tour, sky);
    const RECT half = TimeParts(tour, sky).back();
    ClickAt(tour, sky, half, (half.left + half.right) / 2);
    const bool told = TypeThenReturn(tour, "PM");
    const char shown = PartInitial(tour, sky, TimeParts(tour, sky).back(), "AP");
    TOUR_CHECK(!told, "\"PM\" typed into the half of the day brought a message");
    TOUR_CHECK(shown == 'P', std::string("the half of the day reads ") + shown + "M after \"PM\"");
    tour.Restart();
}

// A letter the hour does not take is told in the time's words, not in the date's ("A date
// takes digits...", as a letter in the month is told): the two alerts differ.
TOUR_STEP("TF4", "time12_refused_key_in_the_time_is_told_as_the_times") {
    HWND sky = tour.SkyWindow();
    auto told = [&](bool hour) {
        Ready(tour, sky);
        const RECT part = hour ? HourPart(tour, sky) : DateParts(tour, sky)[0];
        ClickAt(tour, sky, part, part.left + 2);
        tour.Type("x");
        HWND alert = WaitForAlert(tour, 10000);
        tour.Screenshot(hour ? "hour" : "month");
        TOUR_CHECK(alert != nullptr, std::string("the x typed into the ") + (hour ? "hour" : "month") +
                                         " was refused without a word");
        const tour::Picture picture = tour.Grab(alert);
        Dismiss(tour, alert);
        tour.Key(VK_ESCAPE);
        return picture;
    };
    const tour::Picture month = told(false);
    const tour::Picture hour = told(true);
    TOUR_CHECK(hour.width != month.width || hour.height != month.height || hour.pixels != month.pixels,
               "the hour's refusal reads as the month's (\"A date takes digits...\")");
}

// The era takes "b" and "a" as it takes "B" and "A".
TOUR_STEP("TF5", "time12_era_takes_lower_case_letters") {
    HWND sky = tour.SkyWindow();
    Ready(tour, sky);
    // The letter typed into the era, then Return: the era's first letter as shown.
    auto typed = [&](const char* letter) {
        std::vector<RECT> parts = DateTimeParts(tour, sky);
        TOUR_CHECK(parts.size() >= 4, "the date shows no era");
        ClickAt(tour, sky, parts[3], (parts[3].left + parts[3].right) / 2);
        tour.Type(letter);
        tour.Key(VK_RETURN);
        tour.Settle();
        parts = DateTimeParts(tour, sky);
        tour.Screenshot(letter);
        return PartInitial(tour, sky, parts[3], "AB");
    };
    const char bc = typed("b");
    const char ad = typed("a");
    TOUR_CHECK(bc == 'B', std::string("the era reads ") + bc + " after \"b\"");
    TOUR_CHECK(ad == 'A', std::string("the era reads ") + ad + " after \"a\"");
    tour.Restart();
}
