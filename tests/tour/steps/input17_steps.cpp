// Angles and search texts that name nothing a person means are refused, and the constellation
// menu's items say what they do.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tour/steps/side_panels.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

std::vector<HWND> ShownEditFields(tour::Driver& tour, HWND window) {
    std::vector<HWND> shown;
    for (HWND field : typed_fields::EditFields(tour, window))
        if (IsWindowVisible(field)) shown.push_back(field);
    return shown;
}

}  // namespace

// The Centre dialog's azimuth took "1e309" as 1309° (229°), "45 75" as 46° 15' and -400 as
// 320°, without a word. Go refuses each, and the field keeps it to be mended.
TOUR_STEP("IR1", "input17_centre_azimuth_refuses_malformed_angles") {
    HWND dialog = typed_fields::OpenCentreByKey(tour, "/edition:orlin", "Caelix Orlin - ");
    tour.Click(dialog, POINT{118, 20});   // the "Local" tab
    tour.Settle();
    const std::vector<HWND> fields = ShownEditFields(tour, dialog);
    TOUR_CHECK(fields.size() == 2, "the Centre dialog shows " + std::to_string(fields.size()) + " edit fields");
    TOUR_CHECK(tour.Text(fields[0]).find('h') == std::string::npos, "the Local tab is not shown: " + tour.Text(fields[0]));
    typed_fields::Retype(tour, fields[1], "30");
    for (const char* azimuth : {"1e309", "45 75", "-400"}) {
        typed_fields::Retype(tour, fields[0], azimuth);
        typed_fields::PressForRefusal(tour, dialog, "Go", std::string("the azimuth ") + azimuth);
        TOUR_CHECK(tour.Text(fields[0]) == azimuth, "the azimuth shows \"" + tour.Text(fields[0]) + "\", not " + azimuth);
    }
    tour.Restart();
}

// "HIP -1" found HIP 1: the sign was dropped with every other mark about the digits.
TOUR_STEP("IR2", "input17_find_hip_with_a_sign_finds_nothing") {
    using namespace side_panels;
    HWND sky = tour.SkyWindow();
    const FindList list = OpenFindList(tour, sky);
    // The same field finds the star without the sign: the search itself works.
    TOUR_CHECK(TypeUntilListed(tour, sky, list, "HIP 32349") > 0, "\"HIP 32349\" lists nothing");
    SendMessageA(list.field, EM_SETSEL, 0, -1);
    tour.Type("HIP -32349");
    tour.Key(VK_RETURN);
    tour.ParkPointer();
    tour.Settle(15000);
    tour.Screenshot("found");
    const int lines = TextLines(tour.Grab(sky), list.names);
    TOUR_CHECK(lines == 0, "\"HIP -32349\" lists " + std::to_string(lines) + " lines");
    tour.Restart();
}

// Tavisk's View > Constellations named the figures' switch and the figure set alike ("Stick
// Figures" twice), and checked "Figures and Names" with no names shown. Each item has a name
// of its own, and "Figures and Names", chosen, shows both and is checked then.
TOUR_STEP("IR3", "input17_tavisk_constellation_items_are_named_and_checked_right") {
    tour.RestartWithSwitch("/edition:tavisk", "Caelix Tavisk - ");
    HWND sky = tour.SkyWindow();
    const std::vector<std::string> path{"View", "Constellations"};
    std::vector<std::string> items = tour.MenuItems(sky, path);
    std::string listed;
    for (const std::string& item : items) listed += " | " + item;
    items.erase(std::remove(items.begin(), items.end(), std::string("-")), items.end());
    std::sort(items.begin(), items.end());
    TOUR_CHECK(std::adjacent_find(items.begin(), items.end()) == items.end(), "two items share a name:" + listed);
    auto item = [&](const std::string& name) {
        std::vector<std::string> at = path;
        at.push_back(name);
        return tour.MenuItem(sky, at);
    };
    TOUR_CHECK(!item("Names").checked, "the names are shown at the start");
    TOUR_CHECK(!item("Figures and Names").checked, "\"Figures and Names\" is checked with no names shown:" + listed);
    tour.ChooseMenu(sky, {"View", "Constellations", "Figures and Names"});
    tour.Settle();
    TOUR_CHECK(item("Names").checked && item("Figures").checked && item("Figures and Names").checked,
               "after \"Figures and Names\" the figures or the names are off");
    tour.Restart();
}
