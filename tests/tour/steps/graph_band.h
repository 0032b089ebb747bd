#pragma once
// The graph band as the tour opens it: the Zentor edition started afresh (it has Show Graph)
// and Ctrl+G pressed in its sky window.
#include "tour/steps/shown_popup.h"
#include "tour/tour_driver.h"

#include <string>

namespace graph_band {

inline constexpr int kToolbarBottom = 30;
inline constexpr COLORREF kNowYellow = RGB(0xFF, 0xFF, 0x00);
inline constexpr int kMarkerRun = 40;
inline constexpr int kStripHeight = 16;
// The time ticks' grey-green, in which their labels and the unit name are written.
inline constexpr COLORREF kTickInk = RGB(0x75, 0x88, 0x59);

// The current-time marker, a yellow line down the plot's middle: its left column and the top
// of the plot, where it begins. The title strip with the time labels lies just above.
inline bool FindMarker(const tour::Picture& p, int from, int& column, int& plotTop) {
    const tour::InkTest yellow = tour::NearColour(kNowYellow, 24);
    for (int x = from; x < p.width; ++x) {
        int run = 0;
        for (int y = kToolbarBottom; y < p.height / 2; ++y) {
            run = yellow(p.At(x, y)) ? run + 1 : 0;
            if (run == kMarkerRun) {
                column = x;
                plotTop = y - kMarkerRun + 1;
                return true;
            }
        }
    }
    return false;
}

// Right-clicks the band below the toolbars and chooses the quantity from its menu; false
// (with the items seen in `listed`) when the menu has no such item.
inline bool ChooseQuantity(tour::Driver& tour, HWND sky, const std::string& quantity, std::string& listed) {
    const tour::Picture shown = tour.Grab(sky);
    int band = kToolbarBottom;
    while (band < shown.height / 2 && GetBValue(shown.At(shown.width / 2 + 40, band)) < 0x40) ++band;
    tour.Click(sky, POINT{shown.width / 2 + 40, band + 30}, tour::Button::kRight);
    return shown_popup::Choose(
        tour, sky, [&](const std::string& item) { return shown_popup::Unindented(item) == quantity; }, listed);
}

// Starts the Zentor edition, opens its graph band and answers the sky window.
inline HWND OpenInZentor(tour::Driver& tour) {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Settle();
    tour.Key('G', tour::kControl);
    tour.Settle();
    return sky;
}

}  // namespace graph_band
