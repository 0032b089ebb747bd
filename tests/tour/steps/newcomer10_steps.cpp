// What a newcomer met in the time bar and the Centre dialog: a minus typed before the year
// gave a year after Christ, 29 February typed into a common year became 1 March without a
// word, and the Centre dialog's refusal named no field.
#include <windows.h>

#include <string>
#include <vector>

#include "tour/steps/document_windows.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace typed_fields;

void LeaveDate(tour::Driver& tour) {
    tour.Key(VK_RETURN);
    tour.ParkPointer();
    tour.Settle();
}

// The pixels of the era word after the year: the group of ink right of the year's digits.
std::vector<COLORREF> EraInk(tour::Driver& tour, HWND sky) {
    const RECT year = DateParts(tour, sky)[2];
    const tour::Picture p = tour.Grab(sky);
    auto dark = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 150; };
    const std::vector<RECT> groups =
        tour::FindInk(p, RECT{year.right + 1, year.top - 4, year.right + 40, year.bottom + 4}, dark, 3);
    TOUR_CHECK(!groups.empty(), "no era word after the year");
    std::vector<COLORREF> ink;
    for (int y = groups[0].top; y < groups[0].bottom; ++y)
        for (int x = groups[0].left; x < groups[0].right; ++x) ink.push_back(p.At(x, y));
    return ink;
}

}  // namespace

// "-500" typed after a click on the year gives 500 BC: the era word changes from AD (the minus
// stepped the year down and the digits then gave 500 AD), and nothing is refused.
TOUR_STEP("ND1", "newcomer10_minus_typed_into_the_year_gives_bc") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const std::vector<COLORREF> before = EraInk(tour, sky);
    ClickPart(tour, sky, DateParts(tour, sky)[2]);
    tour.Type("-500");
    LeaveDate(tour);
    tour.Screenshot("typed");
    TOUR_CHECK(WaitForAlert(tour, 3000) == nullptr, "\"-500\" was refused: " + document_windows::WindowTitles(tour));
    TOUR_CHECK(EraInk(tour, sky) != before, "the era word after \"-500\" is the AD it was");
    tour.Restart();
}

// 29 February 2024 with the year retyped as 2026 is refused with a message naming the date
// (it became 1 March 2026 without a word); the date typed whole, 2/29/2024, is taken.
TOUR_STEP("ND2", "newcomer10_february_29_in_a_common_year_is_refused") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    ClickPart(tour, sky, DateParts(tour, sky)[0]);
    tour.Type("2/29/2024");
    LeaveDate(tour);
    TOUR_CHECK(WaitForAlert(tour, 3000) == nullptr, "2/29/2024 was refused");
    const RECT day = DateParts(tour, sky)[1];
    ClickPart(tour, sky, DateParts(tour, sky)[2]);
    tour.Type("2026");
    HWND alert = WaitForAlert(tour, 10000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "29 February 2026 was taken without a word");
    Dismiss(tour, alert);
    LeaveDate(tour);
    // The day's two digits again, not the 1 of 1 March.
    const RECT now = DateParts(tour, sky)[1];
    TOUR_CHECK(now.right - now.left == day.right - day.left,
               "the day is " + std::to_string(now.right - now.left) + " px wide, 29 was " +
                   std::to_string(day.right - day.left));
    tour.Restart();
}

// The Centre dialog's Go with a right ascension it cannot read names the field by its label
// (it said "The first coordinate cannot be read as an angle").
TOUR_STEP("ND3", "newcomer10_centre_refusal_names_the_field") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");   // the edition with the Centre dialog
    HWND dialog = OpenCentreDialog(tour);
    const std::vector<HWND> fields = EditFields(tour, dialog);
    TOUR_CHECK(fields.size() == 2, "the Centre dialog shows " + std::to_string(fields.size()) + " edit fields");
    Retype(tour, fields[0], "east");
    tour.PressButton(dialog, "Go");
    HWND alert = WaitForAlert(tour, 8000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "Go with \"east\" as the right ascension told nothing");
    // "Right ascension" in quotes, not "The first coordinate".
    const char initial = MessageInitial(tour, alert, "RT");
    TOUR_CHECK(initial == 'R',
               std::string("the message begins with ") + (initial != 0 ? std::string(1, initial) : "no letter"));
    Dismiss(tour, alert);
    tour.CloseDialogs();
    tour.Restart();
}


// A year of zeros typed into a document whose clock stands between two whole seconds is refused
// and changes nothing, undo history included: Edit > Undo stays greyed (an "Undo Date" came,
// which took back only the fraction of a second the refused entry had dropped).
TOUR_STEP("ND4", "newcomer10_a_refused_year_leaves_nothing_to_undo") {
    // 18 December 2026 at 03:00:00.4, as a clock that ran and stopped leaves it.
    const std::string path =
        document_windows::WriteLondonDocument(tour, "newcomer10-Half", "Half", "2461392.6250046");
    tour.HandOver("\"" + path + "\"");
    HWND window = tour.WaitForWindow("Half", 20000);
    TOUR_CHECK(window != nullptr, "the document opened no window: " + document_windows::WindowTitles(tour));
    tour.Activate(window);
    tour.ParkPointer();
    tour.Settle();
    ClickPart(tour, window, DateParts(tour, window)[2]);
    tour.Type("0000");
    HWND alert = WaitForAlert(tour, 10000);
    TOUR_CHECK(alert != nullptr, "a year of zeros was taken without a word");
    Dismiss(tour, alert);
    tour.Activate(window);
    LeaveDate(tour);
    tour.Screenshot("left");
    const tour::MenuItemState undo = tour.MenuItem(window, {"Edit", "Undo"});
    const tour::MenuItemState date = tour.MenuItem(window, {"Edit", "Undo Date"});
    TOUR_CHECK(!date.found && !(undo.found && undo.enabled),
               date.found ? "Edit > Undo Date came of the refused year" : "Edit > Undo is enabled");
    tour.Restart();
}
