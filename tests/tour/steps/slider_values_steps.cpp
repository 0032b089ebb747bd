// A slider shows the number its thumb stands for beside its track, in the unit its label
// reads: a newcomer met the planner's lowest altitude and Nembra's view depth and magnitude
// window as bare tracks, and an orbit brightness as a number out of 65536.
#include "tour/tour_driver.h"
#include "tour/steps/planner_settings.h"
#include "tour/steps/preferences_pages.h"

#include <algorithm>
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

// Whether a pixel is far enough from the background to be a letter's ink.
bool Inked(COLORREF c, COLORREF back) {
    return std::abs(GetRValue(c) - GetRValue(back)) + std::abs(GetGValue(c) - GetGValue(back)) +
               std::abs(GetBValue(c) - GetBValue(back)) > 150;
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
            if (Inked(p.At(x, y), back)) ++ink;
        }
    seen = std::to_string(ink) + " ink pixels in [" + std::to_string(area.left) + "," + std::to_string(area.top) +
           " " + std::to_string(area.right - area.left) + "x8]";
    return ink >= 4;
}

// The glyphs drawn in `area` (client coordinates of `window`): runs of columns with ink (pixels
// far from the area's top-left colour), with the columns' outline to tell two texts apart.
struct Glyphs {
    int runs = 0;
    std::string outline;
};

Glyphs GlyphsIn(tour::Driver& tour, HWND window, RECT area) {
    const tour::Picture p = tour.Grab(window);
    Glyphs g;
    if (!p.Contains(area.left, area.top) || !p.Contains(area.right - 1, area.bottom - 1)) return g;
    const COLORREF back = p.At(area.left, area.top);
    bool inRun = false;
    for (int x = area.left; x < area.right; ++x) {
        int ink = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            if (Inked(p.At(x, y), back)) ++ink;
        }
        if (ink > 0 && !inRun) ++g.runs;
        inRun = ink > 0;
        g.outline += char('0' + std::min(ink, 9));
    }
    return g;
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

// Preferences, the solar-system page: "Orbit brightness" reads as a percent beside its slider,
// three glyphs or four ("75%"), where it showed the program's own fraction of 65536 ("49152");
// dragged by a person to a fifth of its track it reads another short percent ("20%", not
// "13107"). Its row lies 28 pixels above "All orbit markers", the slider 160 pixels right of
// that box's left, 158 wide, its value text 322 right, 38 wide.
TOUR_STEP("SX1", "orbit_brightness_slider_reads_a_percent") {
    HWND preferences = preferences_pages::Open(tour, tour.SkyWindow());
    TOUR_CHECK(preferences != nullptr, "File > Preferences... opened no Preferences window");
    HWND markers = preferences_pages::ShowPageWith(tour, preferences, "All orbit markers");
    TOUR_CHECK(markers != nullptr, "no \"All orbit markers\" on any page of Preferences");
    tour.Settle();
    const RECT m = RectIn(preferences, markers);
    const int row = m.top - 28;
    const RECT text{m.left + 322, row, m.left + 322 + 38, row + 18};
    const Glyphs before = GlyphsIn(tour, preferences, text);
    // The thumb of 49152 of 65536 sits at three quarters of the track, 9 pixels in from either end.
    const int y = row + 9, left = m.left + 160 + 9, width = 158 - 18;
    const POINT thumb{left + width * 3 / 4, y}, fifth{left + width / 5, y};
    tour.Drag(preferences, thumb, fifth);
    tour.Settle();
    const Glyphs after = GlyphsIn(tour, preferences, text);
    tour.Screenshot("dragged");
    tour.Drag(preferences, fifth, thumb);
    tour.Settle();
    tour.CloseWindow(preferences);
    tour.WaitUntil([&] { return !IsWindow(preferences) || !IsWindowVisible(preferences); });
    TOUR_CHECK(before.runs >= 2 && before.runs <= 4,
               "the orbit brightness shows " + std::to_string(before.runs) + " glyphs, not a percent: " + before.outline);
    TOUR_CHECK(after.runs >= 2 && after.runs <= 4 && after.outline != before.outline,
               "dragged to a fifth it shows " + std::to_string(after.runs) + " glyphs: " + after.outline +
                   " (before: " + before.outline + ")");
}
