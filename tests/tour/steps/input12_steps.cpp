// Angles past a pole typed where a latitude or an altitude is asked: the place in space and
// the Centre dialog refuse them and say so (they were taken, folded over the pole).
#include <windows.h>

#include <string>
#include <vector>

#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

using namespace typed_fields;

namespace {

std::vector<HWND> VisibleEditFields(tour::Driver& tour, HWND window) {
    std::vector<HWND> shown;
    for (HWND field : EditFields(tour, window))
        if (IsWindowVisible(field)) shown.push_back(field);
    return shown;
}

}  // namespace

// A place in space at latitude 91: Tab took it, moved the point (x, y and z changed) and OK
// showed 89° with the longitude turned half round. It is refused with a message now, and the
// point stays where it was.
TOUR_STEP("IN1", "input12_space_latitude_past_a_pole_is_refused") {
    HWND dialog = OpenViewingLocation(tour);
    TOUR_CHECK(dialog != nullptr, "View > Viewing Location... opened nothing");
    std::string seen;
    TOUR_CHECK(ChooseByDownArrow(tour, [&] { return KindPopup(tour, dialog); }, "In Space", 8, seen),
               "the Place popup did not come to \"In Space\":" + seen);
    std::vector<HWND> fields = VisibleEditFields(tour, dialog);
    TOUR_CHECK(fields.size() == 6, "In Space shows " + std::to_string(fields.size()) + " fields");
    const std::string before = tour.Text(fields[0]) + " | " + tour.Text(fields[1]) + " | " + tour.Text(fields[2]);
    const std::string latitude = tour.Text(fields[4]);
    Retype(tour, fields[4], "91");
    tour.Key(VK_TAB);
    HWND alert = WaitForAlert(tour, 8000);
    tour.Screenshot("told");
    const std::string after = tour.Text(fields[0]) + " | " + tour.Text(fields[1]) + " | " + tour.Text(fields[2]);
    TOUR_CHECK(alert != nullptr, "latitude 91 left by Tab was taken without a word; x, y, z: " + before + " then " + after);
    Dismiss(tour, alert);
    tour.Screenshot("dismissed");
    TOUR_CHECK(after == before, "x, y, z moved from " + before + " to " + after);
    TOUR_CHECK(tour.Text(fields[4]) == latitude, "the latitude shows \"" + tour.Text(fields[4]) + "\", not \"" +
                                                     latitude + "\" again");
    tour.PressButton(dialog, "Cancel");
    tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000);
    tour.Restart();
}

// Orlin's Centre dialog (Ctrl+U) on its Local tab: an altitude of 95 is refused when Go is
// pressed, and the dialog stays with it to be mended (Go took it and looked straight up).
TOUR_STEP("IN2", "input12_centre_altitude_past_the_zenith_is_refused") {
    HWND dialog = OpenCentreByKey(tour, "/edition:orlin", "Caelix Orlin - ");
    tour.Click(dialog, POINT{118, 20});   // the "Local" tab
    tour.Settle();
    const std::vector<HWND> fields = VisibleEditFields(tour, dialog);
    TOUR_CHECK(fields.size() == 2, "the Centre dialog shows " + std::to_string(fields.size()) + " edit fields");
    // The azimuth is degrees; a right ascension would be hours.
    TOUR_CHECK(tour.Text(fields[0]).find('h') == std::string::npos, "the Local tab is not shown: " + tour.Text(fields[0]));
    Retype(tour, fields[1], "95");
    PressForRefusal(tour, dialog, "Go", "the altitude 95");
    TOUR_CHECK(tour.Text(fields[1]) == "95", "the altitude shows \"" + tour.Text(fields[1]) + "\"");
    tour.Restart();
}
