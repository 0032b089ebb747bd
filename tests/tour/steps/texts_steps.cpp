// Texts and pictures a person reads whole: the graph window's step buttons show their arrows,
// and the pages of Preferences hide each other (no page's drawing stays under the next one, no
// black band across a page).
#include "tour/tour_driver.h"

#include <string>

#include "tour/steps/control_overlap.h"

namespace {

bool Black(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 60; }

}  // namespace

// Every page of Preferences shows its own controls only: stepping through all of them with
// ">" leaves no control of another page over them (the OpenGL page's "Draw with OpenGL" stood
// over the Motion page's "Zoom step (%)"), and no page is crossed by a black band.
TOUR_STEP("F2", "texts_preferences_pages_hide_each_other") {
    HWND sky = tour.SkyWindow();
    tour.ChooseMenu(sky, {"File", "Preferences..."});
    HWND preferences = tour.WaitForWindow("Preferences");
    tour.Settle(2000);
    for (const char* page : {"General", "View", "Stars", "Solar System", "Heads-Up Display", "Online", "OpenGL",
                             "Motion"}) {
        const std::string problems = control_overlap::ControlsClippedOrOverlapping(tour, preferences);
        tour.Screenshot(page);
        TOUR_CHECK(problems.empty(), std::string("on the ") + page + " page:" + problems);
        // A band: rows black across the page (a text or a preview picture is narrower).
        const tour::Picture p = tour.Grab(preferences);
        int band = 0;
        for (int y = 40; y < p.height; ++y) {
            int black = 0;
            for (int x = 0; x < p.width; ++x) black += Black(p.At(x, y)) ? 1 : 0;
            band += black * 10 > p.width * 9 ? 1 : 0;
        }
        TOUR_CHECK(band == 0, std::string("on the ") + page + " page " + std::to_string(band) + " rows are black");
        tour.PressButton(preferences, ">");
        tour.Settle(2000);
    }
    // The Motion page looks the same whichever page came before it: reached from the OpenGL
    // page, and again from the General page, nothing of either stays under it.
    tour.PressButton(preferences, "<");   // back from General to Motion
    tour.Settle(2000);
    const tour::Picture fromGeneral = tour.Grab(preferences);
    tour.PressButton(preferences, "<");   // to OpenGL
    tour.Settle(1500);
    tour.PressButton(preferences, ">");   // from OpenGL to Motion
    tour.Settle(2000);
    const tour::Picture fromOpenGL = tour.Grab(preferences);
    tour.Screenshot("motion");
    TOUR_CHECK(fromGeneral.width == fromOpenGL.width && fromGeneral.height == fromOpenGL.height,
               "the Motion page changed its size");
    int differing = 0;
    for (int y = 40; y < fromOpenGL.height; ++y)
        for (int x = 0; x < fromOpenGL.width; ++x) differing += fromGeneral.At(x, y) != fromOpenGL.At(x, y) ? 1 : 0;
    TOUR_CHECK(differing < 20, "the Motion page differs in " + std::to_string(differing) +
                                   " pixels after the OpenGL page from after the General page");
    tour.CloseWindow(preferences);
}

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
