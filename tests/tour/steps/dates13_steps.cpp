// A date typed whole into the toolbar: a minus before its year makes it a year before Christ.
#include <string>
#include <vector>

#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace typed_fields;

}  // namespace

// "3/15/-500" is 500 BC: the minus stepped the day down and the digits after it gave 500 AD.
TOUR_STEP("YR1", "dates13_minus_before_a_typed_year_is_bc") {
    HWND sky = tour.SkyWindow();
    Ready(tour, sky);
    const bool told = TypeWholeDate(tour, sky, "3/15/-500");
    const std::vector<RECT> parts = DateTimeParts(tour, sky);
    TOUR_CHECK(parts.size() >= 4, "the date shows no era");
    const char era = PartInitial(tour, sky, parts[3], "AB");
    TOUR_CHECK(!told, "3/15/-500 was refused");
    TOUR_CHECK(era == 'B', std::string("the era reads ") + era + " after \"3/15/-500\" (the minus vanished)");
    tour.Restart();
}
