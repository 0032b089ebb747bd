// Zooming keeps its target: the wheel zooms about the sky under the pointer, the field-of-view
// pane follows every zoom, and the object menu's "Zoom to" ends on the planet's globe.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tour/tour_driver.h"
#include "tour/steps/field_pane.h"
#include "tour/steps/shown_popup.h"

namespace {

using namespace field_pane;

int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

bool IsStarInk(COLORREF c) { return Brightness(c) >= 600; }

struct Spot {
    double x = 0.0, y = 0.0;   // picture coordinates
    long weight = 0;           // the sum of the brightness of its pixels
};

// The brightness-weighted middle of the bright pixels inside box.
Spot MiddleOf(const tour::Picture& picture, RECT box) {
    Spot spot;
    double sx = 0.0, sy = 0.0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            if (!picture.Contains(x, y) || !IsStarInk(picture.At(x, y))) continue;
            const int b = Brightness(picture.At(x, y));
            sx += double(x) * b;
            sy += double(y) * b;
            spot.weight += b;
        }
    if (spot.weight > 0) spot.x = sx / spot.weight, spot.y = sy / spot.weight;
    return spot;
}

// Jupiter's light: bright and yellowish, where the bright stars are white or blue.
bool IsJupiterInk(COLORREF c) { return Brightness(c) >= 550 && int(GetRValue(c)) - int(GetBValue(c)) >= 50; }

// The heaviest bright spot inside area.
Spot BrightestSpot(const tour::Picture& picture, RECT area, const tour::InkTest& ink = IsStarInk) {
    Spot best;
    for (const RECT& box : tour::FindInk(picture, area, ink, 2)) {
        const Spot spot = MiddleOf(picture, box);
        if (spot.weight > best.weight) best = spot;
    }
    return best;
}

int BrightestPixel(const tour::Picture& picture) {
    int best = 0;
    for (COLORREF c : picture.pixels) best = std::max(best, Brightness(c));
    return best;
}

std::string Where(const Spot& spot) {
    return "(" + std::to_string(spot.x) + ", " + std::to_string(spot.y) + ")";
}

bool IsDark(COLORREF c) { return Brightness(c) < 60; }

// The first pixel from (x, y) in the step's direction that is not dark sky: the edge of the
// sky view (the side strip, the toolbar, the window's edge, the graph band).
int SkyEdge(const tour::Picture& picture, int x, int y, int dx, int dy) {
    while (picture.Contains(x + dx, y + dy) && IsDark(picture.At(x + dx, y + dy))) x += dx, y += dy;
    return dx != 0 ? x : y;
}

// The time bar's run-forwards and stop buttons (client coordinates of the sky window).
constexpr POINT kRunForwards{158, 15};
constexpr POINT kStopTime{114, 15};
// The time bar as the tour found it, grabbed in one step and compared in another.
tour::Picture gBandAtStart;

}  // namespace

// The wheel zooms about the pointer: a bright star under it stays there within a pixel,
// however far the view is from the horizon limit; the field-of-view pane follows.
TOUR_STEP("50", "zoom_wheel_keeps_the_star_under_the_pointer") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Key('N');
    tour.ParkPointer();
    tour.Settle();
    gBandAtStart = tour.GrabScreen(ToolbarBand(tour));
    const tour::Picture before = tour.Grab(sky);
    // A bright star well inside the sky, above the ground.
    const RECT area{before.width / 4, before.height / 5, before.width * 3 / 4, before.height / 2};
    const Spot star = BrightestSpot(before, area);
    TOUR_CHECK(star.weight > 0, "no bright star in the upper sky, brightest pixel " + std::to_string(BrightestPixel(before)));
    const POINT at{LONG(std::lround(star.x)), LONG(std::lround(star.y))};
    tour.Note("star at " + Where(star));
    tour.Wheel(sky, at, 4);
    tour.Settle();
    const tour::Picture after = tour.Grab(sky);
    const tour::Picture band = tour.GrabScreen(ToolbarBand(tour));
    tour.Screenshot("zoomed");
    const Spot moved = BrightestSpot(after, RECT{at.x - 40, at.y - 40, at.x + 41, at.y + 41});
    TOUR_CHECK(moved.weight > 0, "the star left the pointer: nothing bright within 40 px of " + Where(star));
    const double miss = std::hypot(moved.x - star.x, moved.y - star.y);
    TOUR_CHECK(miss <= 1.0, "the star moved from " + Where(star) + " to " + Where(moved));
    TOUR_CHECK(FieldPaneChanged(gBandAtStart, band), "the field-of-view pane kept its text after four notches of the wheel");
    tour.Wheel(sky, at, -4);
    tour.ParkPointer();
    tour.Settle();
}

// The object menu of Jupiter, opened with a right click on it, zooms to it: the view ends
// with the planet's globe at its centre, not on black sky, and stays there while the clock
// runs; the field-of-view pane shows the new field.
TOUR_STEP("51", "zoom_to_jupiter_ends_on_its_globe") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Key('S');
    // Jupiter stands some 50 degrees up in the south-southeast: the arrow raises the view.
    for (int i = 0; i < 6; ++i) tour.Key(VK_UP);
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture south = tour.Grab(sky);
    const Spot jupiter = BrightestSpot(south, RECT{south.width / 10, south.height / 10, south.width * 9 / 10,
                                                   south.height * 3 / 4}, IsJupiterInk);
    TOUR_CHECK(jupiter.weight > 0, "nothing bright and yellow in the southern sky");
    const POINT at{LONG(std::lround(jupiter.x)), LONG(std::lround(jupiter.y))};
    tour.Note("Jupiter taken at " + Where(jupiter));
    tour.Click(sky, at, tour::Button::kRight);
    HWND menu = nullptr;
    tour.WaitUntil([&] {
        for (HWND window : tour.TopWindows())
            if (tour.ClassName(window) == "#32768") menu = window;
        return menu != nullptr;
    });
    TOUR_CHECK(menu != nullptr, "no menu opened on a right click at " + Where(jupiter));
    tour.Screenshot("menu");
    // The clock runs, as it does for a new user: the narrow field must stay on the planet.
    std::string listed;
    TOUR_CHECK(shown_popup::Choose(tour, sky, [](const std::string& item) { return item == "Zoom to Jupiter"; }, listed),
               "no \"Zoom to Jupiter\" in the menu:" + listed);
    tour.ParkPointer();
    tour.Settle(15000);
    const tour::Picture band = tour.GrabScreen(ToolbarBand(tour));
    tour.Click(sky, kRunForwards);
    tour.ParkPointer();
    // Four seconds of the sky's turning carry Jupiter 60 arcseconds, more than half the field.
    tour.WaitUntil([] { return false; }, 4000);
    tour.Click(sky, kStopTime);
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("zoomed");
    const tour::Picture zoomed = tour.Grab(sky);
    // The disc: the bright ink around the middle of the window's sky.
    const Spot disc = BrightestSpot(zoomed, RECT{zoomed.width / 5, zoomed.height / 5, zoomed.width * 4 / 5,
                                                 zoomed.height * 4 / 5});
    TOUR_CHECK(disc.weight > 0, "the view is dark: no disc in it");
    const int dx = int(std::lround(disc.x)), dy = int(std::lround(disc.y));
    // Its extent along its row and column, and the sky's edges beyond it.
    int left = dx, right = dx, top = dy, bottom = dy;
    while (zoomed.Contains(left - 1, dy) && !IsDark(zoomed.At(left - 1, dy))) --left;
    while (zoomed.Contains(right + 1, dy) && !IsDark(zoomed.At(right + 1, dy))) ++right;
    while (zoomed.Contains(dx, top - 1) && !IsDark(zoomed.At(dx, top - 1))) --top;
    while (zoomed.Contains(dx, bottom + 1) && !IsDark(zoomed.At(dx, bottom + 1))) ++bottom;
    const std::string seen = "disc " + std::to_string(left) + ".." + std::to_string(right) + " x " +
                             std::to_string(top) + ".." + std::to_string(bottom);
    TOUR_CHECK(right - left >= 60 && bottom - top >= 60, seen + ": no large disc");
    const int skyLeft = SkyEdge(zoomed, left - 1, dy, -1, 0), skyRight = SkyEdge(zoomed, right + 1, dy, 1, 0);
    const int skyTop = SkyEdge(zoomed, dx, top - 1, 0, -1), skyBottom = SkyEdge(zoomed, dx, bottom + 1, 0, 1);
    const std::string where = seen + " in the sky " + std::to_string(skyLeft) + ".." + std::to_string(skyRight) +
                              " x " + std::to_string(skyTop) + ".." + std::to_string(skyBottom);
    tour.Note(where);
    TOUR_CHECK(std::abs((left + right) - (skyLeft + skyRight)) <= 24 && std::abs((top + bottom) - (skyTop + skyBottom)) <= 40,
               where + ": not at the view's centre");
    // A globe, not a flat disc: its belts and limb give its middle column many colours.
    std::vector<COLORREF> colours;
    for (int y = top; y <= bottom; ++y) colours.push_back(zoomed.At(dx, y));
    std::sort(colours.begin(), colours.end());
    const long distinct = std::unique(colours.begin(), colours.end()) - colours.begin();
    TOUR_CHECK(distinct >= 12, where + ": its middle has only " + std::to_string(distinct) + " colours, a flat disc");
    // The field-of-view pane shows the new field.
    TOUR_CHECK(FieldPaneChanged(gBandAtStart, band), "the field-of-view pane kept its text after Zoom to");
    // Back to the time and the view the step found: the stop, the run and the zoom undone.
    for (int i = 0; i < 3; ++i) {
        tour.Key('Z', tour::kControl);
        tour.Settle();
    }
    tour.Key('N');
    tour.Settle();
}
