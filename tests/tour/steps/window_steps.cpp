// The sky window on a 1280 x 1024 screen: it fits the work area, its graph band opens whole
// with no panel's controls over it, its toolbar ends with a whole control, and a grid's labels
// stand whole along the view's top edge and read a whole degree as the degree alone; an
// options dialog opens where the user left it.
#include "tour/steps/guides_dialog.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The graph band opens 100 rows high below the toolbar; closed, it leaves the sky to the bottom.
constexpr int kGraphBandHeight = 100;
// The toolbar is the top 30 rows of the content.
constexpr int kToolbarHeight = 30;
// The horizon grid's labels are drawn in this grey, and nothing else in the sky is.
constexpr COLORREF kHorizonLabelColour = RGB(0x66, 0x66, 0x66);
// "NN°" in the label font is about 17 pixels wide; "NN° 0.000'" about 60.
constexpr int kWidestDegreeLabel = 32;

std::string Describe(const RECT& r) {
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + "]";
}

RECT WorkArea() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Dark(COLORREF c) { return GetRValue(c) < 0x30 && GetGValue(c) < 0x30 && GetBValue(c) < 0x30; }

// The first row of the sky below the toolbar: most of the row's pixels are dark.
int SkyTop(const tour::Picture& p) {
    for (int y = 0; y < p.height / 2; ++y) {
        int dark = 0;
        for (int x = p.width / 4; x < p.width; ++x) dark += Dark(p.At(x, y)) ? 1 : 0;
        if (dark * 5 >= (p.width - p.width / 4) * 4) return y;
    }
    return -1;
}

// The width of each label in a zone: rows holding label pixels, grouped where they follow
// one another, and the extent of the pixels in each group.
std::vector<int> LabelWidths(const tour::Picture& p, int left, int top, int right, int bottom) {
    std::vector<int> widths;
    int from = -1, to = -1, lastRow = -10;
    for (int y = top; y < bottom; ++y) {
        int first = -1, last = -1;
        for (int x = left; x < right; ++x)
            if (p.At(x, y) == kHorizonLabelColour) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        if (y - lastRow > 2 && from >= 0) {
            widths.push_back(to - from + 1);
            from = -1;
        }
        from = from < 0 ? first : std::min(from, first);
        to = std::max(to, last);
        lastRow = y;
    }
    if (from >= 0) widths.push_back(to - from + 1);
    return widths;
}

// The horizon grid with its labels, switched on in View > Guides > Horizon Guides... (the
// submenu's fifth item, reached with the keyboard as a person does: it fills as it opens).
HWND OpenHorizonGuides(tour::Driver& tour) {
    tour.Key('V', tour::kAlt);
    tour.Key('G');
    for (int i = 0; i < 4; ++i) tour.Key(VK_DOWN);
    tour.Key(VK_RETURN);
    return tour.WaitForWindow("Horizon Guides");
}

void ShowHorizonGridWithLabels(tour::Driver& tour) {
    HWND dialog = OpenHorizonGuides(tour);
    guides_dialog::TickGridAndLabels(tour, dialog, "Horizon Guides");
}

}  // namespace

TOUR_STEP("70", "window_fits_the_work_area") {
    HWND sky = tour.SkyWindow();
    RECT frame{};
    GetWindowRect(sky, &frame);
    const RECT area = WorkArea();
    tour.Note("window " + Describe(frame) + ", work area " + Describe(area));
    TOUR_CHECK(Inside(frame, area), "the window " + Describe(frame) + " in the work area " + Describe(area));
}

// The graph band, opened by dragging its divider down from under the toolbar, stands whole in
// the work area right of the side strip: with the strip open on its first panel, none of the
// panel's controls stands on it.
TOUR_STEP("71", "window_graph_band_whole_with_no_panel_over_it") {
    HWND sky = tour.SkyWindow();
    const RECT client = tour.ClientRectOnScreen(sky);
    const RECT area = WorkArea();
    const int middle = int(client.right - client.left) / 2;
    tour.Activate(sky);
    tour.Settle();
    const auto bandOpen = [&] {
        const COLORREF c = tour.Pixel(sky, POINT{int(client.right - client.left) - 40, kToolbarHeight + kGraphBandHeight / 2});
        return GetRValue(c) > 0xC0 && GetGValue(c) > 0xC0 && GetBValue(c) > 0xC0;
    };
    // Slowly, and once more when a program that has just started lets the first press go by.
    bool opened = false;
    for (int attempt = 1; attempt <= 3 && !opened; ++attempt) {
        tour.Drag(sky, POINT{middle, kToolbarHeight + 4}, POINT{middle, kToolbarHeight + 4 + kGraphBandHeight},
                  tour::kNone, 40);
        opened = tour.WaitUntil(bandOpen, 3000);
        if (!opened) tour.Note("drag " + std::to_string(attempt) + " of the divider opened no band");
        if (!opened) tour.Screenshot("drag" + std::to_string(attempt));
    }
    TOUR_CHECK(opened, "the dragged divider opened no graph band");
    tour.Click(sky, POINT{12, kToolbarHeight + 25});
    tour.Settle();
    tour.Screenshot("strip-open");
    const tour::Picture p = tour.Grab(sky);
    const int sash = tour::FindStripSash(p, kToolbarHeight + kGraphBandHeight + 100);
    TOUR_CHECK(sash >= 0, "no sash of the side strip below the graph band");
    const RECT band{client.left + sash + tour::kStripSashWidth, client.top + kToolbarHeight, client.right,
                    client.top + kToolbarHeight + kGraphBandHeight};
    std::string over;
    for (HWND child : tour.Children(sky)) {
        RECT r{};
        GetWindowRect(child, &r);
        if (Overlap(r, band)) over += " " + tour.ClassName(child) + " \"" + tour.Text(child) + "\" " + Describe(r);
    }
    TOUR_CHECK(over.empty(), "controls over the graph band " + Describe(band) + ":" + over);
    TOUR_CHECK(Inside(band, area), "the graph band " + Describe(band) + " in the work area " + Describe(area));
    tour.Restart();   // the strip's tabs now stand past the panel: start again with it closed
}

TOUR_STEP("72", "window_toolbar_ends_whole") {
    HWND sky = tour.SkyWindow();
    const RECT client = tour.ClientRectOnScreen(sky);
    const RECT toolbar{client.left, client.top, client.right, client.top + kToolbarHeight};
    // Every control of the toolbar row stands inside the window with its whole text.
    for (HWND child : tour.Children(sky)) {
        RECT r{};
        GetWindowRect(child, &r);
        if (!Overlap(r, toolbar)) continue;
        const std::string text = tour.Text(child);
        TOUR_CHECK(Inside(r, client), "\"" + text + "\" " + Describe(r) + " past the window's content " + Describe(client));
        if (text.empty()) continue;
        HDC dc = GetDC(child);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(child, WM_GETFONT, 0, 0)));
        SIZE extent{};
        GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &extent);
        SelectObject(dc, old);
        ReleaseDC(child, dc);
        TOUR_CHECK(extent.cx <= r.right - r.left,
                   "\"" + text + "\" needs " + std::to_string(extent.cx) + " pixels in " + Describe(r));
    }
    // Nothing is cut at the right edge: the last columns of the row show the toolbar's
    // background alone.
    const tour::Picture p = tour.Grab(sky);
    const COLORREF background = p.At(p.width - 1, 2);
    for (int x = p.width - 2; x < p.width; ++x)
        for (int y = 2; y < kToolbarHeight - 4; ++y)
            TOUR_CHECK(p.At(x, y) == background, "a control cut at the toolbar's right end (pixel " +
                                                     std::to_string(x) + "," + std::to_string(y) + ")");
}

TOUR_STEP("73", "window_grid_labels_whole_at_the_top_edge") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Key('N');
    ShowHorizonGridWithLabels(tour);
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("grid");
    // The part of the content on the screen (a window taller than the screen reads no pixels
    // past its bottom).
    RECT shown = tour.ClientRectOnScreen(sky);
    shown.right = std::min<LONG>(shown.right, GetSystemMetrics(SM_CXSCREEN));
    shown.bottom = std::min<LONG>(shown.bottom, GetSystemMetrics(SM_CYSCREEN));
    const tour::Picture p = tour.GrabScreen(shown);
    const int top = SkyTop(p);
    TOUR_CHECK(top >= 0, "no sky below the toolbar");
    // Labels stand along the top edge, and none touches the edge's two rows.
    int nearby = 0, edge = 0;
    for (int x = 0; x < p.width; ++x) {
        for (int y = top; y < top + 2; ++y) edge += p.At(x, y) == kHorizonLabelColour ? 1 : 0;
        for (int y = top; y < top + 20; ++y) nearby += p.At(x, y) == kHorizonLabelColour ? 1 : 0;
    }
    tour.Note("sky top row " + std::to_string(top) + ": " + std::to_string(nearby) + " label pixels near it, " +
              std::to_string(edge) + " on it");
    TOUR_CHECK(nearby > 0, "no grid label along the top edge");
    // The altitudes along the right edge read as whole degrees alone ("30°", not "30° 0.000'").
    const int right = p.width;
    const std::vector<int> widths = LabelWidths(p, right - 100, top + 20, right, p.height - kGraphBandHeight);
    std::string seen;
    for (int w : widths) seen += " " + std::to_string(w);
    tour.Note("right-edge label widths:" + seen);
    TOUR_CHECK(!widths.empty(), "no altitude label along the right edge");
    const bool degreesAlone =
        std::all_of(widths.begin(), widths.end(), [](int w) { return w <= kWidestDegreeLabel; });
    std::string problems;
    if (edge != 0) problems += std::to_string(edge) + " label pixels on the top edge's rows: the labels are cut. ";
    if (!degreesAlone) problems += "right-edge labels" + seen + " pixels wide: more than the degrees.";
    TOUR_CHECK(problems.empty(), problems);
    tour.Restart();   // without the grid again for the steps after
}

// An options dialog moved by its title bar opens there again (the preferences window shares
// the place).
TOUR_STEP("73a", "window_options_dialog_opens_where_it_was_left") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    HWND dialog = OpenHorizonGuides(tour);
    RECT first{};
    GetWindowRect(dialog, &first);
    const POINT title{(first.right - first.left) / 2, -GetSystemMetrics(SM_CYCAPTION) / 2 - 2};
    tour.Drag(dialog, title, POINT{title.x - 150, title.y + 90});
    tour.Settle(1000);
    RECT moved{};
    GetWindowRect(dialog, &moved);
    tour.Note("dialog at " + Describe(first) + ", dragged to " + Describe(moved));
    TOUR_CHECK(moved.left == first.left - 150 && moved.top == first.top + 90,
               "the title-bar drag moved the dialog from " + Describe(first) + " to " + Describe(moved));
    tour.PressButton(dialog, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return tour.FindWindowTitled("Horizon Guides") == nullptr; }),
               "the Horizon Guides dialog stays after Cancel");
    tour.Activate(sky);
    dialog = OpenHorizonGuides(tour);
    RECT again{};
    GetWindowRect(dialog, &again);
    tour.PressButton(dialog, "Cancel");
    tour.WaitUntil([&] { return tour.FindWindowTitled("Horizon Guides") == nullptr; });
    TOUR_CHECK(again.left == moved.left && again.top == moved.top,
               "the dialog left at " + Describe(moved) + " opened again at " + Describe(again));
}
