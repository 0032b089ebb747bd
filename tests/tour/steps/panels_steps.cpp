// The side panels: each tab shows its own panel at once, whole, painted over all of its area
// and inside the window down to its bottom; the find panel lists while one types; the
// information panel lists the selected object; the planner's title is drawn once.
#include "tour/tour_driver.h"
#include "tour/steps/side_panels.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace side_panels;

// A control of each panel that no other panel has (the options panel has no native one).
const char* const kOwnControl[kPanelCount] = {"Web search", nullptr, "Settings", "Refresh always", "Add..."};

std::string Describe(const RECT& r) {
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + "]";
}

// The panel's area: left of the sash, below the toolbar, down to the window's bottom.
RECT PanelArea(HWND sky, const Strip& strip) {
    RECT client{};
    GetClientRect(sky, &client);
    return RECT{0, kToolbarHeight, strip.sash, client.bottom};
}

// Pixels of the panel's area that differ between two grabs of the window, outside the
// native controls (the field's caret blinks).
int Differences(const tour::Picture& a, const tour::Picture& b, const RECT& area, const std::vector<RECT>& skip) {
    int count = 0;
    for (int y = area.top; y < area.bottom && y < a.height; ++y)
        for (int x = area.left; x < area.right && x < a.width; ++x) {
            const bool skipped = std::any_of(skip.begin(), skip.end(), [&](const RECT& r) {
                return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            });
            if (!skipped && a.At(x, y) != b.At(x, y)) ++count;
        }
    return count;
}

// The checks of one panel just chosen: its own controls and no other panel's, all inside the
// panel's area. The picture of the area goes to `drawn`, the native controls' boxes to `controls`.
void CheckShowsOwnPanel(tour::Driver& tour, HWND sky, const Strip& strip, Panel panel, tour::Picture& drawn,
                        std::vector<RECT>& controls) {
    const std::string name = kTitles[panel];
    TOUR_CHECK(strip.sash > 0, "the strip did not open on " + name);
    const RECT area = PanelArea(sky, strip);
    controls.clear();
    std::string seen;
    for (HWND child : ControlsInStrip(tour, sky, strip)) {
        const RECT r = ClientRect(child, sky);
        controls.push_back(r);
        seen += " \"" + tour.Text(child) + "\" " + Describe(r);
        TOUR_CHECK(r.left >= area.left && r.right <= area.right && r.top >= area.top && r.bottom <= area.bottom,
                   name + ": \"" + tour.Text(child) + "\" " + Describe(r) + " outside the panel's area " +
                       Describe(area));
    }
    tour.Note(name + " shows:" + seen);
    for (int other = 0; other < kPanelCount; ++other) {
        if (kOwnControl[other] == nullptr) continue;
        const bool shown = tour.FindChild(sky, kOwnControl[other]) != nullptr;
        if (other == panel)
            TOUR_CHECK(shown, name + " has no \"" + kOwnControl[other] + "\"; the strip holds:" + seen);
        else
            TOUR_CHECK(!shown, name + " shows the " + kTitles[other] + " panel's \"" + kOwnControl[other] + "\"");
    }
    drawn = tour.Grab(sky);
}

}  // namespace

// Every tab in turn, twice round from a closed strip, each time after another panel: each
// shows its own controls and no other panel's; each looks the same whichever panel showed
// before it (nothing of that one stays), and no two panels with lists look alike.
TOUR_STEP("60", "panels_each_tab_shows_its_own_panel") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    const std::vector<Panel> rounds[2] = {{kOptions, kPlanner, kFind, kIndicators, kInfo},
                                          {kPlanner, kInfo, kOptions, kIndicators, kFind}};
    std::vector<tour::Picture> drawn[2];
    std::vector<std::vector<RECT>> controls(kPanelCount);
    int narrowest = 10000;
    for (int round = 0; round < 2; ++round) {
        drawn[round].resize(kPanelCount);
        for (Panel panel : rounds[round]) {
            const Strip strip = ChooseTab(tour, sky, panel);
            std::vector<RECT> own;
            CheckShowsOwnPanel(tour, sky, strip, panel, drawn[round][panel], own);
            controls[panel].insert(controls[panel].end(), own.begin(), own.end());
            narrowest = std::min(narrowest, strip.sash);
            if (round == 0) tour.Screenshot(kTitles[panel]);
        }
    }
    Strip common;
    common.sash = narrowest;
    const RECT area = PanelArea(sky, common);
    for (int panel = 0; panel < kPanelCount; ++panel) {
        const int stale = Differences(drawn[0][panel], drawn[1][panel], area, controls[panel]);
        TOUR_CHECK(stale == 0, std::string(kTitles[panel]) + " looks different after another panel: " +
                                   std::to_string(stale) + " pixels of " + Describe(area) +
                                   " still show what was there before");
    }
    // The lists of the options, planner and indicators differ from one another.
    for (Panel a : {kOptions, kPlanner, kIndicators})
        for (Panel b : {kOptions, kPlanner, kIndicators})
            if (a < b)
                TOUR_CHECK(Differences(drawn[0][a], drawn[0][b], area, {}) > 500,
                           std::string(kTitles[a]) + " and " + kTitles[b] + " show the same picture");
    tour.Restart();
}

// The find panel: with its field empty it lists the solar system's tree; while a name is
// typed (no Return) it lists what begins with it; the typed name shows whole in the field.
TOUR_STEP("61", "panels_find_lists_while_typing") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    const FindList list = OpenFindList(tour, sky);
    HWND field = list.field;
    const int tree = TextLines(tour.Grab(sky), list.names);
    tour.Note("the empty field lists " + std::to_string(tree) + " lines");
    TOUR_CHECK(tree >= 8, "with the field empty the list shows " + std::to_string(tree) + " lines, not the tree");
    const int typed = TypeUntilListed(tour, sky, list, "Jupiter");
    tour.Screenshot("typed");
    TOUR_CHECK(typed > 0 && typed <= 3, "after typing \"Jupiter\" the list shows " + std::to_string(typed) + " lines");
    // The name stands whole inside the field: no letter touches its top or bottom row.
    const tour::Picture text = tour.Grab(field);
    int inkRows = 0;
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x)
            if (Ink(text.At(x, y))) {
                ++inkRows;
                TOUR_CHECK(y > 0 && y < text.height - 1, "the typed name is cut at the field's edge (row " +
                                                             std::to_string(y) + " of " +
                                                             std::to_string(text.height) + ")");
                break;
            }
    TOUR_CHECK(inkRows > 0, "the field shows no text");
    tour.Restart();
}
