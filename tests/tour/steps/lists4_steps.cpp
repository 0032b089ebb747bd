// A list paged through shows one row in the selection's blue, and its first row whole; the
// Orlin edition's controls window in front leaves the sky window's menu items enabled; Find
// on the Moon greys what is below the Moon's horizon.
#include "tour/steps/list_scrolling.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/side_panels.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace list_scrolling;

// The runs of blue pixel rows down a column of the window's picture, between two rows.
std::vector<std::pair<int, int>> BlueRuns(tour::Driver& tour, HWND window, int x, int top, int bottom) {
    const tour::Picture p = tour.Grab(window);
    std::vector<std::pair<int, int>> runs;
    for (int y = top; y < bottom && y < p.height; ++y) {
        if (!IsHighlight(p.At(x, y))) continue;
        if (!runs.empty() && runs.back().second == y)
            runs.back().second = y + 1;
        else
            runs.push_back({y, y + 1});
    }
    return runs;
}

}  // namespace

// Upcoming Events paged down three times: one band of blue, no taller than a row, and the
// selected row at a whole number of rows below where the first row stood at the top.
TOUR_STEP("Z1", "lists4_events_paging_one_selected_whole_rows") {
    HWND bar = nullptr;
    HWND dialog = list_scrolling::OpenUpcomingEvents(tour, bar);
    TOUR_CHECK(bar != nullptr, "the list of events has no scroll bar");
    const RECT box = BarBox(dialog, bar);
    const int x = box.left - 30;
    auto runs = [&] { return BlueRuns(tour, dialog, x, box.top, box.bottom); };
    tour.Key(VK_HOME);
    tour.Settle();
    const auto home = runs();
    TOUR_CHECK(home.size() == 1, std::to_string(home.size()) + " blue bands after Home");
    tour.Key(VK_DOWN);
    tour.Settle();
    const auto down = runs();
    TOUR_CHECK(down.size() == 1 && down[0].first > home[0].first,
               std::to_string(down.size()) + " blue bands after Down");
    const int pitch = down[0].first - home[0].first;
    tour.Key(VK_HOME);
    for (int page = 1; page <= 3; ++page) {
        const int before = Position(bar);
        tour.Key(VK_NEXT);
        tour.WaitUntil([&] { return Position(bar) != before; }, 1000);
        tour.Settle();
        const auto paged = runs();
        std::string seen;
        for (const auto& [from, to] : paged) seen += " " + std::to_string(from) + "-" + std::to_string(to);
        TOUR_CHECK(paged.size() == 1 && paged[0].second - paged[0].first <= pitch,
                   "blue rows after Page Down " + std::to_string(page) + ":" + seen + " (a row is " +
                       std::to_string(pitch) + " high)");
        TOUR_CHECK((paged[0].first - home[0].first) % pitch == 0,
                   "the selected row stands " + std::to_string(paged[0].first - home[0].first) +
                       " pixels below the first row's place, not a whole number of rows: the top row is cut");
    }
    tour.Screenshot("paged");
    tour.Key(VK_ESCAPE);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindowVisible(dialog); }), "Escape did not close Upcoming Events");
}

namespace {

// The items of the menu bar's menus (Window's list of windows left out), each with whether
// it is enabled, as read with `window` in front.
std::vector<std::pair<std::string, bool>> MenuStates(tour::Driver& tour, HWND window) {
    std::vector<std::pair<std::string, bool>> states;
    for (const std::string& menu : tour.MenuItems(window, {})) {
        if (menu == "Window") continue;
        for (const std::string& item : tour.MenuItems(window, {menu})) {
            if (item == "-") continue;
            const tour::MenuItemState state = tour.MenuItem(window, {menu, item});
            if (!state.submenu) states.push_back({menu + " > " + item, state.enabled});
        }
    }
    return states;
}

}  // namespace

// The Orlin edition's controls window in front serves the sky window behind it: every menu
// item the sky window enables is enabled there too (Save, Print and Export were greyed).
TOUR_STEP("Z3", "lists4_orlin_controls_menus_follow_the_sky") {
    tour.RestartWithSwitch("/edition:orlin", "Caelix Orlin - ");
    HWND sky = tour.SkyWindow();
    HWND controls = tour.WaitForWindow("Caelix Orlin Controls");
    tour.Activate(sky);
    tour.Settle();
    const auto withSky = MenuStates(tour, sky);
    TOUR_CHECK(withSky.size() > 20, std::to_string(withSky.size()) + " menu items read with the sky in front");
    tour.Activate(controls);
    tour.ParkPointer();
    tour.Settle();
    const auto withControls = MenuStates(tour, controls);
    std::string greyed;
    for (const auto& [item, enabled] : withSky) {
        // Close acts on the front window itself, which a controls window is not made to be.
        if (!enabled || item == "File > Close") continue;
        const auto there = std::find_if(withControls.begin(), withControls.end(),
                                        [&](const auto& state) { return state.first == item; });
        if (there == withControls.end() || !there->second) greyed += " [" + item + "]";
    }
    TOUR_CHECK(greyed.empty(), "greyed with the controls window in front:" + greyed);
    tour.Restart();
}

namespace {

// The darkest pixel's brightness (0..255) in a band of a picture.
int Darkest(const tour::Picture& p, const RECT& band) {
    int darkest = 255;
    for (int y = band.top; y < band.bottom && y < p.height; ++y)
        for (int x = band.left; x < band.right && x < p.width; ++x) {
            const COLORREF c = p.At(x, y);
            darkest = std::min(darkest, (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3);
        }
    return darkest;
}

}  // namespace

// On the Moon Find greys the rows below the Moon's horizon: from the middle of the near side
// the Earth stands overhead and its row is black; from the middle of the far side it is
// below and its row grey.
TOUR_STEP("Z5", "lists4_find_greys_below_the_moons_horizon") {
    using namespace side_panels;
    int shade[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        const double longitude = side == 0 ? 0.0 : 180.0;
        const std::string name = side == 0 ? "MoonNear" : "MoonFar";
        HWND sky = scenario::OpenScenario(
            tour, name,
            scenario::Place(scenario::JulianDay(2026, 12, 29, 17.0), {"Moon", 5, 0.0, longitude, 10.0, 0}, {30.0, 0.0, 60.0}));
        const FindList list = OpenFindList(tour, sky);
        const RECT& names = list.names;
        TypeUntilListed(tour, sky, list, "Earth");
        tour.Settle();
        const tour::Picture picture = tour.Grab(sky);
        tour.SavePicture(picture, name);
        TOUR_CHECK(TextLines(picture, names) >= 1, "\"Earth\" lists no row");
        shade[side] = Darkest(picture, names);
        tour.Note(name + ": the Earth's row is drawn with ink " + std::to_string(shade[side]) + " dark");
        scenario::CloseWithoutSaving(tour, sky);
    }
    TOUR_CHECK(shade[0] < 70, "the Earth overhead is listed grey (ink " + std::to_string(shade[0]) + ")");
    TOUR_CHECK(shade[1] >= 70, "the Earth below the Moon's horizon is listed black (ink " + std::to_string(shade[1]) + ")");
}
