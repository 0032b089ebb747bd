// The Viewing Location map of a moon that the sky from London does not draw (Io) is shaded
// beyond its terminator as the Earth's, the Moon's and Mars's maps are.
#include "tour/steps/location_map.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <string>

using namespace location_map;

TOUR_STEP("VB2", "moon_map_of_io_has_its_night_side") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    HWND dialog = OpenLocationDialog(tour, sky);
    HWND popup = BodyPopup(tour, dialog);
    TOUR_CHECK(popup != nullptr, "no combo of the dialog shows a body");
    // Io chosen by typing its first letter on the closed list.
    typed_fields::GiveKeysToPopup(tour, popup);
    tour.Type("I");
    tour.WaitUntil([&] { return tour.Text(popup) == "Io"; }, 4000);
    tour.Settle(3000);
    const std::string chosen = tour.Text(popup);
    const RECT map = MapFrame(tour, dialog);
    const tour::Picture screen = tour.GrabScreen(map);
    tour.SavePicture(screen, "map");
    // The whole map: half of Io lies in the night.
    const MapShades all = ShadesAround(screen, map, 0.0, 0.0, int(map.right - map.left) / 2 + 1);
    tour.Note("\"" + chosen + "\": " + Describe(all));
    tour.PressButton(dialog, "Cancel");
    tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000);
    TOUR_CHECK(chosen == "Io", "the Body list reads \"" + chosen + "\"");
    TOUR_CHECK(all.all > 1000, "the map was not found: " + Describe(all));
    TOUR_CHECK(all.black * 5 > all.all, "no night side on Io's map: " + Describe(all));
}
