// Texts a new user can read: the About window names the edition and its version once, the
// splash's progress line shows one step at a time, the calendar's day numbers stand out from
// their cells under a title clear of the weekday row, the title bar's buttons show their
// symbols, and the Preferences window carries no second menu bar, no unnamed field and no
// control over another.
#include "tour/steps/control_overlap.h"
#include "tour/steps/shown_popup.h"
#include "tour/tour_driver.h"
#include "tour/steps/time_bar.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using control_overlap::ControlsClippedOrOverlapping;
using control_overlap::Describe;

bool Dark(COLORREF c, int most) { return GetRValue(c) <= most && GetGValue(c) <= most && GetBValue(c) <= most; }

// The visible top-level window of the program titled exactly `title` (null when none).
HWND WindowTitledExactly(tour::Driver& tour, const std::string& title) {
    for (HWND window : tour.TopWindows())
        if (tour.Text(window) == title) return window;
    return nullptr;
}

// The groups of dark ink in one line of a window's content, left to right: with a gap wider
// than the space between letters they are the line's words.
std::vector<RECT> Words(const tour::Picture& picture, RECT line, int gap) {
    return tour::FindInk(picture, line, [](COLORREF c) { return Dark(c, 0x60); }, gap);
}

// The rows of a picture's area holding ink, as bands of rows that follow one another.
std::vector<std::pair<int, int>> InkBands(const tour::Picture& p, RECT area, const tour::InkTest& ink) {
    std::vector<std::pair<int, int>> bands;
    for (int y = area.top; y < area.bottom; ++y) {
        bool any = false;
        for (int x = area.left; x < area.right && !any; ++x) any = ink(p.At(x, y));
        if (!any) continue;
        if (!bands.empty() && bands.back().second == y - 1) bands.back().second = y;
        else bands.emplace_back(y, y);
    }
    return bands;
}

}  // namespace

// The About window of Help names the edition the Help menu names, and says "Version" once.
TOUR_STEP("65", "legible_about_names_the_edition_and_its_version") {
    HWND sky = tour.SkyWindow();
    std::string about;
    for (const std::string& item : tour.MenuItems(sky, {"Help"}))
        if (item.rfind("About ", 0) == 0 && about.empty()) about = item;
    TOUR_CHECK(!about.empty(), "no About item in the Help menu");
    tour.ChooseMenu(sky, {"Help", about});
    HWND window = nullptr;
    tour.WaitUntil([&] { return (window = WindowTitledExactly(tour, "Caelix")) != nullptr; }, 10000);
    TOUR_CHECK(window != nullptr, "no About window after Help > " + about);
    tour.Settle(2000);
    const tour::Picture p = tour.Grab(window);
    // The version line (20,64 380x20): its first word does not come again ("Version Version").
    const RECT line{20, 64, 400, 84};
    const std::vector<RECT> version = Words(p, line, 3);
    TOUR_CHECK(!version.empty(), "the version line is empty");
    auto same = [&](const RECT& a, const RECT& b) {
        if (a.right - a.left != b.right - b.left) return false;
        for (int y = line.top; y < line.bottom; ++y)
            for (int x = 0; x < a.right - a.left; ++x)
                if (Dark(p.At(a.left + x, y), 0x60) != Dark(p.At(b.left + x, y), 0x60)) return false;
        return true;
    };
    for (size_t i = 1; i < version.size(); ++i)
        TOUR_CHECK(!same(version[0], version[i]), "the version line's first word comes again at " +
                                                      Describe(version[i]));
    // The heading (20,24 380x32, twice the version's size) names the edition as the menu does:
    // "Caelix" alone is about one and a half times as wide as the word "Version" below it.
    const std::vector<RECT> heading = Words(p, RECT{20, 24, 400, 56}, 4);
    TOUR_CHECK(!heading.empty(), "the heading is empty");
    const int headingWidth = heading.back().right - heading.front().left;
    const int versionWidth = version[0].right - version[0].left;
    tour.Note("heading " + std::to_string(headingWidth) + " pixels wide, \"Version\" " +
              std::to_string(versionWidth));
    TOUR_CHECK(headingWidth * 10 >= versionWidth * 24, "the heading is " + std::to_string(headingWidth) +
                                                          " pixels wide: too short for \"" +
                                                          about.substr(6, about.size() - 9) + "\"");
    tour.PressButton(window, "OK");
}

// Each step of the start replaces the splash's progress line: no text of an earlier step stays
// under the next one.
TOUR_STEP("66", "legible_splash_progress_replaces_its_line") {
    std::vector<std::vector<bool>> lines;   // the progress line's ink, each time it changed
    std::vector<tour::Picture> shots;       // the splash each time, saved once the sky shows
    bool kept = false;
    const RECT line{20, 192, 400, 212};     // the progress pane of the splash's layout
    tour.RestartWatching([&] {
        // The splash: the window of the program with no title bar, of the splash's size.
        HWND splash = nullptr;
        for (HWND window : tour.TopWindows()) {
            RECT r{};
            GetClientRect(window, &r);
            if ((GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) != WS_CAPTION && r.right == 420 && r.bottom == 232)
                splash = window;
        }
        if (splash == nullptr) return;
        const tour::Picture p = tour.Grab(splash);
        if (!p.Contains(line.right - 1, line.bottom - 1)) return;
        std::vector<bool> ink;
        int count = 0;
        for (int y = line.top; y < line.bottom; ++y)
            for (int x = line.left; x < line.right; ++x) {
                ink.push_back(Dark(p.At(x, y), 0x60));
                count += ink.back() ? 1 : 0;
            }
        if (count == 0 || (!lines.empty() && lines.back() == ink)) return;
        // Writing a picture here would slow the sampling past the start's quicker steps.
        shots.push_back(p);
        if (!lines.empty()) {
            bool under = true;   // every pixel of the last text is still inked
            for (size_t i = 0; i < ink.size() && under; ++i) under = !lines.back()[i] || ink[i];
            kept = kept || under;
        }
        lines.push_back(ink);
    });
    for (size_t i = 0; i < shots.size(); ++i) tour.SavePicture(shots[i], "progress-" + std::to_string(i + 1));
    tour.Note("progress texts seen: " + std::to_string(lines.size()));
    TOUR_CHECK(lines.size() >= 2, "the splash's progress line was seen with " + std::to_string(lines.size()) +
                                      " text(s) while the program started");
    TOUR_CHECK(!kept, "a progress text was drawn over the one before it, which stayed");
}

// The calendar of the date field's popup: every day number shows on its cell, and the
// month's title stands clear above the weekday row.
TOUR_STEP("67", "legible_calendar_days_readable_under_their_title") {
    HWND sky = tour.SkyWindow();
    // The date field's arrow (the black triangle at its right end, in the time bar along the
    // top) opens its popup; its second item, "Date...", opens the calendar.
    tour.ParkPointer();
    tour.Settle();
    const RECT arrow = time_bar::DateArrow(tour, sky);
    TOUR_CHECK(arrow.right > arrow.left, "no arrow at the date field's right end in the time bar");
    tour.Note("date arrow at " + Describe(arrow));
    tour.Click(sky, POINT{(arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2});
    tour.Settle(1000);
    tour.Screenshot("popup");
    std::string listed;
    TOUR_CHECK(shown_popup::Choose(tour, sky, [](const std::string& item) { return item.rfind("Date", 0) == 0; }, listed),
               "no \"Date...\" in the date field's popup:" + listed);
    HWND calendar = tour.WaitForWindow("Date");
    tour.Settle(3000);
    const tour::Picture p = tour.Grab(calendar);
    // The calendar pane's frame in the popup's layout (10,8 280x246); its grid lines are grey
    // 0x77 and its columns start 3 pixels in (a grid of 7 cells of 40 pixels sharing borders).
    const RECT frame{10, 8, 290, 254};
    const int gridLeft = frame.left + 3, cellWidth = 40;
    auto gridGrey = [](COLORREF c) {
        return std::abs(GetRValue(c) - 0x77) <= 6 && std::abs(GetGValue(c) - 0x77) <= 6 &&
               std::abs(GetBValue(c) - 0x77) <= 6;
    };
    std::vector<int> rows;   // the grid's horizontal lines
    for (int y = frame.top; y < frame.bottom && p.Contains(gridLeft + 60, y); ++y)
        if (gridGrey(p.At(gridLeft + 20, y)) && gridGrey(p.At(gridLeft + 60, y))) rows.push_back(y);
    TOUR_CHECK(rows.size() == 7, "the calendar's grid shows " + std::to_string(rows.size()) + " row lines");
    // Above the grid: the title's band of ink, then the weekday names' band apart from it.
    const std::vector<std::pair<int, int>> bands =
        InkBands(p, RECT{frame.left, frame.top, frame.right, rows.front()}, [](COLORREF c) { return Dark(c, 0x60); });
    tour.Note("ink bands above the grid: " + std::to_string(bands.size()));
    TOUR_CHECK(bands.size() >= 2, "the month's title and the weekday row run together above the grid");
    // Each cell's number: ink of another colour than the cell's fill in its top-left corner,
    // where the Moon's picture does not reach (a cell's fill is the colour at its corner).
    int cells = 0, numbered = 0;
    std::string unnumbered;
    for (size_t r = 0; r + 1 < rows.size(); ++r)
        for (int c = 0; c < 7; ++c) {
            const int left = gridLeft + c * (cellWidth - 1), top = rows[r];
            const COLORREF fill = p.At(left + 2, top + 2);
            int ink = 0;
            for (int y = top + 3; y < top + 13; ++y)
                for (int x = left + 3; x < left + 9; ++x) {
                    const COLORREF here = p.At(x, y);
                    const int distance = std::abs(GetRValue(here) - GetRValue(fill)) +
                                         std::abs(GetGValue(here) - GetGValue(fill)) +
                                         std::abs(GetBValue(here) - GetBValue(fill));
                    ink += distance > 150 ? 1 : 0;
                }
            ++cells;
            if (ink >= 3) ++numbered;
            else unnumbered += " row " + std::to_string(r + 1) + " column " + std::to_string(c + 1) + ";";
        }
    TOUR_CHECK(numbered == cells, std::to_string(cells - numbered) + " of " + std::to_string(cells) +
                                      " day numbers cannot be told from their cells:" + unnumbered);
    tour.PressButton(calendar, "Close");
}

// The title bar's close button shows its cross, drawn in the symbol font the window frame asks
// for: a glyph as wide as high and the same mirrored (a letter "r" is neither).
TOUR_STEP("68", "legible_title_bar_buttons_show_their_symbols") {
    HWND sky = tour.SkyWindow();
    RECT frame{};
    GetWindowRect(sky, &frame);
    const RECT client = tour.ClientRectOnScreen(sky);
    const int buttons = 3 * GetSystemMetrics(SM_CXSIZE) + 12;
    const RECT strip{frame.right - buttons, frame.top, frame.right, frame.top + GetSystemMetrics(SM_CYCAPTION) + 8};
    TOUR_CHECK(strip.bottom <= client.top, "the caption strip " + Describe(strip) + " runs into the content");
    const tour::Picture p = tour.GrabScreen(strip);
    const tour::InkTest black = [](COLORREF c) { return Dark(c, 0x20); };
    const std::vector<RECT> glyphs = tour::FindInk(p, RECT{0, 0, p.width, p.height}, black, 3);
    TOUR_CHECK(!glyphs.empty(), "no button glyph in the title bar's corner " + Describe(strip));
    const RECT close = glyphs.back();
    int inked = 0, mirrored = 0;
    for (int y = close.top; y < close.bottom; ++y)
        for (int x = close.left; x < close.right; ++x) {
            if (!black(p.At(x, y))) continue;
            ++inked;
            mirrored += black(p.At(close.left + close.right - 1 - x, y)) ? 1 : 0;
        }
    const double symmetry = inked > 0 ? double(mirrored) / inked : 0.0;
    tour.Note("close glyph " + Describe(close) + ", mirrored share " + std::to_string(symmetry));
    TOUR_CHECK(symmetry >= 0.8, "the close button's glyph " + Describe(close) + " is not a cross (mirrored share " +
                                    std::to_string(symmetry) + ")");
}

// The Preferences window: no second copy of the menu bar, no field without a name a user could
// read, and on each page its controls whole, inside the window and apart.
TOUR_STEP("69", "legible_preferences_pages_whole_without_a_menu_bar") {
    HWND sky = tour.SkyWindow();
    tour.ChooseMenu(sky, {"File", "Preferences..."});
    HWND preferences = tour.WaitForWindow("Preferences");
    tour.Settle(2000);
    TOUR_CHECK(GetMenu(preferences) == nullptr, "the Preferences window carries a menu bar");
    int fields = 0;
    for (HWND child : tour.Children(preferences)) fields += tour.ClassName(child) == "Edit" ? 1 : 0;
    TOUR_CHECK(fields == 1, "the General page shows " + std::to_string(fields) +
                                " number fields (only \"Undo levels:\" has one)");
    for (const char* page : {"General", "View", "Stars", "Solar System"}) {
        const std::string problems = ControlsClippedOrOverlapping(tour, preferences);
        tour.Screenshot(page);
        TOUR_CHECK(problems.empty(), std::string("on the ") + page + " page:" + problems);
        if (std::string(page) == "Solar System") {
            HWND nodes = tour.FindChild(preferences, "Descending nodes");
            TOUR_CHECK(nodes != nullptr, "no \"Descending nodes\" on the Solar System page");
        } else {
            tour.PressButton(preferences, ">");
            tour.Settle(2000);
        }
    }
    tour.CloseWindow(preferences);
}


// A time step of one hour reads "1 hour": its unit's word is narrower than at two hours.
TOUR_STEP("69b", "legible_time_step_of_one_unit_in_the_singular") {
    HWND sky = tour.SkyWindow();
    tour.ParkPointer();
    tour.Settle();
    // The time-step field (x 504-694 of the bar) ends in its unit popup's arrow.
    const std::vector<RECT> arrows = time_bar::BarArrows(tour.Grab(sky), 600, 700);
    TOUR_CHECK(!arrows.empty(), "no arrow at the time step's right end in the time bar");
    const RECT arrow = arrows.back();
    tour.Click(sky, POINT{(arrow.left + arrow.right) / 2, 15});
    // The popup: the rates' heading, five rates, the units' heading, then the units.
    std::string listed;
    TOUR_CHECK(shown_popup::Choose(tour, sky, [](const std::string& item) { return shown_popup::Unindented(item) == "hours"; }, listed),
               "no hours in the time step's popup:" + listed);
    // The field's words: the count, then the unit.
    auto words = [&] {
        tour.ParkPointer();
        tour.Settle();
        const tour::Picture bar = tour.Grab(sky);
        return tour::FindInk(bar, RECT{504, 6, arrow.left - 12, 26}, [](COLORREF c) { return Dark(c, 0x60); }, 3);
    };
    const std::vector<RECT> one = words();
    TOUR_CHECK(one.size() >= 2, "the time step shows " + std::to_string(one.size()) + " word(s)");
    // The count typed as 2 (while it is chosen it shows light on dark: the unit is the last word).
    tour.Click(sky, POINT{(one.front().left + one.front().right) / 2, 15});
    tour.Type("2");
    tour.Key(VK_RETURN);
    const std::vector<RECT> two = words();
    TOUR_CHECK(!two.empty(), "the time step shows no word at two");
    const int singular = one.back().right - one.back().left, plural = two.back().right - two.back().left;
    tour.Note("the unit's word is " + std::to_string(singular) + " pixels wide after 1, " + std::to_string(plural) +
              " after 2");
    TOUR_CHECK(singular + 3 <= plural, "the unit's word after a count of 1 is as wide as after 2 (" +
                                           std::to_string(singular) + " and " + std::to_string(plural) + " pixels)");
    tour.Restart();   // the next steps start from the pinned time step
}
