// The editors of the field-of-view presets as a person meets them in Zentor: the preset list
// scrolls to its widest presets with its bar, the wheel and the arrow keys (it showed 8 of
// 13 rows with no bar, and Down stopped at the last row shown).
#include <windows.h>

#include <string>

#include "tour/steps/field_menu.h"
#include "tour/steps/list_scrolling.h"
#include "tour/tour_driver.h"

namespace {

// The first row of the preset list, in the editor's client coordinates.
constexpr POINT kFirstPresetRow{60, 18};

}  // namespace

TOUR_STEP("DL1", "unit_editors_preset_list_reaches_its_last_row") {
    using namespace list_scrolling;
    HWND editor = field_menu::OpenPresetEditor(tour);
    RECT client{};
    GetClientRect(editor, &client);
    HWND bar = ScrollBarIn(tour, editor, client);
    tour.Screenshot("opened");
    TOUR_CHECK(bar != nullptr, "the preset list has no scroll bar");
    if (bar != nullptr) {
        // The list has the keyboard as the editor opens.
        for (int i = 0; i < 14; ++i) tour.Key(VK_DOWN);
        tour.Settle();
        tour.Screenshot("last");
        const int last = Position(bar);
        TOUR_CHECK(last > 0, "Down stopped at the last preset shown: the list did not scroll");
        tour.Wheel(editor, kFirstPresetRow, 3);
        tour.Settle();
        TOUR_CHECK(Position(bar) < last, "the wheel did not scroll the preset list up");
        const int up = Position(bar);
        tour.Wheel(editor, kFirstPresetRow, -3);
        tour.Settle();
        TOUR_CHECK(Position(bar) > up, "the wheel did not scroll the preset list down");
    }
    tour.Key(VK_ESCAPE);
    tour.Restart();
}
