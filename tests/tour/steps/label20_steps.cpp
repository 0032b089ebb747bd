// The selected object's red name: not drawn on the ground over a body the ground hides, and
// moved to the other side of its body rather than cut by the view's edge.
#include "tour/steps/selected_name.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <cstdlib>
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

// The selected name's red in the right half of the view (the drags turn the sky up or down
// as well).
RECT NameInRightHalf(const tour::Picture& view) {
    RECT name{view.width, view.height, -1, -1};
    for (int row = 0; row < view.height; ++row)
        for (int x = view.width / 2; x < view.width; ++x)
            if (IsLabelRed(view.At(x, row))) {
                name.left = std::min<LONG>(name.left, x);
                name.top = std::min<LONG>(name.top, row);
                name.right = std::max<LONG>(name.right, x);
                name.bottom = std::max<LONG>(name.bottom, row);
            }
    return name;
}

bool IsBright(COLORREF c) { return GetRValue(c) > 150 && GetGValue(c) > 150 && GetBValue(c) > 110; }

// The body beside its name: the planet's bright disc within 12 pixels left of the name, or
// right of it when the name stands on its left. x -1 when neither shows.
POINT BodyBeside(const tour::Picture& view, const RECT& name) {
    const int y = int(name.top + name.bottom) / 2;
    for (int x = name.left - 1; x > name.left - 12; --x)
        for (int row = y - 4; row <= y + 4; ++row)
            if (view.Contains(x, row) && IsBright(view.At(x, row))) return POINT{x, y};
    for (int x = name.right + 1; x < name.right + 12; ++x)
        for (int row = y - 4; row <= y + 4; ++row)
            if (view.Contains(x, row) && IsBright(view.At(x, row))) return POINT{x, y};
    return POINT{-1, -1};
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

// Jupiter selected, then the sky dragged until the planet stands 25 pixels from the view's
// right edge: its name, drawn right of it, ran into the edge and was cut ("Jupi").
TOUR_STEP("LB2", "label20_selected_name_keeps_inside_at_the_right_edge") {
    POINT body = selected_name::SelectInZentor(tour, "Jupiter");
    HWND pane = tour.SkyPane();
    tour::Picture view = tour.Grab(pane);
    const int target = view.width - 25;
    RECT name{};
    // The turn is not a shift of the picture: a few drags, each measured, bring it there.
    for (int i = 0; i < 4 && body.x >= 0 && std::abs(body.x - target) > 6; ++i) {
        // Across the middle, where the turn follows the pointer best, a little more than the
        // way still to go.
        const int y = std::min(int(view.height) - 10, int(body.y) + 60);
        const int way = (target - int(body.x)) * 9 / 8;
        tour.Drag(pane, POINT{view.width / 2 - way / 2, y}, POINT{view.width / 2 + way - way / 2, y});
        tour.ParkPointer();
        tour.Settle();
        view = tour.Grab(pane);
        name = NameInRightHalf(view);
        body = name.bottom >= 0 ? BodyBeside(view, name) : POINT{-1, -1};
        tour.Note("Jupiter at " + std::to_string(body.x) + ", " + std::to_string(body.y) + "; its name from " +
                  std::to_string(name.left) + " to " + std::to_string(name.right));
    }
    tour.SavePicture(view, "edge");
    tour.Restart();
    TOUR_CHECK(body.x >= target - 10, "Jupiter did not come near the right edge: at " + std::to_string(body.x));
    TOUR_CHECK(name.right < view.width - 3, "the name runs into the view's right edge and is cut (red to column " +
                                                std::to_string(name.right) + " of " + std::to_string(view.width) + ")");
    TOUR_CHECK(name.right - name.left >= 30, "the name is " + std::to_string(name.right - name.left) + " pixels wide");
}
