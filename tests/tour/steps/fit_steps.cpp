// The sky window on a small screen: at 800 x 600 the toolbar's chevron reaches the controls
// the row has no room for and the Info panel's list scrolls.
#include <string>

#include "tour/tour_driver.h"

namespace {

constexpr int kSmallWidth = 800, kSmallHeight = 600;
constexpr const char* kChevron = "\xBB";
// The side strip's Info tab, and the triangles of the Info list's three groups of the view
// (View, Time, Place), in the sky window's client at 800 x 600 with the strip open.
constexpr POINT kInfoTab{14, 196};
constexpr POINT kInfoGroups[] = {{13, 157}, {13, 137}, {13, 117}};

std::string Describe(const RECT& r) {
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + "]";
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The window's outer size, as a drag of its corner leaves it.
void SizeWindow(tour::Driver& tour, HWND window, int width, int height) {
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    tour.Settle();
}

void Press(tour::Driver& tour, HWND button) {
    RECT r{};
    GetClientRect(button, &r);
    tour.Click(button, POINT{r.right / 2, r.bottom / 2});
    tour.Settle();
}

}  // namespace

// At 800 pixels wide the toolbar ends in a chevron: the first press shows the rest of the row
// (the elevation buttons, the ship switch, the field of view, the place, the zoom slider, the
// calendar button and the elevation field), whole inside the window; the next brings the
// first part back.
TOUR_STEP("E1", "fit_toolbar_chevron_reaches_every_control_at_800") {
    tour.Restart();   // the plain edition, as the steps of other editions before may leave another
    HWND sky = tour.SkyWindow();
    RECT outer{};
    GetWindowRect(sky, &outer);
    SizeWindow(tour, sky, kSmallWidth, kSmallHeight);
    const RECT client = tour.ClientRectOnScreen(sky);
    HWND chevron = tour.FindChild(sky, kChevron);
    TOUR_CHECK(chevron != nullptr, "no chevron at the toolbar's end at 800 pixels; \"Calendar\" " +
                                       std::string(tour.FindChild(sky, "Calendar") ? "shown" : "not shown"));
    RECT at{};
    GetWindowRect(chevron, &at);
    TOUR_CHECK(Inside(at, client), "the chevron " + Describe(at) + " in the window " + Describe(client));
    TOUR_CHECK(tour.FindChild(sky, "Calendar") == nullptr, "the calendar button shows on the first page");
    Press(tour, chevron);
    tour.Screenshot("second-page");
    for (const char* name : {"Calendar", "Ship"}) {
        HWND control = tour.FindChild(sky, name);
        TOUR_CHECK(control != nullptr, std::string("\"") + name + "\" not shown after the chevron");
        RECT r{};
        GetWindowRect(control, &r);
        TOUR_CHECK(Inside(r, client), std::string("\"") + name + "\" " + Describe(r) + " in the window " + Describe(client));
    }
    chevron = tour.FindChild(sky, "\xAB");
    TOUR_CHECK(chevron != nullptr, "the chevron does not turn back on the last page");
    Press(tour, chevron);
    TOUR_CHECK(tour.FindChild(sky, "Calendar") == nullptr, "the calendar button stays after turning back");
    TOUR_CHECK(tour.FindChild(sky, kChevron) != nullptr, "the chevron is gone on the first page");
    SizeWindow(tour, sky, outer.right - outer.left, outer.bottom - outer.top);
}

// At 800 x 600 the Info panel's list of the view, its groups open, is longer than the panel:
// a scroll bar beside it reaches the rest (the rows past the panel's bottom were cut off).
TOUR_STEP("E1a", "fit_info_panel_scrolls_at_800") {
    HWND sky = tour.SkyWindow();
    RECT outer{};
    GetWindowRect(sky, &outer);
    SizeWindow(tour, sky, kSmallWidth, kSmallHeight);
    tour.Click(sky, kInfoTab);
    tour.Settle();
    tour.PressButton(sky, "View");
    tour.Settle();
    for (POINT group : kInfoGroups) {   // the last first: opening one moves those below it
        tour.Click(sky, group);
        tour.Settle();
    }
    tour.Screenshot("open");
    const RECT client = tour.ClientRectOnScreen(sky);
    HWND bar = nullptr;
    for (HWND child : tour.Children(sky)) {
        RECT r{};
        GetWindowRect(child, &r);
        if (tour.ClassName(child) == "ScrollBar" && r.bottom - r.top > r.right - r.left && r.right < client.left + 320)
            bar = child;
    }
    TOUR_CHECK(bar != nullptr, "no scroll bar beside the Info panel's list");
    RECT r{};
    GetWindowRect(bar, &r);
    TOUR_CHECK(Inside(r, client), "the scroll bar " + Describe(r) + " in the window " + Describe(client));
    const int before = int(SendMessageA(bar, SBM_GETPOS, 0, 0));
    tour.Click(bar, POINT{(r.right - r.left) / 2, (r.bottom - r.top) - 6});   // its down arrow
    tour.Settle();
    const int after = int(SendMessageA(bar, SBM_GETPOS, 0, 0));
    TOUR_CHECK(after > before, "the bar stayed at " + std::to_string(before) + " after its down arrow");
    tour.Screenshot("scrolled");
    SizeWindow(tour, sky, outer.right - outer.left, outer.bottom - outer.top);
    tour.Restart();   // the strip closed and the list as at the start
}
