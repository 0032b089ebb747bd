// What a newcomer met: the question on quitting with its buttons apart and its heading whole,
// a menu command that opens nothing saying so, and an emptied elevation on Return.
#include "tour/steps/document_windows.h"
#include "tour/steps/screen_rects.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <string>
#include <vector>

namespace {

using namespace document_windows;

// The heading of the alert: its pane (client coordinates of the alert, as laid out) and the
// rightmost column of its ink.
constexpr RECT kHeading{20, 16, 400, 46};

int HeadingInkRight(tour::Driver& tour, HWND alert) {
    const tour::Picture p = tour.Grab(alert);
    int right = -1;
    for (int y = kHeading.top; y < kHeading.bottom && y < p.height; ++y)
        for (int x = kHeading.left; x < kHeading.right + 10 && x < p.width; ++x) {
            const COLORREF c = p.At(x, y);
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 0x60) right = std::max(right, x);
        }
    return right;
}

}  // namespace

// Quitting with two changed windows asks one question: its three buttons ("Discard Changes",
// "Cancel", "Review Changes") stand apart, and its two-line heading ends inside its pane
// ("... review them before you quit?"; the third button covered Cancel and the heading lost
// "efore", drawn wider than it was measured).
TOUR_STEP("NB1", "newcomer8_quit_question_buttons_apart_heading_whole") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    ChangeView(tour, tour.SkyPane());
    tour.ChooseMenu(sky, {"File", "New"});
    tour.Settle();
    HWND second = GetForegroundWindow();
    TOUR_CHECK(second != sky, "File > New opened no window of its own: " + WindowTitles(tour));
    ChangeView(tour, tour.SkyPane());
    tour.ChooseMenu(sky, {"File", "Exit"});
    HWND alert = WaitForAlert(tour);
    TOUR_CHECK(alert != nullptr, "no question on quitting with two changed windows: " + WindowTitles(tour));
    tour.Screenshot("asked");
    std::vector<std::pair<std::string, RECT>> buttons;
    for (const char* title : {"Discard Changes", "Cancel", "Review Changes"}) {
        HWND button = tour.FindChild(alert, title);
        TOUR_CHECK(button != nullptr, std::string("no \"") + title + "\" button: " + AllTexts(tour, alert));
        RECT r{};
        GetWindowRect(button, &r);
        buttons.emplace_back(title, r);
    }
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            RECT both{};
            TOUR_CHECK(!IntersectRect(&both, &buttons[i].second, &buttons[j].second),
                       "\"" + buttons[i].first + "\" " + screen_rects::Describe(buttons[i].second) + " covers \"" +
                           buttons[j].first + "\" " + screen_rects::Describe(buttons[j].second));
        }
    const int right = HeadingInkRight(tour, alert);
    tour.Note("heading ink ends at column " + std::to_string(right));
    TOUR_CHECK(right > kHeading.left, "no heading drawn in the question");
    TOUR_CHECK(right < kHeading.right - 1, "the heading's first line runs to the pane's edge (column " +
                                               std::to_string(right) + "): its end is cut off");
    tour.PressButton(alert, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(alert) || !IsWindowVisible(alert); }, 8000),
               "the question stayed after Cancel");
    tour.Restart();
}

// A menu command with nothing set up to open (no update service) says so in an alert; it did
// nothing at all.
TOUR_STEP("NB2", "newcomer8_commands_that_open_nothing_say_so") {
    HWND sky = tour.SkyWindow();
    const std::vector<std::vector<std::string>> items = {{"Orbicast", "Check For Program Updates..."}};
    for (const std::vector<std::string>& item : items) {
        const std::string name = item[0] + " > " + item[1];
        if (!tour.MenuItem(sky, item).found) {
            tour.Note(name + " is not in this menu bar");
            continue;
        }
        tour.Activate(sky);
        tour.ChooseMenu(sky, item);
        HWND alert = WaitForAlert(tour, 8000);
        TOUR_CHECK(alert != nullptr, name + " showed nothing: " + WindowTitles(tour));
        tour.Screenshot(item[0]);
        typed_fields::Dismiss(tour, alert);
    }
}

// The place dialog's elevation emptied and Return pressed: the dialog says the elevation must
// be a distance and stays open with the elevation back in the field (it closed, the place
// keeping its old elevation without a word).
TOUR_STEP("NB3", "newcomer8_an_emptied_elevation_is_refused") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Key('L', tour::kControl);
    HWND place = tour.WaitForWindow("Viewing Location");
    tour.Settle();
    const std::vector<HWND> fields = typed_fields::EditFields(tour, place);
    TOUR_CHECK(fields.size() >= 3, "the place dialog shows " + std::to_string(fields.size()) + " fields");
    HWND elevation = fields[2];
    const std::string shown = tour.Text(elevation);
    TOUR_CHECK(shown.find(" m") != std::string::npos, "the third field reads \"" + shown + "\", not an elevation");
    typed_fields::Retype(tour, elevation, "");
    tour.Key(VK_RETURN);
    HWND alert = typed_fields::WaitForAlert(tour, 8000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "Return with the elevation emptied told nothing; windows: " + WindowTitles(tour));
    typed_fields::Dismiss(tour, alert);
    TOUR_CHECK(IsWindowVisible(place), "the place dialog closed on an emptied elevation");
    TOUR_CHECK(tour.Text(elevation) == shown, "the elevation field reads \"" + tour.Text(elevation) + "\", not \"" +
                                                  shown + "\" again");
    tour.PressButton(place, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindowVisible(place); }, 8000), "the place dialog stayed after Cancel");
}
