// Refusals that were silent or stuck: a field of the first start's question left with a value
// it cannot take is told at once, and Set Home afterwards takes what the fields show.
#include <windows.h>

#include <string>
#include <vector>

#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

using namespace typed_fields;

// "-200 m" typed in the question's elevation and left by Tab: an alert says so while the
// question stands and the field goes back; Set Home then closes the question (the refusal
// waited for Set Home and refused it, every field showing a good value by then).
TOUR_STEP("UB1", "refusals_told_home_elevation_left_is_told_and_set_home_takes") {
    tour.StartWithQuestions();
    HWND home = WaitForHomeQuestion(tour);
    TOUR_CHECK(home != nullptr, "the first start asked for no home place");
    const std::vector<HWND> fields = EditFields(tour, home);
    TOUR_CHECK(fields.size() >= 3, "the question shows " + std::to_string(fields.size()) + " fields");
    HWND elevation = fields[2];
    const std::string shown = tour.Text(elevation);
    ClickUntilFocused(tour, elevation);
    SendMessageA(elevation, EM_SETSEL, 0, -1);
    tour.Type("-200 m");
    tour.Key(VK_TAB);
    HWND alert = WaitForAlertInQuestion(tour);
    Sleep(500);   // the alert's words painted for the picture, nothing waited on
    tour.Screenshot("left");
    TOUR_CHECK(alert != nullptr, "leaving the elevation with -200 m said nothing");
    Dismiss(tour, alert);
    // Told once: no second alert follows the first.
    HWND again = nullptr;
    tour.WaitUntil([&] {
        for (HWND window : tour.TopWindows())
            if (window != alert && tour.Text(window) == "Caelix" && IsWindowVisible(window)) again = window;
        return again != nullptr;
    }, 1500);
    tour.Screenshot("dismissed");
    TOUR_CHECK(again == nullptr, "leaving the elevation with -200 m was told twice");
    TOUR_CHECK(tour.Text(elevation) == shown, "the elevation shows \"" + tour.Text(elevation) + "\"");
    tour.PressButton(home, "Set Home");
    tour.WaitUntil([&] { return !IsWindow(home) || !IsWindowVisible(home); }, 10000);
    tour.Screenshot("set");
    TOUR_CHECK(!IsWindow(home) || !IsWindowVisible(home), "Set Home refused the question's good values");
    tour.WaitUntil([&] { return tour.FindWindowTitled("Caelix -") != nullptr; }, 30000);
    tour.Restart();
}
