// What a newcomer met: the first start's home question placed and answered, places typed
// with accents, the Orlin edition's controls window closed and opened again, and Find going
// to a body below the horizon.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tour/steps/document_windows.h"
#include "tour/steps/side_panels.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace typed_fields;

// While the question stands there is no sky to settle: a wait for the field to have the
// keyboard, then its text replaced.
void RetypeInQuestion(tour::Driver& tour, HWND field, const std::string& text) {
    RECT r{};
    GetClientRect(field, &r);
    tour.Click(field, POINT{r.right / 2, r.bottom / 2});
    tour.WaitUntil([&] { return KeyboardOf(field) == field && (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }, 5000);
    SendMessageA(field, EM_SETSEL, 0, -1);
    tour.Type(text);
}

// How far the window's middle stands from the middle of its screen's work area.
POINT OffCentre(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    return POINT{(frame.left + frame.right) / 2 - (work.left + work.right) / 2,
                 (frame.top + frame.bottom) / 2 - (work.top + work.bottom) / 2};
}

}  // namespace

// The first start's question stands in the middle of the screen (it was centred at its
// template's height and then grown downwards, to the screen's bottom). A latitude of 95 typed
// and left is refused while the question stands, and the name typed before it stays (the
// refusal came once the question had closed, and the home was saved without the name).
TOUR_STEP("NF1", "newcomer11_home_question_centred_refuses_while_open_keeps_name") {
    tour.StartWithQuestions();
    HWND home = WaitForHomeQuestion(tour);
    TOUR_CHECK(home != nullptr, "the first start asked for no home place");
    tour.Screenshot("asked");
    const POINT off = OffCentre(home);
    tour.Note("off the screen's middle by " + std::to_string(off.x) + ", " + std::to_string(off.y));
    TOUR_CHECK(std::abs(off.x) <= 40 && std::abs(off.y) <= 40,
               "the question stands " + std::to_string(off.y) + " pixels below the screen's middle");
    const std::vector<HWND> fields = EditFields(tour, home);
    TOUR_CHECK(fields.size() >= 5, "the question shows " + std::to_string(fields.size()) + " fields");
    HWND latitude = fields[0], longitude = fields[1], name = fields[4];
    RetypeInQuestion(tour, name, "Cabin");
    RetypeInQuestion(tour, latitude, "95");
    RetypeInQuestion(tour, longitude, "");
    tour.PressButton(home, "Set Home");
    HWND alert = WaitForAlertInQuestion(tour);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "Set Home took a latitude of 95 without a word");
    TOUR_CHECK(IsWindow(home) && IsWindowVisible(home), "the latitude of 95 was told after the question had closed");
    tour.Activate(alert);
    tour.Key(VK_RETURN);
    tour.WaitUntil([&] { return !IsWindow(alert) || !IsWindowVisible(alert); }, 8000);
    TOUR_CHECK(tour.Text(name) == "Cabin", "the name typed became \"" + tour.Text(name) + "\"");
    tour.PressButton(home, "Cancel");
    tour.WaitUntil([&] { return tour.FindWindowTitled("Caelix -") != nullptr; }, 30000);
    tour.Restart();
}

namespace {

// The columns the dark ink of a row of the window spans between two x positions (client
// coordinates): 0 when there is none.
int InkSpan(tour::Driver& tour, HWND window, int left, int right, int top, int bottom) {
    const tour::Picture p = tour.Grab(window);
    int first = -1, last = -1;
    for (int x = left; x < right && x < p.width; ++x)
        for (int y = top; y < bottom && y < p.height; ++y) {
            const COLORREF c = p.At(x, y);
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) >= 3 * 0x60) continue;
            if (first < 0) first = x;
            last = x;
            break;
        }
    return first < 0 ? 0 : last - first + 1;
}

RECT ClientRectIn(HWND window, HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace

// The longitude's label is the plain "Longitude:": the values it shows carry their hemisphere
// ("2° 20' E"), and a plain number left in it shows the west it was taken as (a label "West
// longitude:" over "2° 20' E" said the opposite of the value).
TOUR_STEP("NF2", "newcomer11_longitude_label_is_plain") {
    HWND dialog = OpenViewingLocation(tour);
    TOUR_CHECK(dialog != nullptr, "View > Viewing Location... opened nothing");
    const std::vector<HWND> fields = EditFields(tour, dialog);
    TOUR_CHECK(fields.size() >= 2, "the dialog shows " + std::to_string(fields.size()) + " fields");
    const RECT latitude = ClientRectIn(dialog, fields[0]), longitude = ClientRectIn(dialog, fields[1]);
    const int span = InkSpan(tour, dialog, latitude.right + 4, longitude.left - 1, longitude.top, longitude.bottom);
    tour.Screenshot("label");
    tour.Note("the longitude's label spans " + std::to_string(span) + " columns");
    TOUR_CHECK(span > 0 && span <= 64, "the longitude's label (" + std::to_string(span) +
                                           " columns of ink) is not the plain \"Longitude:\"");
    tour.CloseDialogs();
    tour.Restart();
}

// The Orlin edition's controls window closed by its close box hides, and its Window menu item
// shows it again (the close box destroyed it, and nothing brought it back).
TOUR_STEP("NF6", "newcomer11_orlin_controls_close_box_hides_and_window_menu_shows") {
    tour.RestartWithSwitch("/edition:orlin", "Caelix Orlin - ");
    HWND sky = tour.SkyWindow();
    HWND controls = tour.WaitForWindow("Caelix Orlin Controls");
    TOUR_CHECK(controls != nullptr, "the Orlin edition showed no controls window");
    tour.Settle();
    tour.CloseWindow(controls);
    tour.WaitUntil([&] { return !IsWindow(controls) || !IsWindowVisible(controls); }, 8000);
    tour.Screenshot("closed");
    TOUR_CHECK(!IsWindow(controls) || !IsWindowVisible(controls), "the close box left the controls window shown");
    TOUR_CHECK(IsWindow(sky) && IsWindowVisible(sky), "closing the controls closed the sky window too");
    bool listed = false;
    for (const std::string& item : tour.MenuItems(sky, {"Window"})) listed = listed || item == "Caelix Orlin Controls";
    TOUR_CHECK(listed, "the Window menu no longer lists the controls window");
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"Window", "Caelix Orlin Controls"});
    HWND again = tour.WaitForWindow("Caelix Orlin Controls", 8000);
    tour.Settle();
    tour.Screenshot("shown");
    TOUR_CHECK(again != nullptr && IsWindowVisible(again), "the Window menu's item did not show the controls again");
    tour.Restart();
}

// "Zurich" typed into the place list finds Zürich, whose accent sorted it after every Z:
// the list went to Zuwarah, in Libya.
TOUR_STEP("NF3", "newcomer11_place_list_finds_zurich_typed_without_its_accent") {
    HWND dialog = OpenViewingLocation(tour);
    TOUR_CHECK(dialog != nullptr, "View > Viewing Location... opened nothing");
    const std::vector<HWND> fields = EditFields(tour, dialog);
    TOUR_CHECK(fields.size() >= 5, "the dialog shows " + std::to_string(fields.size()) + " fields");
    tour.Activate(dialog);
    tour.Settle();
    tour.Type("Zurich");
    const std::string before = tour.Text(fields[0]);
    tour.WaitUntil([&] { return tour.Text(fields[0]) != before; }, 8000);
    tour.Settle();
    tour.Screenshot("typed");
    const std::string latitude = tour.Text(fields[0]), name = tour.Text(fields[4]);
    tour.Note("\"Zurich\" typed: latitude \"" + latitude + "\", name \"" + name + "\"");
    TOUR_CHECK(latitude.rfind("47", 0) == 0, "\"Zurich\" typed went to latitude \"" + latitude + "\" (" + name + ")");
    tour.Key(VK_ESCAPE);
    tour.CloseDialogs();
    tour.Restart();
}

// Find's Return on the Sun at three in the morning in London first says that the Sun is below
// the horizon now, with its rise and set, as going to an object from its menu does (the
// view went to the ground without a word).
TOUR_STEP("NF8", "newcomer11_find_return_on_a_body_below_the_horizon_tells_it") {
    side_panels::FindAndCentre(tour, tour.SkyWindow(), "Sun", false);
    HWND alert = WaitForAlert(tour, 10000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "Return on the Sun below the horizon went to it without a word");
    tour.CloseDialogs();
    tour.Restart();
}

// "ISS" typed into Find lists the space station (the edition reads its first ten satellites,
// and the station stood 107th in the shipped elements: Find said no object was found).
TOUR_STEP("NF4", "newcomer11_find_lists_the_space_station_for_iss") {
    using namespace side_panels;
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    HWND field = FindField(tour, sky, ChooseTab(tour, sky, kFind));
    TOUR_CHECK(field != nullptr, "no find field in the strip");
    const RECT names = FindRowsBand(tour, sky, field, 30, 130);
    tour.Click(field, POINT{20, 5});
    tour.Type("ISS");
    int lines = -1;
    tour.WaitUntil([&] { return (lines = TextLines(tour.Grab(sky), names)) >= 1 && lines <= 3; }, 10000);
    tour.Settle();
    tour.Screenshot("listed");
    lines = TextLines(tour.Grab(sky), names);
    TOUR_CHECK(lines >= 1 && lines <= 3, "\"ISS\" lists " + std::to_string(lines) + " lines");
    tour.Restart();
}

// The Telrad dialog shows the place panel chosen, "Right:" and "Down:", and no other over it
// (all three place panels were built and shown at once, the altitude's and the azimuth's
// fields over the offsets').
TOUR_STEP("NF5", "newcomer11_telrad_dialog_shows_one_place_panel") {
    HWND add = side_panels::OpenAddIndicator(tour);
    HWND telrad = tour.FindChild(add, "Telrad");
    TOUR_CHECK(telrad != nullptr, "the new indicator dialog offers no Telrad");
    RECT r{};
    GetClientRect(telrad, &r);
    tour.Click(telrad, POINT{8, r.bottom / 2});
    tour.PressButton(add, "OK");
    HWND dialog = tour.WaitForWindow("Telrad");
    tour.Settle();
    tour.Screenshot("telrad");
    std::vector<RECT> shown;
    for (HWND child : tour.Children(dialog)) {
        if (tour.ClassName(child) != "Edit" || !IsWindowVisible(child)) continue;
        RECT e{};
        GetWindowRect(child, &e);
        shown.push_back(e);
    }
    int overlaps = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            RECT both{};
            overlaps += IntersectRect(&both, &shown[i], &shown[j]) ? 1 : 0;
        }
    tour.Note(std::to_string(shown.size()) + " fields shown, " + std::to_string(overlaps) + " pairs over one another");
    TOUR_CHECK(overlaps == 0, std::to_string(overlaps) + " pairs of the Telrad dialog's fields lie over one another");
    tour.CloseDialogs();
    tour.Restart();
}
