// The five editions: each is started with its switch ("/edition:NAME" on the command line)
// and shows its own menu bar, its own About window and one thing no other edition has.
#include <algorithm>
#include <string>
#include <vector>

#include "tour/tour_driver.h"

namespace {

std::string Listed(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += "\"" + item + "\" ";
    return out;
}

// The menu bar's menus are exactly these.
void CheckMenuBar(tour::Driver& tour, HWND sky, const std::vector<std::string>& menus) {
    const std::vector<std::string> bar = tour.MenuItems(sky, {});
    TOUR_CHECK(bar == menus, "the menu bar holds " + Listed(bar));
}

// Help's About item opens a window titled with the edition's name, which its OK closes.
void CheckAbout(tour::Driver& tour, HWND sky, const std::string& item, const std::string& title) {
    tour.ChooseMenu(sky, {"Help", item});
    HWND about = nullptr;
    tour.WaitUntil([&] {
        for (HWND window : tour.TopWindows())
            if (tour.Text(window) == title) about = window;
        return about != nullptr;
    });
    std::string titles;
    for (HWND window : tour.TopWindows()) titles += "\"" + tour.Text(window) + "\" ";
    TOUR_CHECK(about != nullptr, "no window titled \"" + title + "\"; the program's windows: " + titles);
    tour.Screenshot("about");
    tour.PressButton(about, "OK");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(about) || !IsWindowVisible(about); }),
               "the About window stays after its OK");
}

// The pixels of the picture's area (clipped to the picture) whose channels add up to less
// than `below`, and how many pixels the area holds.
struct DarkCount {
    long dark = 0, total = 0;
};
DarkCount CountDarker(const tour::Picture& p, RECT area, int below) {
    DarkCount count;
    for (int y = std::max(0, int(area.top)); y < area.bottom && y < p.height; ++y)
        for (int x = std::max(0, int(area.left)); x < area.right && x < p.width; ++x, ++count.total) {
            const COLORREF c = p.At(x, y);
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < below) ++count.dark;
        }
    return count;
}

// The controls window's toolbar row reaches its right edge in the toolbar's face (it ended
// 170 pixels short, over black), and its place field names the place.
void CheckControlsToolbar(const tour::Picture& p) {
    constexpr int kRowTop = 2, kRowBottom = 26, kRightColumns = 150;
    const DarkCount end = CountDarker(p, RECT{p.width - kRightColumns, kRowTop, p.width, kRowBottom}, 40);
    TOUR_CHECK(end.dark * 10 < end.total, "the toolbar's right end is black: " + std::to_string(end.dark) + " of " +
                                              std::to_string(end.total) + " pixels");
    // The place field stands after the field of view's ("100 degrees"), its text right of
    // its popup arrow.
    constexpr int kPlaceLeft = 972, kPlaceRight = 1098;
    const long ink = CountDarker(p, RECT{kPlaceLeft, kRowTop + 4, kPlaceRight, kRowBottom}, 200).dark;
    TOUR_CHECK(ink >= 20, "the toolbar's place field shows no name: " + std::to_string(ink) + " dark pixels");
}

}  // namespace

// The Tavisk edition: its own short menu bar (the Go menu, no Orbicast, and only the horizon,
// equatorial and ecliptic guides), which no other edition has.
TOUR_STEP("95", "editions_tavisk") {
    tour.RestartWithSwitch("/edition:tavisk", "Caelix Tavisk - ");
    HWND sky = tour.SkyWindow();
    TOUR_CHECK(tour.Text(sky) == "Caelix Tavisk - Tour", "the sky window is titled \"" + tour.Text(sky) + "\"");
    CheckMenuBar(tour, sky, {"File", "Edit", "View", "Go", "Window", "Help"});
    const tour::MenuItemState guides = tour.MenuItem(sky, {"View", "Guides", "Supergalactic Grid"});
    TOUR_CHECK(!guides.found, "View > Guides offers the supergalactic grid");
    CheckAbout(tour, sky, "About Caelix Tavisk...", "Caelix Tavisk");
}

// The Zentor edition: the fullest menu bar, and the native button bar that its View menu
// shows and hides.
TOUR_STEP("96", "editions_zentor") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    CheckMenuBar(tour, sky, {"File", "Edit", "View", "Orbicast", "Go", "Window", "Help"});
    // Export Data... writes the H-R diagram's stars: greyed until the Info panel shows one.
    TOUR_CHECK(tour.MenuItem(sky, {"File", "Export Data..."}).found, "File has no Export Data...");
    HWND bar = FindWindowExA(sky, nullptr, "ToolbarWindow32", nullptr);
    TOUR_CHECK(bar != nullptr, "the sky window has no button bar");
    const bool shown = IsWindowVisible(bar) != FALSE;
    const std::string toggle = shown ? "Hide Buttonbar" : "Show Buttonbar";
    const tour::MenuItemState item = tour.MenuItem(sky, {"View", toggle});
    TOUR_CHECK(item.found && item.enabled, "View > " + toggle + " is missing or greyed");
    tour.ChooseMenu(sky, {"View", toggle});
    TOUR_CHECK(tour.WaitUntil([&] { return (IsWindowVisible(bar) != FALSE) != shown; }),
               std::string("the button bar stays ") + (shown ? "shown" : "hidden"));
    tour.Screenshot("button_bar");
    CheckAbout(tour, sky, "About Caelix Zentor...", "Caelix Zentor");
}

// The Orlin edition: its menu bar with the manual under Help, its controls in a second window
// beside the sky (which goes with the document), and its own factory settings: no zenith and
// nadir markers and no question about saving changes.
TOUR_STEP("97", "editions_orlin") {
    tour.RestartWithSwitch("/edition:orlin", "Caelix Orlin - ");
    HWND sky = tour.SkyWindow();
    CheckMenuBar(tour, sky, {"File", "Edit", "View", "Orbicast", "Go", "Window", "Help"});
    TOUR_CHECK(tour.MenuItem(sky, {"Help", "Caelix Orlin Manual..."}).found, "Help has no Caelix Orlin Manual...");
    HWND controls = tour.WaitForWindow("Caelix Orlin Controls");
    for (const char* pane : {"Web search", "Refresh always"})
        TOUR_CHECK(tour.FindChild(controls, pane) != nullptr, std::string("the controls window has no \"") + pane + "\"");
    TOUR_CHECK(tour.FindChild(sky, "Web search") == nullptr, "the sky window holds the find panel too");
    tour.Activate(controls);
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("controls");
    // The find panel's face round its field and status line is the dialog colour, under
    // black texts (it was left black, and so were they).
    const tour::Picture face = tour.Grab(controls);
    const DarkCount black = CountDarker(face, RECT{4, 34, 290, 150}, 40);
    TOUR_CHECK(black.dark * 4 < black.total, "the find panel's face is black: " + std::to_string(black.dark) + " of " +
                                                 std::to_string(black.total) + " pixels above its list");
    CheckControlsToolbar(face);
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Preferences..."});
    HWND preferences = tour.WaitForWindow("Preferences");
    HWND ask = tour.FindChild(preferences, "Ask to save changes");
    TOUR_CHECK(ask != nullptr && !tour.IsChecked(ask), "\"Ask to save changes\" is missing or ticked");
    tour.PressButton(preferences, ">");
    HWND markers = nullptr;
    tour.WaitUntil([&] { return (markers = tour.FindChild(preferences, "Zenith and nadir markers")) != nullptr; });
    TOUR_CHECK(markers != nullptr && !tour.IsChecked(markers), "\"Zenith and nadir markers\" is missing or ticked");
    tour.Screenshot("preferences");
    tour.CloseWindow(preferences);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(preferences) || !IsWindowVisible(preferences); }),
               "the Preferences window stays after its close box");
    CheckAbout(tour, sky, "About Caelix Orlin...", "Caelix Orlin");
    tour.ChooseMenu(sky, {"File", "Close"});
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(controls) || !IsWindowVisible(controls); }),
               "the controls window stays after its document closed");
}

// The Nembra edition, the galaxy explorer: File, Edit and Help alone, and its side panels
// open from the start, the first one ("Views") showing how far the view reaches.
TOUR_STEP("98", "editions_nembra") {
    tour.RestartWithSwitch("/edition:nembra", "Nembra - ");
    HWND sky = tour.SkyWindow();
    CheckMenuBar(tour, sky, {"File", "Edit", "Help"});
    TOUR_CHECK(tour.MenuItem(sky, {"Edit", "Online Info"}).found, "Edit has no Online Info");
    HWND cube = tour.FindChild(sky, "Cube around the origin");
    TOUR_CHECK(cube != nullptr, "the Views panel's \"Cube around the origin\" is not shown");
    HWND overlay = tour.FindChild(sky, "Show the information overlay");
    TOUR_CHECK(overlay != nullptr, "the Views panel's \"Show the information overlay\" is not shown");
    CheckAbout(tour, sky, "About Nembra...", "Nembra");
    TOUR_CHECK(tour.MenuItem(sky, {"Help", "Nembra Manual..."}).found, "Help has no \"Nembra Manual...\"");
}

// The Ferrow edition by its switch: the menu bar of the plain start, without the fuller
// editions' Export Data and button bar; then back to the plain start for what follows.
TOUR_STEP("99", "editions_ferrow") {
    tour.RestartWithSwitch("/edition:ferrow", "Caelix - ");
    HWND sky = tour.SkyWindow();
    CheckMenuBar(tour, sky, {"File", "Edit", "View", "Orbicast", "Go", "Window", "Help"});
    TOUR_CHECK(!tour.MenuItem(sky, {"File", "Export Data..."}).found, "File offers Export Data...");
    TOUR_CHECK(FindWindowExA(sky, nullptr, "ToolbarWindow32", nullptr) == nullptr, "the sky window has a button bar");
    CheckAbout(tour, sky, "About Caelix Ferrow...", "Caelix");
    tour.Restart();
}
