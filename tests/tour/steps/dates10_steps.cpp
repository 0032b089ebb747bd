// What the date's fields and the location's angles say they did: a year pulled inside the
// edition's dates is not called the nearest date, a typed part the field replaces is told, and
// an angle left in the location dialog shows the hemisphere it was read in.
#include <algorithm>
#include <string>
#include <vector>

#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace typed_fields;

auto Ink() {
    return [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 200; };
}

// The first letter of the alert's second line of text (the line below its message), read as
// one of the candidates; 0 when there is none.
char SecondLineInitial(tour::Driver& tour, HWND alert, const std::string& candidates) {
    const tour::Picture picture = tour.Grab(alert);
    std::vector<RECT> groups = tour::FindInk(picture, RECT{0, 0, picture.width, picture.height * 2 / 3}, Ink(), 1);
    groups.erase(std::remove_if(groups.begin(), groups.end(), [](const RECT& g) { return g.bottom - g.top < 5; }),
                 groups.end());
    std::sort(groups.begin(), groups.end(), [](const RECT& a, const RECT& b) { return a.top < b.top; });
    // The lines: groups whose tops lie within a few pixels of the line's first.
    std::vector<RECT> firsts;
    for (const RECT& g : groups) {
        if (firsts.empty() || g.top > firsts.back().top + 4) {
            firsts.push_back(g);
        } else if (g.left < firsts.back().left) {
            firsts.back() = g;
        }
    }
    if (firsts.size() < 2) return 0;
    const std::vector<RECT> letters = tour::SplitLetters(picture, firsts[1], Ink());
    return letters.empty() ? 0 : tour::ReadLetter(picture, letters.front(), Ink(), candidates);
}

}  // namespace

// A year past Tavisk's last date is pulled in to a year inside its dates (12/31/2999, not
// 1/2/3000): the message says a date inside them was taken, not "the nearest date".
TOUR_STEP("DT1", "dates10_year_pulled_inside_the_dates_is_not_called_nearest") {
    tour.RestartWithSwitch("/edition:tavisk", "Caelix Tavisk - ");
    HWND sky = tour.SkyWindow();
    Ready(tour, sky);
    tour.Click(sky, YearField(tour, sky));
    tour.Type("3001");
    HWND alert = WaitForAlert(tour, 10000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "the year 3001 was taken without a word");
    const char initial = SecondLineInitial(tour, alert, "AT");
    Dismiss(tour, alert);
    TOUR_CHECK(initial == 'A', "the message's second line begins with " + std::string(1, initial ? initial : '?') +
                                   " (\"The nearest date...\" for a date that is not the nearest)");
    tour.Restart();
}

// A typed part the field replaces is told once the typing ends: a lone 0 in the 12-hour hour
// or in the month shows as 1; but 0 followed by 5 is 5 (it read 15, pulled in to 12).
TOUR_STEP("DT2", "dates10_typed_part_replaced_is_told") {
    struct Case {
        const char* what;
        bool hour;   // else the month, the date's first part
        const char* typed;
        bool told;
    };
    for (const Case c : {Case{"the hour 0", true, "0", true}, Case{"the month 0", false, "0", true},
                         Case{"the hour 05", true, "05", false}, Case{"the month 05", false, "05", false}}) {
        HWND sky = tour.SkyWindow();
        Ready(tour, sky);
        // The time's digits may run into one group with their separators: the hour is its left end.
        const RECT part = c.hour ? HourPart(tour, sky) : DateParts(tour, sky)[0];
        tour.Click(sky, POINT{part.left + 2, (part.top + part.bottom) / 2});
        tour.Type(c.typed);
        HWND alert = WaitForAlert(tour, c.told ? 10000 : 4000);
        tour.Screenshot(std::string(c.hour ? "hour" : "month") + (c.told ? "0" : "05"));
        if (alert != nullptr) Dismiss(tour, alert);
        TOUR_CHECK(c.told == (alert != nullptr),
                   std::string(c.what) + (c.told ? " became 1 without a word" : " was told as a number pulled in"));
        TOUR_CHECK(!c.told || WaitForAlert(tour, 3000) == nullptr, std::string(c.what) + " was told twice");
        tour.Restart();
    }
}

// A plain number left in the longitude is taken as west and shown so ("10° W"), a plain
// latitude as north; the label says only "Longitude:".
TOUR_STEP("DT3", "dates10_location_angle_left_shows_its_hemisphere") {
    HWND dialog = OpenViewingLocation(tour);
    TOUR_CHECK(dialog != nullptr, "View > Viewing Location... opened nothing");
    const std::vector<HWND> fields = EditFields(tour, dialog);
    TOUR_CHECK(fields.size() >= 2, "the dialog shows " + std::to_string(fields.size()) + " fields");
    HWND latitude = fields[0], longitude = fields[1];
    Retype(tour, longitude, "10");
    tour.Key(VK_TAB);
    tour.Settle();
    Retype(tour, latitude, "20");
    tour.Key(VK_TAB);
    tour.Settle();
    tour.Screenshot("left");
    const std::string lon = tour.Text(longitude), lat = tour.Text(latitude);
    tour.Note("the longitude reads \"" + lon + "\", the latitude \"" + lat + "\"");
    TOUR_CHECK(WaitForAlert(tour, 2000) == nullptr, "a plain angle was refused");
    TOUR_CHECK(lon.size() > 2 && lon.substr(lon.size() - 2) == " W" && lon.rfind("10", 0) == 0,
               "the longitude left with a plain 10 reads \"" + lon + "\", not 10° W");
    TOUR_CHECK(lat.size() > 2 && lat.substr(lat.size() - 2) == " N" && lat.rfind("20", 0) == 0,
               "the latitude left with a plain 20 reads \"" + lat + "\", not 20° N");
    tour.CloseDialogs();
    tour.Restart();
}
