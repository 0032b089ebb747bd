// The graph band above the sky and the spaceship switch of the toolbar: Ctrl+G opens the band
// right of the side strip and closes it again, the sky starts right beside the strip, and the
// switch takes the observer into space flight and back.
#include "tour/tour_driver.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The side strip's tab column right of its sash is narrower than this.
constexpr int kWidestTabColumn = 26;
constexpr int kSkyRun = 10;
// The ship's speed line is drawn in pure green, which the night sky does not hold.
constexpr COLORREF kShipSpeedGreen = RGB(0x00, 0xFF, 0x00);
constexpr int kSpeedLineInk = 100;   // its text has some 300 pixels

bool Dark(COLORREF c) { return GetRValue(c) < 0x30 && GetGValue(c) < 0x30 && GetBValue(c) < 0x30; }
bool Light(COLORREF c) { return GetRValue(c) > 0xC0 && GetGValue(c) > 0xC0 && GetBValue(c) > 0xC0; }

std::string Colour(COLORREF c) {
    char text[16];
    snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// The first row from the top where the column is the night sky's, or -1.
int SkyTop(const tour::Picture& p, int x) {
    for (int y = 0; y + 8 < p.height / 2; ++y)
        if (Dark(p.At(x, y)) && Dark(p.At(x, y + 4)) && Dark(p.At(x, y + 8))) return y;
    return -1;
}

// In row y the sky (a run of dark pixels wider than a tab title's stroke) starts right after
// the strip's tab column.
void CheckSkyBesideTheStrip(const tour::Picture& p, int y) {
    const int sash = tour::FindStripSash(p, y);
    TOUR_CHECK(sash >= 0, "no sash of the side strip in row " + std::to_string(y));
    const int from = sash + tour::kStripSashWidth;
    const auto skyFrom = [&](int x) {
        for (int i = 0; i < kSkyRun; ++i)
            if (!Dark(p.At(x + i, y))) return false;
        return true;
    };
    int edge = from;
    while (edge < from + kWidestTabColumn && !skyFrom(edge)) ++edge;
    TOUR_CHECK(edge < from + kWidestTabColumn, "no sky within " + std::to_string(kWidestTabColumn) +
                                                   " pixels of the strip's sash in row " + std::to_string(y) +
                                                   "; seen there: " + Colour(p.At(from + kWidestTabColumn, y)));
}

// The pixels of the ship's speed green in the picture.
int SpeedInk(const tour::Picture& p) {
    const tour::InkTest green = tour::NearColour(kShipSpeedGreen, 16);
    return int(std::count_if(p.pixels.begin(), p.pixels.end(), green));
}

}  // namespace

// The Zentor edition has Show Graph with its Ctrl+G. The band opens below the toolbar, right
// of the side strip (its list of graphed objects on a light ground at its right end), the sky
// moves down below it, and a second Ctrl+G gives the sky its rows back. The sky starts right
// beside the strip all the while.
TOUR_STEP("86", "graph_ctrl_g_opens_the_band_beside_the_strip") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Settle();
    const tour::Picture before = tour.Grab(sky);
    const int listColumn = before.width - 40;
    const int top = SkyTop(before, listColumn);
    TOUR_CHECK(top >= 0, "no night sky along the window's right edge");
    const int row = top + 60;
    CheckSkyBesideTheStrip(before, top + 200);
    TOUR_CHECK(Dark(before.At(listColumn, row)), "the band is open at the start: " + Colour(before.At(listColumn, row)));

    tour.Key('G', tour::kControl);
    tour.Settle();
    const tour::Picture shown = tour.Grab(sky);
    tour.Screenshot("shown");
    TOUR_CHECK(Light(shown.At(listColumn, row)),
               "no list of graphed objects below the toolbar after Ctrl+G: " + Colour(shown.At(listColumn, row)));
    const int movedTop = SkyTop(shown, listColumn);
    TOUR_CHECK(movedTop > row, "the sky starts at row " + std::to_string(movedTop) + ", inside the open band");
    CheckSkyBesideTheStrip(shown, movedTop + 200);
    TOUR_CHECK(tour.MenuItem(sky, {"View", "Hide Graph"}).found, "View has no Hide Graph while the band is open");

    tour.Key('G', tour::kControl);
    tour.Settle();
    const tour::Picture closed = tour.Grab(sky);
    TOUR_CHECK(Dark(closed.At(listColumn, row)),
               "the band stays open after a second Ctrl+G: " + Colour(closed.At(listColumn, row)));
    TOUR_CHECK(SkyTop(closed, listColumn) == top, "the sky starts at row " + std::to_string(SkyTop(closed, listColumn)) +
                                                      ", not at row " + std::to_string(top) + " as before");
    TOUR_CHECK(tour.MenuItem(sky, {"View", "Show Graph"}).found, "View has no Show Graph once the band is closed");
    tour.Restart();
}

// The toolbar's "Ship" switch: ticked, the observer flies a spaceship (its speed line shows
// in the sky); unticked, the flight ends and the ship's display goes.
TOUR_STEP("87", "graph_ship_switch_enters_and_leaves_space_flight") {
    HWND sky = tour.SkyWindow();
    HWND ship = tour.FindChild(sky, "Ship");
    TOUR_CHECK(ship != nullptr, "the toolbar has no \"Ship\" switch");
    TOUR_CHECK(!tour.IsChecked(ship), "the \"Ship\" switch is ticked at the start");
    TOUR_CHECK(SpeedInk(tour.Grab(sky)) < kSpeedLineInk, "a ship's speed line in the sky before the flight");

    tour.Click(ship, POINT{6, 9});
    tour.Settle();
    tour.Screenshot("flying");
    TOUR_CHECK(tour.IsChecked(ship), "the \"Ship\" switch is not ticked after a click");
    const int flying = SpeedInk(tour.Grab(sky));
    TOUR_CHECK(flying >= kSpeedLineInk, "no ship's speed line in the sky: " + std::to_string(flying) +
                                            " pixels of its green");

    tour.Click(ship, POINT{6, 9});
    tour.Settle();
    TOUR_CHECK(!tour.IsChecked(ship), "the \"Ship\" switch stays ticked after a second click");
    const int landed = SpeedInk(tour.Grab(sky));
    TOUR_CHECK(landed < kSpeedLineInk, "the ship's speed line stays after the flight: " + std::to_string(landed) +
                                           " pixels of its green");
    tour.Restart();   // the observer is left in space
}
