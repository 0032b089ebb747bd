// The preferences pages the menus name and the options panel's rows: the auto-update
// command opens the update page, whose image-server switch starts off; the options panel's
// Milky Way row opens the Milky Way's dialog, and its planet-host switch marks the hosts.
#include "tour/steps/side_strip.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr char kUpdateSwitch[] = "Update comets, asteroids and satellites automatically";
constexpr char kServerSwitch[] = "Serve sky pictures to a gateway program";

void ClosePreferences(tour::Driver& tour, HWND preferences) {
    tour.CloseWindow(preferences);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(preferences) || !IsWindowVisible(preferences); }),
               "the Preferences window stays after its close box");
}

// The visible texts of a window's controls, for a failure's report.
std::string ShownTexts(tour::Driver& tour, HWND window) {
    std::string texts;
    for (HWND child : tour.Children(window)) texts += " \"" + tour.Text(child) + "\"";
    return texts;
}

bool Near(COLORREF c, int r, int g, int b, int tolerance) {
    return std::abs(int(GetRValue(c)) - r) <= tolerance && std::abs(int(GetGValue(c)) - g) <= tolerance &&
           std::abs(int(GetBValue(c)) - b) <= tolerance;
}

// The grey lines down column x that stand between the side strip's tabs (and above the
// first and below the last), top down.
std::vector<int> TabLines(const tour::Picture& p, int x) {
    std::vector<int> lines;
    for (int y = 0; y < p.height; ++y) {
        if (!Near(p.At(x, y), 112, 112, 112, 12)) continue;
        if (lines.empty() || y > lines.back() + 3) lines.push_back(y);
        else lines.back() = y;
    }
    return lines;
}

// The side strip's tabs run down a column at the left of the sky or of the panel shown:
// Find, Options, Planner, Info, Indicators, with grey lines between them. The middle of the
// options tab (client point of the sky window), or (-1, -1) when no column shows them.
POINT OptionsTab(tour::Driver& tour, HWND sky) {
    const tour::Picture p = tour.Grab(sky);
    for (int x = 0; x < std::min(p.width, 600); ++x) {
        const std::vector<int> lines = TabLines(p, x);
        // Five tabs in a row, each taller than a letter of its title (the toolbar's lines
        // above them stand closer).
        size_t first = 0;
        for (size_t i = 1; i < lines.size(); ++i) {
            if (lines[i] - lines[i - 1] < 25) first = i;
            else if (i - first == 5) return POINT{x + 6, (lines[first + 1] + lines[first + 2]) / 2};
        }
    }
    return POINT{-1, -1};
}

// The dark arrow at the left of a group row (client x), or -1.
int GroupArrow(const tour::Picture& p, int top) {
    for (int y = top; y < top + 20 && y < p.height; ++y)
        for (int x = 0; x < 40 && x < p.width; ++x)
            if (Near(p.At(x, y), 80, 80, 80, 8)) return x + 2;
    return -1;
}

// The tops of the options list's group rows (their face starts in this blue grey), down
// the column at x.
std::vector<int> GroupRowTops(const tour::Picture& p, int x) {
    std::vector<int> tops;
    for (int y = 1; y < p.height; ++y)
        if (Near(p.At(x, y), 206, 218, 230, 3) && !Near(p.At(x, y - 1), 206, 218, 230, 3)) tops.push_back(y);
    return tops;
}

constexpr int kOptionRowHeight = 20;
constexpr size_t kStarsGroup = 3;   // the fourth group: Guides and Overlays, Sky and Horizon, Solar System, Stars

// The options panel open on its Stars group: the group row's top (client row of the sky
// window), and the arrow that opened the group (-1 when its rows showed already).
struct StarsGroup {
    int top = -1;
    int arrow = -1;
};

StarsGroup OpenStarsGroup(tour::Driver& tour, HWND sky) {
    tour.Activate(sky);
    std::vector<int> groups;
    POINT tab{-1, -1};
    // The strip may be closed or show another panel: the options tab until its list shows.
    for (int attempt = 0; attempt < 2 && groups.size() <= kStarsGroup; ++attempt) {
        // The strip may still be painting after the window came to the front.
        tour.WaitUntil([&] { return (tab = OptionsTab(tour, sky)).x >= 0; });
        TOUR_CHECK(tab.x >= 0, "no column of tabs at the sky's left");
        tour.Note("options tab at " + std::to_string(tab.x) + "," + std::to_string(tab.y));
        tour.Click(sky, tab);
        tour.ParkPointer();
        tour.Settle();
        groups = GroupRowTops(tour.Grab(sky), 60);
    }
    TOUR_CHECK(groups.size() > kStarsGroup, std::to_string(groups.size()) + " group rows in the options panel");
    StarsGroup group;
    group.top = groups[kStarsGroup];
    // Opened by its arrow unless its rows already follow it.
    if (groups.size() > kStarsGroup + 1 && groups[kStarsGroup + 1] == group.top + kOptionRowHeight) {
        group.arrow = GroupArrow(tour.Grab(sky), group.top);
        TOUR_CHECK(group.arrow >= 0, "no arrow at the Stars group's left");
        tour.Click(sky, POINT{group.arrow, group.top + kOptionRowHeight / 2});
        tour.ParkPointer();
        tour.Settle();
        groups = GroupRowTops(tour.Grab(sky), 60);
        TOUR_CHECK(groups.size() > kStarsGroup + 1 && groups[kStarsGroup + 1] > group.top + kOptionRowHeight,
                   "the Stars group did not open");
    }
    return group;
}

// Left as found: the group closed again, and the strip with it.
void CloseStarsGroup(tour::Driver& tour, HWND sky, const StarsGroup& group) {
    if (group.arrow >= 0) tour.Click(sky, POINT{group.arrow, group.top + kOptionRowHeight / 2});
    tour.Settle();
    POINT tab{-1, -1};
    tour.WaitUntil([&] { return (tab = OptionsTab(tour, sky)).x >= 0; });
    if (tab.x >= 0) tour.Click(sky, tab);
    tour.ParkPointer();
    tour.Settle();
}

}  // namespace

namespace {

// Orbicast > Preferences for Auto Updates... and the preferences window it opens, with the
// control titled `title` of the page it shows (the step fails when that page lacks it).
HWND OpenAutoUpdatePreferences(tour::Driver& tour, HWND sky, const char* title, HWND& control) {
    tour.ChooseMenu(sky, {"Orbicast", "Preferences for Auto Updates..."});
    HWND preferences = tour.WaitForWindow("Preferences");
    control = nullptr;
    tour.WaitUntil([&] { return (control = tour.FindChild(preferences, title)) != nullptr; });
    TOUR_CHECK(control != nullptr,
               std::string("no \"") + title + "\"; the window shows:" + ShownTexts(tour, preferences));
    return preferences;
}

}  // namespace

// The auto-update command opens the preferences on the update page, not on the OpenGL page
// that stands next to it.
TOUR_STEP("62", "prefs_auto_updates_opens_the_update_page") {
    HWND update = nullptr;
    HWND preferences = OpenAutoUpdatePreferences(tour, tour.SkyWindow(), kUpdateSwitch, update);
    tour.Screenshot("page");
    TOUR_CHECK(tour.FindChild(preferences, "Draw with OpenGL") == nullptr, "the OpenGL page shows too");
    TOUR_CHECK(tour.FindChild(preferences, "Update Now") != nullptr, "the page has no \"Update Now\" button");
    ClosePreferences(tour, preferences);
}

// The update page's image-server switch is off in a new user's preferences, and a click
// turns it on and is kept when the window opens again.
TOUR_STEP("63", "prefs_image_server_switch_starts_off") {
    HWND sky = tour.SkyWindow();
    HWND server = nullptr;
    HWND preferences = OpenAutoUpdatePreferences(tour, sky, kServerSwitch, server);
    TOUR_CHECK(!tour.IsChecked(server), "the image server is on in a new user's preferences");
    RECT box{};
    GetClientRect(server, &box);
    const POINT onTheBox{8, (box.bottom - box.top) / 2};
    tour.Click(server, onTheBox);
    TOUR_CHECK(tour.WaitUntil([&] { return tour.IsChecked(server); }), "the switch did not turn on");
    ClosePreferences(tour, preferences);
    preferences = OpenAutoUpdatePreferences(tour, sky, kServerSwitch, server);
    TOUR_CHECK(tour.IsChecked(server), "the switch is off again when the window reopens");
    // Left as found.
    tour.Click(server, onTheBox);
    TOUR_CHECK(tour.WaitUntil([&] { return !tour.IsChecked(server); }), "the switch did not turn off");
    ClosePreferences(tour, preferences);
}

// The options panel's Stars group lists the Milky Way; resting on its title turns the title
// into a link to its settings, which opens the Milky Way's dialog, and Cancel closes it.
TOUR_STEP("64", "prefs_milky_way_row_opens_its_dialog") {
    HWND sky = tour.SkyWindow();
    const StarsGroup group = OpenStarsGroup(tour, sky);
    const int stars = group.top;
    tour.Screenshot("stars");
    // Its first row is the Milky Way's.
    const POINT title{100, stars + kOptionRowHeight + kOptionRowHeight / 2};
    tour.MoveTo(sky, POINT{title.x - 10, title.y});
    tour.MoveTo(sky, title);
    tour.Settle();
    tour.Screenshot("link");
    tour.Click(sky, title);
    HWND dialog = tour.WaitForWindow("Milky Way Options");
    tour.Screenshot("dialog");
    TOUR_CHECK(tour.FindChild(dialog, "Fade out as the view zooms in") != nullptr,
               "the dialog has no fade switch; it shows:" + ShownTexts(tour, dialog));
    tour.PressButton(dialog, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }),
               "the Milky Way dialog stays after Cancel");
    CloseStarsGroup(tour, sky, group);
}

namespace {

// The stars the hosts' list names for the step below: bright stars of the northern sky, some
// of which stand in the tour's view to the north at any hour.
constexpr char kHostLines[] =
    "Polaris\tTour b\n"
    "Kochab\tTour c\n"
    "Dubhe\tTour d\n"
    "Alkaid\tTour e\n"
    "Vega\tTour f\n"
    "Deneb\tTour g\n"
    "Capella\tTour h\n"
    "Schedar\tTour i\n"
    "Mirfak\tTour j\n"
    "Arcturus\tTour k\n";

// The pixels of `after` that differ from `before` (black elsewhere).
tour::Picture Changes(const tour::Picture& before, const tour::Picture& after) {
    tour::Picture changes = after;
    for (size_t i = 0; i < changes.pixels.size() && i < before.pixels.size(); ++i) {
        const COLORREF a = before.pixels[i], b = after.pixels[i];
        const int d = std::abs(int(GetRValue(a)) - int(GetRValue(b))) + std::abs(int(GetGValue(a)) - int(GetGValue(b))) +
                      std::abs(int(GetBValue(a)) - int(GetBValue(b)));
        if (d < 30) changes.pixels[i] = 0;
    }
    return changes;
}

bool IsMarkInk(COLORREF c) { return GetRValue(c) >= 90 && GetRValue(c) >= GetGValue(c) + 40; }

// The planet-host file of the program's data folder holds the tour's lines while the step
// runs, and what it held before afterwards.
struct HostsFileVisit {
    std::string path;
    std::string kept;
    bool existed = false;
    explicit HostsFileVisit(const std::string& file) : path(file) {
        std::ifstream in(path, std::ios::binary);
        existed = bool(in);
        if (existed) kept.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << kHostLines;
    }
    ~HostsFileVisit() {
        if (existed) std::ofstream(path, std::ios::binary | std::ios::trunc) << kept;
        else std::remove(path.c_str());
    }
};

}  // namespace

// Stars with planets, listed in the data folder's "Planet Hosts.txt", are marked in the
// OpenGL sky once the Stars row's "Mark Stars with Planets" is ticked: each with the mark
// picture, a square (a frame without the picture would get a ring), in the marks' red.
TOUR_STEP("64a", "prefs_planet_hosts_marked_in_the_opengl_sky") {
    const HostsFileVisit hosts(tour.ProgramFolder() + "\\Data\\Planet Hosts.txt");
    HWND sky = tour.SkyWindow();
    const StarsGroup group = OpenStarsGroup(tour, sky);
    // The Milky Way's row, then the catalogue stars' row, whose arrow shows its switches.
    const int starsRow = group.top + 2 * kOptionRowHeight;
    const int rowsArrow = GroupArrow(tour.Grab(sky), starsRow);
    TOUR_CHECK(rowsArrow >= 0, "no arrow at the Stars row's left");
    tour.Click(sky, POINT{rowsArrow, starsRow + kOptionRowHeight / 2});
    tour.ParkPointer();
    tour.Settle();
    const POINT box{40, starsRow + kOptionRowHeight + kOptionRowHeight / 2};
    const tour::Picture before = tour.Grab(sky);
    tour.Click(sky, box);
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture after = tour.Grab(sky);
    tour.Screenshot("marked");
    // Left as found: the switch off, the row closed.
    tour.Click(sky, box);
    tour.Click(sky, POINT{rowsArrow, starsRow + kOptionRowHeight / 2});
    tour.ParkPointer();
    CloseStarsGroup(tour, sky, group);

    // The sky right of the panel: the marks, each a small square with its corners lit.
    const tour::Picture changes = Changes(before, after);
    const RECT skyArea{box.x + 300, side_strip::kToolbarHeight + 50, changes.width, changes.height};
    int marks = 0, squares = 0;
    std::string seen;
    for (const RECT& r : tour::FindInk(changes, skyArea, IsMarkInk, 2)) {
        const int w = r.right - r.left, h = r.bottom - r.top;
        if (w < 6 || w > 14 || h < 6 || h > 14) continue;
        ++marks;
        int corners = 0;
        for (POINT c : {POINT{r.left, r.top}, POINT{r.right - 1, r.top}, POINT{r.left, r.bottom - 1},
                        POINT{r.right - 1, r.bottom - 1}})
            corners += IsMarkInk(changes.At(c.x, c.y)) ? 1 : 0;
        if (corners >= 3) ++squares;
        seen += " " + std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(r.left) + "," +
                std::to_string(r.top) + " (" + std::to_string(corners) + " corners)";
    }
    tour.Note("marks:" + seen);
    TOUR_CHECK(marks >= 2, "the sky shows " + std::to_string(marks) + " planet-host marks:" + seen);
    TOUR_CHECK(squares == marks, "marks without the picture's square:" + seen);
}
