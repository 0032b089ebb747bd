// The body editors tell what they do not take: two lines that are no two-line set, and an
// asteroid's eccentricity past what its orbit allows, are refused with a message and the
// fields show the body's own values again (they were refused with a lone beep, or taken and
// pulled in without a word).
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

// A new body's window by the File menu's item, and its visible edit fields top to bottom
// (the name first, then the form's), which must be `count`.
std::vector<HWND> OpenForm(tour::Driver& tour, const char* item, size_t count, HWND& window) {
    window = typed_fields::OpenNewBody(tour, item);
    TOUR_CHECK(window != nullptr, std::string("no window opened for ") + item);
    std::vector<HWND> shown;
    for (HWND field : typed_fields::EditFields(tour, window))
        if (IsWindowVisible(field)) shown.push_back(field);
    TOUR_CHECK(shown.size() == count, std::string(item) + " shows " + std::to_string(shown.size()) + " fields");
    return shown;
}


}  // namespace

TOUR_STEP("NC1", "editor_refusals_two_lines_that_are_no_set_are_told") {
    using namespace typed_fields;
    HWND window = nullptr;
    const std::vector<HWND> fields = OpenForm(tour, "New Earth Satellite...", 3, window);
    const std::string line1 = tour.Text(fields[1]);
    TOUR_CHECK(line1.size() == 69 && line1[0] == '1', "line 1 reads \"" + line1 + "\"");
    Retype(tour, fields[1], "1 25544U 98067A");
    tour.PressButton(window, "Set");
    ExpectToldAndPutBack(tour, fields[1], line1, "a line 1 of 15 characters");
    tour.Restart();
}

TOUR_STEP("NC2", "editor_refusals_asteroid_eccentricity_past_its_orbit_is_told") {
    using namespace typed_fields;
    // The name, then the asteroid form: inclination, node, argument, distance, eccentricity,
    // mean anomaly and the epoch.
    HWND window = nullptr;
    const std::vector<HWND> fields = OpenForm(tour, "New Asteroid Orbiting Sun...", 8, window);
    HWND eccentricity = fields[5];
    const std::string before = tour.Text(eccentricity);
    Retype(tour, eccentricity, "1.1");
    ClickInto(tour, fields[0]);
    ExpectToldAndPutBack(tour, eccentricity, before, "an eccentricity of 1.1");
    tour.Restart();
}

TOUR_STEP("NC3", "editor_refusals_tab_moves_through_the_comet_fields") {
    using namespace typed_fields;
    // The name, then the comet form: eccentricity, inclination, node, perihelion distance,
    // time and argument, and the epoch.
    HWND window = nullptr;
    const std::vector<HWND> fields = OpenForm(tour, "New Comet Orbiting Sun...", 8, window);
    ClickInto(tour, fields[1]);
    TOUR_CHECK(KeyboardOf(window) == fields[1], "a click did not give the eccentricity the keyboard");
    for (size_t i = 2; i < fields.size(); ++i) {
        // Tab goes on to the next field down, past the sliders, which take no keys of their own.
        for (int presses = 0; presses < 4 && KeyboardOf(window) != fields[i]; ++presses) {
            tour.Key(VK_TAB);
            tour.Settle();
        }
        TOUR_CHECK(KeyboardOf(window) == fields[i], "Tab did not reach field " + std::to_string(i) + " of the comet form; \"" +
                                                       tour.Text(KeyboardOf(window)) + "\" has the keyboard");
    }
    tour.Screenshot("epoch");
    tour.Restart();
}
