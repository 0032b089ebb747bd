// Texts and lists given room: the toolbar's elevation field shows the place's elevation whole
// (40 pixels wide, it showed "300 m" as "300 r" and an elevation of four digits lost its
// unit), and the Orlin controls window made on an 800 x 600 screen shows its find list's
// header and five rows (in the screen's bottom half it showed two and a half).
#include <windows.h>

#include <algorithm>
#include <string>

#include "tour/tour_driver.h"
#include "tour/steps/panels_bar.h"
#include "tour/steps/screen_rects.h"
#include "tour/steps/time_bar.h"
#include "tour/steps/typed_fields.h"

namespace {

// The rightmost column of the field's text ink (dark on the field's white), -1 for none.
int RightmostInk(const tour::Picture& field) {
    const auto dark = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 0x60; };
    int right = -1;
    for (const RECT& box : tour::FindInk(field, RECT{0, 0, field.width, field.height}, dark, 1))
        right = std::max(right, int(box.right) - 1);
    return right;
}

}  // namespace

// An elevation set in the place dialog reads whole in the toolbar, blank room after its unit.
TOUR_STEP("EW1", "widths_toolbar_elevation_shows_the_elevation_whole") {
    HWND sky = tour.SkyWindow();
    HWND field = time_bar::ElevationField(tour, sky);
    HWND elevation = nullptr;
    HWND place = typed_fields::OpenPlaceDialog(tour, sky, elevation);
    typed_fields::Retype(tour, elevation, "8848 m");
    tour.PressButton(place, "OK");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindowVisible(place); }, 8000), "the place dialog stayed after OK");
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("elevation");
    TOUR_CHECK(tour.Text(field) == "8848 m", "after 8848 m in the place dialog the toolbar reads \"" + tour.Text(field) + "\"");
    // The unit's letter is drawn (a field too narrow left it out, or cut it at its edge).
    const tour::Picture shown = tour.Grab(field);
    const int right = RightmostInk(shown);
    const int unit = LOWORD(SendMessageA(field, EM_POSFROMCHAR, 5, 0));
    tour.Note("the field's ink ends at column " + std::to_string(right) + " of " + std::to_string(shown.width) +
              ", the unit's letter begins at " + std::to_string(unit));
    TOUR_CHECK(right > unit && right < shown.width - 4,
               "the text \"8848 m\" shows cut: its ink ends at column " + std::to_string(right) + " of " +
                   std::to_string(shown.width) + ", the unit's letter begins at " + std::to_string(unit));
    tour.Restart();
}

namespace {

// The find list's rows are 20 pixels high; its scroller begins 24 pixels below the find field.
constexpr int kFindRowHeight = 20, kListBelowField = 24;

// The find field: the edit window in the controls window's left panel, below the time controls.
HWND FindField(tour::Driver& tour, HWND controls) {
    const RECT client = tour.ClientRectOnScreen(controls);
    for (HWND field : typed_fields::EditFields(tour, controls)) {
        const RECT r = panels_bar::ScreenRect(field);
        if (IsWindowVisible(field) && r.top > client.top + 30 && r.left < client.left + 320) return field;
    }
    return nullptr;
}

// The bar along the find list's bottom: narrower than half the window, in its left panel.
HWND FindListBar(tour::Driver& tour, HWND controls) {
    const RECT client = tour.ClientRectOnScreen(controls);
    for (HWND child : tour.Children(controls)) {
        const RECT r = panels_bar::ScreenRect(child);
        if (tour.ClassName(child) == "ScrollBar" && IsWindowVisible(child) && r.right - r.left > r.bottom - r.top &&
            r.right - r.left < (client.right - client.left) / 2 && r.left < client.left + 320)
            return child;
    }
    return nullptr;
}

}  // namespace

TOUR_STEP("EW2", "small_screen_orlin_find_list_shows_five_rows") {
    if (GetSystemMetrics(SM_CXSCREEN) > 800 || GetSystemMetrics(SM_CYSCREEN) > 600) {
        tour.Note("the screen is larger than 800 x 600: the small-screen run takes this step");
        return;
    }
    HWND controls = panels_bar::StartOrlinControls(tour);
    HWND field = FindField(tour, controls);
    HWND bar = FindListBar(tour, controls);
    TOUR_CHECK(field != nullptr && bar != nullptr, "no find field or no bar along the find list's bottom");
    const RECT top = panels_bar::ScreenRect(field), bottom = panels_bar::ScreenRect(bar);
    const int rows = (bottom.top - (top.bottom + kListBelowField)) / kFindRowHeight - 1;
    tour.Note("the find list shows its header and " + std::to_string(rows) + " rows, from " +
              screen_rects::Describe(top) + " to " + screen_rects::Describe(bottom));
    TOUR_CHECK(rows >= 5, "the find list shows its header and " + std::to_string(rows) + " rows");
    HWND sky = tour.WaitForWindow("Caelix Orlin - ");
    const RECT skyClient = tour.ClientRectOnScreen(sky);
    TOUR_CHECK(skyClient.bottom - skyClient.top >= 150, "the sky window above it is " + screen_rects::Describe(skyClient));
    tour.Restart();
}
