// The Earth seen from the Moon: its drawn disc is lit as much as the Info panel says, the
// panel's figure agrees with the Sun-Earth-Moon geometry, and a click on the disc picks the
// Earth. A followed planet stays at the view's centre while time runs fast.
#include "tour/steps/drawing_preference.h"
#include "tour/steps/info_panel.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/shown_popup.h"
#include "tour/steps/side_panels.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace scenario;
using namespace side_panels;

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The Moon's phase angle seen from the Earth (degrees) from the mean elongation and the two
// anomalies with their largest periodic terms: good to a few tenths of a degree.
double MoonPhaseAngle(double julianDay) {
    const double T = (julianDay - 2451545.0) / 36525.0;
    const double D = (297.8501921 + 445267.1114034 * T) * kDegree;
    const double M = (357.5291092 + 35999.0502909 * T) * kDegree;
    const double Mp = (134.9633964 + 477198.8675055 * T) * kDegree;
    return 180.0 - D / kDegree - 6.289 * std::sin(Mp) + 2.100 * std::sin(M) - 1.274 * std::sin(2 * D - Mp) -
           0.658 * std::sin(2 * D) - 0.214 * std::sin(2 * Mp) - 0.110 * std::sin(D);
}

// The Earth's lit share seen from the Moon (percent): its phase angle is the Sun-Earth-Moon
// angle, the supplement of the Moon's less the Sun's tiny parallax, so the two shares add to one.
double EarthLitPercent(double julianDay) { return 50.0 * (1.0 - std::cos(MoonPhaseAngle(julianDay) * kDegree)); }

// An observer on the Moon at 0°/0°, where the Earth stands near the zenith.
Entries OnTheMoon(double julianDay, double field) {
    return Place(julianDay, {"MoonCentre", 5, 0.0, 0.0, 0.0, 0}, {80.0, 0.0, field});
}

// The Earth's disc in the sky window: the rows and columns where a run of 12 or more lit
// pixels stands (the night side is drawn dimly lit, the sky black; stars and the label's
// letters make shorter runs).
struct Disc {
    int x = 0, y = 0, radius = 0;
};

Disc FindDisc(const tour::Picture& p, const RECT& sky) {
    constexpr int kLongRun = 12;
    int left = sky.right, right = sky.left, top = sky.bottom, bottom = sky.top;
    for (int y = sky.top; y < sky.bottom; ++y) {
        int run = 0;
        for (int x = sky.left; x < sky.right; ++x) {
            run = Brightness(p.At(x, y)) >= 3 ? run + 1 : 0;
            if (run < kLongRun) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x - kLongRun + 1);
            right = std::max(right, x);
        }
    }
    if (right < left || bottom < top) return Disc{};
    return Disc{(left + right) / 2, (top + bottom) / 2, (std::max(right - left, bottom - top) + 1) / 2};
}

// The label's red letters, drawn over the disc, are no part of it.
bool LabelInk(COLORREF c) { return GetRValue(c) > 150 && GetGValue(c) < 80 && GetBValue(c) < 80; }

// The sunlit share of the disc (percent): pixels clearly brighter (2.5 times) than the night
// side's dim light over all the disc's pixels, the label's left out. The night side's light is
// the disc's dimmest quarter (less than half of the disc is lit in these scenes); the two
// drawing paths give it different levels.
double LitShare(const tour::Picture& p, const Disc& disc) {
    std::vector<int> levels;
    for (int y = disc.y - disc.radius; y <= disc.y + disc.radius; ++y)
        for (int x = disc.x - disc.radius; x <= disc.x + disc.radius; ++x) {
            const int dx = x - disc.x, dy = y - disc.y;
            if (dx * dx + dy * dy > disc.radius * disc.radius || !p.Contains(x, y) || LabelInk(p.At(x, y))) continue;
            levels.push_back(Brightness(p.At(x, y)));
        }
    if (levels.empty()) return 0.0;
    std::vector<int> sorted = levels;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 4), sorted.end());
    const double threshold = 2.5 * std::max(sorted[sorted.size() / 4], 2) + 2.0;
    const long lit = std::count_if(levels.begin(), levels.end(), [&](int level) { return level > threshold; });
    return 100.0 * double(lit) / double(levels.size());
}

// A value of the panel's value column read as a number with a percent sign ("36.37%").
// Empty when the line is not of that form.
std::string ReadPercent(const tour::Picture& p, const RECT& line) {
    const std::string text = info_panel::ReadFigures(p, line, "%");
    const size_t point = text.find('.');
    if (text.size() < 5 || text.back() != '%' || point == std::string::npos || text.size() - point != 4) return "";
    if (text.find_first_not_of("0123456789", 0) != point) return "";
    return text;
}

// The first percentage of the panel's value column below a row.
double ReadPercentBelow(const tour::Picture& p, const Strip& strip, int below, std::string& seen) {
    for (const RECT& line : info_panel::ValueLines(p, strip, below)) {
        const std::string read = ReadPercent(p, line);
        seen += " [" + read + "]";
        if (!read.empty()) return std::stod(read.substr(0, read.size() - 1));
    }
    return -1.0;
}

// Info panel, its Physical data group opened: the figure of the "Illuminated" row, the only
// percentage of the group (-1 when none is read). The lines read are told in `seen`.
double InfoIlluminated(tour::Driver& tour, HWND window, std::string& seen) {
    const Strip strip = ChooseTab(tour, window, kInfo);
    const std::vector<int> groups = info_panel::GroupTriangles(tour.Grab(window));
    TOUR_CHECK(groups.size() >= 4, Count("group triangles in the Info panel", int(groups.size())));
    // The panel keeps a group open from one window to the next: a click that closed it is
    // followed by one that opens it again.
    for (int click = 0; click < 2; ++click) {
        tour.Click(window, POINT{13, groups.back() + 4});
        tour.ParkPointer();
        tour.Settle();
        const double read = ReadPercentBelow(tour.Grab(window), strip, groups.back() + 16, seen);
        if (read >= 0.0) return read;
    }
    return -1.0;
}

// The object a right click at a point of the window names in its menu's "Centre on" item
// (empty when the menu has none); the menu is closed again.
std::string ObjectMenuAt(tour::Driver& tour, HWND window, POINT at) {
    const std::vector<std::string> items = shown_popup::ObjectMenuAt(tour, window, at);
    tour.ParkPointer();
    tour.Settle(3000);
    const std::string prefix = "Centre on ";
    for (const std::string& item : items)
        if (item.rfind(prefix, 0) == 0) return item.substr(prefix.size());
    return "";
}

// A click anywhere on the disc names the Earth, not a star behind it. A satellite standing in
// front of the disc keeps its chance near its mark: the station and the space telescope, which
// every edition shows, may take such a click.
void CheckClicksOnTheDiscNameTheEarth(tour::Driver& tour, HWND window, const Disc& disc) {
    const int r = disc.radius * 7 / 10;
    int earth = 0;
    for (const POINT at : {POINT{disc.x, disc.y}, POINT{disc.x + r, disc.y}, POINT{disc.x - r, disc.y},
                           POINT{disc.x, disc.y + r}, POINT{disc.x, disc.y - r}}) {
        const std::string named = ObjectMenuAt(tour, window, at);
        const std::string where = std::to_string(at.x) + "," + std::to_string(at.y);
        if (named == "Earth") {
            ++earth;
            continue;
        }
        TOUR_CHECK(named == "ISS (ZARYA)" || named == "HST",
                   "a right click at " + where + " on the Earth's disc opens the menu of \"" + named + "\"");
        tour.Note("a right click at " + where + " names \"" + named + "\", in front of the disc");
    }
    TOUR_CHECK(earth >= 3, std::to_string(earth) + " of 5 clicks on the Earth's disc name the Earth");
}

// On the Moon at 0°/0° with the Earth centred by Find at a 15° field (its disc some 110 px
// across): the drawn disc is lit as much as the Info panel says, and the panel's figure is
// the Sun-Earth-Moon geometry's.
void CheckEarthsPhase(tour::Driver& tour, const std::string& name, double julianDay, bool openGL) {
    HWND window = OpenScenario(tour, name, OnTheMoon(julianDay, 15.0));
    TOUR_CHECK((drawing_preference::SceneOpenGLWindow(window) != nullptr) == openGL,
               std::string("the window does not draw through ") + (openGL ? "OpenGL" : "GDI"));
    FindAndCentre(tour, window, "Earth");
    const Strip strip = ReadStrip(tour, window);
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, name);
    // The sky right of the strip's tabs; Find put the Earth at its middle.
    const POINT middle{(strip.Column() + 24 + picture.width) / 2, (scenario::kToolbarHeight + picture.height) / 2};
    const Disc disc = FindDisc(picture, RECT{middle.x - 150, middle.y - 150, middle.x + 150, middle.y + 150});
    const double drawn = LitShare(picture, disc);
    std::string lines;
    const double info = InfoIlluminated(tour, window, lines);
    const double independent = EarthLitPercent(julianDay);
    tour.Note(name + ": disc at " + std::to_string(disc.x) + "," + std::to_string(disc.y) + " radius " +
              std::to_string(disc.radius) + ", lit share drawn " + Number(drawn, 1) + "%, Info " + Number(info, 2) +
              "%, from the Sun-Earth-Moon angle " + Number(independent, 2) + "%; values read:" + lines);
    tour.Screenshot(name + "-info");
    if (disc.radius >= 30) CheckClicksOnTheDiscNameTheEarth(tour, window, disc);
    CloseWithoutSaving(tour, window);
    TOUR_CHECK(disc.radius >= 30, Count("the Earth's disc radius in pixels", disc.radius));
    TOUR_CHECK(info > 0.0, "no percentage read in the Info panel's Physical data:" + lines);
    TOUR_CHECK(std::fabs(drawn - info) <= 0.10 * info,
               "drawn lit share " + Number(drawn, 1) + "% against the Info panel's " + Number(info, 2) + "%");
    TOUR_CHECK(std::fabs(info - independent) <= 0.05 * independent,
               "the Info panel's " + Number(info, 2) + "% against " + Number(independent, 2) + "% from the geometry");
}

// The time bar's run and stop buttons (client points of a sky window).
constexpr POINT kRunForwards{158, 15};
constexpr POINT kStopTime{114, 15};

// London at a moment, its clock a hundred times faster than real time.
Entries LondonFast(double julianDay) {
    Entries entries = Place(julianDay, {"London", 4, 51.5074, -0.1278, 10.0, 0}, {30.0, 180.0, 20.0});
    entries.push_back({"Time_StepCount", "100"});
    return entries;
}

// Found, then "Zoom to" from its menu opened at the view's middle: the body followed at its
// close-up field; after 15 s of the clock at 100 times (25 minutes of the sky's turning), its
// drawn disc still stands at the view's middle.
void CheckFollowed(tour::Driver& tour, const std::string& name, bool openGL) {
    // Saturn stands high in the south in the evening of December 29, Jupiter in the small
    // hours after it.
    const double day = name == "Saturn" ? JulianDay(2026, 12, 29, 19.0) : JulianDay(2026, 12, 30, 2.0);
    const std::string title = std::string(openGL ? "" : "GDI") + "Follow" + name;
    HWND window = OpenScenario(tour, title, LondonFast(day));
    TOUR_CHECK((drawing_preference::SceneOpenGLWindow(window) != nullptr) == openGL,
               std::string("the window does not draw through ") + (openGL ? "OpenGL" : "GDI"));
    FindAndCentre(tour, window, name);
    const Strip strip = ReadStrip(tour, window);
    const tour::Picture before = tour.Grab(window);
    const POINT middle{(strip.Column() + 24 + before.width) / 2, (scenario::kToolbarHeight + before.height) / 2};
    tour.Click(window, middle, tour::Button::kRight);
    std::string listed;
    const bool chosen =
        shown_popup::Choose(tour, window, [&](const std::string& item) { return item == "Zoom to " + name; }, listed);
    TOUR_CHECK(chosen, "no \"Zoom to " + name + "\" in the menu at the view's middle:" + listed);
    tour.ParkPointer();
    tour.Settle(15000);
    tour.Click(window, kRunForwards);
    tour.ParkPointer();
    tour.WaitUntil([] { return false; }, 15000);
    tour.Click(window, kStopTime);
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture after = tour.Grab(window);
    tour.SavePicture(after, title);
    const Disc disc = FindDisc(after, RECT{middle.x - 400, middle.y - 400, middle.x + 400, middle.y + 400});
    tour.Note(title + ": disc at " + std::to_string(disc.x) + "," + std::to_string(disc.y) + " radius " +
              std::to_string(disc.radius) + ", the view's middle " + std::to_string(middle.x) + "," +
              std::to_string(middle.y));
    CloseWithoutSaving(tour, window);
    TOUR_CHECK(disc.radius >= 10, Count(name + "'s disc radius after the run", disc.radius));
    TOUR_CHECK(std::abs(disc.x - middle.x) <= 6 && std::abs(disc.y - middle.y) <= 6,
               name + "'s disc at " + std::to_string(disc.x) + "," + std::to_string(disc.y) + ", not at the middle " +
                   std::to_string(middle.x) + "," + std::to_string(middle.y));
}

}  // namespace

TOUR_STEP("EM3", "earthmoon_followed_bodies_stay_at_the_middle") {
    for (const char* name : {"Saturn", "Jupiter"}) CheckFollowed(tour, name, true);
}

TOUR_STEP("EM4", "earthmoon_gdi_followed_bodies_stay_at_the_middle") {
    drawing_preference::SetDrawWithOpenGL(tour, tour.SkyWindow(), false);
    for (const char* name : {"Saturn", "Jupiter"}) CheckFollowed(tour, name, false);
    tour.Restart();
}

TOUR_STEP("EM1", "earthmoon_earth_from_the_moon_lit_as_the_info_says") {
    CheckEarthsPhase(tour, "EarthFromMoonNoon", JulianDay(2026, 12, 29, 12.0), true);
}

TOUR_STEP("EM2", "earthmoon_gdi_earth_from_the_moon_lit_as_the_info_says") {
    drawing_preference::SetDrawWithOpenGL(tour, tour.SkyWindow(), false);
    CheckEarthsPhase(tour, "GDIEarthFromMoonNoon", JulianDay(2026, 12, 29, 12.0), false);
    tour.Restart();   // the drawing preference back as the tour starts
}
