// A satellite below the horizon: Find's notice says when it next rises.
#include <windows.h>

#include <string>

#include "tour/steps/side_panels.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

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
