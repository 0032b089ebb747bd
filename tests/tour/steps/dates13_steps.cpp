// A date typed whole into the toolbar: a minus before its year makes it a year before Christ,
// and a date past the edition's last day lands on that day.
#include <string>
#include <vector>

#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace typed_fields;

// A click on the date's first part, Ctrl+A, the keys and Return; a message, if one came, is
// dismissed. Whether one came.
bool TypeWholeDate(tour::Driver& tour, HWND sky, const std::string& keys) {
    ClickPart(tour, sky, DateParts(tour, sky)[0]);
    tour.ParkPointer();
    tour.Key('A', tour::kControl);
    tour.Type(keys);
    tour.Key(VK_RETURN);
    HWND alert = WaitForAlert(tour, 5000);
    tour.Screenshot("typed");
    if (alert != nullptr) Dismiss(tour, alert);
    tour.Settle();
    return alert != nullptr;
}

}  // namespace

// "3/15/-500" is 500 BC: the minus stepped the day down and the digits after it gave 500 AD.
TOUR_STEP("YR1", "dates13_minus_before_a_typed_year_is_bc") {
    HWND sky = tour.SkyWindow();
    Ready(tour, sky);
    const bool told = TypeWholeDate(tour, sky, "3/15/-500");
    const std::vector<RECT> parts = DateTimeParts(tour, sky);
    TOUR_CHECK(parts.size() >= 4, "the date shows no era");
    const char era = PartInitial(tour, sky, parts[3], "AB");
    TOUR_CHECK(!told, "3/15/-500 was refused");
    TOUR_CHECK(era == 'B', std::string("the era reads ") + era + " after \"3/15/-500\" (the minus vanished)");
    tour.Restart();
}

// Tavisk's dates end on 1/2/3000: "1/3/3000" lands on it, not on 1/3/2999, a year short.
TOUR_STEP("YR2", "dates13_date_past_the_last_lands_on_the_last") {
    tour.RestartWithSwitch("/edition:tavisk", "Caelix Tavisk - ");
    HWND sky = tour.SkyWindow();
    Ready(tour, sky);
    const bool told = TypeWholeDate(tour, sky, "1/3/3000");
    const std::vector<RECT> date = DateParts(tour, sky);
    // Month, day, year: the day's digit and the year's first.
    const char day = PartInitial(tour, sky, date[1], "23");
    const char year = PartInitial(tour, sky, date[2], "23");
    TOUR_CHECK(told, "1/3/3000 past the edition's last date was taken without a word");
    TOUR_CHECK(day == '2' && year == '3', std::string("the date reads ?/") + day + "/" + year +
                                              "... after 1/3/3000, not 1/2/3000 (the edition's last day)");
    tour.Restart();
}
