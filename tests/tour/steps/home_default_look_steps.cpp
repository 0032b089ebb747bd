// The first start's home place question shows "Set Home" as the button Return presses while
// the keys move among its fields (Tab from one field to the next took that look away, and no
// button showed it again).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

using namespace typed_fields;

namespace {

bool DrawnAsDefault(HWND button) { return (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

// The pixel at the middle of the button's left edge: the default button's dark frame runs there.
COLORREF LeftEdge(tour::Driver& tour, HWND button) {
    RECT r{};
    GetClientRect(button, &r);
    return tour.Pixel(button, POINT{0, r.bottom / 2});
}

std::string Hex(COLORREF c) {
    char text[16];
    snprintf(text, sizeof text, "#%06lx", static_cast<unsigned long>(c));
    return text;
}

}  // namespace

TOUR_STEP("HD1", "home_question_set_home_stays_the_default_as_tab_moves_between_fields") {
    HWND home = nullptr;
    const std::vector<HWND> fields = StartAtHomeQuestion(tour, home, 2);
    HWND latitude = fields[0], longitude = fields[1];
    HWND setHome = tour.FindChild(home, "Set Home");
    TOUR_CHECK(setHome != nullptr, "the question shows no \"Set Home\" button");
    ClickUntilFocused(tour, latitude);
    TOUR_CHECK(DrawnAsDefault(setHome), "\"Set Home\" is not drawn as the default with the keys in the latitude");
    const COLORREF framed = LeftEdge(tour, setHome);
    tour.Key(VK_TAB);
    // No sky stands yet to settle: the look is waited for.
    tour.WaitUntil([&] { return KeyboardOf(home) == longitude && DrawnAsDefault(setHome); }, 5000);
    tour.Screenshot("tabbed");
    TOUR_CHECK(KeyboardOf(home) == longitude, "Tab from the latitude did not go to the longitude");
    TOUR_CHECK(DrawnAsDefault(setHome), "after Tab to the longitude \"Set Home\" is no longer the default button");
    const COLORREF edge = LeftEdge(tour, setHome);
    TOUR_CHECK(edge == framed, "the left edge of \"Set Home\" changed from " + Hex(framed) + " to " +
                                   Hex(edge));
    tour.PressButton(home, "Cancel");
    tour.WaitUntil([&] { return tour.FindWindowTitled("Caelix -") != nullptr; }, 30000);
    tour.Restart();
}
