// The Help menu's guide and online help: the guide beside the program opens in the system's
// viewer and the help's front page goes to the browser; both only told that nothing was set up.
#include "tour/steps/document_windows.h"
#include "tour/steps/typed_fields.h"
#include "tour/steps/viewer_windows.h"
#include "tour/tour_driver.h"

#include <string>

using namespace document_windows;
using viewer_windows::ViewerWindowTitled;

TOUR_STEP("HM1", "help_users_guide_opens_the_guide") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"Help", "User's Guide"});
    tour.WaitUntil([&] { return ViewerWindowTitled(tour, "User's Guide") != nullptr || AlertWindow(tour); }, 20000);
    tour.Settle();
    tour.Screenshot();
    if (HWND alert = AlertWindow(tour)) {
        typed_fields::Dismiss(tour, alert);
        TOUR_CHECK(false, "Help > User's Guide showed an alert instead of the guide: " + WindowTitles(tour));
    }
    HWND viewer = ViewerWindowTitled(tour, "User's Guide");
    TOUR_CHECK(viewer != nullptr, "no window showing the user's guide came");
    // The viewer holds the guide's text, not an empty page.
    std::string shown;
    tour.WaitUntil([&] { return (shown = viewer_windows::ViewerText(viewer)).find("What a user can do") != std::string::npos; },
                   10000);
    tour.Note("\"" + tour.Text(viewer) + "\" holds " + std::to_string(shown.size()) + " characters");
    TOUR_CHECK(shown.find("What a user can do") != std::string::npos, "the viewer shows no guide: \"" + shown.substr(0, 80) + "\"");
    TOUR_CHECK(viewer_windows::CloseViewerTitled(tour, "User's Guide", 0), "the guide's window went before it was closed");
}

TOUR_STEP("HM2", "help_online_help_goes_to_the_browser") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"Help", "Online Help..."});
    // The page goes to the system's browser; the program itself shows nothing, and above all
    // not that nothing is set up.
    HWND alert = WaitForAlert(tour, 3000);
    tour.Screenshot();
    if (alert != nullptr) typed_fields::Dismiss(tour, alert);
    TOUR_CHECK(alert == nullptr, "Help > Online Help... showed an alert");
}
