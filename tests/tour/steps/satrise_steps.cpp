// A satellite below the horizon: Find's notice says when it next rises.
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tour/steps/side_panels.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

constexpr double kTourJulianDay = 2461392.625;   // the tour document's 2026-12-18 03:00 UT
constexpr double kComingPassHours = 3.0;   // its coming pass starts 0.38 h on

}  // namespace

// Find and Return on the space station while it is below London's horizon: the notice gives
// its next pass and offers to go to it (it said that the station does not rise at this time,
// as if a day-long step had found no pass in an orbit of an hour and a half).
TOUR_STEP("SP1", "satrise_find_on_the_space_station_below_the_horizon_gives_its_rise") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    side_panels::FindAndCentre(tour, sky, "ISS", false);
    HWND notice = typed_fields::WaitForAlert(tour, 10000);
    tour.Screenshot("notice");
    TOUR_CHECK(notice != nullptr, "no notice after Return on the station (it stood above the horizon?)");
    const bool offersRise = tour.FindChild(notice, "Go to Rise") != nullptr;
    TOUR_CHECK(offersRise, "the notice offers no Go to Rise: the station was said not to rise");
    tour.CloseDialogs();
    tour.Restart();
}

// "Go to Rise" in that notice moves the clock to the station's coming pass, not to one half a
// day or more ahead while others come within hours (the search started half a day on, a
// day's worth of orbits away).
TOUR_STEP("SP2", "satrise_go_to_rise_of_the_space_station_is_its_coming_pass") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    side_panels::FindAndCentre(tour, sky, "ISS", false);
    HWND notice = typed_fields::WaitForAlert(tour, 10000);
    TOUR_CHECK(notice != nullptr, "no notice after Return on the station (it stood above the horizon?)");
    tour.PressButton(notice, "Go to Rise");
    tour.WaitUntil([&] { return !IsWindow(notice) || !IsWindowVisible(notice); }, 5000);
    tour.Settle();
    tour.Screenshot("risen");
    tour.ChooseMenu(sky, {"File", "Save"});
    tour.Settle();
    std::ifstream in(tour.OutputFolder() + "\\Tour.cxf", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string saved = bytes.str();
    const std::string key = "key=\"Time_JulianDay\" value=\"";
    const size_t at = saved.find(key);
    TOUR_CHECK(at != std::string::npos, "the saved document holds no time");
    const double day = std::atof(saved.c_str() + at + key.size());
    const double hours = (day - kTourJulianDay) * 24.0;
    tour.Note("the station's rise offered " + std::to_string(hours) + " h after the document's time");
    TOUR_CHECK(hours > 0.0 && hours < kComingPassHours,
               "Go to Rise moved the clock " + std::to_string(hours) + " h on (its coming pass is sooner)");
    tour.Restart();
}
