// Find lists each object once: "Vega" typed lists one row (the star was listed under its
// common name and again under the catalogue's), and Return selects it: its label is drawn
// in the selection's red beside the middle of the view it turned to.
#include "tour/tour_driver.h"
#include "tour/steps/side_panels.h"

#include <string>

namespace {

using namespace side_panels;

bool IsSelectionRed(COLORREF c) { return GetRValue(c) > 160 && GetGValue(c) < 90 && GetBValue(c) < 90; }

}  // namespace

TOUR_STEP("L5", "find_lists_a_star_once_and_return_selects_it") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    const FindList list = OpenFindList(tour, sky);
    TypeUntilListed(tour, sky, list, "Vega");
    tour.Settle();
    const int lines = TextLines(tour.Grab(sky), list.names);
    tour.Screenshot("listed");
    TOUR_CHECK(lines == 1, "\"Vega\" lists " + std::to_string(lines) + " rows");
    tour.Key(VK_RETURN);
    // The view glides to the star: the label shows once it is there.
    int red = 0;
    tour.WaitUntil([&] {
        const tour::Picture view = tour.Grab(tour.SkyPane());
        // The pane holds the side strip too: the view's middle lies right of the pane's.
        const int cy = view.height / 2;
        red = 0;
        for (int y = cy - 40; y < cy + 40; ++y)
            for (int x = view.width / 2; x < view.width; ++x) red += view.Contains(x, y) && IsSelectionRed(view.At(x, y)) ? 1 : 0;
        return red >= 8;
    }, 10000);
    tour.Screenshot("selected");
    TOUR_CHECK(red >= 8, "no selected label at the middle's height right of the pane's middle after Return (" + std::to_string(red) +
                             " red pixels)");
    tour.Restart();
}
