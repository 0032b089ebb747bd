// The Viewing Location dialog's Body popup: it names the body the document's place lies on,
// and choosing Mars through it shows Mars's map lit where the Sun stands over Mars.
#include "tour/steps/location_map.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <string>

namespace {

using namespace scenario;
using namespace location_map;

// 2026 December 29 at 16:58 UT: the Sun stands over 16.7 N, 169 E on Mars; the middle of the
// night lies at 16.7 S, 11 W.
const double kMoment = JulianDay(2026, 12, 29, 16.0 + 58.0 / 60.0);

void CloseBoth(tour::Driver& tour, HWND dialog, HWND window) {
    tour.PressButton(dialog, "Cancel");
    tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000);
    tour.CloseWindow(window);
    tour.WaitUntil([&] { return !IsWindow(window); }, 8000);
}

}  // namespace

// A document standing at Gale crater on Mars: the dialog's Body popup reads "Mars".
TOUR_STEP("J3a", "bodymap_popup_names_the_places_body") {
    HWND window = OpenScenario(tour, "GalePopup", Place(kMoment, {"Gale", 6, -5.4, 137.8, 10.0, 0}, {20.0, 270.0, 100.0}));
    HWND dialog = OpenLocationDialog(tour, window);
    HWND popup = BodyPopup(tour, dialog);
    const std::string shown = popup != nullptr ? tour.Text(popup) : std::string("no body popup");
    CloseBoth(tour, dialog, window);
    TOUR_CHECK(shown == "Mars", "the Body popup reads \"" + shown + "\"");
}

// From London, Mars chosen through the popup with the keys (the down arrow, then Return): the
// map is Mars's, lit around the point under the Sun and dark around the middle of its night.
TOUR_STEP("J3b", "bodymap_mars_chosen_in_the_popup_is_lit_under_the_sun") {
    HWND window = OpenScenario(tour, "LondonToMars",
                               Place(kMoment, {"London", 4, 51.5074, -0.1278, 11.0, 0}, {20.0, 180.0, 100.0}));
    HWND dialog = OpenLocationDialog(tour, window);
    HWND popup = BodyPopup(tour, dialog);
    TOUR_CHECK(popup != nullptr, "no popup of the dialog shows a body");
    const std::string before = tour.Text(popup);
    std::string seen;
    typed_fields::ChooseByDownArrow(tour, [&] { return BodyPopup(tour, dialog); }, "Mars", 12, seen);
    tour.Note("the popup read" + seen);
    popup = BodyPopup(tour, dialog);
    const std::string chosen = popup != nullptr ? tour.Text(popup) : std::string("no body popup");
    const RECT map = MapFrame(tour, dialog);
    const tour::Picture screen = tour.GrabScreen(map);
    tour.SavePicture(screen, "map");
    const MapShades day = ShadesAround(screen, map, 169.0, 16.7, 6);
    const MapShades night = ShadesAround(screen, map, -11.0, -16.7, 6);
    tour.Note("popup \"" + before + "\" then \"" + chosen + "\"; under the Sun: " + Describe(day) +
              "; the night's middle: " + Describe(night));
    CloseBoth(tour, dialog, window);
    TOUR_CHECK(before == "Earth", "the Body popup read \"" + before + "\" in London");
    TOUR_CHECK(chosen == "Mars", "the Body popup reads \"" + chosen + "\" after the keys");
    TOUR_CHECK(day.all > 100, "the map was not found: " + Describe(day));
    TOUR_CHECK(day.black * 10 < day.all, "the map is dark under the Sun: " + Describe(day));
    TOUR_CHECK(night.black * 2 > night.all, "the night side is not dark: " + Describe(night));
}
