// What the sky view shows: going to a star that the daylit sky hides turns the daylight off
// with a notice and an undo name that say so, and Undo brings the daylight back; the same
// night sky shows as many stars drawn through OpenGL as drawn without it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tour/steps/drawing_preference.h"
#include "tour/steps/time_bar.h"
#include "tour/tour_driver.h"

namespace {

using drawing_preference::SetDrawWithOpenGL;

constexpr const char* kFindControl = "Web search";

int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

// Ctrl+F, the name typed into the find field and Return: the view goes to the object.
void FindAndGo(tour::Driver& tour, HWND sky, const std::string& name) {
    tour.Activate(sky);
    if (tour.FindChild(sky, kFindControl) == nullptr) {
        tour.Key('F', tour::kControl);
        TOUR_CHECK(tour.WaitUntil([&] { return tour.FindChild(sky, kFindControl) != nullptr; }),
                   "no find panel after Ctrl+F");
    }
    tour.Settle();
    tour.Type(name);
    tour.Settle();
    tour.Key(VK_RETURN);
}

// The program's alert: a top-level window titled with the program's name alone (its texts
// are drawn, not windows of their own). Null when none shows.
HWND ShownAlert(tour::Driver& tour, HWND sky) {
    for (HWND window : tour.TopWindows())
        if (window != sky && tour.Text(window) == "Caelix") return window;
    return nullptr;
}

// The View menu offers to hide the daylight while it shows.
bool DaylightShown(tour::Driver& tour, HWND sky) { return tour.MenuItem(sky, {"View", "Hide Daylight"}).found; }

// The Edit menu's first item: the undo item as it reads now.
std::string UndoItem(tour::Driver& tour, HWND sky) {
    const std::vector<std::string> items = tour.MenuItems(sky, {"Edit"});
    return items.empty() ? std::string() : items.front();
}

// The sky of a sky window as the screen shows it: its client area right of the side strip's
// tabs and below the time bar.
tour::Picture SkyArea(tour::Driver& tour, HWND window) {
    RECT sky = tour.ClientRectOnScreen(window);
    sky.left += 40;
    sky.top += 45;
    return tour.GrabScreen(sky);
}

}  // namespace

// By day, Find and Return on Vega, which the daylit sky hides: a notice says that the
// daylight went off and how to have it back, the undo item names both, and Undo brings the
// daylight back.
TOUR_STEP("C2", "skyview_find_by_day_says_the_daylight_went_off") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    time_bar::ChooseDateItem(tour, sky, "Sun Transit");
    if (!DaylightShown(tour, sky)) tour.ChooseMenu(sky, {"View", "Show Daylight"});
    tour.Settle();
    TOUR_CHECK(DaylightShown(tour, sky), "View > Show Daylight does not show it");
    FindAndGo(tour, sky, "Vega");
    HWND notice = nullptr;
    tour.WaitUntil([&] { return (notice = ShownAlert(tour, sky)) != nullptr; }, 10000);
    tour.Screenshot("notice");
    TOUR_CHECK(notice != nullptr, "no notice after the find; the daylight is " +
                                      std::string(DaylightShown(tour, sky) ? "on" : "off") +
                                      ", the undo item reads \"" + UndoItem(tour, sky) + "\"");
    tour.PressButton(notice, "OK");
    tour.WaitUntil([&] { return !IsWindow(notice) || !IsWindowVisible(notice); });
    tour.Settle();
    TOUR_CHECK(!DaylightShown(tour, sky), "the daylight is still on after the find");
    const std::string undo = UndoItem(tour, sky);
    TOUR_CHECK(undo.find("Daylight") != std::string::npos, "the undo item reads \"" + undo + "\"");
    tour.Key('Z', tour::kControl);
    tour.Settle();
    TOUR_CHECK(DaylightShown(tour, sky), "the daylight is not back after Undo");
    tour.Restart();   // the night and the view of the start
}

namespace {

// The bright points of the sky above the lowest star: groups of pixels at least `least`
// bright, each counted once.
size_t BrightPoints(const tour::Picture& picture, int least, int groundStart) {
    const RECT sky{0, 0, picture.width, groundStart};
    return tour::FindInk(picture, sky, [least](COLORREF c) { return Brightness(c) >= least; }, 1).size();
}

// The Milky Way's diffuse blue light above the lowest star (not the white dots of stars).
long MilkyWayPixels(const tour::Picture& picture, int groundStart) {
    long count = 0;
    for (int y = 0; y < groundStart; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const COLORREF c = picture.At(x, y);
            const int b = Brightness(c);
            if (b >= 90 && b < 400 && GetBValue(c) >= GetRValue(c) + 15) ++count;
        }
    return count;
}

// The sky of a window that has just opened: its client area right of the side strip and
// below the time bar.
tour::Picture SkyOf(tour::Driver& tour, HWND window) {
    tour.Activate(window);
    tour.ParkPointer();
    tour.Settle();
    return SkyArea(tour, window);
}

}  // namespace

// The same night sky drawn through OpenGL and, once Preferences > OpenGL is switched off, in a
// window opened after it (drawn through GDI) shows about as many bright stars each way.
TOUR_STEP("C3", "skyview_both_drawing_paths_show_the_same_stars") {
    HWND sky = tour.SkyWindow();
    const std::string folder = tour.OutputFolder();
    for (const char* name : {"TourGL", "TourGDI"})
        TOUR_CHECK(CopyFileA((folder + "\\Tour.cxf").c_str(), (folder + "\\" + name + ".cxf").c_str(), FALSE),
                   std::string("cannot copy the document to ") + name);
    tour.HandOver("\"" + folder + "\\TourGL.cxf\"");
    const tour::Picture gl = SkyOf(tour, tour.WaitForWindow("Caelix - TourGL"));
    SetDrawWithOpenGL(tour, sky, false);
    tour.HandOver("\"" + folder + "\\TourGDI.cxf\"");
    const tour::Picture gdi = SkyOf(tour, tour.WaitForWindow("Caelix - TourGDI"));
    tour.SavePicture(gl, "opengl");
    tour.SavePicture(gdi, "gdi");
    const int groundStart = std::min(tour::BelowLowestStar(gl, RECT{0, 0, gl.width, gl.height}),
                                     tour::BelowLowestStar(gdi, RECT{0, 0, gdi.width, gdi.height}));
    std::string counts;
    for (int least : {100, 150, 250, 400})
        counts += " " + std::to_string(least) + ": " + std::to_string(BrightPoints(gl, least, groundStart)) + " / " +
                  std::to_string(BrightPoints(gdi, least, groundStart));
    tour.Note("bright points (OpenGL / GDI) above row " + std::to_string(groundStart) + " by least brightness:" + counts);
    tour.Note("Milky Way pixels OpenGL " + std::to_string(MilkyWayPixels(gl, groundStart)) + ", GDI " +
              std::to_string(MilkyWayPixels(gdi, groundStart)));
    const size_t a = BrightPoints(gl, 250, groundStart), b = BrightPoints(gdi, 250, groundStart);
    SetDrawWithOpenGL(tour, sky, true);
    TOUR_CHECK(a > 50 && b > 50, "too few stars to compare:" + counts);
    TOUR_CHECK(a * 10 >= b * 8 && b * 10 >= a * 8, "the two paths show different numbers of stars:" + counts);
    tour.Restart();
}
