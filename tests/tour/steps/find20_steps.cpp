// A Messier object is one row of the find list, though both the deep-sky catalogue and the
// Messier pictures hold it ("Sunflower" listed "Sunflower Galaxy" and "Sunflower Galaxy
// (M63)"); and Edit > Find... puts the keyboard in the find field whenever it shows the
// panel, so that a name typed then goes there and not to the sky's one-key shortcuts.
#include <windows.h>

#include <cstring>
#include <string>

#include "tour/steps/side_panels.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace side_panels;
using namespace typed_fields;

bool KeyboardInEdit(tour::Driver& tour, HWND sky) {
    HWND keys = KeyboardOf(sky);
    return keys != nullptr && _stricmp(tour.ClassName(keys).c_str(), "edit") == 0 && IsWindowVisible(keys);
}

}  // namespace

TOUR_STEP("FP1", "find20_a_messier_object_is_one_row") {
    HWND sky = tour.SkyWindow();
    const FindList list = OpenFindList(tour, sky);
    for (const char* name : {"Sunflower", "Whirlpool"}) {
        Retype(tour, list.field, "");
        const int lines = TypeUntilListed(tour, sky, list, name);
        tour.Settle();
        const int settled = TextLines(tour.Grab(sky), list.names);
        tour.Screenshot(name);
        TOUR_CHECK(lines > 0 && settled == 1, std::string("\"") + name + "\" lists " + std::to_string(settled) + " rows");
    }
    tour.Restart();
}

// From a closed strip, from another panel and after the panel was closed again, Find...
// shows the find panel with the keyboard in its field: the letters typed land there.
TOUR_STEP("FP2", "find20_find_puts_the_keyboard_in_the_field") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    const char* ways[] = {"from the closed strip", "from the Info panel", "after Find... closed it"};
    HWND shown = nullptr;   // the find field, once Find... showed it
    for (int way = 0; way < 3; ++way) {
        if (way == 1) {
            tour.Key('I', tour::kControl);
            tour.Settle();
        }
        if (way == 2) {
            tour.Click(tour.SkyPane(), POINT{400, 200});
            tour.Key('F', tour::kControl);   // the panel shows: Find... folds the strip
            tour.Settle();
        }
        TOUR_CHECK(shown == nullptr || !IsWindowVisible(shown), std::string("the find field shows before Find... ") + ways[way]);
        tour.ChooseMenu(sky, {"Edit", "Find..."});
        TOUR_CHECK(tour.WaitUntil([&] { return KeyboardInEdit(tour, sky); }, 3000),
                   std::string("Find... ") + ways[way] + " left the keyboard outside a shown find field, in \"" +
                       tour.ClassName(KeyboardOf(sky)) + "\"");
        HWND field = shown = KeyboardOf(sky);
        tour.Type("tes");
        tour.Settle();
        tour.Screenshot(std::to_string(way));
        TOUR_CHECK(tour.Text(field) == "tes", std::string("typed after Find... ") + ways[way] + ", the field holds \"" +
                                                  tour.Text(field) + "\"");
        Retype(tour, field, "");
    }
    tour.Restart();
}
