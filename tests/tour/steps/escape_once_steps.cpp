// One press of Escape, with the keyboard where the window put it when it came up (no click
// in it first), cancels a dialog or an alert, as on Windows.
#include "tour/tour_driver.h"
#include "tour/steps/document_windows.h"
#include "tour/steps/planner_settings.h"
#include "tour/steps/typed_fields.h"

#include <string>

namespace {

bool Gone(HWND window) { return !IsWindow(window) || !IsWindowVisible(window); }

// One Escape; says whether the window went (a failed step has the program started afresh).
bool OneEscapeCloses(tour::Driver& tour, HWND window) {
    tour.Key(VK_ESCAPE);
    const bool closed = tour.WaitUntil([&] { return Gone(window); }, 5000);
    if (!closed) tour.Screenshot("stayed");
    return closed;
}

}  // namespace

// Nembra's alert for a year past its dates shows OK alone: Escape is that OK, with the
// keyboard where the alert put it (it took Escape only after a click).
TOUR_STEP("ES1", "escape_answers_an_alert_with_ok_alone") {
    tour.RestartWithSwitch("/edition:nembra", "Nembra - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    tour.Click(sky, typed_fields::YearField(tour, sky));
    tour.Type("99999");
    tour.Key(VK_RETURN);
    HWND alert = typed_fields::WaitForAlert(tour, 10000);
    TOUR_CHECK(alert != nullptr, "the year 99999 was taken without a word");
    tour.Settle();
    const bool closed = OneEscapeCloses(tour, alert);
    TOUR_CHECK(closed, "the alert with OK alone stays after Escape");
    tour.Restart();
}

TOUR_STEP("ES3", "escape_once_closes_menu_dialogs") {
    struct Way {
        std::vector<std::string> menu;
        const char* title;
    };
    const Way ways[] = {{{"View", "Viewing Location..."}, "Viewing Location"},
                        {{"Orbicast", "Upcoming Events..."}, "Upcoming Events"}};
    for (const Way& way : ways) {
        HWND sky = tour.SkyWindow();
        tour.Activate(sky);
        tour.ChooseMenu(sky, way.menu);
        HWND dialog = tour.WaitForWindow(way.title);
        TOUR_CHECK(dialog != nullptr, std::string("no ") + way.title);
        tour.Settle();
        TOUR_CHECK(OneEscapeCloses(tour, dialog), std::string(way.title) + " stays after one Escape");
    }
}

// The planner's Settings button opens its settings; one Escape closes them.
TOUR_STEP("ES4", "escape_once_closes_planner_settings") {
    HWND sky = tour.SkyWindow();
    std::string failure;
    HWND dialog = planner_settings::Open(tour, sky, failure);
    TOUR_CHECK(dialog != nullptr, failure);
    tour.Settle();
    const bool closed = OneEscapeCloses(tour, dialog);
    TOUR_CHECK(closed, "the planner's settings stay after one Escape");
    tour.Restart();
}

// Exit with a changed document asks whether to save; Escape is its Cancel: the question goes,
// the program stays, and the question's Save keeps its default frame until then.
TOUR_STEP("ES2", "escape_cancels_the_save_question") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    tour.Key(VK_OEM_PLUS);
    tour.Key(VK_OEM_PLUS);
    tour.Settle();
    tour.Key('Q', tour::kControl);
    HWND alert = document_windows::WaitForSaveQuestion(tour, 15000);
    TOUR_CHECK(alert != nullptr, "Exit after zooming asked nothing");
    tour.Settle();
    tour.Screenshot("asked");
    tour.Key(VK_ESCAPE);
    const bool closed = tour.WaitUntil([&] { return Gone(alert); }, 5000);
    tour.Screenshot("escaped");
    if (!closed && IsWindow(alert)) tour.PressButton(alert, "Cancel");
    TOUR_CHECK(closed, "the save question stays after Escape");
    TOUR_CHECK(IsWindow(sky) && IsWindowVisible(sky), "Escape on the save question did not keep the program");
    tour.Restart();
}
