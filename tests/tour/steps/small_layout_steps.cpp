// What is drawn beside and over the sky on a small screen: an edition without side panels
// shows no bare strip at the window's left, the heads-up box near the sky's corner stands
// inside it and off the pointer, the drawn ground hides the stars below it from the pointer
// too, and a find row cut by the list's edge ends with an ellipsis.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tour/steps/ground_picks.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/side_panels.h"
#include "tour/steps/screen_rects.h"
#include "tour/steps/shown_popup.h"
#include "tour/tour_driver.h"

namespace {

using ground_picks::Brightness;
using ground_picks::BrightestStar;
using ground_picks::Changed;
using ground_picks::HoverBoxAt;

// London on the tour's night, looking north at `altitude` degrees over a 100 degree field,
// with or without the horizon (its ground drawn solid when shown).
scenario::Entries London(double altitude, bool horizon) {
    scenario::Entries entries = scenario::Place(scenario::JulianDay(2026, 12, 18, 3.0),
                                                scenario::Surface{"London", 4, 51.5074, -0.1278, 10.0, 0},
                                                scenario::View{altitude, 0.0, 100.0});
    entries.emplace_back("Horizon_Shown", horizon ? "Yes" : "No");
    entries.emplace_back("HorizonGroundStyle", "1");
    return entries;
}

// The Tavisk edition (no side panels) on an 800 x 600 screen: the sky reaches the window's
// left edge, down the whole height under the toolbar. An empty tab column, light grey, stood
// there beside the night sky.
void CheckNoBareStrip(tour::Driver& tour) {
    tour.RestartWithSwitch("/edition:tavisk", "Caelix Tavisk - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture p = tour.Grab(sky);
    constexpr int kBelowToolbar = 60;   // the toolbar and its edge
    int light = 0, samples = 0;
    for (int y = kBelowToolbar; y < p.height - 10; y += 4)
        for (int x = 2; x < 24; x += 3) {
            ++samples;
            light += Brightness(p.At(x, y)) > 120 ? 1 : 0;
        }
    tour.Note("light pixels along the left edge: " + std::to_string(light) + " of " + std::to_string(samples));
    TOUR_CHECK(light * 10 < samples, std::to_string(light) + " of " + std::to_string(samples) +
                                         " pixels along the window's left edge are light (a bare strip beside the sky)");
}

// The pointer resting near the sky's bottom right corner: the heads-up box stands whole inside
// the sky, clear of its edges, and off the pointer (above and left of it). It was moved up to
// end at the sky's bottom, over the pointer and what it pointed at.
void CheckTheHoverBoxNearTheCorner(tour::Driver& tour) {
    // Without the ground the stars low in the view are drawn and described.
    HWND window = scenario::OpenScenario(tour, "Corner", London(30.0, false));
    const tour::Picture before = tour.Grab(window);
    const RECT sky = scenario::SkyArea(before);
    const POINT at = BrightestStar(before, RECT{(sky.left + sky.right) / 2, sky.bottom - 45, sky.right - 30, sky.bottom - 12},
                                   [](POINT) { return true; });
    Changed box;
    if (at.x >= 0) box = HoverBoxAt(tour, window, before, at, "corner");
    scenario::CloseWithoutSaving(tour, window);
    TOUR_CHECK(at.x >= 0, "no star near the sky's bottom right corner");
    tour.Note("box " + screen_rects::Describe(box.box) + " in the sky " + screen_rects::Describe(sky) + ", pointer at " +
              std::to_string(at.x) + "," + std::to_string(at.y));
    TOUR_CHECK(box.count > 40, "no heads-up box (" + std::to_string(box.count) + " pixels changed)");
    TOUR_CHECK(box.box.bottom < sky.bottom - 1 && box.box.right < sky.right - 1 && box.box.top > sky.top &&
                   box.box.left > sky.left,
               "the box " + screen_rects::Describe(box.box) + " meets the sky's edge " + screen_rects::Describe(sky));
    const bool covers = at.x >= box.box.left && at.x < box.box.right && at.y >= box.box.top && at.y < box.box.bottom;
    TOUR_CHECK(!covers, "the box " + screen_rects::Describe(box.box) + " covers the pointer's point");
}

// The find list made narrower than its columns by the strip's sash: the ISS's row, whose Type
// column now runs past the list's right edge, ends with an ellipsis before that edge; its
// letters ran into the edge, cut off there.
void CheckTheFindRowEndsBeforeTheListsEdge(tour::Driver& tour) {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    side_panels::Strip strip = side_panels::ChooseTab(tour, sky, side_panels::kFind);
    HWND field = side_panels::FindField(tour, sky, strip);
    TOUR_CHECK(field != nullptr, "no find field in the strip");
    tour.Click(field, POINT{20, 5});
    tour.Type("ISS");
    tour.Settle(3000);
    const int y = 300;
    tour.Drag(sky, POINT{strip.sash + 3, y}, POINT{strip.sash + 3 - 45, y});
    tour.ParkPointer();
    tour.Settle();
    strip = side_strip::ReadStrip(tour, sky);
    const int edge = strip.sash - 1;   // the list's last column of pixels
    const RECT band = side_panels::FindRowsBand(tour, sky, field, 10, edge);
    const tour::Picture p = tour.Grab(sky);
    tour.SavePicture(p, "narrow");
    // The first row: the ink rows at the band's top.
    int inkBefore = 0, inkAtTheEdge = 0;
    for (int yy = band.top; yy < band.top + 18 && yy < band.bottom; ++yy) {
        for (int x = edge - 60; x < edge - 30; ++x) inkBefore += side_panels::Ink(p.At(x, yy)) ? 1 : 0;
        for (int x = edge - 4; x < edge; ++x) inkAtTheEdge += side_panels::Ink(p.At(x, yy)) ? 1 : 0;
    }
    tour.Note("the list's edge at " + std::to_string(edge) + ", rows from " + std::to_string(band.top) + ": " +
              std::to_string(inkBefore) + " ink pixels inside, " + std::to_string(inkAtTheEdge) + " at the edge");
    TOUR_CHECK(inkBefore > 0, "no text in the row's last visible column");
    TOUR_CHECK(inkAtTheEdge == 0, std::to_string(inkAtTheEdge) + " ink pixels of the row at the list's edge (cut off there)");
}

}  // namespace

TOUR_STEP("TV1", "small_screen_tavisk_sky_reaches_the_left_edge") {
    CheckNoBareStrip(tour);
    tour.Restart();
}

TOUR_STEP("TV2", "small_screen_hover_box_inside_the_sky_off_the_pointer") {
    CheckTheHoverBoxNearTheCorner(tour);
}

TOUR_STEP("TV3", "hover_and_clicks_on_the_ground_pass_the_stars_it_hides") {
    // The lower half of the sky, well below the horizon at its middle.
    ground_picks::CheckTheGroundHidesItsStars(tour, "", London(0.0, false), London(0.0, true), [](const RECT& sky) {
        return RECT{sky.left + 40, (sky.top + sky.bottom) / 2 + 20, sky.right - 60, sky.bottom - 30};
    });
}

TOUR_STEP("TV4", "small_screen_find_row_ends_with_an_ellipsis_before_the_lists_edge") {
    CheckTheFindRowEndsBeforeTheListsEdge(tour);
    tour.Restart();
}
