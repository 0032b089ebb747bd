// Keys keep the Shift they were typed with, however soon it is let go: Shift+Tab in the
// toolbar's time went on to the next part, as a plain Tab, when Shift was up by the time the
// program came to the key.
#include <vector>

#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

// From the hour Tab goes to the minute and Shift+Tab back to the hour, which then takes "10".
TOUR_STEP("MK1", "keys14_shift_tab_goes_back_in_the_time") {
    using namespace typed_fields;
    HWND sky = tour.SkyWindow();
    Ready(tour, sky);
    const std::vector<RECT> before = TimeParts(tour, sky);
    const RECT& hour = before.front();
    tour.Click(sky, POINT{hour.left + 2, (hour.top + hour.bottom) / 2});
    tour.ParkPointer();
    tour.Settle();
    tour.Key(VK_TAB);
    tour.Settle();
    tour.Key(VK_TAB, tour::kShift);
    tour.Settle();
    TypeTenAndCheckTheHour(tour, sky, before);
    tour.Restart();
}
