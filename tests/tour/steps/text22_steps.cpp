// Texts as a person reads them: a description file's closing line break draws no glyph.
#include "tour/tour_driver.h"
#include "tour/steps/side_panels.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace side_panels;

// The runs of rows holding ink in a band: {top, bottom} each.
std::vector<std::pair<int, int>> InkRows(const tour::Picture& p, const RECT& band) {
    std::vector<std::pair<int, int>> rows;
    int top = -1;
    for (int y = band.top; y <= band.bottom && y < p.height; ++y) {
        bool ink = false;
        for (int x = band.left; x < band.right && x < p.width && !ink && y < band.bottom; ++x) ink = Ink(p.At(x, y));
        if (ink && top < 0) top = y;
        if (!ink && top >= 0) {
            rows.emplace_back(top, y);
            top = -1;
        }
    }
    return rows;
}

}  // namespace

// The Stars row's description, opened by its mark in the options panel, ends in its full stop:
// the file's closing CR LF drew as two boxes after it ("labelled.[][]"), at every width.
TOUR_STEP("TX1", "text22_option_description_ends_in_its_full_stop") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    const Strip strip = ChooseTab(tour, sky, kOptions);
    RECT client{};
    GetClientRect(sky, &client);
    const RECT band{8, kToolbarHeight + 10, strip.sash - 40, client.bottom - 10};
    // The header and the rows (the lines between the rows are a pixel or two high).
    const auto rows = [&] {
        std::vector<std::pair<int, int>> tall;
        for (const auto& r : InkRows(tour.Grab(sky), band))
            if (r.second - r.first >= 5) tall.push_back(r);
        return tall;
    };
    const auto middle = [](const std::pair<int, int>& r) { return (r.first + r.second) / 2; };
    // Header, then the groups: guides, sky, solar system, stars, constellations, deep sky, panoramas.
    auto shown = rows();
    TOUR_CHECK(shown.size() == 8, std::to_string(shown.size()) + " rows in the options panel, not a header and 7 groups");
    tour.Click(sky, POINT{14, middle(shown[4])});
    tour.ParkPointer();
    tour.Settle(2000);
    // The stars group open: the Milky Way's row, then the stars' own.
    shown = rows();
    TOUR_CHECK(shown.size() == 10, "the stars group did not open (" + std::to_string(shown.size()) + " rows)");
    tour.Click(sky, POINT{strip.sash - 12, middle(shown[6])});
    tour.ParkPointer();
    tour.Settle(2000);
    shown = rows();
    tour.Screenshot("described");
    TOUR_CHECK(shown.size() > 10, "the stars' description did not open");
    // Its last line comes before the three groups that follow.
    const auto last = shown[shown.size() - 4];
    const tour::Picture p = tour.Grab(sky);
    const std::vector<RECT> ink = tour::FindInk(p, RECT{band.left, last.first - 2, band.right, last.second + 2}, Ink, 1);
    TOUR_CHECK(!ink.empty(), "no ink on the description's last line");
    RECT end = ink.front();
    for (const RECT& r : ink)
        if (r.right > end.right) end = r;
    tour.Note("the last mark on the line spans " + std::to_string(end.right - end.left) + " x " +
              std::to_string(end.bottom - end.top));
    TOUR_CHECK(end.bottom - end.top <= 3, "the description's last line ends in a mark " +
                                              std::to_string(end.bottom - end.top) + " pixels high, not its full stop");
}
