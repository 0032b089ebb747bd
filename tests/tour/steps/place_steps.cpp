// Setting the place by hand: the Viewing Location dialog, opened from the View menu, scrolls its
// place table with the wheel, steps through it with the arrow keys and finds a place by typing;
// the description above the fields stays readable; after OK the view still looks over the
// horizon, with neither a flare nor a label drawn on the ground.
#include "tour/tour_driver.h"
#include "tour/steps/list_scrolling.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The dialog's layout, in its client coordinates: the description caption, the latitude and
// longitude fields, and the place table's first row and its middle.
const RECT kCaption{10, 40, 470, 58};
const POINT kLatitudeField{100, 85};
const POINT kLongitudeField{340, 85};
const POINT kFirstRow{60, 356};
const POINT kTableMiddle{200, 404};
const int kTableTop = 324;
// The graph band: the bottom rows of the sky window's content (its layout's height).
constexpr int kGraphBandHeight = 100;

// The visible child of the class whose rectangle holds the client point.
HWND ChildAt(tour::Driver& tour, HWND dialog, POINT client, const std::string& className) {
    const POINT screen = tour.ClientToScreenPoint(dialog, client);
    for (HWND child : tour.Children(dialog)) {
        RECT r{};
        GetWindowRect(child, &r);
        if (tour.ClassName(child) == className && PtInRect(&r, screen)) return child;
    }
    return nullptr;
}

// The vertical scroll bar beside the place table.
HWND TableBar(tour::Driver& tour, HWND dialog) {
    const POINT top = tour.ClientToScreenPoint(dialog, POINT{0, kTableTop});
    for (HWND child : tour.Children(dialog)) {
        RECT r{};
        GetWindowRect(child, &r);
        if (tour.ClassName(child) == "ScrollBar" && r.bottom - r.top > r.right - r.left && r.top >= top.y) return child;
    }
    return nullptr;
}

int ScrollPosition(HWND bar) { return int(SendMessageA(bar, SBM_GETPOS, 0, 0)); }

// The bar's position once it holds still for 300 ms: a busy program may still be bringing
// the table to its place, or on to where the wheel sent it.
int SteadyScrollPosition(tour::Driver& tour, HWND bar) {
    int last = ScrollPosition(bar);
    tour.WaitUntil(
        [&] {
            Sleep(300);
            const int now = ScrollPosition(bar);
            const bool still = now == last;
            last = now;
            return still;
        },
        5000);
    return last;
}

// Pixels of text (dark) in a rectangle of a picture.
int DarkPixels(const tour::Picture& picture, const RECT& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (picture.Contains(x, y)) {
                const COLORREF c = picture.At(x, y);
                if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 300) ++count;
            }
    return count;
}

bool IsLabelRed(COLORREF c) { return GetRValue(c) > 160 && GetGValue(c) < 90 && GetBValue(c) < 90; }
bool IsBright(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) > 180; }
// The compass letters along the horizon.
const tour::InkTest kCompassLetter = tour::NearColour(RGB(0xDD, 0xAA, 0x00), 48);

std::string Count(const char* what, int n) {
    char text[96];
    std::snprintf(text, sizeof text, "%s: %d", what, n);
    return text;
}

}  // namespace

TOUR_STEP("45", "place_table_scrolls_steps_and_finds") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    // Looking at the northern horizon, as at the start. The view may look there already, so
    // that no frame shows the key was taken: a busy program is given a second more for it,
    // which the place table would otherwise get as its first letter.
    tour.Key('N');
    tour.Settle();
    Sleep(1000);
    tour.ChooseMenu(sky, {"View", "Viewing Location..."});
    HWND dialog = tour.WaitForWindow("Viewing Location");
    tour.Settle();
    HWND latitude = ChildAt(tour, dialog, kLatitudeField, "Edit");
    HWND longitude = ChildAt(tour, dialog, kLongitudeField, "Edit");
    TOUR_CHECK(latitude != nullptr && longitude != nullptr, "no latitude and longitude fields");

    // The wheel over the table scrolls it, and its bar shows where.
    HWND bar = TableBar(tour, dialog);
    TOUR_CHECK(bar != nullptr && IsWindowVisible(bar), "no scroll bar beside the place table");
    const int before = SteadyScrollPosition(tour, bar);
    const tour::Picture rowsBefore = tour.Grab(dialog);
    tour.Wheel(dialog, kTableMiddle, -3);
    tour.Settle();
    const int after = SteadyScrollPosition(tour, bar);
    TOUR_CHECK(after == before + 3 * list_scrolling::WheelLines(),
               Count("the bar stood at", before) + ", " + Count("after three notches at", after));
    const tour::Picture rowsAfter = tour.Grab(dialog);
    int changed = 0;
    for (int y = kTableTop + 22; y < kTableTop + 150; ++y)
        for (int x = 12; x < 440; ++x)
            if (rowsBefore.Contains(x, y) && rowsAfter.Contains(x, y) && rowsBefore.At(x, y) != rowsAfter.At(x, y))
                ++changed;
    TOUR_CHECK(changed > 200, Count("pixels of the rows that changed with the wheel", changed));

    // A click picks a row; the down arrow then picks the next one.
    tour.Click(dialog, kFirstRow);
    tour.Settle();
    const std::string clicked = tour.Text(latitude);
    tour.Key(VK_DOWN);
    tour.Settle();
    const std::string stepped = tour.Text(latitude);
    tour.Note("latitude after the click: " + clicked + ", after the down arrow: " + stepped);
    TOUR_CHECK(stepped != clicked, "the latitude stayed \"" + clicked + "\" after the down arrow");
    tour.Key(VK_UP);
    tour.Settle();
    TOUR_CHECK(tour.Text(latitude) == clicked, "after the up arrow the latitude reads \"" + tour.Text(latitude) + "\"");

    // Typing a name finds the place: Rome, 41.9° N 12.5° E.
    tour.Type("Rome");
    const bool found = tour.WaitUntil([&] { return tour.Text(latitude).rfind("41\xB0", 0) == 0; }, 8000);
    tour.Settle();
    TOUR_CHECK(found, "after typing \"Rome\" the latitude reads \"" + tour.Text(latitude) + "\"");
    const std::string east = tour.Text(longitude);
    TOUR_CHECK(east.rfind("12\xB0", 0) == 0 && east.find('E') != std::string::npos,
               "after typing \"Rome\" the longitude reads \"" + east + "\"");

    // The description above the fields was drawn once, not over the earlier ones: drawn again
    // from scratch it has as much ink as before.
    const int ink = DarkPixels(tour.Grab(dialog), kCaption);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    tour.Settle();
    const int fresh = DarkPixels(tour.Grab(dialog), kCaption);
    tour.Note(Count("ink of the description", ink) + ", " + Count("drawn afresh", fresh));
    TOUR_CHECK(fresh > 20, Count("ink of the description drawn afresh", fresh));
    TOUR_CHECK(std::abs(ink - fresh) <= fresh / 20, Count("ink of the description", ink) + ", " +
                                                        Count("of the same text drawn afresh", fresh));
    tour.Screenshot("rome");

    // OK: the observer stands at Rome, and the view still looks at the northern horizon.
    tour.PressButton(dialog, "OK");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000),
               "the dialog stayed open after OK");
    tour.ParkPointer();
    tour.Settle();
    const HWND pane = tour.SkyPane();
    const tour::Picture view = tour.Grab(pane);
    // The window's own client area holds the graph band in its bottom rows under the sky.
    const int groundEnd = std::max(0, view.height - (pane == sky ? kGraphBandHeight : 0));
    // The ground (a flat colour, or a photograph darkened by the night) hides every star.
    const int groundStart = tour::BelowLowestStar(view, RECT{0, 0, view.width, groundEnd});
    const int groundRows = groundEnd - groundStart;
    const int groundTop = view.width * std::max(0, view.height / 3 - groundStart);
    // On the ground (dark pixels on at least two sides a few pixels away, which leaves out the
    // side strip's edge): no red label, and nothing bright but the compass letters.
    const auto IsDarkAt = [&](int x, int y) { return !IsBright(view.At(x, y)); };
    int red = 0, bright = 0;
    for (int y = std::max(4, groundStart); y + 4 < groundEnd; ++y) {
        for (int x = 4; x + 4 < view.width; ++x) {
            const COLORREF c = view.At(x, y);
            const int sides =
                int(IsDarkAt(x - 4, y)) + int(IsDarkAt(x + 4, y)) + int(IsDarkAt(x, y - 4)) + int(IsDarkAt(x, y + 4));
            if (sides < 2) continue;
            if (IsLabelRed(c)) ++red;
            else if (IsBright(c) && !kCompassLetter(c)) ++bright;
        }
    }
    const std::string seen = Count("ground pixels in the top third", groundTop) + ", " +
                             Count("rows of ground", groundRows) + ", " + Count("red pixels on the ground", red) +
                             ", " + Count("bright pixels on the ground", bright);
    tour.Note(seen);
    TOUR_CHECK(groundTop < view.width, "the view looks down at the ground; " + seen);
    // A fourteenth of the view: the photographed ground's lights and the compass letters stand
    // a little under the horizon, and a star on the horizon a few pixels above, and they count
    // as its last stars.
    TOUR_CHECK(groundRows > view.height / 14, "no ground below the horizon; " + seen);
    TOUR_CHECK(red < 10, "a red label on the ground; " + seen);
    TOUR_CHECK(bright < 100, "flare or labels on the ground; " + seen);

    // Back to London for the steps after this one.
    tour.Activate(sky);
    tour.Key('Z', tour::kControl);
    tour.Key('N');
    tour.Settle();
}
