// Windows made on a small screen and texts read whole: the Orlin controls window made on an
// 800 x 600 screen scrolls to its Info panel's buttons and the Viewing Location dialog stands
// whole there (the small-screen run of the tour takes these two), Nembra's distance line
// stands below the sky's top edge, the texture memory's field shows its slider's value,
// Upcoming Events is titled as its menu item with its list filling its frame, and the Orlin
// find list's columns scroll sideways.
#include <algorithm>
#include <string>
#include <vector>

#include "tour/steps/list_scrolling.h"
#include "tour/steps/panels_bar.h"
#include "tour/steps/screen_rects.h"
#include "tour/steps/small_screen.h"
#include "tour/tour_driver.h"

namespace {

using screen_rects::Describe;
using screen_rects::Inside;

using panels_bar::ScreenRect;

using small_screen::OnASmallScreen;

// The Orlin controls window made on an 800 x 600 screen (the window narrower than its layout
// from the start): the bar along its bottom scrolls the panels until the Info panel's
// "Online" shows in the window. Its panels kept the layout's width past the window's edge
// and the bar did nothing.
void OrlinControlsMadeSmall(tour::Driver& tour) {
    HWND controls = panels_bar::StartOrlinControls(tour);
    const RECT client = tour.ClientRectOnScreen(controls);
    TOUR_CHECK(client.right - client.left <= 800, "the controls window is " + Describe(client));
    panels_bar::ScrollToTheInfoPanel(tour, controls);
}

}  // namespace

TOUR_STEP("SW1", "small_screen_orlin_controls_reach_the_info_panel") {
    if (!OnASmallScreen(tour)) return;
    OrlinControlsMadeSmall(tour);
    tour.Restart();
}

// The Viewing Location dialog of a place on the Earth (its map and its list of places) stands
// whole on an 800 x 600 screen, its buttons below the list (the window was taller
// than the screen, which pushed the buttons up over the list's last row and its bar).
TOUR_STEP("SW2", "small_screen_viewing_location_whole") {
    if (!OnASmallScreen(tour)) return;
    HWND sky = tour.SkyWindow();
    tour.ChooseMenu(sky, {"View", "Viewing Location..."});
    HWND dialog = tour.WaitForWindow("Viewing Location");
    tour.Settle();
    const RECT frame = ScreenRect(dialog);
    TOUR_CHECK(frame.top >= 0 && frame.bottom <= 600, "the dialog stands at " + Describe(frame));
    HWND ok = tour.FindChild(dialog, "OK");
    TOUR_CHECK(ok != nullptr, "no OK button");
    const RECT button = ScreenRect(ok);
    for (HWND child : tour.Children(dialog)) {
        if (tour.ClassName(child) != "ScrollBar") continue;
        const RECT bar = ScreenRect(child);
        TOUR_CHECK(bar.bottom <= button.top, "OK " + Describe(button) + " stands over a scroll bar " + Describe(bar));
    }
    tour.PressButton(dialog, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }), "Cancel left the dialog");
}

// Nembra's line of the distance from the Sun stands whole below the sky's top edge: its
// letters' tops are inside the pane (its baseline stood on the inset's top, which cut them).
TOUR_STEP("SW3", "reach_nembra_distance_line_below_the_top_edge") {
    tour.RestartWithSwitch("/edition:nembra", "Nembra - ");
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture window = tour.Grab(tour.SkyWindow());
    const tour::InkTest label = tour::NearColour(RGB(0xD0, 0xCF, 0x03), 40);
    const std::vector<RECT> ink =
        tour::FindInk(window, RECT{window.width / 3, 0, window.width, std::min(window.height, 200)}, label, 6);
    TOUR_CHECK(!ink.empty(), "no distance line at the sky's top");
    RECT line = ink[0];
    for (const RECT& r : ink) line = RECT{std::min(line.left, r.left), std::min(line.top, r.top),
                                          std::max(line.right, r.right), std::max(line.bottom, r.bottom)};
    // Above the letters the sky goes on: none of the 3 rows over them is the toolbar's grey
    // edge (a row grey across the line; a star is a dot).
    auto grey = [](COLORREF c) { return GetRValue(c) >= 0xB0 && GetGValue(c) >= 0xB0 && GetBValue(c) >= 0xB0; };
    for (int y = std::max<int>(0, line.top - 3); y < line.top; ++y) {
        int greys = 0;
        for (int x = line.left; x < line.right; ++x) greys += grey(window.At(x, y)) ? 1 : 0;
        TOUR_CHECK(greys * 2 < line.right - line.left,
                   "the line " + Describe(line) + " meets the sky's top edge: row " + std::to_string(y) + " is grey");
    }
    tour.Restart();
}

// The OpenGL page's texture memory: the number field beside the slider shows the slider's
// value (it stood empty).
TOUR_STEP("SW4", "reach_texture_megabytes_show_the_sliders_value") {
    HWND sky = tour.SkyWindow();
    tour.ChooseMenu(sky, {"File", "Preferences..."});
    HWND preferences = tour.WaitForWindow("Preferences");
    tour.Settle(2000);
    for (int page = 0; page < 12 && tour.FindChild(preferences, "Draw with OpenGL") == nullptr; ++page) {
        tour.PressButton(preferences, ">");
        tour.Settle(1500);
    }
    TOUR_CHECK(tour.FindChild(preferences, "Draw with OpenGL") != nullptr, "no OpenGL page");
    std::vector<std::string> fields;
    for (HWND child : tour.Children(preferences))
        if (tour.ClassName(child) == "Edit") fields.push_back(tour.Text(child));
    TOUR_CHECK(fields.size() == 1, std::to_string(fields.size()) + " fields on the OpenGL page");
    const std::string shown = fields[0];
    TOUR_CHECK(!shown.empty() && shown.find_first_not_of("0123456789") == std::string::npos,
               "the Megabytes field reads \"" + shown + "\"");
    tour.CloseWindow(preferences);
}

// Orbicast > Upcoming Events... opens a window of that name, whose list begins at the top of
// its frame: the list's bar starts one header row below the frame's top (an empty strip
// stood above the header).
TOUR_STEP("SW5", "reach_upcoming_events_titled_as_its_menu_item") {
    HWND sky = tour.SkyWindow();
    tour.ChooseMenu(sky, {"Orbicast", "Upcoming Events..."});
    HWND dialog = tour.WaitForWindow("Upcoming Events");
    tour.Settle();
    TOUR_CHECK(tour.Text(dialog) == "Upcoming Events", "the window is titled \"" + tour.Text(dialog) + "\"");
    RECT client{};
    GetClientRect(dialog, &client);
    HWND bar = list_scrolling::ScrollBarIn(tour, dialog, client);
    TOUR_CHECK(bar != nullptr, "the list has no scroll bar");
    const RECT box = list_scrolling::BarBox(dialog, bar);
    TOUR_CHECK(box.top <= 40, "the list's bar begins " + std::to_string(box.top) + " pixels below the window's top");
    tour.PressButton(dialog, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }), "Cancel left the window");
}

// The Orlin find list's columns, wider than its panel, scroll sideways: a bar along the
// list's bottom reaches the Type column and those after it (they stood cut off under the
// list's edge, with no bar to reach them).
TOUR_STEP("SW6", "reach_orlin_find_columns_scroll_sideways") {
    tour.RestartWithSwitch("/edition:orlin", "Caelix Orlin - ");
    HWND controls = tour.WaitForWindow("Caelix Orlin Controls");
    tour.Settle();
    const RECT client = tour.ClientRectOnScreen(controls);
    HWND found = nullptr;
    for (HWND child : tour.Children(controls)) {
        const RECT r = ScreenRect(child);
        // Narrower than the window: the find list's own, not the panels' row's.
        if (tour.ClassName(child) == "ScrollBar" && r.right - r.left > r.bottom - r.top &&
            r.right - r.left < (client.right - client.left) / 2 && r.left < client.left + 320)
            found = child;
    }
    TOUR_CHECK(found != nullptr, "no bar along the find list's bottom");
    int low = 0, high = 0;
    GetScrollRange(found, SB_CTL, &low, &high);
    TOUR_CHECK(high > low, "the find list's bar has nothing to scroll (" + std::to_string(low) + ".." +
                               std::to_string(high) + ")");
    tour.Restart();
}
