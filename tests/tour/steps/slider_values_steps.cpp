// A slider shows the number its thumb stands for beside its track, in the unit its label
// reads: a newcomer met the planner's lowest altitude and Nembra's view depth and magnitude
// window as bare tracks, and an orbit brightness as a number out of 65536.
#include "tour/tour_driver.h"
#include "tour/steps/planner_settings.h"
#include "tour/steps/preferences_pages.h"

#include <cstdlib>
#include <string>

namespace {

// A child control's rectangle in its top-level window's client coordinates.
RECT RectIn(HWND window, HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    MapWindowPoints(nullptr, window, corners, 2);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// Whether letters or digits are drawn in the upper rows of `area` (client coordinates of
// `window`): pixels far from the area's top-left colour, above where a slider's groove runs
// (its groove starts 8 rows below the frame's top, so a bare track shows nothing there).
bool ShowsText(tour::Driver& tour, HWND window, RECT area, std::string& seen) {
    const tour::Picture p = tour.Grab(window);
    if (!p.Contains(area.left, area.top) || !p.Contains(area.right - 1, area.top + 7)) {
        seen = "the area lies outside the window";
        return false;
    }
    const COLORREF back = p.At(area.left, area.top);
    int ink = 0;
    for (int y = area.top + 1; y <= area.top + 7; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF c = p.At(x, y);
            const int d = std::abs(GetRValue(c) - GetRValue(back)) + std::abs(GetGValue(c) - GetGValue(back)) +
                          std::abs(GetBValue(c) - GetBValue(back));
            if (d > 150) ++ink;
        }
    seen = std::to_string(ink) + " ink pixels in [" + std::to_string(area.left) + "," + std::to_string(area.top) +
           " " + std::to_string(area.right - area.left) + "x8]";
    return ink >= 4;
}

}  // namespace

// Planner Settings: "Lowest altitude (degrees):" shows 10 at the right end of its slider's
// row (the slider's row lies 30 pixels above "Export as text", its number in the row's last
// 20 pixels of 260).
TOUR_STEP("SV1", "planner_altitude_slider_shows_its_degrees") {
    HWND sky = tour.SkyWindow();
    std::string failure;
    HWND dialog = planner_settings::Open(tour, sky, failure);
    TOUR_CHECK(dialog != nullptr, failure);
    tour.Settle();
    HWND text = tour.FindChild(dialog, "Export as text");
    TOUR_CHECK(text != nullptr, "the planner settings show no \"Export as text\"");
    const RECT radio = RectIn(dialog, text);
    const int row = radio.top - 30;
    std::string seen;
    const bool shown = ShowsText(tour, dialog, RECT{radio.left + 240, row, radio.left + 260, row + 18}, seen);
    tour.Screenshot("settings");
    tour.PressButton(dialog, "Cancel");
    TOUR_CHECK(shown, "the lowest altitude's slider shows no number: " + seen);
}

// Nembra's Views panel: the view depth shows its light years at the right of its slider, and
// the magnitude window its two ends at either side of its track (the rows above and below
// "Absolute magnitudes between:").
TOUR_STEP("SV2", "nembra_view_sliders_show_their_values") {
    tour.RestartWithSwitch("/edition:nembra", "Nembra - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    HWND box = tour.FindChild(sky, "Absolute magnitudes between:");
    TOUR_CHECK(box != nullptr, "the Views panel's \"Absolute magnitudes between:\" is not shown");
    const RECT b = RectIn(sky, box);
    const int depthRow = b.top - 24, windowRow = b.top + 20;
    struct Place {
        RECT area;
        const char* what;
    };
    const Place places[] = {{{b.left + 212, depthRow, b.left + 280, depthRow + 18}, "the view depth"},
                            {{b.left, windowRow, b.left + 38, windowRow + 18}, "the brightest magnitude"},
                            {{b.left + 242, windowRow, b.left + 280, windowRow + 18}, "the faintest magnitude"}};
    for (const Place& place : places) {
        std::string seen;
        const bool shown = ShowsText(tour, sky, place.area, seen);
        if (!shown) tour.Screenshot("views");
        TOUR_CHECK(shown, std::string(place.what) + " shows no number: " + seen);
    }
    tour.Screenshot("views");
    tour.Restart();
}

// Preferences, the solar-system page: "Orbit brightness" reads as a percent beside its slider
// (it showed 49152, the program's own fraction of 65536), and the percent follows the thumb
// as a person drags it from three quarters of the track to a fifth and back.
TOUR_STEP("SX1", "orbit_brightness_slider_reads_a_percent") {
    HWND preferences = preferences_pages::Open(tour, tour.SkyWindow());
    TOUR_CHECK(preferences != nullptr, "File > Preferences... opened no Preferences window");
    HWND label = preferences_pages::ShowPageWith(tour, preferences, "Orbit brightness");
    TOUR_CHECK(label != nullptr, "no \"Orbit brightness\" on any page of Preferences");
    tour.Settle();
    // The slider starts 160 pixels right of its label, 2 higher; its value text 322 right.
    const RECT l = RectIn(preferences, label);
    HWND text = nullptr;
    for (HWND child : tour.Children(preferences)) {
        const RECT r = RectIn(preferences, child);
        if (IsWindowVisible(child) && r.left >= l.left + 316 && r.left <= l.left + 328 && std::abs(r.top - (l.top - 2)) <= 2)
            text = child;
    }
    TOUR_CHECK(text != nullptr, "no value text beside the orbit brightness's slider");
    const auto percent = [&](std::string& shown) {
        shown = tour.Text(text);
        const double number = std::atof(shown.c_str());
        return !shown.empty() && shown.back() == '%' && number >= 0 && number <= 100 ? number : -1.0;
    };
    std::string before, after;
    const double start = percent(before);
    // The thumb's track runs 9 pixels in from either end of the slider's 158.
    const int y = l.top - 2 + 9, left = l.left + 160 + 9, width = 158 - 18;
    const POINT thumb{left + int(width * start / 100), y}, fifth{left + width / 5, y};
    if (start >= 0) tour.Drag(preferences, thumb, fifth);
    tour.Settle();
    const double moved = percent(after);
    tour.Screenshot("dragged");
    if (start >= 0 && moved >= 0) tour.Drag(preferences, fifth, thumb);
    tour.Settle();
    tour.CloseWindow(preferences);
    tour.WaitUntil([&] { return !IsWindow(preferences) || !IsWindowVisible(preferences); });
    TOUR_CHECK(start >= 0, "the orbit brightness reads \"" + before + "\", not a percent of 0 to 100");
    TOUR_CHECK(moved >= 0 && moved < start, "dragged to a fifth of its track, it reads \"" + after + "\" (was \"" + before + "\")");
}
