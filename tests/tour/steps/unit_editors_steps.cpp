// The editors of the field-of-view presets as a person meets them in Zentor: the preset list
// scrolls to its widest presets with its bar, the wheel and the arrow keys (it showed 8 of
// 13 rows with no bar, and Down stopped at the last row shown), and a new preset's size past
// its range is refused with a message (its screenshot shows the range told); a new time
// unit without a name, or of a length not above 0, is refused and told as well.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tour/steps/field_menu.h"
#include "tour/steps/list_scrolling.h"
#include "tour/steps/time_bar.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

// The first row of the preset list, in the editor's client coordinates.
constexpr POINT kFirstPresetRow{60, 18};

// A click in the field, Ctrl+A, and the text typed over the whole of it.
void TypeWhole(tour::Driver& tour, HWND field, const std::string& text) {
    RECT r{};
    GetClientRect(field, &r);
    tour.Click(field, POINT{r.right / 2, r.bottom / 2});
    tour.Settle();
    tour.Key('A', tour::kControl);
    if (text.empty()) tour.Key(VK_DELETE);
    else tour.Type(text);
    tour.Settle();
}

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
    HWND add = nullptr;
    const std::vector<HWND> fields = field_menu::OpenNewPreset(tour, add);
    for (const char* typed : {"500", "0"}) {
        TypeWhole(tour, fields[1], typed);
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

namespace {

// The comet form's number field `rows` rows (28 pixels each) below the eccentricity's.
HWND CometField(tour::Driver& tour, HWND window, int rows) {
    HWND eccentricity = nullptr;
    for (HWND child : tour.Children(window))
        if (tour.ClassName(child) == "Edit" && tour.Text(child) == "0.000000") eccentricity = child;
    TOUR_CHECK(eccentricity != nullptr, "no eccentricity field in the new comet's window");
    RECT top{};
    GetWindowRect(eccentricity, &top);
    for (HWND child : tour.Children(window)) {
        RECT r{};
        GetWindowRect(child, &r);
        if (tour.ClassName(child) == "Edit" && r.left == top.left && std::abs(r.top - (top.top + 28 * rows)) <= 3)
            return child;
    }
    return nullptr;
}

}  // namespace

TOUR_STEP("DL3", "unit_editors_comet_eccentricity_and_perihelion_past_range_are_refused") {
    using namespace typed_fields;
    HWND window = OpenNewBody(tour, "New Comet Orbiting Sun...");
    const struct {
        int rows;
        const char* typed;
    } cases[] = {{0, "-1"}, {3, "0"}};
    for (const auto& c : cases) {
        HWND field = CometField(tour, window, c.rows);
        TOUR_CHECK(field != nullptr, "no field " + std::to_string(c.rows) + " rows below the eccentricity");
        const std::string before = tour.Text(field);
        TypeWhole(tour, field, c.typed);
        // A perihelion of "0" may still become "0.5": it is refused once the field is left.
        ClickInto(tour, EditFields(tour, window).front());
        HWND alert = WaitForAlert(tour, 8000);
        tour.Screenshot(std::string("told-") + std::to_string(c.rows));
        TOUR_CHECK(alert != nullptr, std::string("\"") + c.typed + "\" was taken without a word; the field reads \"" +
                                         tour.Text(field) + "\"");
        Dismiss(tour, alert);
        tour.Settle();
        TOUR_CHECK(tour.Text(field) == before, "the field reads \"" + tour.Text(field) + "\", not \"" + before + "\" as before");
    }
    // The new comet would ask to be kept: the program starts afresh for the next step.
    tour.Restart();
}

TOUR_STEP("DL4", "unit_editors_comet_perihelion_day_reads_whole") {
    HWND window = typed_fields::OpenNewBody(tour, "New Comet Orbiting Sun...");
    HWND day = CometField(tour, window, 4);
    TOUR_CHECK(day != nullptr, "no perihelion day field below the perihelion distance");
    const std::string text = tour.Text(day);
    RECT client{};
    GetClientRect(day, &client);
    HDC dc = GetDC(day);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(day, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(day, dc);
    tour.Screenshot("day");
    TOUR_CHECK(text.rfind("24", 0) == 0, "the perihelion day reads \"" + text + "\", not a whole Julian day");
    TOUR_CHECK(extent.cx + 4 <= client.right, "the perihelion day \"" + text + "\" is " + std::to_string(extent.cx) +
                                                 " pixels wide in a field of " + std::to_string(client.right));
    tour.Restart();
}

namespace {

// Zentor started afresh, with the time step's popup's "Edit Units..." chosen: the editor.
HWND OpenTimeUnitEditor(tour::Driver& tour) {
    HWND sky = field_menu::StartZentor(tour);
    // The time step (x 504-694 of the bar) ends in its popup's arrow.
    const POINT shift = typed_fields::RowShift(tour, sky);
    const std::vector<RECT> arrows = time_bar::BarArrows(tour.Grab(sky), 600 + shift.x, 700 + shift.x, shift.y);
    TOUR_CHECK(!arrows.empty(), "no arrow at the time step's right end in the time bar");
    tour.Click(sky, POINT{(arrows.back().left + arrows.back().right) / 2, 15 + shift.y});
    std::string listed;
    TOUR_CHECK(shown_popup::Choose(tour, sky, [](const std::string& item) {
                   return shown_popup::Unindented(item).rfind("Edit Units", 0) == 0;
               }, listed),
               "no \"Edit Units...\" in the time step's popup:" + listed);
    HWND editor = tour.WaitForWindow("Time Units");
    tour.Settle();
    return editor;
}

}  // namespace

// A unit with no name would be a blank item of the time step's popup (choosing it showed a
// bare "1"), and one of -5 or 0 hours would run the clock backwards or not at all.
TOUR_STEP("UE1", "unit_editors_new_time_unit_without_name_or_length_is_refused") {
    using namespace typed_fields;
    HWND editor = OpenTimeUnitEditor(tour);
    tour.PressButton(editor, "Add...");
    HWND add = tour.WaitForWindow("New Time Unit");
    tour.Settle();
    const std::vector<HWND> fields = EditFields(tour, add);
    TOUR_CHECK(fields.size() == 2, "the new time unit's dialog has " + std::to_string(fields.size()) + " edit fields");
    const struct {
        const char* name;
        const char* hours;
    } cases[] = {{"Watch", "-5"}, {"", "36"}, {"Watch", "0"}};
    for (const auto& c : cases) {
        const std::string which = std::string("the name \"") + c.name + "\" and " + c.hours + " hours";
        TypeWhole(tour, fields[0], c.name);
        TypeWhole(tour, fields[1], c.hours);
        TOUR_CHECK(tour.Text(fields[1]) == c.hours, "the hours read \"" + tour.Text(fields[1]) + "\" after typing " + c.hours);
        tour.PressButton(add, "OK");
        HWND alert = WaitForAlert(tour, 8000);
        tour.Screenshot(std::string("refused-") + c.hours);
        TOUR_CHECK(alert != nullptr, which + " were taken without a word");
        Dismiss(tour, alert);
        TOUR_CHECK(IsWindow(add) && IsWindowVisible(add), "the dialog closed after refusing " + which);
        // Kept as typed, or written to the field's decimals ("-5.000000").
        TOUR_CHECK(std::atof(tour.Text(fields[1]).c_str()) == std::atof(c.hours),
                   "the refused hours were not kept: they read \"" + tour.Text(fields[1]) + "\"");
    }
    tour.PressButton(add, "Cancel");
    tour.Settle();
    tour.PressButton(editor, "Cancel");
    tour.Restart();
}
