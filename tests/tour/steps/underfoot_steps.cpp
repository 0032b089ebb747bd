// The body one stands on, described in the Info panel: as far as one stands from its centre.
#include "tour/steps/info_panel.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/side_panels.h"
#include "tour/tour_driver.h"

#include <string>
#include <vector>

namespace {

using namespace scenario;
using namespace side_panels;

// The leading figures of a line ("1738 km" reads 1738); -1 when it starts with none. The
// reader takes the narrow leading "1" of this face for a full stop (".738km").
long LeadingNumber(std::string text) {
    if (!text.empty() && text.front() == '.') text.front() = '1';
    const size_t digits = text.find_first_not_of("0123456789");
    if (text.empty() || digits == 0) return -1;
    return std::stol(text.substr(0, digits));
}

}  // namespace

// On the Moon 3 m up, the Moon found and described: its distance is its radius, 1738 km. It
// was 1701 km, inside its own globe, the Earth's place of 1.3 s before carried into it.
TOUR_STEP("LQ1", "underfoot_moon_as_far_as_its_centre") {
    const std::string name = "MoonUnderfoot";
    HWND window = OpenScenario(tour, name, Place(JulianDay(2027, 1, 1, 17.3), {"MoonGround", 5, 0.0, 0.0, 3.0, 0},
                                                 {30.0, 0.0, 60.0}));
    FindAndCentre(tour, window, "Moon");
    const Strip strip = ChooseTab(tour, window, kInfo);
    tour.ParkPointer();
    tour.Settle();
    std::vector<int> groups;
    std::string seen;
    long kilometres = -1;
    // The Distance group, the one before the last (Physical data), holds the distance first. The panel keeps a group open
    // from one object to the next: a click that closed it is followed by one that opens it.
    for (int click = 0; click < 3 && kilometres < 0; ++click) {
        if (click > 0 && groups.size() >= 4) {
            tour.Click(window, POINT{13, groups[groups.size() - 2] + 4});
            tour.ParkPointer();
            tour.Settle();
        }
        const tour::Picture picture = tour.Grab(window);
        tour.SavePicture(picture, name + std::to_string(click));
        groups = info_panel::GroupTriangles(picture);
        if (groups.size() < 4) break;
        const std::vector<RECT> lines = info_panel::ValueLines(picture, strip, groups[groups.size() - 2] + 16);
        if (lines.empty() || lines.front().bottom > groups.back()) continue;
        seen = info_panel::ReadFigures(picture, lines.front(), "km");
        kilometres = LeadingNumber(seen);
    }
    tour.Note(name + ": Distance read \"" + seen + "\"");
    CloseWithoutSaving(tour, window);
    TOUR_CHECK(groups.size() >= 4, Count("group triangles in the Info panel", int(groups.size())));
    TOUR_CHECK(kilometres >= 1737 && kilometres <= 1739, "the Moon underfoot is \"" + seen + "\" away, not 1738 km");
}
