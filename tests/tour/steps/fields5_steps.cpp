// What a person types or opens that the program cannot take is told, and what a cancel
// leaves is never read: the place's latitude left at "95", a document whose place or day
// cannot be read, a number longer than its field, Escape out of Preferences, the description
// that names the typed elevation, and the widest year an edition shows.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tour/steps/document_windows.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace typed_fields;

// Replaces a field's text once the click has given it the keyboard.
void TypeInField(tour::Driver& tour, HWND field, const std::string& text) {
    ClickUntilFocused(tour, field);
    tour.Settle(500);
    SendMessageA(field, EM_SETSEL, 0, -1);
    tour.Type(text);
    tour.Settle();
}

// A document of a place on the Earth with its clock stopped; the values as the file holds
// them, so that they may be past their ranges or no numbers at all.
std::string WriteDocument(tour::Driver& tour, const std::string& name, const std::string& latitude,
                          const std::string& longitude, const std::string& day) {
    const std::string path = document_windows::FreshFolder(tour, "fields5-" + name) + "\\" + name + ".cxf";
    std::ofstream out(path, std::ios::binary);
    out << "<!-- Caelix value list -->\r\n<values>\r\n"
           "<entry key=\"Time_RunMode\" value=\"2\">\r\n"
           "<entry key=\"Location_Kind\" value=\"Surface\">\r\n"
           "<entry key=\"Location_Name\" value=\"" << name << "\">\r\n"
           "<entry key=\"Body_Code\" value=\"4\">\r\n"
           "<entry key=\"Latitude\" value=\"" << latitude << "\">\r\n"
           "<entry key=\"Longitude\" value=\"" << longitude << "\">\r\n"
           "<entry key=\"Time_JulianDay\" value=\"" << day << "\">\r\n"
           "</values>\r\n";
    return path;
}

// The pixels that differ between two grabs of one window, inside a box of client pixels.
int Changed(const tour::Picture& a, const tour::Picture& b, RECT box) {
    int changed = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (a.Contains(x, y) && b.Contains(x, y) && a.At(x, y) != b.At(x, y)) ++changed;
    return changed;
}

}  // namespace

// Latitude "95" (or "900") in the Viewing Location dialog, left by Tab, is refused with a
// message and the field shows the place's latitude again (the place stood at 9° N, the field
// read "95", and nothing was said).
TOUR_STEP("FI1", "fields5_latitude_past_the_pole_is_told_when_left") {
    HWND dialog = OpenViewingLocation(tour);
    const std::vector<HWND> fields = EditFields(tour, dialog);
    TOUR_CHECK(fields.size() >= 4, "the dialog has " + std::to_string(fields.size()) + " edit fields");
    HWND latitude = fields[0];
    for (const char* typed : {"95", "900"}) {
        TypeInField(tour, latitude, typed);
        tour.Key(VK_TAB);
        HWND alert = WaitForAlert(tour, 5000);
        tour.Screenshot(std::string("told-") + typed);
        TOUR_CHECK(alert != nullptr, std::string("latitude \"") + typed + "\" was left without a word; it reads \"" +
                                         tour.Text(latitude) + "\"");
        Dismiss(tour, alert);
        TOUR_CHECK(tour.Text(latitude) != typed, std::string("the latitude still reads \"") + typed + "\"");
    }
    tour.PressButton(dialog, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000), "the dialog stayed");
}

// Escape with "95" in the latitude cancels the dialog and reads nothing: no message follows
// the closed dialog.
TOUR_STEP("FI1b", "fields5_latitude_cancelled_by_escape_says_nothing") {
    HWND dialog = OpenViewingLocation(tour);
    const std::vector<HWND> fields = EditFields(tour, dialog);
    TOUR_CHECK(!fields.empty(), "the dialog has no edit fields");
    TypeInField(tour, fields[0], "95");
    tour.Key(VK_ESCAPE);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000),
               "Escape left the dialog open");
    HWND alert = WaitForAlert(tour, 3000);
    tour.Screenshot("after");
    TOUR_CHECK(alert == nullptr, "a message came after the dialog was cancelled");
    if (alert != nullptr) Dismiss(tour, alert);
}

// The description above the fields names the elevation: it follows "3 km" as it is typed, as
// it follows a typed latitude (it kept the former height until OK).
TOUR_STEP("FI4", "fields5_description_follows_a_typed_elevation") {
    HWND dialog = OpenViewingLocation(tour);
    const std::vector<HWND> fields = EditFields(tour, dialog);
    TOUR_CHECK(fields.size() >= 3, "the dialog has " + std::to_string(fields.size()) + " edit fields");
    // A typed latitude clears the place's name, which alone would describe it.
    TypeInField(tour, fields[0], "51.5");
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture before = tour.Grab(dialog);
    TypeInField(tour, fields[2], "3 km");
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture after = tour.Grab(dialog);
    tour.Screenshot("typed");
    // The description's line: above the latitude's row, across the fields.
    RECT latitude{}, longitude{};
    GetWindowRect(fields[0], &latitude);
    GetWindowRect(fields[1], &longitude);
    const RECT client = tour.ClientRectOnScreen(dialog);
    const RECT line{latitude.left - client.left - 80, latitude.top - client.top - 28, longitude.right - client.left,
                    latitude.top - client.top - 2};
    const int changed = Changed(before, after, line);
    tour.Note("description pixels changed: " + std::to_string(changed));
    TOUR_CHECK(changed > 20, "the description did not change when 3 km was typed");
    tour.PressButton(dialog, "Cancel");
    tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000);
}

// A document whose place lies past its ranges (latitude 123, longitude -400), or whose day is
// no number, opens with a message that says so, once (it opened at 0° 0° or at the present
// without a word).
TOUR_STEP("FI2", "fields5_document_values_that_cannot_be_read_are_told") {
    struct Case {
        const char* name;
        const char* latitude;
        const char* longitude;
        const char* day;
    };
    const Case cases[] = {{"Odd", "123", "-400", "2461400.5"}, {"Vienna", "48.2", "16.37", "abc"}};
    for (const Case& c : cases) {
        tour.HandOver("\"" + WriteDocument(tour, c.name, c.latitude, c.longitude, c.day) + "\"");
        HWND alert = WaitForAlert(tour, 20000);
        tour.Screenshot(std::string("told-") + c.name);
        TOUR_CHECK(alert != nullptr, std::string(c.name) + ": the document opened without a word");
        Dismiss(tour, alert);
        TOUR_CHECK(WaitForAlert(tour, 3000) == nullptr, std::string(c.name) + ": told twice");
        TOUR_CHECK(tour.WaitForWindow(std::string("Caelix - ") + c.name, 10000) != nullptr,
                   std::string(c.name) + ": the document's window did not open");
    }
    tour.Restart();
}

// A year-5000 document in the Tavisk edition (which shows up to the 2nd of January 3000)
// opens at that day and says so.
TOUR_STEP("FI5a", "fields5_tavisk_year_5000_is_told") {
    tour.RestartWithSwitch("/edition:tavisk", "Caelix Tavisk - ");
    tour.HandOver("\"" + WriteDocument(tour, "Vienna", "48.2", "16.37", "3547424.416667") + "\"");
    HWND alert = WaitForAlert(tour, 20000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "the year-5000 document was moved without a word");
    Dismiss(tour, alert);
    tour.Restart();
}

// Preferences' undo levels: twelve digits typed are refused with a message past the six the
// field holds (they were cut without one); "-5" left by Escape is not read, no message comes
// after the window has closed and the levels stay 50.
TOUR_STEP("FI3", "fields5_preferences_long_numbers_and_escape") {
    HWND sky = tour.SkyWindow();
    const auto open = [&] {
        tour.Activate(sky);
        tour.ChooseMenu(sky, {"File", "Preferences..."});
        HWND window = tour.WaitForWindow("Preferences");
        tour.Settle();
        return window;
    };
    const auto undoField = [&](HWND window) { return VisibleFieldShowing(tour, window, "50"); };
    HWND preferences = open();
    HWND undo = undoField(preferences);
    TOUR_CHECK(undo != nullptr, "no field showing the 50 undo levels in Preferences");
    TypeInField(tour, undo, "123456789012");
    HWND alert = WaitForAlert(tour, 5000);
    tour.Screenshot("long");
    TOUR_CHECK(alert != nullptr, "twelve digits were cut to \"" + tour.Text(undo) + "\" without a word");
    Dismiss(tour, alert);
    TOUR_CHECK(WaitForAlert(tour, 2000) == nullptr, "the refused digits were told more than once");
    TOUR_CHECK(tour.Text(undo).size() <= 6, "the field reads \"" + tour.Text(undo) + "\"");
    // The six digits left are a number of levels it takes: 50 again, kept as the window closes.
    TypeInField(tour, undo, "50");
    tour.CloseWindow(preferences);
    tour.WaitUntil([&] { return !IsWindow(preferences) || !IsWindowVisible(preferences); }, 8000);
    preferences = open();
    undo = undoField(preferences);
    TOUR_CHECK(undo != nullptr, "the undo levels typed as 50 were not kept");
    TypeInField(tour, undo, "-5");
    tour.Key(VK_ESCAPE);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(preferences) || !IsWindowVisible(preferences); }, 8000),
               "Escape left Preferences open");
    alert = WaitForAlert(tour, 3000);
    tour.Screenshot("escape");
    TOUR_CHECK(alert == nullptr, "a message came after Preferences had closed by Escape");
    if (alert != nullptr) Dismiss(tour, alert);
    preferences = open();
    TOUR_CHECK(undoField(preferences) != nullptr, "the undo levels are not 50 after Escape");
    tour.Restart();
}

// The Zentor edition's time bar shows the year 100000, its last, whole: six digits, no
// ellipsis ("1/1/100... AD").
TOUR_STEP("FI5b", "fields5_zentor_last_year_shows_whole") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    tour.HandOver("\"" + WriteDocument(tour, "Last", "48.2", "16.37", "38245309.5") + "\"");
    HWND sky = tour.WaitForWindow("Caelix Zentor - Last", 20000);
    TOUR_CHECK(sky != nullptr, "the document of the year 100000 opened no window");
    if (HWND alert = WaitForAlert(tour, 2000)) Dismiss(tour, alert);
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture p = tour.Grab(sky);
    const POINT shift = RowShift(tour, sky);
    tour.Screenshot("year");
    // Every mark of the date and time, left to right: an ellipsis is three dots in a row on
    // one baseline (a colon's two dots stand one above the other).
    const tour::InkTest ink = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 150; };
    const std::vector<RECT> marks =
        tour::FindInk(p, RECT{kDateTimeLeft + shift.x, 2 + shift.y, kDateTimeRight + shift.x, 28 + shift.y}, ink, 1);
    // A digit's height: the middle of the marks' heights (the popup's arrow beside is taller).
    std::vector<int> heights;
    for (const RECT& m : marks) heights.push_back(int(m.bottom - m.top));
    std::sort(heights.begin(), heights.end());
    const int digit = heights.empty() ? 0 : heights[heights.size() / 2];
    const auto dot = [&](const RECT& m) { return (m.bottom - m.top) * 10 < digit * 4; };
    bool ellipsis = false;
    for (size_t i = 0; i + 2 < marks.size(); ++i)
        ellipsis = ellipsis || (dot(marks[i]) && dot(marks[i + 1]) && dot(marks[i + 2]) &&
                                marks[i + 1].left > marks[i].right && marks[i + 2].left > marks[i + 1].right &&
                                std::abs(marks[i].bottom - marks[i + 2].bottom) <= 1);
    std::string seen;
    for (const RECT& m : marks)
        seen += " " + std::to_string(m.left) + "," + std::to_string(m.top) + "-" + std::to_string(m.right) + "," +
                std::to_string(m.bottom);
    tour.Note("date and time: " + std::to_string(marks.size()) + " marks:" + seen);
    TOUR_CHECK(marks.size() >= 10, "the date and time show " + std::to_string(marks.size()) + " marks");
    TOUR_CHECK(!ellipsis, "the year 100000 is cut with an ellipsis");
    tour.Restart();
}
