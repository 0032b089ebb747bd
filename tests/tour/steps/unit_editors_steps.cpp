// The editors of the field-of-view presets as a person meets them in Zentor: the preset list
// scrolls to its widest presets with its bar, the wheel and the arrow keys (it showed 8 of
// 13 rows with no bar, and Down stopped at the last row shown), and a new preset's size past
// its range is refused with a message (its screenshot shows the range told).
#include <windows.h>

#include <string>
#include <vector>

#include "tour/steps/field_menu.h"
#include "tour/steps/list_scrolling.h"
#include "tour/steps/typed_fields.h"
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

TOUR_STEP("DL2", "unit_editors_new_preset_past_its_range_is_refused") {
    using namespace typed_fields;
    HWND editor = field_menu::OpenPresetEditor(tour);
    tour.PressButton(editor, "Add...");
    HWND add = tour.WaitForWindow("New Field of View");
    tour.Settle();
    const std::vector<HWND> fields = EditFields(tour, add);
    TOUR_CHECK(fields.size() == 2, "the new preset's dialog has " + std::to_string(fields.size()) + " edit fields");
    for (const char* typed : {"500", "0"}) {
        Retype(tour, fields[1], typed);
        // The field takes the keyboard back from the alert with its text selected or not.
        if (tour.Text(fields[1]) != typed) {
            tour.Key('A', tour::kControl);
            tour.Type(typed);
            tour.Settle();
        }
        TOUR_CHECK(tour.Text(fields[1]) == typed, "the size reads \"" + tour.Text(fields[1]) + "\" after typing " + typed);
        tour.PressButton(add, "OK");
        HWND alert = WaitForAlert(tour, 8000);
        TOUR_CHECK(alert != nullptr, std::string("the size \"") + typed + "\" was taken without a word");
        tour.Screenshot(std::string("refused-") + typed);
        Dismiss(tour, alert);
        TOUR_CHECK(IsWindow(add) && IsWindowVisible(add), std::string("the dialog closed after refusing \"") + typed + "\"");
        TOUR_CHECK(tour.Text(fields[1]) == typed, "the refused size was not kept: it reads \"" + tour.Text(fields[1]) + "\"");
    }
    tour.PressButton(add, "Cancel");
    tour.Settle();
    tour.Key(VK_ESCAPE);
    tour.Restart();
}
