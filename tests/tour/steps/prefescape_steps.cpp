// Preferences have no Cancel: every field keeps its value as it changes, and Escape closes the
// window as its close box does. What a number field shows when Escape is pressed is what
// Preferences show when they open again.
#include <windows.h>

#include <string>

#include "tour/steps/made_movies.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace typed_fields;

using made_movies::Gone;

struct EscapeCase {
    const char* before;    // what the field shows when Preferences open
    const char* typed;     // what is typed over it
    bool refused;          // the typing brings the field's refusal, dismissed
    const char* shown;     // what the field shows when Escape is pressed
};

// A field past its range is pulled in and says so (the movie width); a field in range takes
// what was typed (the movie height).
const EscapeCase kCases[] = {
    {"400", "400999", true, "32767"},
    {"240", "1234", false, "1234"},
};

void CheckEscapeKeepsWhatIsShown(tour::Driver& tour, HWND sky, const EscapeCase& c) {
    HWND preferences = made_movies::OpenMoviePage(tour, sky);
    HWND field = VisibleFieldShowing(tour, preferences, c.before);
    TOUR_CHECK(field != nullptr, std::string("no field showing ") + c.before);
    ClickUntilFocused(tour, field);
    tour.Settle(500);
    SendMessageA(field, EM_SETSEL, 0, -1);
    tour.Type(c.typed);
    if (c.refused) {
        HWND alert = WaitForAlert(tour, 5000);
        TOUR_CHECK(alert != nullptr, std::string(c.typed) + " typed without a word; the field reads \"" +
                                         tour.Text(field) + "\"");
        Dismiss(tour, alert);
    }
    tour.Settle();
    TOUR_CHECK(tour.Text(field) == c.shown, "before Escape the field reads \"" + tour.Text(field) + "\"");
    tour.Activate(preferences);
    tour.Key(VK_ESCAPE);
    TOUR_CHECK(tour.WaitUntil([&] { return Gone(preferences); }, 8000), "Escape left Preferences open");
    HWND alert = WaitForAlert(tour, 2000);
    TOUR_CHECK(alert == nullptr, "an alert came as Escape closed Preferences");

    preferences = made_movies::OpenMoviePage(tour, sky);
    tour.Screenshot("reopened");
    const bool kept = VisibleFieldShowing(tour, preferences, c.shown) != nullptr;
    const bool former = VisibleFieldShowing(tour, preferences, c.before) != nullptr;
    tour.CloseWindow(preferences);
    tour.WaitUntil([&] { return Gone(preferences); }, 8000);
    TOUR_CHECK(kept, std::string("Preferences reopened do not show the ") + c.shown + " shown at Escape" +
                         (former ? std::string(", but the former ") + c.before : std::string()));
}

}  // namespace

// The movie width typed past its range reads 32767 after the refusal; Escape closed the
// window and Preferences reopened with the former 400 (the field went back to the text it was
// entered with, as in a dialog with a Cancel). The movie height typed in range and left by
// Escape went back as well.
TOUR_STEP("MZ3", "prefescape_escape_keeps_the_numbers_shown") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    for (const EscapeCase& c : kCases) CheckEscapeKeepsWhatIsShown(tour, sky, c);
    tour.Restart();
}
