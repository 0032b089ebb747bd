// The graph with the Sun and the Moon: the Sun's curve, the highest of the two for magnitude,
// apparent size and distance, shows on the plot instead of under the title strip; and the
// first "-" time label of a narrow window stands clear of the zoom buttons.
#include "tour/steps/graph_band.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The Sun's curve colour: white, unlike the sky bands' light blue, the labels and the Moon's red.
bool CurveWhite(COLORREF c) { return GetRValue(c) > 0xD0 && GetGValue(c) > 0xD0 && GetBValue(c) > 0xD0; }

struct Plot {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// The plot's extent from the current-time marker, which runs down its middle.
bool FindPlot(tour::Driver& tour, HWND sky, tour::Picture& graph, Plot& plot) {
    graph = tour.Grab(sky);
    const int sash = tour::FindStripSash(graph, graph.height / 2);
    if (sash < 0) return false;
    plot.left = sash + tour::kStripSashWidth;
    int marker = 0;
    if (!graph_band::FindMarker(graph, plot.left, marker, plot.top)) return false;
    plot.right = std::min(graph.width, 2 * marker - plot.left);
    const tour::InkTest yellow = tour::NearColour(graph_band::kNowYellow, 24);
    plot.bottom = plot.top;
    while (plot.bottom < graph.height && yellow(graph.At(marker, plot.bottom))) ++plot.bottom;
    return true;
}

// Columns of the plot holding white ink below its top edge: the Sun's curve, across the span.
// A line flush against the title strip reads as the strip's edge, not as a curve.
int WhiteColumns(const tour::Picture& graph, const Plot& plot) {
    int columns = 0;
    for (int x = plot.left; x < plot.right; ++x)
        for (int y = plot.top + 3; y < plot.bottom; ++y)
            if (CurveWhite(graph.At(x, y))) {
                ++columns;
                break;
            }
    return columns;
}

}  // namespace

TOUR_STEP("GQ1", "graph_shows_the_suns_curve_at_the_top_of_its_scale") {
    HWND sky = graph_band::OpenInZentor(tour);
    std::string seen;
    for (const char* quantity : {"Magnitude", "Apparent size", "Distance"}) {
        std::string all;
        TOUR_CHECK(graph_band::ChooseQuantity(tour, sky, quantity, all),
                   std::string("no \"") + quantity + "\" in the graph's menu:" + all);
        tour.ParkPointer();
        tour.Settle();
        tour.Screenshot(quantity);
        tour::Picture graph;
        Plot plot;
        TOUR_CHECK(FindPlot(tour, sky, graph, plot), std::string("no graph plot for ") + quantity);
        const int columns = WhiteColumns(graph, plot);
        seen += std::string(" ") + quantity + ":" + std::to_string(columns) + " of x " + std::to_string(plot.left) + "-" +
                std::to_string(plot.right) + " y " + std::to_string(plot.top) + "-" + std::to_string(plot.bottom);
        tour.Note(seen);
        TOUR_CHECK(columns * 2 > plot.right - plot.left, "the Sun's white curve is missing:" + seen);
    }
    tour.Restart();
}

TOUR_STEP("GQ2", "graph_time_labels_keep_clear_of_the_zoom_buttons") {
    HWND sky = graph_band::OpenInZentor(tour);
    RECT outer{};
    GetWindowRect(sky, &outer);
    // At this width the "-20" hours label once began under the zoom buttons.
    SetWindowPos(sky, nullptr, 0, 0, 800, 560, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("narrow");
    tour::Picture graph;
    Plot plot;
    const bool found = FindPlot(tour, sky, graph, plot);
    SetWindowPos(sky, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    tour.Settle();
    TOUR_CHECK(found, "no graph plot in the narrow window");
    const tour::InkTest ink = tour::NearColour(graph_band::kTickInk, 40);
    // The dark title strip begins at the pane's left edge; the labels are looked for from there,
    // under the zoom buttons too.
    const tour::InkTest dark = tour::NearColour(RGB(0x15, 0x15, 0x15), 8);
    int left = 0;
    while (left < plot.right && !dark(graph.At(left, plot.top - 2))) ++left;
    const RECT strip{left, plot.top - graph_band::kStripHeight, (left + plot.right) / 2, plot.top};
    const std::vector<RECT> labels = tour::FindInk(graph, strip, ink, 4);
    TOUR_CHECK(!labels.empty(), "no time label left of the current time");
    // The leftmost label shows whole: its first letter is the minus, a short flat stroke above
    // the baseline.
    const std::vector<RECT> letters = tour::SplitLetters(graph, labels.front(), ink);
    TOUR_CHECK(!letters.empty(), "no letters in the leftmost time label");
    const RECT& sign = letters.front();
    const RECT& label = labels.front();
    TOUR_CHECK(sign.bottom - sign.top <= 2 && sign.right - sign.left >= 2 && label.bottom - sign.bottom > 1,
               "the leftmost time label at x " + std::to_string(labels.front().left) + " begins with a " +
                   std::to_string(sign.right - sign.left) + " x " + std::to_string(sign.bottom - sign.top) +
                   " letter, not its minus: the zoom buttons cover it");
    tour.Restart();
}
