// Texts a person reads whole where the program fills them in: a greyed button of Upcoming
// Events, the Info panel's rise, transit and set rows, and the toolbar's date and time.
#include "tour/steps/side_panels.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace side_panels;

bool Greyed(COLORREF c) {
    const int sum = GetRValue(c) + GetGValue(c) + GetBValue(c);
    return sum < 3 * 0xD0 && sum > 3 * 0x40;
}
bool Dark(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 0x60; }

// The first and last columns of a picture's area that hold ink.
std::pair<int, int> InkColumns(const tour::Picture& p, RECT area, const tour::InkTest& ink) {
    int first = -1, last = -1;
    for (int x = area.left; x < area.right && x < p.width; ++x)
        for (int y = area.top; y < area.bottom && y < p.height; ++y)
            if (ink(p.At(x, y))) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

}  // namespace

// A greyed "From Home" shows its last letter: its title stands in the middle of the button, as
// far from the left edge as from the right (the system's greyed drawing cut off the "e").
TOUR_STEP("K1", "cuts_greyed_button_shows_its_whole_title") {
    HWND sky = tour.SkyWindow();
    tour.ChooseMenu(sky, {"Orbicast", "Upcoming Events..."});
    HWND dialog = tour.WaitForWindow("Upcoming Events");
    tour.Settle();
    HWND button = tour.FindChild(dialog, "From Home");
    TOUR_CHECK(button != nullptr, "no \"From Home\" button in Upcoming Events");
    // The first event (a Moon's quarter) is not one to see from home: the button is greyed.
    TOUR_CHECK(!IsWindowEnabled(button), "\"From Home\" is not greyed with the first event chosen");
    InvalidateRect(button, nullptr, TRUE);
    tour.Settle(2000);
    const tour::Picture p = tour.Grab(button);
    const auto [first, last] = InkColumns(p, RECT{4, 4, p.width - 4, p.height - 4}, Greyed);
    tour.Screenshot("greyed");
    tour.Note("greyed title ink from " + std::to_string(first) + " to " + std::to_string(last) + " of " +
              std::to_string(p.width));
    TOUR_CHECK(first > 0, "the greyed button shows no title");
    const int leftRoom = first, rightRoom = p.width - 1 - last;
    TOUR_CHECK(std::abs(leftRoom - rightRoom) <= 2, "the title stands " + std::to_string(leftRoom) +
                                                        " pixels from the left edge and " + std::to_string(rightRoom) +
                                                        " from the right: its end is cut off");
    tour.Key(VK_ESCAPE);
    tour.WaitUntil([&] { return !IsWindowVisible(dialog); });
}

// The Sun in the Info panel: its rise, transit and set rows ("Transits Today at 12:02:30 PM")
// show whole. A cut value runs up to the column's clip at the list's right edge; a whole one
// ends short of it or goes on below.
TOUR_STEP("K2", "cuts_info_rows_show_whole") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    Strip strip = ChooseTab(tour, sky, kFind);
    HWND field = FindField(tour, sky, strip);
    TOUR_CHECK(field != nullptr, "no find field in the strip");
    tour.Click(field, POINT{20, 5});
    tour.Type("Sun");
    tour.Key(VK_RETURN);
    // At the tour's hour the Sun is below the horizon: going to its rise selects it.
    if (HWND question = typed_fields::WaitForAlert(tour, 5000)) typed_fields::Dismiss(tour, question);
    tour.Settle();
    strip = ChooseTab(tour, sky, kInfo);
    tour.Settle();
    // Open the first group, Names, which holds the rise, transit and set rows, with its triangle.
    tour.Click(sky, POINT{13, 117});
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("sun");
    const tour::Picture p = tour.Grab(sky);
    // The list's right edge: the panel's scroll bar, or the sash.
    int right = strip.sash;
    for (HWND child : tour.Children(sky)) {
        const RECT r = ClientRect(child, sky);
        if (tour.ClassName(child) == "ScrollBar" && r.right <= strip.sash + 1 && r.bottom - r.top > r.right - r.left)
            right = std::min<int>(right, r.left);
    }
    // Each line of text in the list's right half: its ink must stop short of the clip.
    const int clip = right - 7;
    int cut = 0;
    std::string seen;
    for (int y = kToolbarHeight + 60; y < p.height - 20; ++y) {
        int last = -1;
        for (int x = right / 2; x < right && x < p.width; ++x)
            if (Dark(p.At(x, y))) last = x;
        if (last >= clip - 3 && last < right - 2) {
            ++cut;
            seen += " " + std::to_string(y);
        }
    }
    TOUR_CHECK(cut == 0, "text runs up to the value column's clip at x " + std::to_string(clip) + " in rows" + seen);
    tour.Restart();
}

// The toolbar's date and time keep a space before their words: "12/18/2026 AD", "3:00:00 AM"
// (this edition read "12/18/2026AD"). The gap before a word is wider than any between digits.
TOUR_STEP("K3", "cuts_toolbar_date_has_a_space_before_its_era") {
    HWND sky = tour.SkyWindow();
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture p = tour.Grab(sky);
    // The date and time in the time bar, left of the date field's arrow (x 400-520).
    std::vector<RECT> glyphs = tour::FindInk(p, RECT{230, 2, 480, 30}, Dark, 1);
    std::string boxes;
    for (const RECT& g : glyphs) boxes += " " + std::to_string(g.left) + "-" + std::to_string(g.right);
    tour.Note("date and time ink:" + boxes);
    // Dark glyphs: 1 2 1 8 2 0 2 6 A D, 3 0 0 0 0 A M (the date's separators are grey, the
    // time's colons dark).
    TOUR_CHECK(glyphs.size() >= 12, std::to_string(glyphs.size()) + " glyphs in the time bar's date:" + boxes);
    int digitGap = 0;
    for (size_t i = 4; i + 1 < 8; ++i) digitGap = std::max<int>(digitGap, glyphs[i + 1].left - glyphs[i].right);
    const int eraGap = glyphs[8].left - glyphs[7].right;
    TOUR_CHECK(eraGap >= digitGap + 2, "the era stands " + std::to_string(eraGap) +
                                           " pixels after the year, its digits up to " + std::to_string(digitGap) +
                                           " apart: no space before it;" + boxes);
}

// The planner's columns are wider than its panel: a scroll bar under the list reaches the
// Type and constellation columns (they stood past the panel's edge, out of reach), and the
// header moves with the rows.
TOUR_STEP("K4", "cuts_planner_columns_scroll_into_view") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    const Strip strip = ChooseTab(tour, sky, kPlanner);
    tour.Settle();
    HWND bar = nullptr;
    for (HWND child : tour.Children(sky)) {
        const RECT r = ClientRect(child, sky);
        if (tour.ClassName(child) == "ScrollBar" && r.right <= strip.sash + 1 && r.right - r.left > r.bottom - r.top)
            bar = child;
    }
    TOUR_CHECK(bar != nullptr, "no horizontal scroll bar under the planner's list");
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(bar, SB_CTL, &info);
    TOUR_CHECK(info.nMax > 0 && IsWindowEnabled(bar), "the planner's horizontal bar has nothing to scroll");
    const tour::Picture before = tour.Grab(sky);
    RECT r{};
    GetClientRect(bar, &r);
    for (int i = 0; i < 12; ++i) tour.Click(bar, POINT{r.right - 6, r.bottom / 2});   // its right arrow
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("scrolled");
    TOUR_CHECK(GetScrollPos(bar, SB_CTL) > 0, "the right arrow did not scroll the planner's list");
    // The header row (just above the list) changed with the rows under it.
    const tour::Picture after = tour.Grab(sky);
    const RECT list = ClientRect(bar, sky);
    int changed = 0;
    for (int x = 10; x < strip.sash - 20; ++x)
        for (int y = kToolbarHeight + 30; y < kToolbarHeight + 46; ++y) changed += before.At(x, y) != after.At(x, y) ? 1 : 0;
    TOUR_CHECK(changed > 50, "the header stayed put while the rows scrolled (" + std::to_string(changed) +
                                 " pixels changed); bar at y " + std::to_string(list.top));
    tour.Restart();
}

// A new document's first Save As opens in the user's documents folder, not in the program's
// own folder.
TOUR_STEP("K5", "cuts_first_save_as_opens_in_documents") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Key('N', tour::kControl);
    HWND untitled = tour.WaitForWindow("Untitled");
    tour.Settle();
    tour.ChooseMenu(untitled, {"File", "Save As..."});
    HWND dialog = tour.WaitForWindow("Save");
    tour.Settle(2000);
    char documents[MAX_PATH] = {0};
    SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents);
    std::string folder = documents;
    folder = folder.substr(folder.find_last_of("\\/") + 1);
    std::string shown;
    for (HWND child : tour.Children(dialog))
        if (tour.ClassName(child) == "ComboBox" && shown.empty()) shown = tour.Text(child);   // "Save in"
    tour.Screenshot("dialog");
    tour.Key(VK_ESCAPE);
    tour.WaitUntil([&] { return !IsWindowVisible(dialog); });
    TOUR_CHECK(shown == folder, "Save As opens in \"" + shown + "\", not in the documents folder \"" + folder + "\"");
    tour.CloseWindow(untitled);
    tour.Settle();
}
