// Zooming keeps its target: the wheel zooms about the sky under the pointer, the zoom keys about
// the view's centre, the field-of-view pane follows every zoom, and the object menu's "Zoom to"
// ends on the planet's globe.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tour/tour_driver.h"
#include "tour/steps/field_pane.h"
#include "tour/steps/shown_popup.h"
#include "tour/steps/side_panels.h"
#include "tour/steps/sky_pane.h"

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

// The bright disc around the heaviest light in the middle of the view: its extent along the
// row (dy) and the column (dx) through that light; empty when the middle is dark.
struct Disc {
    RECT extent{};
    int dx = 0, dy = 0;
};

Disc DiscAtMiddle(const tour::Picture& picture, RECT sky = {}) {
    if (IsRectEmpty(&sky)) sky = RECT{0, 0, picture.width, picture.height};
    const LONG w = sky.right - sky.left, h = sky.bottom - sky.top;
    const Spot light = BrightestSpot(picture, RECT{sky.left + w / 5, sky.top + h / 5, sky.left + w * 4 / 5,
                                                   sky.top + h * 4 / 5});
    if (light.weight == 0) return Disc{};
    const int dx = int(std::lround(light.x)), dy = int(std::lround(light.y));
    RECT disc{dx, dy, dx, dy};
    while (picture.Contains(disc.left - 1, dy) && !IsDark(picture.At(disc.left - 1, dy))) --disc.left;
    while (picture.Contains(disc.right + 1, dy) && !IsDark(picture.At(disc.right + 1, dy))) ++disc.right;
    while (picture.Contains(dx, disc.top - 1) && !IsDark(picture.At(dx, disc.top - 1))) --disc.top;
    while (picture.Contains(dx, disc.bottom + 1) && !IsDark(picture.At(dx, disc.bottom + 1))) ++disc.bottom;
    return Disc{disc, dx, dy};
}

std::string Span(const RECT& disc) {
    return std::to_string(disc.left) + ".." + std::to_string(disc.right) + " x " + std::to_string(disc.top) + ".." +
           std::to_string(disc.bottom);
}

// The time bar's run-forwards and stop buttons (client coordinates of the sky window).
constexpr POINT kRunForwards{158, 15};
constexpr POINT kStopTime{114, 15};
// The time bar as the tour found it, grabbed in one step and compared in another.
tour::Picture gBandAtStart;

// Faces south, raises the view to Jupiter and chooses "Zoom to Jupiter" in its object menu.
void ZoomToJupiter(tour::Driver& tour, HWND sky) {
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
    std::string listed;
    TOUR_CHECK(shown_popup::Choose(tour, sky, [](const std::string& item) { return item == "Zoom to Jupiter"; }, listed),
               "no \"Zoom to Jupiter\" in the menu:" + listed);
    tour.ParkPointer();
    tour.Settle(15000);
}

// With Jupiter followed at the middle of the view and the clock running, "-" and "=" pressed
// three times each with the pointer off to the side: the disc stays where it was.
void CheckZoomKeysKeepTheDisc(tour::Driver& tour, HWND window) {
    // Within the sky alone: a side panel's light ground is no planet.
    const RECT sky = sky_pane::SkyPaneRect(tour, window);
    const RECT centred = DiscAtMiddle(tour.Grab(window), sky).extent;
    TOUR_CHECK(centred.right > centred.left, "the view is dark with Jupiter centred: no disc in it");
    const POINT middle{(centred.left + centred.right) / 2, (centred.top + centred.bottom) / 2};
    tour.Note("Jupiter's disc " + Span(centred));
    tour.Click(window, kRunForwards);
    // The pointer over the sky, well to the right of and below the planet.
    const POINT aside{middle.x + 220, middle.y + 160};
    struct Press {
        WORD key;
        const char* name;
    };
    for (const Press& press : {Press{VK_OEM_MINUS, "-"}, Press{VK_OEM_PLUS, "="}}) {
        tour.MoveTo(window, aside);
        for (int i = 0; i < 3; ++i) tour.Key(press.key);
        // Four seconds of the sky's turning carry an unfollowed Jupiter some 60 arcseconds.
        tour.WaitUntil([] { return false; }, 4000);
        const RECT disc = DiscAtMiddle(tour.Grab(window), sky).extent;
        tour.Screenshot(press.key == VK_OEM_MINUS ? "out" : "in");
        const std::string seen = std::string("after \"") + press.name + "\" three times with the pointer at (" +
                                 std::to_string(aside.x) + ", " + std::to_string(aside.y) + ") and the clock running";
        TOUR_CHECK(disc.right > disc.left, "no disc in the middle of the view " + seen);
        const double miss = std::hypot((disc.left + disc.right) / 2.0 - middle.x, (disc.top + disc.bottom) / 2.0 - middle.y);
        TOUR_CHECK(miss <= 4.0, "Jupiter's disc went from " + Span(centred) + " to " + Span(disc) + " " + seen);
    }
    tour.Click(window, kStopTime);
    tour.ParkPointer();
}

// Undoes the step's last changes, one Ctrl+Z each, and faces north again.
void UndoAndFaceNorth(tour::Driver& tour, int changes) {
    for (int i = 0; i < changes; ++i) {
        tour.Key('Z', tour::kControl);
        tour.Settle();
    }
    tour.Key('N');
    tour.Settle();
}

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
    ZoomToJupiter(tour, sky);
    // The clock runs, as it does for a new user: the narrow field must stay on the planet.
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
    // The disc around the middle of the window's sky, and the sky's edges beyond it.
    const Disc disc = DiscAtMiddle(zoomed);
    TOUR_CHECK(disc.extent.right > disc.extent.left, "the view is dark: no disc in it");
    const int left = disc.extent.left, right = disc.extent.right, top = disc.extent.top, bottom = disc.extent.bottom;
    const int dx = disc.dx, dy = disc.dy;
    const std::string seen = "disc " + Span(disc.extent);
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
    UndoAndFaceNorth(tour, 3);
}

// The zoom keys zoom about the view's centre and keep what the view follows, however Jupiter
// came there: by the object menu's "Zoom to", or found by name with the information panel
// shown afterwards (the wheel, not the keys, zooms about the pointer).
TOUR_STEP("FV1", "zoom_keys_keep_the_followed_planet_centred") {
    HWND sky = tour.SkyWindow();
    ZoomToJupiter(tour, sky);
    CheckZoomKeysKeepTheDisc(tour, sky);
    // The stop, the zoom run, the run and the Zoom to undone.
    UndoAndFaceNorth(tour, 4);
}

TOUR_STEP("FV2", "zoom_keys_keep_the_found_planet_centred") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    side_panels::FindAndCentre(tour, sky, "Jupiter");
    side_panels::ChooseTab(tour, sky, side_panels::kInfo);
    // Closer in on the planet, where a minute of the sky's turning is a good part of the view.
    for (int i = 0; i < 52; ++i) tour.Key(VK_OEM_PLUS);
    tour.Settle();
    CheckZoomKeysKeepTheDisc(tour, sky);
    tour.Restart();
}

// With nothing followed, "-" zooms out about the view's centre, not about the pointer: a bright
// star near the middle closes in on the middle, wherever the pointer stands.
TOUR_STEP("FV3", "zoom_out_key_zooms_about_the_middle_not_the_pointer") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Key('N');
    tour.ParkPointer();
    // In from the widest field, where "-" would change nothing.
    for (int i = 0; i < 8; ++i) tour.Key(VK_OEM_PLUS);
    tour.Settle();
    const RECT view = sky_pane::SkyPaneRect(tour, sky);
    const POINT middle{(view.left + view.right) / 2, (view.top + view.bottom) / 2};
    const tour::Picture before = tour.Grab(sky);
    const Spot star = BrightestSpot(before, RECT{middle.x - 150, middle.y - 150, middle.x + 150, middle.y + 150});
    TOUR_CHECK(star.weight > 0, "no bright star within 150 px of the view's middle");
    const double offset = std::hypot(star.x - middle.x, star.y - middle.y);
    TOUR_CHECK(offset >= 20.0, "the brightest star near the middle stands at it, " + Where(star));
    // The pointer well away from the star and the middle, over the sky.
    const POINT aside{view.right - 60, view.top + 60};
    tour.MoveTo(sky, aside);
    for (int i = 0; i < 3; ++i) tour.Key(VK_OEM_MINUS);
    tour.Settle();
    const tour::Picture after = tour.Grab(sky);
    const LONG sx = LONG(std::lround(star.x)), sy = LONG(std::lround(star.y));
    const Spot moved = BrightestSpot(after, RECT{sx - 40, sy - 40, sx + 41, sy + 41});
    const std::string seen = "the star at " + Where(star) + ", middle (" + std::to_string(middle.x) + ", " +
                             std::to_string(middle.y) + "), pointer (" + std::to_string(aside.x) + ", " +
                             std::to_string(aside.y) + "): ";
    TOUR_CHECK(moved.weight > 0, seen + "nothing bright within 40 px of it after \"-\" three times");
    tour.Note(seen + "then at " + Where(moved));
    const double travel = std::hypot(moved.x - star.x, moved.y - star.y);
    TOUR_CHECK(travel <= offset + 12.0 && std::hypot(moved.x - middle.x, moved.y - middle.y) <= offset * 0.95,
               seen + "after \"-\" three times it is at " + Where(moved));
    tour.Key('Z', tour::kControl);
    tour.ParkPointer();
    tour.Settle();
}
