// The Orlin edition's controls window on an 800 x 600 screen: its panels scrolled sideways
// leave nothing of their old pixels between them.
#include <algorithm>
#include <cstdio>
#include <string>

#include "tour/steps/panels_bar.h"
#include "tour/steps/screen_rects.h"
#include "tour/steps/small_screen.h"
#include "tour/tour_driver.h"

namespace {

std::string Colour(COLORREF c) {
    char text[16];
    snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// The pixels of a column of a grab between two rows that differ from `plain`, and the first.
struct Column {
    int stale = 0;
    std::string first;
};
Column StaleIn(const tour::Picture& p, int x, int top, int bottom, COLORREF plain) {
    Column column;
    for (int y = top; y < bottom; ++y) {
        if (p.At(x, y) == plain) continue;
        if (column.stale++ == 0) column.first = Colour(p.At(x, y)) + " at row " + std::to_string(y);
    }
    return column;
}

// The divider between the Options and Info panels (left of "Refresh always") as the window
// shows it: the window's plain colour from top to bottom, as the Info panel shows beside its
// "Refresh" button. Its strip showed black when the window came and, after a scroll, strips
// of what had stood there before.
void CheckDividerPlain(tour::Driver& tour, HWND controls, const std::string& when) {
    HWND refresh = tour.FindChild(controls, "Refresh always"), button = tour.FindChild(controls, "Refresh");
    TOUR_CHECK(refresh != nullptr && button != nullptr, "the Info panel's buttons are missing " + when);
    const RECT client = tour.ClientRectOnScreen(controls);
    const tour::Picture p = tour.Grab(controls);
    const RECT refreshBox = panels_bar::ScreenRect(refresh), buttonBox = panels_bar::ScreenRect(button);
    const COLORREF plain = p.At(int(buttonBox.left - client.left) - 4, int((buttonBox.top + buttonBox.bottom) / 2 - client.top));
    // The Info panel's switches stand 10 pixels right of its left edge, the 6-pixel divider
    // left of that.
    const int x = int(refreshBox.left - client.left) - 13;
    const int top = 40, bottom = int(refreshBox.top - client.top) - 4;
    TOUR_CHECK(x >= 0 && x < p.width, "the divider stands at column " + std::to_string(x) + ", outside the window " + when);
    const Column column = StaleIn(p, x, top, bottom, plain);
    tour.Note("the divider at column " + std::to_string(x) + " " + when + ": " + std::to_string(column.stale) +
              " pixels not " + Colour(plain) + " in rows " + std::to_string(top) + "-" + std::to_string(bottom) +
              ", the first " + column.first);
    TOUR_CHECK(column.stale == 0, "the divider at column " + std::to_string(x) + " " + when + " keeps " +
                                      std::to_string(column.stale) + " pixels of another picture, the first " +
                                      column.first + " (the panel is " + Colour(plain) + ")");
}

// The divider between the Find and Options panels, from the Find list's scroll bar to the
// Options list's rows, in the window's plain colour down to the "Web search" button, as the
// Info panel shows beside its "Refresh" button. After a scroll it kept a bar and dots of the
// Find list that had stood there.
void CheckFindDividerPlain(tour::Driver& tour, HWND controls, const std::string& when) {
    HWND web = tour.FindChild(controls, "Web search"), refresh = tour.FindChild(controls, "Refresh");
    TOUR_CHECK(web != nullptr && refresh != nullptr, "the Find panel's \"Web search\" is missing " + when);
    const RECT client = tour.ClientRectOnScreen(controls);
    const tour::Picture p = tour.Grab(controls);
    const RECT webBox = panels_bar::ScreenRect(web), refreshBox = panels_bar::ScreenRect(refresh);
    const COLORREF plain =
        p.At(int(refreshBox.left - client.left) - 4, int((refreshBox.top + refreshBox.bottom) / 2 - client.top));
    // The Find panel ends 5 pixels right of "Web search"; its 6-pixel divider follows.
    const int first = int(webBox.right - client.left) + 5;
    const int top = 60, bottom = int(webBox.top - client.top) - 4;
    for (int x = std::max(first, 0); x < first + 6 && x < p.width; ++x) {
        const Column column = StaleIn(p, x, top, bottom, plain);
        tour.Note("the Find divider's column " + std::to_string(x) + " " + when + ": " + std::to_string(column.stale) +
                  " pixels not " + Colour(plain) + " in rows " + std::to_string(top) + "-" + std::to_string(bottom));
        TOUR_CHECK(column.stale == 0, "the divider right of the Find panel, column " + std::to_string(x) + " " + when +
                                          ", keeps " + std::to_string(column.stale) +
                                          " pixels of another picture, the first " + column.first +
                                          " (the panel is " + Colour(plain) + ")");
    }
}

// The window set to 800 pixels on the tour's screen, and as the program makes it on an
// 800 x 600 screen (along its bottom).
void CheckDividersAcrossAScroll(tour::Driver& tour, bool resize) {
    HWND controls = panels_bar::StartOrlinControls(tour);
    if (resize) SetWindowPos(controls, nullptr, 0, 0, 800, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    tour.ParkPointer();
    tour.Settle();
    CheckDividerPlain(tour, controls, "at 800 pixels");
    CheckFindDividerPlain(tour, controls, "at 800 pixels");
    panels_bar::ScrollToTheInfoPanel(tour, controls);
    CheckDividerPlain(tour, controls, "after the bar's arrow scrolled the panels");
    CheckFindDividerPlain(tour, controls, "after the bar's arrow scrolled the panels");
}

}  // namespace

TOUR_STEP("OC1", "orlin_controls_dividers_repainted_after_a_sideways_scroll") {
    CheckDividersAcrossAScroll(tour, true);
    tour.Restart();
}

TOUR_STEP("OC3", "small_screen_orlin_controls_dividers_repainted_after_a_sideways_scroll") {
    if (!small_screen::OnASmallScreen(tour)) return;
    CheckDividersAcrossAScroll(tour, false);
    tour.Restart();
}
