// What a newcomer met: the find list's Type column empty for the rows found, a common name
// typed in lower case finding nothing, a day past the month's end taken as the 1st without a
// word, the first start's home place question deaf to Tab and taking "95x", and Show Graph
// opening no band in a reopened document.
#include <windows.h>

#include <string>
#include <vector>

#include "tour/tour_driver.h"
#include "tour/steps/side_panels.h"
#include "tour/steps/typed_fields.h"

namespace {

using namespace side_panels;
using namespace typed_fields;

// The find list's columns from its left edge: the popup button, the name, the label box,
// the info button and the altitude come before the type.
constexpr int kListLeft = 6, kTypeColumnLeft = kListLeft + 25 + 100 + 20 + 20 + 45;

// The find list's type column below the header.
RECT TypesBand(tour::Driver& tour, HWND sky, const FindList& list) {
    return FindRowsBand(tour, sky, list.field, kTypeColumnLeft + 3, list.sash - 6);
}

// Types the text into the emptied find field and waits for the list to show rows.
int Find(tour::Driver& tour, HWND sky, const FindList& list, const std::string& text) {
    Retype(tour, list.field, text);
    int rows = 0;
    tour.WaitUntil([&] { return (rows = TextLines(tour.Grab(sky), list.names)) > 0; }, 8000);
    tour.Settle();
    return TextLines(tour.Grab(sky), list.names);
}

}  // namespace

// Each row found says what it is in the Type column (it stayed empty for a star, a planet and
// a galaxy).
TOUR_STEP("V1", "newcomer3_find_rows_show_their_type") {
    HWND sky = tour.SkyWindow();
    const FindList list = OpenFindList(tour, sky);
    const RECT typesBand = TypesBand(tour, sky, list);
    for (const char* text : {"Vega", "Mars", "M31"}) {
        const int rows = Find(tour, sky, list, text);
        TOUR_CHECK(rows > 0, std::string("\"") + text + "\" lists no row");
        const int types = TextLines(tour.Grab(sky), typesBand);
        tour.Screenshot(text);
        TOUR_CHECK(types >= rows, std::string("\"") + text + "\" lists " + std::to_string(rows) + " rows, " +
                                      std::to_string(types) + " of them with a type");
    }
    tour.Restart();
}

// A common name typed in lower case lists its object, not every star of the constellation
// whose name it holds ("andromeda galaxy" listed the named stars of Andromeda, the galaxy
// buried among them).
TOUR_STEP("V2", "newcomer3_find_takes_a_common_name_in_lower_case") {
    HWND sky = tour.SkyWindow();
    const FindList list = OpenFindList(tour, sky);
    for (const char* text : {"andromeda galaxy", "betelgeuse"}) {
        const int rows = Find(tour, sky, list, text);
        tour.Screenshot(text);
        TOUR_CHECK(rows > 0 && rows <= 2, std::string("\"") + text + "\" lists " + std::to_string(rows) + " rows");
    }
    tour.Restart();
}

// Month 2, then day 30: the day is pulled in to the 28th and the program says so (it became
// the 1st without a word).
TOUR_STEP("V3", "newcomer3_day_past_the_months_end_is_told") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const RECT month = DateParts(tour, sky)[0];
    tour.Click(sky, POINT{(month.left + month.right) / 2, (month.top + month.bottom) / 2});
    tour.Type("2");
    TOUR_CHECK(WaitForAlert(tour, 3000) == nullptr, "month 2 was told");
    tour.Key(VK_TAB);
    tour.Type("30");
    HWND alert = WaitForAlert(tour, 10000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "day 30 of February was taken without a word");
    const std::string told = tour.Text(tour.FindChild(alert, "The field must hold a whole number from 1 to 28."));
    TOUR_CHECK(!told.empty(), "the alert does not give the month's days");
    Dismiss(tour, alert);
    tour.Restart();
}

// The first start's question: Tab moves from the latitude to the next field, and "95x" typed
// there is refused on Set Home with a message while the question stays for an answer. No sky window
// stands yet, so every wait here is for what the question shows.
TOUR_STEP("V4", "newcomer3_home_question_takes_tab_and_refuses_95x") {
    tour.StartWithQuestions();
    HWND home = WaitForHomeQuestion(tour);
    TOUR_CHECK(home != nullptr, "the first start asked for no home place");
    std::vector<HWND> fields;
    tour.WaitUntil([&] { return (fields = EditFields(tour, home)).size() >= 2; }, 10000);
    TOUR_CHECK(fields.size() >= 2, std::to_string(fields.size()) + " fields in the question");
    HWND latitude = fields[0];
    const auto focus = [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(home, nullptr), &info);
        return info.hwndFocus;
    };
    RECT r{};
    GetClientRect(latitude, &r);
    tour.Click(latitude, POINT{r.right / 2, r.bottom / 2});
    tour.WaitUntil([&] { return focus() == latitude; }, 5000);
    tour.Key(VK_TAB);
    tour.WaitUntil([&] { return focus() != latitude; }, 5000);
    tour.Screenshot("tab");
    TOUR_CHECK(focus() != latitude, "Tab left the keyboard in the latitude field (\"" + tour.Text(latitude) + "\")");
    // The field Tab went to (the longitude) takes the malformed number.
    HWND next = focus();
    SendMessageA(next, EM_SETSEL, 0, -1);
    tour.Type("95x");
    tour.WaitUntil([&] { return tour.Text(next) == "95x"; }, 5000);
    tour.PressButton(home, "Set Home");
    HWND alert = nullptr;
    tour.WaitUntil([&] {
        for (HWND window : tour.TopWindows())
            if (tour.Text(window) == "Caelix" && IsWindowVisible(window)) alert = window;
        return alert != nullptr;
    }, 8000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "Set Home took \"95x\" without a word");
    tour.Activate(alert);
    tour.Key(VK_RETURN);
    tour.WaitUntil([&] { return !IsWindow(alert) || !IsWindowVisible(alert); }, 8000);
    tour.WaitUntil([&] { return !IsWindow(home) || !IsWindowVisible(home); }, 2000);
    TOUR_CHECK(IsWindow(home) && IsWindowVisible(home), "the question went after the refusal");
    tour.Restart();
}
