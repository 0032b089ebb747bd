// The Sun, the Moon and the Earth drawn as a person sees them: in a total eclipse at a wide
// field the Moon hides the Sun, and neither the Sun's glare nor a lens flare shines over it;
// seen from the Moon the Earth shows its phase and its own menu; the flare's images of a low
// Sun stay off the ground; Mars's map in the location dialog darkens its night side evenly,
// away from Gale crater in its morning.
#include "tour/steps/location_map.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/shown_popup.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace scenario;
using namespace location_map;

// In totality the Moon hides the Sun at every field: its disc is dark where the Sun's centre
// is, with the corona around it, and neither the Sun's glare nor a lens flare shines over it.
TOUR_STEP("B1", "skydraw_eclipse_moon_hides_the_sun") { CheckTheMoonHidesTheSun(tour, "", true); }

// The Earth seen from the Moon's near side on 2026 December 29 at 16:58 UT, 38.4% lit: the
// lit part of its drawn disc is about that share, and a right click on the disc offers the
// Earth's menu.
TOUR_STEP("B2", "skydraw_earth_from_the_moon") {
    const Entries moon =
        Place(JulianDay(2026, 12, 29, 16.0 + 58.0 / 60.0), {"Moon", 5, 0.0, 0.0, 10.0, 0}, {85.0, 0.0, 30.0});
    HWND window = OpenScenario(tour, "EarthFromMoon", moon);
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, "earth");
    // The Earth: the largest patch of light in the sky (its limb's glow bounds it).
    RECT area = SkyArea(picture);
    area.top += 20;
    RECT earth{};
    long size = 0;
    for (const RECT& box : tour::FindInk(picture, area, [](COLORREF c) { return Brightness(c) > 12; }, 3)) {
        const long a = long(box.right - box.left) * long(box.bottom - box.top);
        if (box.right - box.left < 300 && a > size) size = a, earth = box;
    }
    const double cx = (earth.left + earth.right) / 2.0, cy = (earth.top + earth.bottom) / 2.0;
    const double radius = (earth.right - earth.left) / 2.0 - 3.0;   // inside the limb's glow
    int inside = 0, lit = 0;
    for (int y = int(cy - radius); y <= int(cy + radius); ++y)
        for (int x = int(cx - radius); x <= int(cx + radius); ++x)
            if (std::hypot(x - cx, y - cy) <= radius && picture.Contains(x, y)) {
                ++inside;
                if (Brightness(picture.At(x, y)) > 24) ++lit;   // the night side stays under 12
            }
    const double percent = inside > 0 ? 100.0 * lit / inside : 0.0;
    tour.Note(Count("pixels of the Earth's disc", inside) + ", lit " + Number(percent, 1) + "%");
    TOUR_CHECK(inside > 1000, Count("pixels of the Earth's disc", inside));
    TOUR_CHECK(std::fabs(percent - 38.4) < 10.0, "the drawn Earth is " + Number(percent, 1) + "% lit");
    const std::vector<std::string> items = shown_popup::ObjectMenuAt(tour, window, POINT{LONG(cx), LONG(cy)});
    tour.CloseWindow(window);
    tour.WaitUntil([&] { return !IsWindow(window); }, 8000);
    TOUR_CHECK(std::find(items.begin(), items.end(), "Select Earth") != items.end(),
               "the menu on the Earth's disc begins \"" + (items.empty() ? std::string() : items.front()) + "\"");
}

// London at 15:00 UT on 2026 December 29, the Sun 6 degrees up in the southwest and the view
// turned down to the ground below it: the flare's images stay off the ground.
TOUR_STEP("B3", "skydraw_flare_stays_off_the_ground") {
    const Entries london =
        Place(JulianDay(2026, 12, 29, 15.0), {"London", 4, 51.5074, -0.1278, 11.0, 0}, {-3.0, 144.8, 60.0});
    HWND window = OpenScenario(tour, "FlareGround", london);
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, "ground");
    // The horizon stands 3 degrees above the view's middle: the ground from a little below it.
    const RECT sky = SkyArea(picture);
    const RECT ground{sky.left, (sky.top + sky.bottom) / 2 + 10, sky.right, sky.bottom};
    const int glow = GlowPixels(picture, ground);
    tour.Note(Count("glowing pixels on the ground", glow));
    tour.CloseWindow(window);
    tour.WaitUntil([&] { return !IsWindow(window); }, 8000);
    TOUR_CHECK(glow < 50, Count("glowing pixels of a flare on the ground", glow));
}



// Gale crater (5.4 S, 137.8 E) at 16:58 UT on 2026 December 29: the Sun stands over 16.7 N,
// 169 E, so Gale has its morning, and the night is centred on 16.7 S, 11 W. On the dialog's map
// the night keeps a quarter of its pixels whole and clears the rest, and Gale's side is lit.
TOUR_STEP("B4", "skydraw_mars_map_night_side") {
    HWND window = OpenScenario(tour, "Gale",
                               Place(JulianDay(2026, 12, 29, 16.0 + 58.0 / 60.0), {"Gale", 6, -5.4, 137.8, 10.0, 0},
                                     {20.0, 270.0, 100.0}));
    tour.ChooseMenu(window, {"View", "Viewing Location..."});
    HWND dialog = tour.WaitForWindow("Viewing Location");
    tour.Settle();
    const RECT map = MapFrame(tour, dialog);
    const tour::Picture screen = tour.GrabScreen(map);
    tour.SavePicture(screen, "map");
    const MapShades night = ShadesAround(screen, map, -11.0, -16.7, 6);
    const MapShades morning = ShadesAround(screen, map, 122.0, -5.4, 6);
    tour.Note("night: " + Describe(night) + "; beside Gale: " + Describe(morning));
    tour.PressButton(dialog, "Cancel");
    tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000);
    tour.CloseWindow(window);
    tour.WaitUntil([&] { return !IsWindow(window); }, 8000);
    TOUR_CHECK(night.all > 100, "the map was not found: " + Describe(night));
    TOUR_CHECK(night.black * 2 > night.all, "the night side is not dark: " + Describe(night));
    TOUR_CHECK(night.whole * 10 > night.all, "the night side lost the map's own colours: " + Describe(night));
    TOUR_CHECK(morning.black * 10 < morning.all && morning.whole * 2 > morning.all,
               "beside Gale the map is dark: " + Describe(morning));
}
