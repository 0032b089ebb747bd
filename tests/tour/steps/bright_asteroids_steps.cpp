// The asteroids bright in our sky are there out of the box: the edition reads the first few
// of the element file, which put the far dwarf planets first, and "Ceres" found nothing.
#include "tour/steps/side_panels.h"
#include "tour/tour_driver.h"

#include <string>

namespace {

using namespace side_panels;

}  // namespace

TOUR_STEP("AZ1", "find_lists_ceres_and_vesta_with_the_default_asteroid_count") {
    for (const std::string name : {"Ceres", "Vesta"}) {
        tour.Restart();   // an empty find field for each
        HWND sky = tour.SkyWindow();
        const FindList list = OpenFindList(tour, sky);
        const int lines = TypeUntilListed(tour, sky, list, name);
        tour.Screenshot(name);
        TOUR_CHECK(lines > 0, "\"" + name + "\" lists nothing");
    }
}
