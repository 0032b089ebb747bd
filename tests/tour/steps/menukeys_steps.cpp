// Menus, the toolbar and the keys of dialogs: Find... is offered only where a find panel
// shows, the greyed horizon switch keeps its title, the toolbar's Calendar button and its
// labelled elevation field answer in the sky window and in the Orlin controls window, and
// Escape closes the date popup, which has a close box and no Cancel.
#include <string>
#include <vector>

#include "tour/tour_driver.h"
#include "tour/steps/time_bar.h"
#include "tour/steps/typed_fields.h"

namespace {

using time_bar::ElevationField;
using time_bar::Press;
using time_bar::ToolbarControl;

bool Gone(HWND window) { return !IsWindow(window) || !IsWindowVisible(window); }

// The Calendar button of the window's toolbar, pressed: the date popup that comes.
HWND OpenCalendar(tour::Driver& tour, HWND window) {
    Press(tour, ToolbarControl(tour, window, "Calendar"));
    HWND date = tour.WaitForWindow("Date", 8000);
    tour.Settle();
    return date;
}

// The popup's calendar is drawn: its days stand in dark cells (a popup that never drew is
// the dialog colour all over).
long DarkPixelsOfCalendar(tour::Driver& tour, HWND date) {
    const tour::Picture p = tour.Grab(date);
    long dark = 0;
    for (int y = 30; y < p.height - 40; ++y)
        for (int x = 10; x < p.width - 10; ++x) {
            const COLORREF c = p.At(x, y);
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 90) ++dark;
        }
    return dark;
}

void CheckCalendarDrawnAndClosed(tour::Driver& tour, HWND date) {
    const long dark = DarkPixelsOfCalendar(tour, date);
    tour.Screenshot("calendar");
    TOUR_CHECK(dark > 2000, "the date popup's calendar is blank: " + std::to_string(dark) + " dark pixels");
    tour.PressButton(date, "Close");
    TOUR_CHECK(tour.WaitUntil([&] { return Gone(date); }), "the date popup stays after its Close");
}

}  // namespace

// Find... is offered where the window's side strip holds the find panel, and not where it holds
// none (the Tavisk and Nembra windows: it was offered there and did nothing). Tavisk's menu has
// no such item; Nembra's, as given, keeps it greyed.
TOUR_STEP("MU1", "menukeys_find_greyed_without_a_find_panel") {
    struct Edition {
        const char* sw;
        const char* title;
    };
    for (const Edition& e : {Edition{"/edition:tavisk", "Caelix Tavisk - "}, Edition{"/edition:nembra", "Nembra - "}}) {
        tour.RestartWithSwitch(e.sw, e.title);
        const tour::MenuItemState find = tour.MenuItem(tour.SkyWindow(), {"Edit", "Find..."});
        TOUR_CHECK(!find.enabled, std::string(e.title) + "Edit > Find... is offered with no find panel");
    }
    tour.Restart();
    const tour::MenuItemState find = tour.MenuItem(tour.SkyWindow(), {"Edit", "Find..."});
    TOUR_CHECK(find.found && find.enabled, "Ferrow's Edit > Find... is missing or greyed");
}

// Ferrow's horizon switch only shows a hidden horizon: while the horizon shows it is greyed,
// and reads "Show Horizon" then too (it read the menu's bare "Horizon").
TOUR_STEP("MU2", "menukeys_greyed_horizon_switch_reads_show_horizon") {
    HWND sky = tour.SkyWindow();
    const tour::MenuItemState item = tour.MenuItem(sky, {"View", "Show Horizon"});
    const tour::MenuItemState bare = tour.MenuItem(sky, {"View", "Horizon"});
    TOUR_CHECK(item.found && !item.enabled, std::string("View > Show Horizon is ") + (item.found ? "offered" : "missing") +
                                                (bare.found ? "; the item reads \"Horizon\"" : ""));
}

// The sky window's toolbar: the Calendar button opens the date popup, drawn, and its Close
// takes it away; Escape closes it as its close box does (it has no Cancel); the elevation
// field after "Elevation:" moves the place to the distance typed (both were deaf).
TOUR_STEP("MU3", "menukeys_toolbar_calendar_and_elevation") {
    HWND sky = tour.SkyWindow();
    CheckCalendarDrawnAndClosed(tour, OpenCalendar(tour, sky));
    HWND date = OpenCalendar(tour, sky);
    tour.Activate(date);
    tour.Key(VK_ESCAPE);
    TOUR_CHECK(tour.WaitUntil([&] { return Gone(date); }), "the date popup stays after Escape");
    // The label's first letter, just left of the field.
    HWND field = ElevationField(tour, sky);
    RECT r{};
    GetWindowRect(field, &r);
    const tour::Picture row = tour.GrabScreen(RECT{r.left - 70, r.top, r.left, r.bottom});
    const tour::InkTest ink = tour::NearColour(RGB(0, 0, 0), 90);
    const std::vector<RECT> words = tour::FindInk(row, RECT{0, 0, row.width, row.height}, ink, 4);
    TOUR_CHECK(!words.empty(), "no label left of the elevation field");
    const std::vector<RECT> letters = tour::SplitLetters(row, words.front(), ink);
    const char first = letters.empty() ? '?' : tour::ReadLetter(row, letters.front(), ink, "EHST");
    TOUR_CHECK(first == 'E', std::string("the label left of the elevation field begins with ") + first);
    typed_fields::Retype(tour, field, "1500");
    tour.Settle();
    tour.Screenshot("typed");
    tour.ChooseMenu(sky, {"View", "Viewing Location..."});
    HWND dialog = tour.WaitForWindow("Viewing Location");
    tour.Settle();
    std::string texts;
    bool moved = false;
    for (HWND f : typed_fields::EditFields(tour, dialog)) {
        texts += "\"" + tour.Text(f) + "\" ";
        moved = moved || tour.Text(f) == "1500 m";
    }
    tour.PressButton(dialog, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return Gone(dialog); }), "the Viewing Location dialog stays after Cancel");
    TOUR_CHECK(moved, "the place is not at 1500 m after typing it: the dialog's fields read " + texts);
    tour.Restart();
}

// The Orlin controls window's Calendar button: the popup comes drawn and awake (it came up
// blank, and its Close did nothing).
TOUR_STEP("MU4", "menukeys_orlin_controls_calendar") {
    tour.RestartWithSwitch("/edition:orlin", "Caelix Orlin - ");
    HWND controls = tour.WaitForWindow("Caelix Orlin Controls");
    CheckCalendarDrawnAndClosed(tour, OpenCalendar(tour, controls));
    tour.Restart();
}
