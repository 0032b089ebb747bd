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
    HWND home = nullptr;
    const std::vector<HWND> fields = StartAtHomeQuestion(tour, home, 3);
    HWND elevation = fields[2];
    const std::string shown = tour.Text(elevation);
    HWND alert = RetypeAndTabInQuestion(tour, elevation, "-200 m");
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
