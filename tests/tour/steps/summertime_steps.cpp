// Summer time set by hand for a place: the time strip's small sun beside the date, in Sydney in
// December.
#include "tour/steps/scenario_documents.h"
#include "tour/steps/time_bar.h"
#include "tour/tour_driver.h"

#include <string>

namespace {

// The small sun at the time strip's date field's left end (client coordinates).
constexpr POINT kSummerTimeSun{241, 13};

}  // namespace

// The sun turns Sydney's summer time on (13:00 becomes 14:00 on the strip) as one undoable
// step of the document: Undo gives 13:00 back and a closing window asks to save the change
// (there was nothing to undo and closing lost the change without a word).
TOUR_STEP("IO1", "summertime_sun_is_an_undoable_change_of_the_document") {
    using namespace scenario;
    HWND window = OpenScenario(tour, "SydneySummer",
                               Place(JulianDay(2026, 12, 18, 3.0), {"Sydney", 4, -33.8688, 151.2093, 10.0, 36000},
                                     {20.0, 180.0, 100.0}));
    const tour::Picture before = time_bar::Clock(tour, window);
    tour.Click(window, kSummerTimeSun);
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture summer = time_bar::Clock(tour, window);
    tour.Screenshot("summer");
    TOUR_CHECK(summer.pixels != before.pixels, "the clock's texts did not change with the sun");
    const tour::MenuItemState undo = tour.MenuItem(window, {"Edit", "Undo Location"});
    TOUR_CHECK(undo.found && undo.enabled, std::string("Edit > Undo Location is ") +
                                               (undo.found ? "greyed" : "not there"));
    tour.Key('Z', tour::kControl);
    tour.Settle();
    tour.Screenshot("undone");
    TOUR_CHECK(time_bar::Clock(tour, window).pixels == before.pixels, "Undo did not give the standard time back");
    tour.Click(window, kSummerTimeSun);
    tour.ParkPointer();
    tour.Settle();
    TOUR_CHECK(CloseWithoutSaving(tour, window), "the window closed with the summer time unsaved, without a word");
}
