// The start: the document opened at the start shows in a sky window of its own.
#include "tour/tour_driver.h"

TOUR_STEP("10", "start_shows_the_tour_document") {
    HWND sky = tour.SkyWindow();
    const std::string title = tour.Text(sky);
    TOUR_CHECK(title == "Caelix - Tour", "the sky window is titled \"" + title + "\"");
    tour.ParkPointer();
    tour.Settle();
}
