// What a newcomer met going to space: the location dialog's description of the ground place
// stayed under its popups once the place was in space.
#include <windows.h>

#include <string>
#include <vector>

#include "tour/steps/shown_popup.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

using namespace typed_fields;

namespace {

// The description's row in the dialog, under the body and kind popups and above every field
// group (the dialog's client coordinates).
constexpr RECT kDescriptionRow{10, 40, 470, 58};

// The groups of dark ink in the description's row.
size_t DescriptionInk(tour::Driver& tour, HWND dialog) {
    return tour::FindInk(tour.Grab(dialog), kDescriptionRow, tour::NearColour(RGB(0, 0, 0), 90), 3).size();
}

// On the ground the row describes the place; "In Space" leaves it empty.
void CheckInSpace(tour::Driver& tour, HWND dialog, const std::string& edition) {
    TOUR_CHECK(dialog != nullptr, edition + ": no Viewing Location dialog opened");
    const size_t ground = DescriptionInk(tour, dialog);
    TOUR_CHECK(ground > 0, edition + ": the place on the ground is not described");
    std::string seen;
    TOUR_CHECK(ChooseByDownArrow(tour, [&] { return KindPopup(tour, dialog); }, "In Space", 8, seen),
               edition + ": the Place popup did not come to \"In Space\":" + seen);
    tour.Settle();
    tour.Screenshot(edition);
    const size_t space = DescriptionInk(tour, dialog);
    TOUR_CHECK(space == 0, edition + ": in space the ground's description stays (" + std::to_string(space) +
                               " words in its row; the kinds passed:" + seen + ")");
    tour.PressButton(dialog, "Cancel");
    tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000);
}

}  // namespace

// "In Space" in the location dialog showed the last ground place's line, such as "12756 km
// behind Earth along its orbit", over the coordinates of the point in space. The galaxy
// explorer opens the dialog from its place display; the planetarium from its View menu.
TOUR_STEP("HC2", "bodies14_in_space_the_location_dialog_describes_no_ground") {
    tour.RestartWithSwitch("/edition:nembra", "Nembra - ");
    CheckInSpace(tour, OpenFromPlaceDisplay(tour, tour.SkyWindow()), "nembra");
    tour.Restart();
    CheckInSpace(tour, OpenViewingLocation(tour), "ferrow");
    tour.Restart();
}
