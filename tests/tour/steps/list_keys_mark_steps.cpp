// A list reached by Tab showed no sign that it had the keys: nothing changed on the screen
// until a row did, so a person could not tell where the next key would go.
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

// The pixels that differ between two grabs of a dialog, outside its child windows (the
// fields and buttons, whose own focus looks change with Tab): how many, and their box in
// dialog client coordinates.
struct Change {
    int count = 0;
    RECT box{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    std::string Where() const {
        return std::to_string(count) + " pixels in (" + std::to_string(box.left) + "," + std::to_string(box.top) +
               ")-(" + std::to_string(box.right) + "," + std::to_string(box.bottom) + ")";
    }
};

Change ChangedOutsideControls(tour::Driver& tour, HWND dialog, const tour::Picture& a, const tour::Picture& b) {
    std::vector<RECT> controls;
    for (HWND child : tour.Children(dialog)) {
        RECT r{};
        GetWindowRect(child, &r);
        controls.push_back(r);
    }
    Change change;
    for (int y = 0; y < std::min(a.height, b.height); ++y)
        for (int x = 0; x < std::min(a.width, b.width); ++x) {
            if (a.At(x, y) == b.At(x, y)) continue;
            const POINT screen{a.left + x, a.top + y};
            if (std::any_of(controls.begin(), controls.end(), [&](const RECT& r) { return PtInRect(&r, screen) != 0; }))
                continue;
            ++change.count;
            change.box = RECT{std::min<LONG>(change.box.left, x), std::min<LONG>(change.box.top, y),
                              std::max<LONG>(change.box.right, x + 1), std::max<LONG>(change.box.bottom, y + 1)};
        }
    return change;
}

}  // namespace

// Tab from the Name field to the Viewing Location dialog's place list draws a dotted outline
// round its current row; Tab on takes it away, and the list looks as before.
TOUR_STEP("FM1", "list_keys_mark_shows_the_list_has_the_keys") {
    using namespace typed_fields;
    HWND dialog = OpenViewingLocation(tour);
    const std::vector<HWND> fields = EditFields(tour, dialog);
    TOUR_CHECK(fields.size() >= 5, "the place dialog shows " + std::to_string(fields.size()) + " fields");
    ClickUntilFocused(tour, fields.back());
    tour::Picture without;
    for (int tabs = 0; tabs < 25 && KeyboardOf(dialog) != dialog; ++tabs) {
        without = tour.Grab(dialog);
        tour.Key(VK_TAB);
        tour.Settle();
    }
    TOUR_CHECK(KeyboardOf(dialog) == dialog, "25 Tabs from the Name field never reached the place list");
    const tour::Picture with = tour.Grab(dialog);
    tour.Screenshot("list");
    const Change shown = ChangedOutsideControls(tour, dialog, without, with);
    // A dotted outline round a row is some hundreds of pixels.
    TOUR_CHECK(shown.count >= 40, "Tab to the place list changed " + shown.Where() + " of the dialog outside its controls");
    tour.Key(VK_TAB);
    tour.Settle();
    TOUR_CHECK(KeyboardOf(dialog) != dialog, "Tab did not leave the place list");
    const tour::Picture after = tour.Grab(dialog);
    tour.Screenshot("left");
    const Change kept = ChangedOutsideControls(tour, dialog, without, after);
    TOUR_CHECK(kept.count == 0, "after Tab left the place list, " + kept.Where() + " differ from before it came");
    tour.Key(VK_ESCAPE);
    tour.WaitUntil([&] { return !IsWindowVisible(dialog); }, 5000);
}
