// Keys that went nowhere: Ctrl+Z with a side panel open (the find field took it for an undo of
// its own with nothing typed in it).
#include "tour/steps/side_panels.h"
#include "tour/steps/time_bar.h"
#include "tour/tour_driver.h"

#include <string>

namespace {

using namespace side_panels;

// The small sun at the time strip's date field's left end (client coordinates).
constexpr POINT kSummerTimeSun{241, 13};

// The date and time texts, right of the sun (whose look follows the pointer and the keys).
tour::Picture Times(tour::Driver& tour, HWND sky) {
    const RECT arrow = time_bar::DateArrow(tour, sky);
    const RECT client = tour.ClientRectOnScreen(sky);
    return tour.GrabScreen(RECT{client.left + kSummerTimeSun.x + 20, client.top, client.left + arrow.left, client.top + 30});
}

void ClickSun(tour::Driver& tour, HWND sky) {
    tour.Click(sky, kSummerTimeSun);
    tour.ParkPointer();
    tour.Settle();
}

// A point of the sky pane clear of the strip and the time controls.
void ClickSky(tour::Driver& tour) {
    HWND pane = tour.SkyPane();
    RECT r{};
    GetClientRect(pane, &r);
    tour.Click(pane, POINT{r.right * 3 / 4, r.bottom / 4});
    tour.ParkPointer();
    tour.Settle();
}

}  // namespace

// With each panel of the strip open, the sun's summer time is undone by Ctrl+Z, straight after
// the click on the sun and after a click on the sky.
TOUR_STEP("KZ1", "keys11_ctrl_z_undoes_with_a_side_panel_open") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    for (int panel = kFind; panel < kPanelCount; ++panel) {
        const std::string name = kTitles[panel];
        ChooseTab(tour, sky, Panel(panel));
        const tour::Picture before = Times(tour, sky);
        for (bool skyFirst : {false, true}) {
            const std::string how = name + (skyFirst ? " open and the sky clicked" : " open");
            ClickSun(tour, sky);
            TOUR_CHECK(Times(tour, sky).pixels != before.pixels, "with " + how + " the sun changed no time");
            if (skyFirst) ClickSky(tour);
            tour.Key('Z', tour::kControl);
            tour.Settle();
            tour.Screenshot(name + (skyFirst ? "-sky" : ""));
            TOUR_CHECK(Times(tour, sky).pixels == before.pixels,
                       "with " + how + " Ctrl+Z did not give the standard time back");
        }
    }
    tour.Restart();
}
