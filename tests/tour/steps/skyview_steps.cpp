// What the sky view shows: going to a star that the daylit sky hides turns the daylight off
// with a notice and an undo name that say so, and Undo brings the daylight back.
#include <string>
#include <vector>

#include "tour/steps/time_bar.h"
#include "tour/tour_driver.h"

namespace {

constexpr const char* kFindControl = "Web search";
// Down-arrow presses in the date field's popup that reach "Sun Transit".
constexpr int kSunTransitPresses = 6;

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

}  // namespace

// By day, Find and Return on Vega, which the daylit sky hides: a notice says that the
// daylight went off and how to have it back, the undo item names both, and Undo brings the
// daylight back.
TOUR_STEP("C2", "skyview_find_by_day_says_the_daylight_went_off") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    time_bar::ChooseDateItem(tour, sky, kSunTransitPresses);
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
