// A body's trail dates keep off the selected body's own name: the date of the trail's point
// at the body was drawn right over the name ("3?P..." for a comet's name).
#include "tour/steps/selected_name.h"
#include "tour/steps/shown_popup.h"
#include "tour/steps/time_bar.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <string>

namespace {

using selected_name::IsLabelRed;
using selected_name::SelectInZentor;

constexpr int kToolbarRow = 30;

// The red pixels of the band where the name stands: right of the body (clear of its disc and
// the trail's dot on it), over the label's height.
int RedRightOf(const tour::Picture& view, POINT body) {
    int red = 0;
    for (int y = body.y - 14; y < body.y + 14; ++y)
        for (int x = body.x + 4; x < body.x + 160; ++x) red += view.Contains(x, y) && IsLabelRed(view.At(x, y)) ? 1 : 0;
    return red;
}

// Right click on the body and the item of its menu.
void ChooseOnBody(tour::Driver& tour, HWND pane, POINT body, const std::string& item) {
    tour.Click(pane, body, tour::Button::kRight);
    std::string listed;
    TOUR_CHECK(shown_popup::Choose(tour, pane, [&](const std::string& shown) { return shown == item; }, listed),
               "no \"" + item + "\" in the object menu:" + listed);
    tour.ParkPointer();
    tour.Settle();
}

}  // namespace

// Jupiter found and selected, its sky trail shown and the clock run a few seconds: the trail's
// first point, at the planet, is dated. Its date does not go over the planet's name: the band
// of the name holds the same red with the trail as after the trail is hidden again.
TOUR_STEP("TL1", "trail18_trail_dates_keep_off_the_selected_name") {
    const POINT body = SelectInZentor(tour, "Jupiter");
    HWND sky = tour.SkyWindow();
    HWND pane = tour.SkyPane();
    ChooseOnBody(tour, pane, body, "Show Sky Trail");
    // Zentor's time bar stands under its toolbar's row.
    tour.Click(sky, POINT{time_bar::kRunForwards.x, time_bar::kRunForwards.y + kToolbarRow});
    tour.ParkPointer();
    tour.Settle(3000);
    tour.Click(sky, POINT{time_bar::kStopTime.x, time_bar::kStopTime.y + kToolbarRow});
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture trail = tour.Grab(pane);
    tour.SavePicture(trail, "trail");
    ChooseOnBody(tour, pane, body, "Show Sky Trail");   // ticked: chosen again, it hides the trail
    const tour::Picture name = tour.Grab(pane);
    tour.SavePicture(name, "name");
    const int withTrail = RedRightOf(trail, body), alone = RedRightOf(name, body);
    tour.Note("red pixels of the name's band: " + std::to_string(withTrail) + " with the trail, " +
              std::to_string(alone) + " without");
    tour.Restart();
    TOUR_CHECK(alone >= 8, "no name right of the planet once the trail is hidden");
    TOUR_CHECK(withTrail <= alone + alone / 10, "the trail's date is drawn over the name: " + std::to_string(withTrail) +
                                                    " red pixels against " + std::to_string(alone));
}

namespace {

// Trail dates are drawn in pure red (the orange trail line has some green).
bool IsDateRed(COLORREF c) { return GetRValue(c) > 160 && GetGValue(c) < 30 && GetBValue(c) < 30; }

// The widest run of date-red ink along any row of the view, gaps under 6 pixels (between
// letters and words) bridged: the width of the widest label.
int WidestRedRun(const tour::Picture& view) {
    int widest = 0;
    for (int y = 0; y < view.height; ++y) {
        int from = -1, last = -100;
        for (int x = 0; x < view.width; ++x) {
            if (!IsDateRed(view.At(x, y))) continue;
            if (x - last >= 6) from = x;
            last = x;
            widest = std::max(widest, last - from + 1);
        }
    }
    return widest;
}

}  // namespace

// The Moon found and its sky trail shown in a narrow view, then the time set on an hour at a
// time: the trail runs out of the view. Its dates say their unit once, after the first date
// placed ("20:11PM (day:hour)"); that first date stood at a point out of sight, or ran past
// the view's edge with its unit cut off, so no date the user saw told the unit.
TOUR_STEP("TL2", "trail18_the_trail_dates_unit_shows_in_the_view") {
    const POINT body = SelectInZentor(tour, "Moon");
    HWND pane = tour.SkyPane();
    ChooseOnBody(tour, pane, body, "Show Sky Trail");
    for (int i = 0; i < 8; ++i) tour.Type("+");
    tour.Settle();
    for (int i = 0; i < 100; ++i) tour.Type("h");
    tour.Settle();
    const tour::Picture trail = tour.Grab(pane);
    tour.SavePicture(trail, "trail");
    const int widest = WidestRedRun(trail);
    tour.Note("the widest date label: " + std::to_string(widest) + " pixels");
    tour.Restart();
    TOUR_CHECK(widest >= 60, "no date in the view tells its unit; the widest is " + std::to_string(widest) + " pixels");
}
