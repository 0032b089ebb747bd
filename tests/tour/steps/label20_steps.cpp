// The selected object's red name: not drawn on the ground over a body the ground hides.
#include "tour/steps/selected_name.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <string>

namespace {

using selected_name::IsLabelRed;

// The red pixels within the rows and columns given.
int RedIn(const tour::Picture& view, int top, int bottom, int left, int right) {
    int red = 0;
    for (int y = std::max(0, top); y < std::min(view.height, bottom); ++y)
        for (int x = std::max(0, left); x < std::min(view.width, right); ++x) red += IsLabelRed(view.At(x, y)) ? 1 : 0;
    return red;
}

}  // namespace

// Jupiter found and followed, then the clock put on hour by hour until it has set behind the
// ground: the view follows it down, and its red name stood on the ground at the view's middle.
TOUR_STEP("LB1", "label20_no_selected_name_on_the_ground") {
    const POINT body = selected_name::SelectInZentor(tour, "Jupiter");
    HWND pane = tour.SkyPane();
    const tour::Picture up = tour.Grab(pane);
    const int shown = RedIn(up, body.y - 20, body.y + 20, body.x, body.x + 160);
    for (int i = 0; i < 10; ++i) tour.Type("h");
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture set = tour.Grab(pane);
    tour.SavePicture(set, "set");
    const int red = RedIn(set, set.height / 2 - 60, set.height / 2 + 60, set.width / 2 - 200, set.width / 2 + 200);
    tour.Note("red of the name: " + std::to_string(shown) + " while up, " + std::to_string(red) + " once set");
    tour.Restart();
    TOUR_CHECK(shown >= 8, "no name beside Jupiter while it is up");
    TOUR_CHECK(red == 0, "the set body's name is drawn on the ground: " + std::to_string(red) + " red pixels");
}
