// A body made in the elements editor with the clock far back, and the clock then brought to
// the present, stands where its orbit puts it: where a body of the same elements made at the
// present stands. It was drawn, found and described some 30 degrees off until a restart.
#include <windows.h>

#include <string>
#include <vector>

#include "tour/steps/scenario_documents.h"
#include "tour/steps/side_panels.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace side_panels;
using namespace typed_fields;

// A new asteroid of the Sun with one set of elements under the name, kept.
void MakeAsteroid(tour::Driver& tour, const std::string& name) {
    HWND window = OpenNewBody(tour, "New Asteroid Orbiting Sun...");
    TOUR_CHECK(window != nullptr, "no window opened for New Asteroid Orbiting Sun...");
    std::vector<HWND> fields;
    for (HWND field : EditFields(tour, window))
        if (IsWindowVisible(field)) fields.push_back(field);
    TOUR_CHECK(fields.size() == 8, scenario::Count("fields of the asteroid form", int(fields.size())));
    // The name, inclination, node, argument, distance, eccentricity and mean anomaly; the
    // epoch is left at J2000.
    const char* values[] = {name.c_str(), "10.59", "80.3", "73.6", "2.77", "0.0785", "150"};
    for (size_t i = 0; i < 7; ++i) Retype(tour, fields[i], values[i]);
    ClickInto(tour, fields[0]);
    tour.Key(VK_ESCAPE);
    HWND question = WaitForAlert(tour, 8000);
    TOUR_CHECK(question != nullptr, "closing " + name + "'s window asked nothing");
    tour.Screenshot(name);
    tour.PressButton(question, "Keep");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, 8000),
               name + "'s window stayed open after Keep");
    tour.Settle();
}

// The ink of the find list's rows right of the names (the altitude and the type), one mask a
// row, top to bottom, for the text typed into the find field.
std::vector<std::vector<bool>> ListedRowsBeyondNames(tour::Driver& tour, HWND sky, const std::string& text) {
    const FindList list = OpenFindList(tour, sky);
    TypeUntilListed(tour, sky, list, text);
    tour.ParkPointer();
    tour.Settle();
    const RECT band = FindRowsBand(tour, sky, list.field, 125, list.sash - 4);
    const tour::Picture picture = tour.Grab(sky);
    tour.SavePicture(picture, "list");
    std::vector<std::vector<bool>> rows;
    bool inRow = false;
    int top = 0;
    for (int y = band.top; y <= band.bottom; ++y) {
        bool ink = false;
        for (int x = band.left; x < band.right && !ink && y < band.bottom; ++x) ink = Ink(picture.At(x, y));
        if (ink && !inRow) top = y;
        if (!ink && inRow) {
            std::vector<bool> mask;
            for (int row = top; row < y; ++row)
                for (int x = band.left; x < band.right; ++x) mask.push_back(Ink(picture.At(x, row)));
            rows.push_back(mask);
        }
        inRow = ink;
    }
    return rows;
}

}  // namespace

TOUR_STEP("EE1", "elem20_body_made_at_a_far_date_stands_on_its_orbit_at_the_present") {
    HWND sky = tour.SkyWindow();
    TypeWholeDate(tour, sky, "1/2/2");
    MakeAsteroid(tour, "Madefar");
    TypeWholeDate(tour, sky, "12/18/2026");
    MakeAsteroid(tour, "Madenow");
    // Both are listed for "Made"; the same elements put them at the same altitude now.
    const std::vector<std::vector<bool>> rows = ListedRowsBeyondNames(tour, sky, "Made");
    TOUR_CHECK(rows.size() == 2, scenario::Count("rows listed for \"Made\"", int(rows.size())));
    TOUR_CHECK(rows[0] == rows[1], "Madefar and Madenow are listed at different altitudes (see the list picture)");
    // The new bodies would be asked about at quit: the program starts afresh for the next step.
    tour.Restart();
}
