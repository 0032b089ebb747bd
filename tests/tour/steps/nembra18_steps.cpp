// The galaxy explorer's side panels by the keys: the control Tab reaches shows a focus mark,
// F6 and Shift+F6 turn to the next and the previous panel, and the overlay's own options grey
// while the overlay is off.
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

using typed_fields::KeyboardOf;

void ClickBox(tour::Driver& tour, HWND box) {
    RECT r{};
    GetClientRect(box, &r);
    tour.Click(box, POINT{8, r.bottom / 2});
    tour.ParkPointer();
    tour.Settle();
}

// A text that only its own panel shows, one a panel, in the strip's order.
struct PanelMark {
    const char* panel;
    const char* text;
};
constexpr PanelMark kPanelMarks[] = {{"Views", "Cube around the origin"},
                                     {"Labels", "Show labels"},
                                     {"Guides", "3-D guides"},
                                     {"Settings", "Show the galaxies"},
                                     {"Highlight", "Highlight"}};
constexpr int kPanelCount = int(std::size(kPanelMarks));

// The panel that shows, by its mark; -1 when none or several do.
int ShownPanel(tour::Driver& tour, HWND sky) {
    int shown = -1;
    for (int i = 0; i < kPanelCount; ++i) {
        if (tour.FindChild(sky, kPanelMarks[i].text) == nullptr) continue;
        if (shown != -1) return -1;
        shown = i;
    }
    return shown;
}

std::string ShownName(tour::Driver& tour, HWND sky) {
    const int shown = ShownPanel(tour, sky);
    return shown < 0 ? std::string("no single panel") : std::string(kPanelMarks[shown].panel);
}

}  // namespace

// A click on a box, then Tab and Space: the box Tab came to and Space set keeps the keys and
// looks other than once Tab has left it. The boxes never showed which one the next Space
// would set.
TOUR_STEP("NG1", "nembra18_side_panel_control_shows_focus_mark") {
    tour.RestartWithSwitch("/edition:nembra", "Nembra - ");
    HWND sky = tour.SkyWindow();
    HWND cube = tour.FindChild(sky, "Cube around the origin");
    TOUR_CHECK(cube != nullptr, "the Views panel's \"Cube around the origin\" is not shown");
    ClickBox(tour, cube);
    tour.Key(VK_TAB);
    tour.Settle();
    HWND next = KeyboardOf(sky);
    TOUR_CHECK(next != nullptr && next != cube && IsChild(sky, next), "Tab did not move on from the clicked box");
    const bool checked = tour.IsChecked(next);
    tour.Key(VK_SPACE);
    tour.Settle();
    TOUR_CHECK(tour.IsChecked(next) != checked, "Space did not set \"" + tour.Text(next) + "\"");
    TOUR_CHECK(KeyboardOf(sky) == next, "Space took the keys from \"" + tour.Text(next) + "\" to " +
                                            tour.ClassName(KeyboardOf(sky)));
    const tour::Picture focused = tour.Grab(next);
    tour.Screenshot("focused");
    tour.Key(VK_TAB);
    tour.Settle();
    const tour::Picture left = tour.Grab(next);
    const int marked = tour::DifferentPixels(focused, left);
    const std::string name = tour.Text(next);
    tour.Restart();
    TOUR_CHECK(marked >= 10, "\"" + name + "\" looks the same with the keyboard and without (" +
                                 std::to_string(marked) + " pixels differ)");
}

// F6 turns to the next panel, round from the last to the first, and Shift+F6 back; the
// keyboard goes into the panel turned to. No key reached another panel.
TOUR_STEP("NG2", "nembra18_f6_moves_between_side_panels") {
    tour.RestartWithSwitch("/edition:nembra", "Nembra - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    TOUR_CHECK(ShownPanel(tour, sky) == 0, "the strip starts on " + ShownName(tour, sky) + ", not Views");
    for (int step = 1; step <= kPanelCount; ++step) {
        tour.Key(VK_F6);
        tour.WaitUntil([&] { return ShownPanel(tour, sky) == step % kPanelCount; }, 3000);
        const int shown = ShownPanel(tour, sky);
        TOUR_CHECK(shown == step % kPanelCount, "F6 number " + std::to_string(step) + " shows " +
                                                    ShownName(tour, sky) + ", not " +
                                                    kPanelMarks[step % kPanelCount].panel);
        HWND keys = KeyboardOf(sky);
        TOUR_CHECK(keys != nullptr && IsChild(sky, keys) && tour.ClassName(keys) == "Button",
                   std::string("after F6 the keyboard is not on a control of ") + kPanelMarks[shown].panel +
                       " (" + tour.ClassName(keys) + ")");
    }
    tour.Key(VK_F6, tour::kShift);
    tour.WaitUntil([&] { return ShownPanel(tour, sky) == kPanelCount - 1; }, 3000);
    TOUR_CHECK(ShownPanel(tour, sky) == kPanelCount - 1, "Shift+F6 from Views shows " + ShownName(tour, sky));
    tour.Key(VK_F6);
    tour.WaitUntil([&] { return ShownPanel(tour, sky) == 0; }, 3000);
    TOUR_CHECK(ShownPanel(tour, sky) == 0, "F6 from Highlight shows " + ShownName(tour, sky));
}

// The overlay's own options grey while the overlay is off and come back with it, keeping
// their checks; they stayed enabled.
TOUR_STEP("NG3", "nembra18_overlay_options_grey_while_overlay_off") {
    tour.RestartWithSwitch("/edition:nembra", "Nembra - ");
    HWND sky = tour.SkyWindow();
    HWND overlay = tour.FindChild(sky, "Show the information overlay");
    HWND distances = tour.FindChild(sky, "Distances");
    HWND moving = tour.FindChild(sky, "Only while the view moves");
    TOUR_CHECK(overlay != nullptr && distances != nullptr && moving != nullptr,
               "the Views panel does not show the overlay's boxes");
    const bool distancesChecked = tour.IsChecked(distances);
    if (!tour.IsChecked(overlay)) ClickBox(tour, overlay);
    TOUR_CHECK(tour.IsChecked(overlay), "a click did not switch the overlay on");
    TOUR_CHECK(IsWindowEnabled(distances) && IsWindowEnabled(moving), "the overlay is on and its options are greyed");
    ClickBox(tour, overlay);
    tour.Screenshot("off");
    TOUR_CHECK(!tour.IsChecked(overlay), "a click did not switch the overlay off");
    const bool greyed = !IsWindowEnabled(distances) && !IsWindowEnabled(moving);
    TOUR_CHECK(tour.IsChecked(distances) == distancesChecked, "switching the overlay off changed \"Distances\"");
    ClickBox(tour, overlay);
    TOUR_CHECK(greyed, "the overlay is off and \"Distances\" and \"Only while the view moves\" stay enabled");
    TOUR_CHECK(IsWindowEnabled(distances) && IsWindowEnabled(moving),
               "the overlay is on again and its options stay greyed");
}

namespace {

// Red ink: the outline of a galaxy of the Earth's sky (M 31's).
bool IsRedInk(COLORREF c) { return GetRValue(c) > 110 && GetRValue(c) > GetGValue(c) + 50 && GetRValue(c) > GetBValue(c) + 50; }

int RedPixelsIn(const tour::Picture& picture, const RECT& box) {
    int count = 0;
    for (int y = std::max(0L, box.top); y < std::min(LONG(picture.height), box.bottom); ++y)
        for (int x = std::max(0L, box.left); x < std::min(LONG(picture.width), box.right); ++x)
            count += IsRedInk(picture.At(x, y)) ? 1 : 0;
    return count;
}

// The box round the red outline the sky shows, found in its left half where it stands.
RECT RedOutlineBox(const tour::Picture& sky) {
    RECT box{sky.width, sky.height, -1, -1};
    for (int y = 0; y < sky.height; ++y)
        for (int x = 0; x < sky.width / 2; ++x)
            if (IsRedInk(sky.At(x, y)))
                box = RECT{std::min(box.left, LONG(x)), std::min(box.top, LONG(y)), std::max(box.right, LONG(x + 1)),
                           std::max(box.bottom, LONG(y + 1))};
    return box;
}

}  // namespace

// From 50 million light years the galaxies are drawn in perspective, and the outlines of the
// Earth's sky go: M 31's red ellipse stayed where it is seen from the Earth.
TOUR_STEP("NG4", "nembra18_earth_sky_outlines_go_far_from_the_sun") {
    using namespace typed_fields;
    tour.RestartWithSwitch("/edition:nembra", "Nembra - ");
    HWND sky = tour.SkyWindow();
    HWND pane = tour.SkyPane();
    tour.Settle();
    const tour::Picture fromEarth = tour.Grab(pane);
    RECT box = RedOutlineBox(fromEarth);
    TOUR_CHECK(box.right > box.left, "no red outline in the sky's left half from the Earth");
    InflateRect(&box, 6, 6);
    const int before = RedPixelsIn(fromEarth, box);
    HWND dialog = OpenFromPlaceDisplay(tour, sky);
    TOUR_CHECK(dialog != nullptr, "no Viewing Location dialog opened");
    std::string seen;
    TOUR_CHECK(ChooseByDownArrow(tour, [&] { return KindPopup(tour, dialog); }, "In Space", 8, seen),
               "the Place popup did not come to \"In Space\":" + seen);
    tour.Settle();
    HWND distance = FieldAt(tour, dialog, POINT{125, 125});
    TOUR_CHECK(distance != nullptr, "no Distance field in space");
    Retype(tour, distance, "50000000 ly");
    tour.PressButton(dialog, "OK");
    tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000);
    TOUR_CHECK(!IsWindow(dialog) || !IsWindowVisible(dialog), "the place dialog stayed: " + tour.Text(distance));
    tour.Settle();
    tour.Screenshot("far");
    const int after = RedPixelsIn(tour.Grab(pane), box);
    tour.Restart();
    TOUR_CHECK(after * 4 < before, "from 50 million light years the red outline's box holds " + std::to_string(after) +
                                       " red pixels (" + std::to_string(before) + " from the Earth)");
}
