// The sky seen from Io: the drawn ground hides the stars below it from the pointer there as it
// does on the Earth, so the heads-up box and the object menu never name a star the person
// cannot see.
#include <string>

#include "tour/steps/ground_picks.h"
#include "tour/steps/scenario_documents.h"
#include "tour/tour_driver.h"

namespace {

// Io's far side from Jupiter on the tour's night, looking north at the horizon over a 100
// degree field, with or without the horizon (its ground drawn solid when shown).
scenario::Entries Io(bool horizon) {
    scenario::Entries entries = scenario::Place(scenario::JulianDay(2026, 12, 18, 3.0),
                                                scenario::Surface{"Io", 10, 0.0, 180.0, 10.0, 0},
                                                scenario::View{0.0, 0.0, 100.0});
    entries.emplace_back("Horizon_Shown", horizon ? "Yes" : "No");
    entries.emplace_back("HorizonGroundStyle", "1");
    return entries;
}

}  // namespace

// Above the horizon at the view's middle, where the hills of Io's ground stand some ten degrees
// high: a right click on a hill over a star it hides opens the bare ground's menu. The star
// behind the hill was named, by the heads-up box too, as if the hill were not there.
TOUR_STEP("IQ1", "io_hills_hide_their_stars_from_the_pointer") {
    ground_picks::CheckTheGroundHidesItsStars(tour, "Io", Io(false), Io(true), [](const RECT& sky) {
        const LONG middle = (sky.top + sky.bottom) / 2;
        return RECT{sky.left + 40, middle - 110, sky.right - 60, middle - 12};
    });
}
