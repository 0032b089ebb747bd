// The graph window's buttons each do something a person sees: Add Selected with nothing
// selected says what it takes (it did nothing), and Cancel closes the window.
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

TOUR_STEP("NC4", "graph_window_add_selected_without_a_selection_is_told") {
    using namespace typed_fields;
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"View", "Graph Options..."});
    HWND graph = tour.WaitForWindow("Graph");
    tour.Settle();
    tour.PressButton(graph, "Add Selected");
    HWND alert = WaitForAlert(tour, 8000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "Add Selected with nothing selected did nothing to see");
    Dismiss(tour, alert);
    tour.PressButton(graph, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(graph) || !IsWindowVisible(graph); }, 8000),
               "Cancel left the graph window open");
    tour.Restart();
}
