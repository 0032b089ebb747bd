#pragma once
// The time bar along the top of a sky window: the arrow at the date field's right end, which
// opens the field's popup ("Date...", "Now", the Sun's and the Moon's rise, transit and set),
// and the clock's texts left of it.
#include "tour/steps/shown_popup.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <string>
#include <vector>

namespace time_bar {

// The columns of the time bar's stretch [from, to) dark over 12 of the 30 rows from `top` or
// more, joined into runs several pixels wide: the bar's black popup arrows (a border line is
// one or two wide).
inline std::vector<RECT> BarArrows(const tour::Picture& bar, int from, int to, int top = 0) {
    auto dark = [](COLORREF c) { return GetRValue(c) <= 0x40 && GetGValue(c) <= 0x40 && GetBValue(c) <= 0x40; };
    std::vector<RECT> runs;
    for (int x = from; x < to && x < bar.width; ++x) {
        int rows = 0;
        for (int y = top; y < top + 30 && y < bar.height; ++y) rows += dark(bar.At(x, y)) ? 1 : 0;
        if (rows < 12) continue;
        if (!runs.empty() && runs.back().right == x) ++runs.back().right;
        else runs.push_back(RECT{x, top, x + 1, top + 30});
    }
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](const RECT& r) { return r.right - r.left < 5; }),
               runs.end());
    return runs;
}

// The arrow's box (client coordinates of the sky window); its width is 0 when none shows.
// It is the only arrow in the field's stretch of the bar (x 400-520).
inline RECT DateArrow(tour::Driver& tour, HWND sky) {
    const std::vector<RECT> arrows = BarArrows(tour.Grab(sky), 400, 520);
    return arrows.empty() ? RECT{0, 0, 0, 0} : arrows.front();
}

// The time bar's date and time texts, left of the date field's arrow.
inline tour::Picture Clock(tour::Driver& tour, HWND sky) {
    const RECT arrow = DateArrow(tour, sky);
    const RECT client = tour.ClientRectOnScreen(sky);
    return tour.GrabScreen(RECT{client.left + arrow.left - 260, client.top, client.left + arrow.left, client.top + 30});
}

// Whether the texts change within a few seconds, as those of a running clock do each second.
inline bool ClockRuns(tour::Driver& tour, HWND sky) {
    const tour::Picture before = Clock(tour, sky);
    return tour.WaitUntil([&] { return Clock(tour, sky).pixels != before.pixels; }, 4000);
}

// The time bar's run-forwards and stop buttons.
constexpr POINT kRunForwards{158, 15};
constexpr POINT kStopTime{114, 15};

inline void RunClock(tour::Driver& tour, HWND sky) {
    tour.Click(sky, kRunForwards);
    tour.ParkPointer();
    TOUR_CHECK(ClockRuns(tour, sky), "the clock does not run after a click on the run button");
}

inline void StopClock(tour::Driver& tour, HWND sky) {
    tour.Click(sky, kStopTime);
    tour.ParkPointer();
}

// Opens the popup and chooses with the keys the item that begins with `wanted`.
inline void ChooseDateItem(tour::Driver& tour, HWND sky, const std::string& wanted) {
    tour.ParkPointer();
    tour.Settle();
    const RECT arrow = DateArrow(tour, sky);
    TOUR_CHECK(arrow.right > arrow.left, "no arrow at the date field's right end in the time bar");
    tour.Click(sky, POINT{(arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2});
    std::string listed;
    const bool chosen =
        shown_popup::Choose(tour, sky, [&](const std::string& item) { return item.rfind(wanted, 0) == 0; }, listed);
    TOUR_CHECK(chosen, "no \"" + wanted + "\" in the date field's popup:" + listed);
    tour.ParkPointer();
    tour.Settle();
}

// The toolbar's chevron, which turns a row too narrow for its controls.
constexpr const char* kChevron = "\xBB";

// The window's outer size, as a drag of its corner leaves it.
inline void SizeWindow(tour::Driver& tour, HWND window, int width, int height) {
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    tour.Settle();
}

inline void Press(tour::Driver& tour, HWND button) {
    RECT r{};
    GetClientRect(button, &r);
    tour.Click(button, POINT{r.right / 2, r.bottom / 2});
    tour.Settle();
}

// The toolbar's control titled `text`, the row turned by its chevron until it shows.
inline HWND ToolbarControl(tour::Driver& tour, HWND window, const std::string& text) {
    tour.Activate(window);
    tour.ParkPointer();
    tour.Settle();
    HWND control = tour.FindChild(window, text);
    for (int page = 0; page < 4 && control == nullptr; ++page) {
        HWND chevron = tour.FindChild(window, kChevron);
        if (chevron == nullptr) break;
        Press(tour, chevron);
        control = tour.FindChild(window, text);
    }
    TOUR_CHECK(control != nullptr, "no \"" + text + "\" on any page of the toolbar of \"" + tour.Text(window) + "\"");
    return control;
}

// The toolbar's one edit field (the typed elevation): the visible edit window in the row.
inline HWND ElevationField(tour::Driver& tour, HWND window) {
    HWND control = ToolbarControl(tour, window, "Calendar");
    RECT row{};
    GetWindowRect(control, &row);
    for (HWND child : tour.Children(window)) {
        RECT r{};
        GetWindowRect(child, &r);
        if (tour.ClassName(child) == "Edit" && r.top < row.bottom && row.top < r.bottom) return child;
    }
    tour::Fail("no edit field in the toolbar's row beside \"Calendar\"");
}

}  // namespace time_bar
