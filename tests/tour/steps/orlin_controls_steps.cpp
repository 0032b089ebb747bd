// The Orlin edition's controls window on an 800 x 600 screen: its panels scrolled sideways
// leave nothing of their old pixels between them.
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

// The plain colour of the controls window: as the Info panel shows it left of its "Refresh"
// button.
COLORREF PlainColour(tour::Driver& tour, HWND controls, const tour::Picture& p, const std::string& when) {
    HWND button = tour.FindChild(controls, "Refresh");
    TOUR_CHECK(button != nullptr, "the Info panel's \"Refresh\" is missing " + when);
    const RECT client = tour.ClientRectOnScreen(controls), box = panels_bar::ScreenRect(button);
    return p.At(int(box.left - client.left) - 4, int((box.top + box.bottom) / 2 - client.top));
}

// Columns [first, first + count) of a grab, rows [top, bottom), hold only the plain colour.
void CheckColumnsPlain(tour::Driver& tour, const tour::Picture& p, COLORREF plain, int first, int count, int top,
                       int bottom, const std::string& what) {
    TOUR_CHECK(first >= 0 && first + count <= p.width, what + " stands at column " + std::to_string(first) +
                                                         ", outside the window");
    for (int x = first; x < first + count; ++x) {
        const Column column = StaleIn(p, x, top, bottom, plain);
        tour.Note(what + ", column " + std::to_string(x) + ": " + std::to_string(column.stale) + " pixels not " +
                  Colour(plain) + " in rows " + std::to_string(top) + "-" + std::to_string(bottom) + ", the first " +
                  column.first);
        TOUR_CHECK(column.stale == 0, what + ", column " + std::to_string(x) + ", keeps " +
                                          std::to_string(column.stale) + " pixels of another picture, the first " +
                                          column.first + " (the panel is " + Colour(plain) + ")");
    }
}

// The divider between the Options and Info panels (left of "Refresh always") as the window
// shows it: the window's plain colour from top to bottom. Its strip showed black when the
// window came and, after a scroll, strips of what had stood there before.
void CheckDividerPlain(tour::Driver& tour, HWND controls, const std::string& when) {
    HWND refresh = tour.FindChild(controls, "Refresh always");
    TOUR_CHECK(refresh != nullptr, "the Info panel's \"Refresh always\" is missing " + when);
    const RECT client = tour.ClientRectOnScreen(controls), box = panels_bar::ScreenRect(refresh);
    const tour::Picture p = tour.Grab(controls);
    // The Info panel's switches stand 10 pixels right of its left edge, the 6-pixel divider
    // left of that.
    CheckColumnsPlain(tour, p, PlainColour(tour, controls, p, when), int(box.left - client.left) - 13, 1, 40,
                      int(box.top - client.top) - 4, "the divider left of the Info panel " + when);
}

// The divider between the Find and Options panels, all six columns from the Find list's
// scroll bar, and the outer column of the Options list's scroller after them, down to the
// "Web search" button. That column showed black when the window came and, after a scroll,
// a bar and dots of the Find list that had stood there.
void CheckFindDividerPlain(tour::Driver& tour, HWND controls, const std::string& when) {
    HWND web = tour.FindChild(controls, "Web search");
    TOUR_CHECK(web != nullptr, "the Find panel's \"Web search\" is missing " + when);
    const RECT client = tour.ClientRectOnScreen(controls), box = panels_bar::ScreenRect(web);
    const tour::Picture p = tour.Grab(controls);
    // The Find panel ends 5 pixels right of "Web search"; its divider and the Options panel
    // follow.
    CheckColumnsPlain(tour, p, PlainColour(tour, controls, p, when), int(box.right - client.left) + 5, 7, 60,
                      int(box.top - client.top) - 4, "the divider right of the Find panel " + when);
}

// The bar's thumb dragged 40 pixels to the right: the panels scroll part of the way.
void DragTheBarsThumb(tour::Driver& tour, HWND controls) {
    HWND bar = panels_bar::BottomBar(tour, controls);
    TOUR_CHECK(bar != nullptr, "no scroll bar along the panels");
    const RECT box = panels_bar::ScreenRect(bar);
    const int middle = int(box.bottom - box.top) / 2;
    tour.Drag(bar, POINT{30, middle}, POINT{70, middle}, tour::kNone, 6);
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("dragged");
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
    DragTheBarsThumb(tour, controls);
    CheckFindDividerPlain(tour, controls, "after the bar's thumb was dragged");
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
