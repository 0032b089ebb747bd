// The Earth's Info seen from its own ground on the equator: its distance is the observer's
// from its centre, 6378 km, while the clock stands and while it runs (it read 6380 km or
// 6375 km running, the Earth taken a tenth of a second early).
#include "tour/steps/info_panel.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/side_panels.h"
#include "tour/tour_driver.h"

#include <string>
#include <vector>

namespace {

using namespace scenario;
using namespace side_panels;

constexpr POINT kRunForwards{158, 15};
constexpr POINT kStopTime{114, 15};

// The Distance group's first value, as figures and "km". The plain face the reader compares
// with draws its 6 like this font's 9, so the thousands digit is not asked for.
std::string DistanceRow(tour::Driver& tour, HWND window, const Strip& strip, int group) {
    const tour::Picture p = tour.Grab(window);
    const std::vector<RECT> lines = info_panel::ValueLines(p, strip, group + 16);
    return lines.empty() ? std::string() : info_panel::ReadFigures(p, lines.front(), "km");
}

bool ReadsTheRadius(const std::string& row) { return row.size() == 6 && row.substr(1) == "378km"; }

}  // namespace

TOUR_STEP("GE1", "ground12_earth_underfoot_is_its_radius_away") {
    HWND window = OpenScenario(tour, "EquatorEarthDistance",
                               Place(JulianDay(2026, 12, 18, 3.0), {"Equator", 4, 0.0, 0.0, 3.0, 0}, {10.0, 180.0, 60.0}));
    FindAndCentre(tour, window, "Earth");
    const Strip strip = ChooseTab(tour, window, kInfo);
    const std::vector<int> groups = info_panel::GroupTriangles(tour.Grab(window));
    TOUR_CHECK(groups.size() >= 4, Count("group triangles in the Info panel", int(groups.size())));
    // Names, Position, Distance, Physical data: the Distance group is the last but one.
    const int distance = groups[groups.size() - 2];
    tour.Click(window, POINT{13, distance + 4});
    tour.ParkPointer();
    tour.Settle();
    const std::string standing = DistanceRow(tour, window, strip, distance);
    tour.Screenshot("standing");
    tour.Click(window, kRunForwards);
    tour.ParkPointer();
    std::string running;
    tour.WaitUntil([] { return false; }, 3000);
    running = DistanceRow(tour, window, strip, distance);
    tour.Screenshot("running");
    tour.Click(window, kStopTime);
    tour.Note("Distance read standing [" + standing + "], running [" + running + "]");
    CloseWithoutSaving(tour, window);
    TOUR_CHECK(ReadsTheRadius(standing), "the clock standing, the Distance row reads [" + standing + "]");
    TOUR_CHECK(ReadsTheRadius(running), "the clock running, the Distance row reads [" + running + "]");
}
