// View > Show All Controls in the Zentor edition names what it will do next: "Hide All
// Controls" while the controls show, "Show All Controls" once they are hidden; the sky is
// drawn at once over the room the button bar and the time toolbar leave.
#include <string>

#include "tour/tour_driver.h"

namespace {

// Pixels of a band of client rows darker than a white sky's, every third column: the sky is
// white so that black left where the bars were stands out.
int DarkPixels(const tour::Picture& p, int top, int bottom) {
    int dark = 0;
    for (int y = top; y < bottom && y < p.height; ++y)
        for (int x = 0; x < p.width; x += 3) {
            const COLORREF c = p.At(x, y);
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 300) ++dark;
        }
    return dark;
}

}  // namespace

TOUR_STEP("SC1", "all_controls_item_names_what_it_does") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    TOUR_CHECK(tour.MenuItem(sky, {"View", "Hide All Controls"}).found,
               "View has no \"Hide All Controls\" while the controls show; it reads \"" +
                   tour.MenuItem(sky, {"View", "Show All Controls"}).text + "\"");
    tour.ChooseMenu(sky, {"View", "Hide All Controls"});
    tour.Settle();
    TOUR_CHECK(tour.MenuItem(sky, {"View", "Show All Controls"}).found,
               "View has no \"Show All Controls\" once the controls are hidden");
    tour.ChooseMenu(sky, {"View", "Show All Controls"});
    tour.Settle();
    tour.ChooseMenu(sky, {"View", "White Sky"});
    tour.Settle();
    tour.ChooseMenu(sky, {"View", "Hide All Controls"});
    tour.Settle();
    // The bars stood in the client's top 60 rows: the white sky is drawn over them at once.
    tour.Screenshot("hidden");
    const tour::Picture p = tour.Grab(sky);
    const int dark = DarkPixels(p, 0, 60);
    TOUR_CHECK(dark * 20 < (p.width / 3) * 60,
               "the band where the bars were stays dark: " + std::to_string(dark) + " dark pixels");
    tour.ChooseMenu(sky, {"View", "Show All Controls"});
    tour.Settle();
    tour.ChooseMenu(sky, {"View", "White Sky"});
    tour.Settle();
    TOUR_CHECK(tour.MenuItem(sky, {"View", "Hide All Controls"}).found,
               "View has no \"Hide All Controls\" once the controls are back");
    tour.Restart();
}
