// The Sun, the Moon and the Earth drawn as a person sees them: in a total eclipse at a wide
// field the Moon hides the Sun, and neither the Sun's glare nor a lens flare shines over it;
// seen from the Moon the Earth shows its phase and its own menu; the flare's images of a low
// Sun stay off the ground; Mars's map in the location dialog darkens its night side evenly,
// away from Gale crater in its morning.
#include "tour/tour_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

double JulianDay(int year, int month, int day, double hour) {
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int a = year / 100;
    const int b = 2 - a + a / 4;
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5 + hour / 24.0;
}

std::string Number(double value, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The Sun at Luxor at 10:05 UT on 2027 August 2 (altitude, and 360° less its azimuth, which is
// how a view direction's longitude is kept).
constexpr double kSunAltitude = 81.79;
constexpr double kSunLongitude = 164.41;

int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

// The brightest pixel of a square of the picture around a point.
int BrightestNear(const tour::Picture& picture, int x, int y, int half) {
    int most = 0;
    for (int v = y - half; v <= y + half; ++v)
        for (int h = x - half; h <= x + half; ++h)
            if (picture.Contains(h, v)) most = std::max(most, Brightness(picture.At(h, v)));
    return most;
}

// The Sun's centre near a point: the middle of the bright pixels around it (the corona's ring,
// or a disc drawn over it), or the point itself when none is bright.
POINT SunCentreNear(const tour::Picture& picture, POINT around, int half) {
    long sumX = 0, sumY = 0, n = 0;
    for (int y = around.y - half; y <= around.y + half; ++y)
        for (int x = around.x - half; x <= around.x + half; ++x)
            if (picture.Contains(x, y) && Brightness(picture.At(x, y)) > 300) {
                sumX += x;
                sumY += y;
                ++n;
            }
    return n == 0 ? around : POINT{LONG(sumX / n), LONG(sumY / n)};
}

// Pixels of a rectangle brighter than a star's faint halo and not part of a star: their
// neighbours four pixels away on every side are lit too (a flare image, not a dot).
int GlowPixels(const tour::Picture& picture, const RECT& area) {
    const auto lit = [&](int x, int y) { return picture.Contains(x, y) && Brightness(picture.At(x, y)) > 400; };
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (lit(x, y) && lit(x - 4, y) && lit(x + 4, y) && lit(x, y - 4) && lit(x, y + 4)) ++count;
    return count;
}

std::string Count(const std::string& what, int n) { return what + ": " + std::to_string(n); }

// A document as the program saves it: the clock stopped at the moment, the place and the view.
std::string WriteScenario(tour::Driver& tour, const std::string& name, const Entries& entries) {
    const std::string folder = tour.OutputFolder() + "\\skydraw";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "\\" + name + ".cxf";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<!-- Caelix value list -->\r\n<values>\r\n";
    out << "<entry key=\"Time_RunMode\" value=\"2\">\r\n<entry key=\"Time_StartMode\" value=\"2\">\r\n";
    for (const auto& [key, value] : entries) out << "<entry key=\"" << key << "\" value=\"" << value << "\">\r\n";
    out << "</values>\r\n";
    return path;
}

// Opens the document in a window of its own, as a double click on it does.
HWND OpenScenario(tour::Driver& tour, const std::string& name, const Entries& entries) {
    const std::string path = WriteScenario(tour, name, entries);
    tour.HandOver("\"" + path + "\"");
    HWND window = tour.WaitForWindow("Caelix - " + name, 20000);
    tour.Activate(window);
    tour.ParkPointer();
    tour.Settle();
    return window;
}

// The sky of a sky window's picture: below its time controls and right of the closed side strip.
constexpr int kToolbarHeight = 30;
constexpr int kStripWidth = 30;
RECT SkyArea(const tour::Picture& picture) { return RECT{kStripWidth, kToolbarHeight, picture.width, picture.height}; }

// A place on a body's surface, and a view: a document's place and view entries at a moment.
struct Surface {
    const char* name;
    int body;
    double latitude, longitude, elevation;
    int zoneSeconds;
};
struct View {
    double altitude, longitude, field;   // degrees; the longitude is 360° less the azimuth
};
Entries Place(double julianDay, const Surface& at, const View& view) {
    return {{"Time_JulianDay", Number(julianDay, 6)},
            {"Location_Kind", "Surface"},
            {"Location_Name", at.name},
            {"Body_Code", std::to_string(at.body)},
            {"Elevation", Number(at.elevation, 0)},
            {"Latitude", Number(at.latitude, 4)},
            {"Longitude", Number(at.longitude, 4)},
            {"Time_Zone_Seconds", std::to_string(at.zoneSeconds)},
            {"Daylight_Saving", "No"},
            {"Scene_Gaze_Latitude", Number(view.altitude, 2)},
            {"Scene_Gaze_Longitude", Number(view.longitude, 2)},
            {"Scene_Field_Of_View", Number(view.field, 1)}};
}

// Luxor during the total eclipse of 2027 August 2, looking `below` degrees under the Sun.
Entries Luxor(double field, double below = 0.0) {
    return Place(JulianDay(2027, 8, 2, 10.0 + 5.0 / 60.0), {"Luxor", 4, 25.6872, 32.6396, 80.0, 7200},
                 {kSunAltitude - below, kSunLongitude, field});
}

}  // namespace

// In totality the Moon hides the Sun at every field: its disc is dark where the Sun's centre
// is, with the corona around it, and neither the Sun's glare nor a lens flare shines over it.
TOUR_STEP("B1", "skydraw_eclipse_moon_hides_the_sun") {
    for (double field : {21.0, 86.0, 100.0}) {
        const std::string name = "Eclipse" + Number(field, 0);
        HWND window = OpenScenario(tour, name, Luxor(field));
        const tour::Picture picture = tour.Grab(window);
        tour.SavePicture(picture, name);
        const RECT sky = SkyArea(picture);
        const POINT sun = SunCentreNear(picture, POINT{(sky.left + sky.right) / 2, (sky.top + sky.bottom) / 2}, 30);
        const int centre = BrightestNear(picture, sun.x, sun.y, 1);
        tour.Note(Count("brightest pixel at the Sun's centre at " + Number(field, 0) + " degrees", centre));
        tour.CloseWindow(window);
        tour.WaitUntil([&] { return !IsWindow(window); }, 8000);
        TOUR_CHECK(centre < 300, Count("the Sun's centre at " + Number(field, 0) + " degrees shines with", centre));
    }
    // The Sun 30 degrees above the view's centre: a flare would lay its images on the line
    // from the Sun through the centre and on beyond it, in the lower half of the view.
    HWND window = OpenScenario(tour, "EclipseFlare", Luxor(100.0, 30.0));
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, "flare");
    const RECT sky = SkyArea(picture);
    const int glow = GlowPixels(picture, RECT{sky.left, (sky.top + sky.bottom) / 2, sky.right, sky.bottom});
    tour.Note(Count("glowing pixels in the lower half", glow));
    tour.CloseWindow(window);
    tour.WaitUntil([&] { return !IsWindow(window); }, 8000);
    TOUR_CHECK(glow < 50, Count("glowing pixels of a flare in the lower half", glow));
}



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
    tour.Click(window, POINT{LONG(cx), LONG(cy)}, tour::Button::kRight);
    std::vector<std::string> items;
    tour.WaitUntil([&] { return !(items = tour.MenuItems(window, {tour::kShownPopup})).empty(); }, 5000);
    tour.Key(VK_ESCAPE);
    tour.Settle();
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


namespace {

// The map of the Viewing Location dialog, in screen coordinates: it stands left of its
// vertical scroll bar and above its horizontal one (the upper ones of each kind).
RECT MapFrame(tour::Driver& tour, HWND dialog) {
    RECT across{0, 1 << 20, 0, 0}, down{0, 1 << 20, 0, 0};
    for (HWND child : tour.Children(dialog)) {
        if (tour.ClassName(child) != "ScrollBar") continue;
        RECT r{};
        GetWindowRect(child, &r);
        RECT& bar = r.right - r.left > r.bottom - r.top ? across : down;
        if (r.top < bar.top) bar = r;
    }
    return RECT{across.left, down.top, down.left, across.top};
}

struct MapShades {
    int black = 0, whole = 0, all = 0;   // pixels near black, pixels of the map's own light
};

// The shades of the map's pixels within `half` pixels of a place (east longitude, latitude).
MapShades ShadesAround(const tour::Picture& screen, const RECT& map, double longitude, double latitude, int half) {
    const int x = int(map.left + (longitude + 180.0) / 360.0 * (map.right - map.left) - screen.left);
    const int y = int(map.top + (90.0 - latitude) / 180.0 * (map.bottom - map.top) - screen.top);
    MapShades shades;
    for (int v = y - half; v <= y + half; ++v)
        for (int h = x - half; h <= x + half; ++h) {
            if (!screen.Contains(h, v)) continue;
            const int b = Brightness(screen.At(h, v));
            ++shades.all;
            if (b < 45) ++shades.black;
            if (b > 200) ++shades.whole;
        }
    return shades;
}

std::string Describe(const MapShades& s) {
    return std::to_string(s.black) + " near black and " + std::to_string(s.whole) + " lit of " + std::to_string(s.all);
}

}  // namespace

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
