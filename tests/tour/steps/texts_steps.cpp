// Texts and pictures a person reads whole: the graph window's step buttons show their arrows.
#include "tour/tour_driver.h"

#include <string>

// The graph window's Earlier and Later buttons each show an arrow: dark ink inside the button
// (they were blank faces).
TOUR_STEP("F1", "texts_graph_window_step_buttons_show_arrows") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"View", "Graph Options..."});
    HWND graph = tour.WaitForWindow("Graph");
    tour.Settle(2000);
    tour.Screenshot("graph");
    const tour::Picture p = tour.Grab(graph);
    // The buttons' faces in the window's layout: 50 x 22 at (340, 290) and (396, 290).
    for (const int left : {340, 396}) {
        int ink = 0;
        for (int y = 293; y < 309 && y < p.height; ++y)
            for (int x = left + 8; x < left + 42 && x < p.width; ++x)
                ink += GetRValue(p.At(x, y)) + GetGValue(p.At(x, y)) + GetBValue(p.At(x, y)) < 240 ? 1 : 0;
        TOUR_CHECK(ink >= 20, "the button at x " + std::to_string(left) + " shows " + std::to_string(ink) +
                                  " dark pixels: no arrow");
    }
    tour.CloseWindow(graph);
    tour.Restart();
}
