// The sky window on a small screen: at 800 x 600 the toolbar's chevron reaches the controls
// the row has no room for and the Info panel's list scrolls; shrunk to its smallest and back
// the view keeps its field; the Orlin edition's controls window stands beside the sky, listed
// in the Window menu. Typed values that are not taken as they stand are told.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tour/steps/screen_rects.h"
#include "tour/steps/time_bar.h"
#include "tour/tour_driver.h"
#include "tour/steps/typed_fields.h"

namespace {

using namespace typed_fields;

constexpr int kSmallWidth = 800, kSmallHeight = 600;
constexpr const char* kChevron = "\xBB";
// The side strip's Info tab, and the triangles of the Info list's three groups of the view
// (View, Time, Place), in the sky window's client at 800 x 600 with the strip open.
constexpr POINT kInfoTab{14, 196};
constexpr POINT kInfoGroups[] = {{13, 157}, {13, 137}, {13, 117}};

using screen_rects::Describe;
using screen_rects::Inside;

using time_bar::Press;
using time_bar::SizeWindow;

// The field-of-view pane of the toolbar (its place in the layout, right of the ship switch,
// which is a window of its own and gives the row's shift; a button bar may stand above it).
constexpr int kFieldLeft = 888, kFieldRight = 950, kFieldTop = 4, kFieldBottom = 26;

RECT FieldPane(tour::Driver& tour, HWND sky) {
    const POINT shift = RowShift(tour, sky);
    return RECT{kFieldLeft + shift.x, kFieldTop + shift.y, kFieldRight + shift.x, kFieldBottom + shift.y};
}

// The pane's pixels, one row after another.
std::vector<COLORREF> Pixels(const tour::Picture& p, RECT area) {
    std::vector<COLORREF> out;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) out.push_back(p.Contains(x, y) ? p.At(x, y) : 0);
    return out;
}

}  // namespace

// At 800 pixels wide the toolbar ends in a chevron: its presses show the rest of the row page
// by page (the elevation buttons, the ship switch, the field of view, the place, the zoom
// slider, the calendar button and the elevation field), each whole inside the window; on the
// last page it turns back and brings the first part back.
TOUR_STEP("E1", "fit_toolbar_chevron_reaches_every_control_at_800") {
    tour.Restart();   // the plain edition, as the steps of other editions before may leave another
    HWND sky = tour.SkyWindow();
    RECT outer{};
    GetWindowRect(sky, &outer);
    SizeWindow(tour, sky, kSmallWidth, kSmallHeight);
    const RECT client = tour.ClientRectOnScreen(sky);
    HWND chevron = tour.FindChild(sky, kChevron);
    TOUR_CHECK(chevron != nullptr, "no chevron at the toolbar's end at 800 pixels; \"Calendar\" " +
                                       std::string(tour.FindChild(sky, "Calendar") ? "shown" : "not shown"));
    RECT at{};
    GetWindowRect(chevron, &at);
    TOUR_CHECK(Inside(at, client), "the chevron " + Describe(at) + " in the window " + Describe(client));
    TOUR_CHECK(tour.FindChild(sky, "Calendar") == nullptr, "the calendar button shows on the first page");
    std::vector<std::string> seen;
    for (int page = 0; page < 4 && tour.FindChild(sky, "\xAB") == nullptr; ++page) {
        chevron = tour.FindChild(sky, kChevron);
        TOUR_CHECK(chevron != nullptr, "neither a chevron nor its way back on page " + std::to_string(page + 1));
        Press(tour, chevron);
        tour.Screenshot("page-" + std::to_string(page + 2));
        for (const char* name : {"Calendar", "Ship"}) {
            HWND control = tour.FindChild(sky, name);
            if (control == nullptr) continue;
            RECT r{};
            GetWindowRect(control, &r);
            TOUR_CHECK(Inside(r, client), std::string("\"") + name + "\" " + Describe(r) + " in the window " + Describe(client));
            seen.push_back(name);
        }
    }
    for (const char* name : {"Calendar", "Ship"})
        TOUR_CHECK(std::find(seen.begin(), seen.end(), name) != seen.end(),
                   std::string("\"") + name + "\" shown on no page after the chevron");
    chevron = tour.FindChild(sky, "\xAB");
    TOUR_CHECK(chevron != nullptr, "the chevron does not turn back on the last page");
    Press(tour, chevron);
    TOUR_CHECK(tour.FindChild(sky, "Calendar") == nullptr, "the calendar button stays after turning back");
    TOUR_CHECK(tour.FindChild(sky, kChevron) != nullptr, "the chevron is gone on the first page");
    SizeWindow(tour, sky, outer.right - outer.left, outer.bottom - outer.top);
}

// At 800 x 600 the Info panel's list of the view, its groups open, is longer than the panel:
// a scroll bar beside it reaches the rest (the rows past the panel's bottom were cut off).
TOUR_STEP("E1a", "fit_info_panel_scrolls_at_800") {
    HWND sky = tour.SkyWindow();
    RECT outer{};
    GetWindowRect(sky, &outer);
    SizeWindow(tour, sky, kSmallWidth, kSmallHeight);
    tour.Click(sky, kInfoTab);
    tour.Settle();
    tour.PressButton(sky, "View");
    tour.Settle();
    for (POINT group : kInfoGroups) {   // the last first: opening one moves those below it
        tour.Click(sky, group);
        tour.Settle();
    }
    tour.Screenshot("open");
    const RECT client = tour.ClientRectOnScreen(sky);
    HWND bar = nullptr;
    for (HWND child : tour.Children(sky)) {
        RECT r{};
        GetWindowRect(child, &r);
        if (tour.ClassName(child) == "ScrollBar" && r.bottom - r.top > r.right - r.left && r.right < client.left + 320)
            bar = child;
    }
    TOUR_CHECK(bar != nullptr, "no scroll bar beside the Info panel's list");
    RECT r{};
    GetWindowRect(bar, &r);
    TOUR_CHECK(Inside(r, client), "the scroll bar " + Describe(r) + " in the window " + Describe(client));
    const int before = int(SendMessageA(bar, SBM_GETPOS, 0, 0));
    tour.Click(bar, POINT{(r.right - r.left) / 2, (r.bottom - r.top) - 6});   // its down arrow
    tour.Settle();
    const int after = int(SendMessageA(bar, SBM_GETPOS, 0, 0));
    TOUR_CHECK(after > before, "the bar stayed at " + std::to_string(before) + " after its down arrow");
    tour.Screenshot("scrolled");
    SizeWindow(tour, sky, outer.right - outer.left, outer.bottom - outer.top);
    tour.Restart();   // the strip closed and the list as at the start
}

// Shrunk to its smallest and back, with a side panel open (the sky then has no room at all),
// the window shows the field it had: the toolbar's field of view reads as before (a zoomed-in
// 2 degrees came back as 20).
TOUR_STEP("E2", "fit_smallest_window_and_back_keeps_the_field") {
    HWND sky = tour.SkyWindow();
    RECT outer{};
    GetWindowRect(sky, &outer);
    const RECT client = tour.ClientRectOnScreen(sky);
    const POINT middle{int(client.right - client.left) / 2, int(client.bottom - client.top) / 2};
    tour.Wheel(sky, middle, 30);   // to a degree or two
    tour.Settle();
    tour.Click(sky, kInfoTab);   // the side strip open: the smallest window leaves the sky no room
    tour.Settle();
    tour.ParkPointer();
    const RECT field = FieldPane(tour, sky);
    const std::vector<COLORREF> before = Pixels(tour.Grab(sky), field);
    tour.Screenshot("zoomed");
    SizeWindow(tour, sky, 100, 100);   // the window keeps its smallest size
    tour.Screenshot("smallest");
    SizeWindow(tour, sky, outer.right - outer.left, outer.bottom - outer.top);
    tour.ParkPointer();
    tour.Settle();
    const std::vector<COLORREF> after = Pixels(tour.Grab(sky), FieldPane(tour, sky));
    TOUR_CHECK(before == after, "the field of view pane " + Describe(field) + " reads differently after the resize");
    tour.Restart();   // the zoom back to the start's field
}

// The Orlin edition's controls window stands below the sky window on one display, neither
// covering the other, and the Window menu lists it and brings it to the front.
TOUR_STEP("E3", "fit_orlin_controls_beside_the_sky_and_in_the_window_menu") {
    tour.RestartWithSwitch("/edition:orlin", "Caelix Orlin - ");
    HWND sky = tour.SkyWindow();
    HWND controls = tour.WaitForWindow("Caelix Orlin Controls");
    tour.Settle();
    RECT a{}, b{}, common{};
    GetWindowRect(sky, &a);
    GetWindowRect(controls, &b);
    TOUR_CHECK(!IntersectRect(&common, &a, &b), "the sky " + Describe(a) + " covers the controls " + Describe(b));
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    TOUR_CHECK(Inside(a, work) && Inside(b, work), "the windows " + Describe(a) + " " + Describe(b) + " in the work area " +
                                                      Describe(work));
    const std::vector<std::string> items = tour.MenuItems(sky, {"Window"});
    bool listed = false;
    for (const std::string& item : items) listed = listed || item == "Caelix Orlin Controls";
    TOUR_CHECK(listed, "the Window menu does not list the controls window");
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"Window", "Caelix Orlin Controls"});
    TOUR_CHECK(tour.WaitUntil([&] { return GetForegroundWindow() == controls; }), "the controls window is not in front");
    tour.Restart();
}

namespace {

// Types a year into the toolbar's year field and waits for the alert that tells of it once
// the typing pauses.
HWND TypeYear(tour::Driver& tour, HWND sky, const std::string& year) {
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const POINT at = YearField(tour, sky);
    tour.Click(sky, at);   // a click starts an entry of its own
    tour.Type(year);
    return WaitForAlert(tour, 10000);
}

void Cancel(tour::Driver& tour, HWND dialog) {
    tour.PressButton(dialog, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000),
               "the dialog stayed open after Cancel");
}

}  // namespace

// A distance typed into the Viewing Location dialog's elevation field reads whole or is
// refused with a message ("1e12" became 112 m without a word, "12 34" 1234 m).
TOUR_STEP("E4", "fit_elevation_that_does_not_read_is_refused") {
    HWND dialog = OpenViewingLocation(tour);
    const std::vector<HWND> fields = EditFields(tour, dialog);
    TOUR_CHECK(fields.size() >= 3, "the dialog has " + std::to_string(fields.size()) + " edit fields");
    // The field right of "Elevation:", the second row of fields.
    HWND elevation = FieldAt(tour, dialog, POINT{100, 115});
    TOUR_CHECK(elevation != nullptr, "no elevation field");
    const std::string before = tour.Text(elevation);
    Retype(tour, elevation, "1e12 4");
    tour.PressButton(dialog, "OK");
    ExpectToldAndPutBack(tour, elevation, before, "the elevation \"1e12 4\"");
    Cancel(tour, dialog);
}

// Types a year that is not taken as it stands, and the program says so; then starts afresh.
void CheckYearTold(tour::Driver& tour, const std::string& year, const std::string& unheard) {
    HWND alert = TypeYear(tour, tour.SkyWindow(), year);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, unheard);
    Dismiss(tour, alert);
    tour.Restart();
}

// Zeros typed as the year are no year: the program says so ("0000" became the year 1000).
TOUR_STEP("E4a", "fit_year_of_zeros_is_refused") {
    CheckYearTold(tour, "0000", "the year \"0000\" was taken without a word");
}

// The Tavisk edition shows the years up to 2999: a typed 5000 is pulled in, and the program
// says so (it was pulled in without a word).
TOUR_STEP("E4b", "fit_tavisk_year_beyond_its_range_is_told") {
    tour.RestartWithSwitch("/edition:tavisk", "Caelix Tavisk - ");
    CheckYearTold(tour, "5000", "the year 5000 was pulled in without a word");
}

// The Zentor edition's Centre dialog: Go with a right ascension and no declination tells
// which is missing and stays (it went to the view's centre without a word).
TOUR_STEP("E4c", "fit_centre_without_a_declination_is_refused") {
    HWND dialog = OpenCentreByKey(tour, "/edition:zentor", "Caelix Zentor - ");
    const std::vector<HWND> fields = EditFields(tour, dialog);
    TOUR_CHECK(fields.size() == 2, "the Centre dialog has " + std::to_string(fields.size()) + " edit fields");
    Retype(tour, fields[0], "12");
    Retype(tour, fields[1], "");
    PressForRefusal(tour, dialog, "Go", "a right ascension without a declination");
    tour.Restart();
}

// Typing a name that two places share finds the first of them in the table: Sydney in
// Australia before Sydney in Nova Scotia, Canada (the second was picked).
TOUR_STEP("E4d", "fit_typed_name_finds_the_first_place_of_that_name") {
    HWND dialog = OpenViewingLocation(tour);
    HWND latitude = EditFields(tour, dialog).front();
    tour.Click(dialog, POINT{60, 356});   // the table's first row: the table takes the keys
    tour.Settle();
    tour.Type("Sydney");
    const bool found = tour.WaitUntil([&] { return tour.Text(latitude).rfind("33\xB0", 0) == 0; }, 8000);
    tour.Screenshot("sydney");
    TOUR_CHECK(found, "after typing \"Sydney\" the latitude reads \"" + tour.Text(latitude) + "\"");
    Cancel(tour, dialog);
}

// A number field left with a text that is no number refuses it and says so: the Zentor
// edition's Julian Date dialog (from the time field's menu) with "1.2.3" typed and Return
// pressed (it was read as 1.2 without a word).
TOUR_STEP("E5", "fit_number_field_refuses_text_that_is_no_number") {
    TOUR_CHECK(TypeJulianDayAndWaitForAlert(tour, "1.2.3") != nullptr, "\"1.2.3\" was taken without a word");
}

// The Viewing Location dialog's time zone field refuses a text that is no plain number of
// hours with a message on OK ("5x" was taken as 5, "abc" dropped, without a word).
TOUR_STEP("L1", "fit_time_zone_that_does_not_read_is_refused") {
    HWND dialog = OpenViewingLocation(tour);
    // The field right of "Zone (h):", the second row of fields.
    HWND zone = FieldAt(tour, dialog, POINT{350, 115});
    TOUR_CHECK(zone != nullptr, "no time zone field");
    const std::string before = tour.Text(zone);
    Retype(tour, zone, "5x");
    tour.PressButton(dialog, "OK");
    ExpectToldAndPutBack(tour, zone, before, "the zone \"5x\"");
    Cancel(tour, dialog);
}

// A letter typed into the date is refused, and the program says so once the typing pauses
// (it went on to the sky's keys without a word).
TOUR_STEP("L1a", "fit_letter_typed_into_the_date_is_told") {
    CheckYearTold(tour, "20x", "the letter typed into the year was dropped without a word");
}

// A date typed whole with its separators, into the first part of the date: "01/01/0000" has
// no year, and the program says so (the separators went to the sky and every digit into the
// first part, so that the date was ignored without a word).
TOUR_STEP("L2", "fit_date_typed_whole_with_a_year_of_zeros_is_told") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const RECT first = DateParts(tour, sky).front();
    tour.Click(sky, POINT{(first.left + first.right) / 2, (first.top + first.bottom) / 2});
    tour.Type("01/01/0000");
    HWND alert = WaitForAlert(tour, 10000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "the date 01/01/0000 was ignored without a word");
    Dismiss(tour, alert);
    tour.Restart();
}
