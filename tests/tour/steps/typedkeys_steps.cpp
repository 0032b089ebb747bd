// What a person types that a field or a dialog does not take is said, and only that is put
// back: the Viewing Location dialog's OK with one refused field, a key a number field cannot
// take, View Settings' OK with a period of 0 seconds, and a Julian day past the edition's years.
#include <windows.h>

#include <string>
#include <vector>

#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace typed_fields;

HWND OpenViewSettings(tour::Driver& tour) { return OpenFromMenu(tour, {"View", "View Settings..."}, "View Options"); }

// The first edit field of the window that shows the text.
HWND FieldShowing(tour::Driver& tour, HWND window, const std::string& text) {
    for (HWND field : EditFields(tour, window))
        if (IsWindowVisible(field) && tour.Text(field) == text) return field;
    return nullptr;
}

bool Gone(HWND window) { return !IsWindow(window) || !IsWindowVisible(window); }

void CloseByCancel(tour::Driver& tour, HWND dialog) {
    tour.PressButton(dialog, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return Gone(dialog); }, 8000), "the dialog stayed open after Cancel");
}

}  // namespace

// OK with the latitude at "95" says so and puts back the latitude alone: the longitude and
// the zone typed before it keep what was typed, the longitude as it was read ("12.25 E" was put
// back, "5.75" became 5.8).
TOUR_STEP("PA1", "typedkeys_location_ok_puts_back_only_the_refused_field") {
    HWND dialog = OpenViewingLocation(tour);
    const std::vector<HWND> fields = EditFields(tour, dialog);
    TOUR_CHECK(fields.size() >= 4, "the dialog has " + std::to_string(fields.size()) + " edit fields");
    HWND latitude = fields[0], longitude = fields[1], zone = fields[3];
    const std::string before = tour.Text(latitude);
    Retype(tour, longitude, "12.25 E");
    tour.Key(VK_TAB);
    Retype(tour, zone, "5.75");
    tour.Key(VK_TAB);
    Retype(tour, latitude, "95");
    tour.PressButton(dialog, "OK");
    HWND alert = WaitForAlert(tour);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "OK took the latitude \"95\" without a word");
    Dismiss(tour, alert);
    TOUR_CHECK(WaitForAlert(tour, 2000) == nullptr, "the latitude was told more than once");
    tour.Screenshot("after");
    TOUR_CHECK(!Gone(dialog), "the dialog closed with the latitude refused");
    TOUR_CHECK(tour.Text(latitude) == before, "the latitude reads \"" + tour.Text(latitude) + "\", not \"" + before + "\"");
    // Left by Tab, the longitude shows what it read with its hemisphere (12° 15' E).
    const std::string read = tour.Text(longitude);
    const bool kept = read == "12.25 E" || (read.rfind("12", 0) == 0 && read.size() >= 5 &&
                                           read.compare(read.size() - 5, 5, "15' E") == 0);
    TOUR_CHECK(kept, "the longitude typed reads \"" + read + "\"");
    TOUR_CHECK(tour.Text(zone) == "5.75", "the zone typed reads \"" + tour.Text(zone) + "\"");
    CloseByCancel(tour, dialog);
}

// A point typed into a whole-number field (View Settings' snapshot period) is refused with a
// beep and a message naming the field; it was dropped without a word and "12.5" stood as 125.
TOUR_STEP("PA2", "typedkeys_point_in_a_whole_number_field_is_told") {
    HWND dialog = OpenViewSettings(tour);
    HWND period = FieldShowing(tour, dialog, "10");
    TOUR_CHECK(period != nullptr, "no field showing the 10 seconds of the snapshot period");
    Retype(tour, period, "12.5");
    HWND alert = WaitForAlert(tour);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "the point typed into the period was dropped without a word");
    Dismiss(tour, alert);
    TOUR_CHECK(tour.Text(period).find('.') == std::string::npos, "the period reads \"" + tour.Text(period) + "\"");
    CloseByCancel(tour, dialog);
}

// A snapshot period of 0 seconds is told while View Settings is still open, by OK or by
// Return, and the dialog stays with the 1 second that the field takes (the 0 was taken; a
// value refused on Return was told after the dialog had gone).
TOUR_STEP("PA3", "typedkeys_view_settings_tells_a_zero_before_it_closes") {
    for (const bool byReturn : {false, true}) {
        HWND dialog = OpenViewSettings(tour);
        HWND field = FieldShowing(tour, dialog, "10");
        TOUR_CHECK(field != nullptr, "no field showing the 10 seconds of the snapshot period");
        Retype(tour, field, "0");
        if (byReturn)
            tour.Key(VK_RETURN);
        else
            tour.PressButton(dialog, "OK");
        HWND alert = WaitForAlert(tour);
        const bool open = !Gone(dialog);
        tour.Screenshot(byReturn ? "return" : "ok");
        TOUR_CHECK(alert != nullptr, std::string("a period of 0 was taken without a word by ") + (byReturn ? "Return" : "OK"));
        TOUR_CHECK(open, "the refusal was told after the dialog had closed");
        Dismiss(tour, alert);
        TOUR_CHECK(!Gone(dialog), "the dialog closed with the refused value");
        TOUR_CHECK(tour.Text(field) == "1", "the period reads \"" + tour.Text(field) + "\"");
        CloseByCancel(tour, dialog);
    }
}

// A Julian day before the Zentor edition's first one is told as the nearest day is taken (it
// was taken without a word).
TOUR_STEP("PA4", "typedkeys_julian_day_past_the_editions_years_is_told") {
    TOUR_CHECK(TypeJulianDayAndWaitForAlert(tour, "-99999999") != nullptr,
               "the day -99999999 was moved to the edition's first without a word");
}
