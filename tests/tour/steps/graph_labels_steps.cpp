// The graph's time labels are written in one format along the axis: with a step of 5 hours
// "-5.0" once stood beside "-10", and "+5.0" beside "+10". Either every offset label shows a
// decimal point or none does.
#include "tour/steps/graph_band.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using graph_band::kStripHeight;
using graph_band::kTickInk;

// A decimal point of a label: a speck at most two pixels wide and high on the label's
// baseline (a minus is as thin but stands higher).
bool IsPoint(const RECT& label, const RECT& letter) {
    return letter.right - letter.left <= 2 && letter.bottom - letter.top <= 2 && label.bottom - letter.bottom <= 1;
}

}  // namespace

TOUR_STEP("SQ2", "graph_time_labels_share_one_format") {
    HWND sky = graph_band::OpenInZentor(tour);
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("graph");
    const tour::Picture graph = tour.Grab(sky);
    const int sash = tour::FindStripSash(graph, graph.height / 2);
    TOUR_CHECK(sash >= 0, "no sash of the side strip beside the graph band");
    const int from = sash + tour::kStripSashWidth;
    const tour::InkTest ink = tour::NearColour(kTickInk, 40);
    int marker = 0, plotTop = 0;
    TOUR_CHECK(graph_band::FindMarker(graph, from, marker, plotTop) && plotTop > kStripHeight, "no current-time marker in the graph");
    // The strip spans the plot, as far right of the marker as left of it; the rightmost ink in
    // it is the unit's name.
    const RECT strip{from, plotTop - kStripHeight, std::min(graph.width, 2 * marker - from + 2), plotTop};
    std::vector<RECT> labels = tour::FindInk(graph, strip, ink, 4);
    TOUR_CHECK(labels.size() >= 4, std::to_string(labels.size()) + " groups of label ink in the strip");
    labels.pop_back();
    int pointed = 0;
    std::string seen;
    int counted = 0;
    for (const RECT& label : labels) {
        const std::vector<RECT> letters = tour::SplitLetters(graph, label, ink);
        if (letters.size() < 3) continue;   // a sign and at least two more letters
        ++counted;
        const bool point =
            std::any_of(letters.begin(), letters.end(), [&](const RECT& letter) { return IsPoint(label, letter); });
        pointed += point ? 1 : 0;
        seen += " x" + std::to_string(label.left) + "-" + std::to_string(label.right) + (point ? ":point" : ":whole") + "/" +
                std::to_string(letters.size());
    }
    TOUR_CHECK(counted >= 4, std::to_string(counted) + " time labels in the strip:" + seen);
    TOUR_CHECK(pointed == 0 || pointed == counted,
               std::to_string(pointed) + " of " + std::to_string(counted) + " time labels show a decimal point:" + seen);
    tour.Restart();
}
