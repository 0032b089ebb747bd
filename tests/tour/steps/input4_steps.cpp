// What the user typed or opened is taken as shown, or the change is told: a place typed into
// the first start's list and set at once is the place saved; numbers past a field's range
// are told; a document dated past the edition's years is moved with a word; a one-digit day
// stands against its separators.
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tour/tour_driver.h"
#include "tour/steps/document_windows.h"
#include "tour/steps/saved_preferences.h"
#include "tour/steps/typed_fields.h"

namespace {

using saved_preferences::SavedPreferences;

// Every value saved under the key.
std::vector<double> SavedValues(const std::string& saved, const std::string& key) {
    std::vector<double> values;
    const std::string mark = "\"" + key + "\" value=\"";
    for (size_t at = saved.find(mark); at != std::string::npos; at = saved.find(mark, at + 1))
        values.push_back(std::strtod(saved.c_str() + at + mark.size(), nullptr));
    return values;
}

// Replaces a field's text: a click in it, and once the click has given it the keyboard (a
// selection made before would go with the click), all of it selected and the text typed.
void TypeAfresh(tour::Driver& tour, HWND field, const std::string& text) {
    RECT r{};
    GetClientRect(field, &r);
    tour.Click(field, POINT{r.right / 2, r.bottom / 2});
    const auto focus = [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(field, nullptr), &info);
        return info.hwndFocus;
    };
    tour.WaitUntil([&] { return focus() == field && (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }, 5000);
    tour.Settle(1000);
    SendMessageA(field, EM_SETSEL, 0, -1);
    tour.Type(text);
    tour.Settle();
}

}  // namespace

// "Sydney" typed into the question's place list names Sydney above the list; Set Home taken at
// once (Return) saved the place shown before (0° N 0° E) instead of it.
TOUR_STEP("Y1", "input4_home_question_sets_the_place_just_typed") {
    tour.StartWithQuestions();
    HWND home = typed_fields::WaitForHomeQuestion(tour);
    TOUR_CHECK(home != nullptr, "the first start asked for no home place");
    tour.Activate(home);
    // Return right after the name, as a quick typist presses it: before the list's pause
    // after typing has selected the row.
    tour.Type("Sydney");
    tour.Key(VK_RETURN);
    tour.WaitUntil([&] { return !IsWindow(home) || !IsWindowVisible(home); }, 10000);
    tour.Screenshot("set");
    TOUR_CHECK(!IsWindow(home) || !IsWindowVisible(home), "the question stayed after Set Home");
    tour.WaitUntil([&] { return tour.FindWindowTitled("Caelix -") != nullptr; }, 30000);
    tour.AskToEnd();
    tour.WaitForEnd(45000);
    const std::vector<double> latitudes = SavedValues(SavedPreferences(tour), "Latitude");
    std::string seen;
    for (double v : latitudes) seen += " " + std::to_string(v);
    tour.Note("saved latitudes:" + seen);
    bool named = false;
    for (double v : latitudes) named = named || std::fabs(v) > 0.1;
    TOUR_CHECK(named, "Set Home saved a latitude of 0 for Sydney:" + seen);
    tour.Restart();
}

// A document dated 4000 AD handed to the Tavisk edition (it stops after 2999) opens at the
// edition's last day with an alert that names it, answerable by Return (it was moved without
// a word).
TOUR_STEP("Y3", "input4_document_past_the_editions_years_is_told") {
    using namespace typed_fields;
    tour.RestartWithSwitch("/edition:tavisk", "Caelix Tavisk - ");
    const std::string path = document_windows::WriteLondonDocument(tour, "input4-Far", "Far", "3182030.5");   // AD 4000
    tour.HandOver("\"" + path + "\"");
    HWND alert = WaitForAlert(tour, 20000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "the document of 4000 AD was moved into the edition's years without a word");
    // Its texts are drawn, not windows: the screenshot shows the date named.
    Dismiss(tour, alert);
    TOUR_CHECK(WaitForAlert(tour, 3000) == nullptr, "the move was told twice");
    tour.Restart();
}

// A document of the 6th of February 2027 reads "2/6/2027": the gap before the one-digit day is
// that of the separator alone, as before the year (it stood a digit's width apart, "2/ 6/2027").
TOUR_STEP("Y4", "input4_one_digit_day_stands_against_its_separators") {
    using namespace typed_fields;
    const std::pair<const char*, const char*> editions[] = {{"/edition:zentor", "Caelix Zentor - "},
                                                            {"/edition:ferrow", "Caelix - "}};
    for (const auto& [edition, title] : editions) {
        tour.RestartWithSwitch(edition, title);
        // 2027-02-06, noon
        tour.HandOver("\"" + document_windows::WriteLondonDocument(tour, "input4-Feb", "Feb", "2461443.0") + "\"");
        HWND sky = tour.WaitForWindow(std::string(title) + "Feb", 20000);
        TOUR_CHECK(sky != nullptr, std::string(edition) + ": the document of February opened no window");
        tour.Activate(sky);
        tour.ParkPointer();
        tour.Settle();
        const std::vector<RECT> parts = DateParts(tour, sky);
        tour.Screenshot(edition + 10);
        const int beforeDay = parts[1].left - parts[0].right, beforeYear = parts[2].left - parts[1].right;
        tour.Note(std::string(edition) + ": " + std::to_string(beforeDay) + " px before the day, " +
                  std::to_string(beforeYear) + " px before the year");
        TOUR_CHECK(std::abs(beforeDay - beforeYear) <= 2,
                   std::string(edition) + ": the day stands " + std::to_string(beforeDay) +
                       " px after the month but the year " + std::to_string(beforeYear) + " px after the day");
    }
    tour.Restart();
}

// The Viewing Location dialog's zone "99" is refused with a message, on leaving the field or
// on OK, and the dialog stays.
TOUR_STEP("Y2a", "input4_zone_99_is_told") {
    using namespace typed_fields;
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"View", "Viewing Location..."});
    HWND dialog = tour.WaitForWindow("Viewing Location");
    tour.Settle();
    const std::vector<HWND> fields = EditFields(tour, dialog);
    TOUR_CHECK(fields.size() >= 4, "the dialog has " + std::to_string(fields.size()) + " edit fields");
    HWND zone = fields[3];
    TypeAfresh(tour, zone, "99");
    TOUR_CHECK(tour.Text(zone) == "99", "the zone reads \"" + tour.Text(zone) + "\" after \"99\" was typed");
    tour.Key(VK_TAB);
    tour.Settle();
    tour.Note("the zone reads \"" + tour.Text(zone) + "\" after Tab");
    HWND alert = WaitForAlert(tour, 3000);
    if (alert == nullptr) {
        tour.PressButton(dialog, "OK");
        alert = WaitForAlert(tour, 8000);
    }
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "the zone \"99\" was taken without a word (it reads \"" + tour.Text(zone) + "\")");
    Dismiss(tour, alert);
    tour.Restart();
}

// Preferences' undo levels "-5x": the letter is refused as it is typed, with a message that
// leaves the -5 typed as it stands, and that -5 is pulled in to the fewest levels, 2, with a
// message when the field is left (it was taken as 2 without one).
TOUR_STEP("Y2b", "input4_undo_levels_below_the_fewest_are_told") {
    using namespace typed_fields;
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Preferences..."});
    HWND preferences = tour.WaitForWindow("Preferences");
    tour.Settle();
    // The General page's one edit field, beside "Undo levels:" (the label is drawn, not a window).
    HWND undo = VisibleFieldShowing(tour, preferences, "50");
    TOUR_CHECK(undo != nullptr, "no field showing the 50 undo levels in Preferences");
    TypeAfresh(tour, undo, "-5x");
    HWND letter = WaitForAlert(tour, 8000);
    tour.Screenshot("letter");
    TOUR_CHECK(letter != nullptr, "the letter typed into the undo levels was refused without a word");
    Dismiss(tour, letter);
    TOUR_CHECK(tour.Text(undo) == "-5", "the field reads \"" + tour.Text(undo) + "\" after \"-5x\" was typed");
    // Left as a person leaves it: the window closed.
    tour.CloseWindow(preferences);
    HWND alert = WaitForAlert(tour, 8000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "undo levels \"-5\" were taken without a word");
    Dismiss(tour, alert);
    tour.ChooseMenu(sky, {"File", "Preferences..."});
    preferences = tour.WaitForWindow("Preferences");
    tour.Settle();
    bool two = false;
    for (HWND field : EditFields(tour, preferences)) two = two || (IsWindowVisible(field) && tour.Text(field) == "2");
    TOUR_CHECK(two, "Preferences do not show the 2 undo levels taken");
    tour.Restart();
}

// A year of six digits typed into the date lies past the years every edition shows: it is
// pulled in with a message (the standard edition's 99999 as well).
TOUR_STEP("Y2c", "input4_year_99999_is_told") {
    using namespace typed_fields;
    // The editions whose time bar stands in the sky window.
    const std::pair<const char*, const char*> editions[] = {
        {"/edition:ferrow", "Caelix - "}, {"/edition:zentor", "Caelix Zentor - "}, {"/edition:tavisk", "Caelix Tavisk - "}};
    for (const auto& [edition, title] : editions) {
        tour.RestartWithSwitch(edition, title);
        HWND sky = tour.SkyWindow();
        tour.Activate(sky);
        tour.ParkPointer();
        tour.Settle();
        const RECT year = DateParts(tour, sky)[2];
        tour.Click(sky, POINT{(year.left + year.right) / 2, (year.top + year.bottom) / 2});
        const std::string typed = std::string(edition) == "/edition:ferrow" ? "99999" : "999999";
        tour.Type(typed);
        HWND alert = WaitForAlert(tour, 10000);
        tour.Screenshot(edition + 9);
        TOUR_CHECK(alert != nullptr, std::string(edition) + ": the year " + typed + " was changed without a word");
        Dismiss(tour, alert);
    }
    tour.Restart();
}
