// The graph of magnitudes labels its grid with negative values ("-20.00" at the top for the
// Sun): the minus shows whole right of the band's edge, not as a dot before the digits.
#include "tour/steps/graph_band.h"
#include "tour/tour_driver.h"

#include <string>
#include <vector>

namespace {

constexpr int kToolbarBottom = 30;
constexpr int kLabelHeight = 12;

// The grid labels' light blue on the dark blue plot, neither white nor a curve's red.
bool LabelInk(COLORREF c) { return GetBValue(c) > 0x80 && GetRValue(c) < 0x80 && GetGValue(c) < 0xA0; }

}  // namespace

TOUR_STEP("PX3", "graph_magnitude_labels_show_their_minus") {
    HWND sky = graph_band::OpenInZentor(tour);
    const tour::Picture shown = tour.Grab(sky);
    const int sash = tour::FindStripSash(shown, shown.height / 2);
    TOUR_CHECK(sash >= 0, "no sash of the side strip beside the graph band");
    std::string all;
    TOUR_CHECK(graph_band::ChooseQuantity(tour, sky, "Magnitude", all), "no \"Magnitude\" in the graph's menu:" + all);
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("magnitude");
    const tour::Picture graph = tour.Grab(sky);
    // The top label's leftmost run of ink columns right of the strip: its minus sign.
    const int from = sash + tour::kStripSashWidth;
    int top = -1;
    for (int y = kToolbarBottom; y < graph.height / 2 && top < 0; ++y)
        for (int x = from; x < from + 60 && top < 0; ++x)
            if (LabelInk(graph.At(x, y))) top = y;
    int first = -1, width = 0;
    for (int x = from; top >= 0 && x < from + 60; ++x) {
        bool column = false;
        for (int y = top; y < top + kLabelHeight && !column; ++y) column = LabelInk(graph.At(x, y));
        if (column && first < 0) first = x;
        if (first >= 0 && !column) break;
        if (column) ++width;
    }
    TOUR_CHECK(first >= 0, "no grid label at the graph's left");
    TOUR_CHECK(width >= 2, "the top label begins with " + std::to_string(width) + " column of ink at x " +
                               std::to_string(first) + ", a minus painted over");
    tour.Restart();
}
