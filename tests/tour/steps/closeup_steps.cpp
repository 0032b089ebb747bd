// Bodies close up: a planet or the Moon found and looked at through a field of a few
// arcseconds, far narrower than its disc, fills the view with its globe instead of black sky,
// through OpenGL and GDI and in the Zentor edition.
#include "tour/steps/drawing_preference.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/side_panels.h"
#include "tour/steps/sky_pane.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace scenario;
using namespace side_panels;
using namespace sky_pane;

constexpr Surface kLondon{"London", 4, 51.5074, -0.1278, 10.0, 0};

struct CloseUp {
    const char* body;
    double julianDay;
    double field;   // degrees, well inside the disc
};

// Each body high in London's night sky around the end of 2026.
const CloseUp kCloseUps[] = {
    {"Jupiter", JulianDay(2026, 12, 30, 2.0), 0.003},   // 42" across, the view some 11"
    {"Saturn", JulianDay(2026, 12, 29, 19.0), 0.002},   // 17" across
    {"Moon", JulianDay(2026, 12, 30, 2.0), 0.003},
    {"Mars", JulianDay(2026, 12, 30, 6.0), 0.0008},     // 6" across
};

// The document's view at a field finer than the value list's usual tenth of a degree.
Entries AtField(const CloseUp& c) {
    Entries entries = Place(c.julianDay, kLondon, {40.0, 180.0, 1.0});
    for (auto& [key, value] : entries)
        if (key == "Scene_Field_Of_View") value = Number(c.field, 4);
    return entries;
}

struct Sky {
    int samples = 0, dark = 0;
    long distinct = 0;   // colours down the middle column
};

// The sky pane less a margin: how much of it is black, and how many colours its middle
// column has (a globe's belts and limb give many, a flat disc few).
Sky LookAtTheView(const tour::Picture& p, const RECT& pane) {
    const RECT sky{pane.left + 20, pane.top + 20, pane.right - 20, pane.bottom - 20};
    Sky seen;
    for (int y = sky.top; y < sky.bottom; y += 3)
        for (int x = sky.left; x < sky.right; x += 3) {
            if (!p.Contains(x, y)) continue;
            ++seen.samples;
            if (Brightness(p.At(x, y)) < 40) ++seen.dark;
        }
    std::vector<COLORREF> column;
    const int middle = (sky.left + sky.right) / 2;
    for (int y = sky.top; y < sky.bottom; ++y) column.push_back(p.At(middle, y));
    std::sort(column.begin(), column.end());
    seen.distinct = std::unique(column.begin(), column.end()) - column.begin();
    return seen;
}

// Edit > Find, the name typed and Return, as the editions with that menu item offer.
void FindFromTheMenu(tour::Driver& tour, HWND window, const std::string& name) {
    tour.ChooseMenu(window, {"Edit", "Find..."});
    tour.Settle();
    tour.Type(name);
    tour.Settle();
    tour.Key(VK_RETURN);
    tour.ParkPointer();
    tour.Settle(15000);
}

// Found by name (in the side strip's Find panel, or through the Edit menu) and looked at
// through the narrow field: the view shows the globe.
void CheckCloseUp(tour::Driver& tour, const CloseUp& c, const std::string& prefix, bool openGL, bool bands,
                  bool findMenu = false) {
    const std::string name = prefix + "CloseUp" + c.body;
    HWND window = OpenAnywhere(tour, name, AtField(c), openGL);
    if (findMenu)
        FindFromTheMenu(tour, window, c.body);
    else
        FindAndCentre(tour, window, c.body);
    const RECT pane = SkyPaneRect(tour, window);
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, name);
    const Sky seen = LookAtTheView(picture, pane);
    tour.Note(name + ": the sky pane " + std::to_string(pane.left) + "," + std::to_string(pane.top) + " to " +
              std::to_string(pane.right) + "," + std::to_string(pane.bottom) + "; " + std::to_string(seen.dark) +
              " black of " + std::to_string(seen.samples) + " samples, " + std::to_string(seen.distinct) +
              " colours down the middle");
    CloseWithoutSaving(tour, window);
    TOUR_CHECK(seen.samples > 1000 && seen.dark * 20 < seen.samples,
               std::string(c.body) + Count(" close up: black samples of the view", seen.dark) + " of " +
                   std::to_string(seen.samples));
    if (bands) {
        TOUR_CHECK(seen.distinct >= 12, Count(std::string(c.body) + ": colours down the middle", int(seen.distinct)));
    }
}

// The close-ups from `first`, `count` of them (a step of its own for each pair keeps the steps short).
void CheckCloseUps(tour::Driver& tour, const std::string& prefix, bool openGL, size_t first, size_t count) {
    for (size_t i = first; i < first + count && i < std::size(kCloseUps); ++i) {
        const CloseUp& c = kCloseUps[i];
        CheckCloseUp(tour, c, prefix, openGL, std::string(c.body) == "Jupiter" || std::string(c.body) == "Saturn");
    }
}

}  // namespace

TOUR_STEP("JU1", "giant_planets_close_up_fill_the_view_in_opengl") { CheckCloseUps(tour, "", true, 0, 2); }
TOUR_STEP("JU1b", "moon_and_mars_close_up_fill_the_view_in_opengl") { CheckCloseUps(tour, "", true, 2, 2); }

TOUR_STEP("JU2", "giant_planets_close_up_fill_the_view_in_gdi") {
    ThroughGDI(tour, [&] { CheckCloseUps(tour, "GDI", false, 0, 2); });
}

TOUR_STEP("JU2b", "moon_and_mars_close_up_fill_the_view_in_gdi") {
    ThroughGDI(tour, [&] { CheckCloseUps(tour, "GDI", false, 2, 2); });
}

TOUR_STEP("JU3", "jupiter_close_up_in_zentor") {
    InZentor(tour, [&] { CheckCloseUp(tour, kCloseUps[0], "Zentor", true, true, true); });
}
