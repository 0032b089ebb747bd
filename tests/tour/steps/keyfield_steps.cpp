// Letters typed into a field of the time bar that the field does not take stay there: typed into
// the time step they were the sky's own keys ("b" hid the horizon, and Edit offered to undo it).
#include <string>

#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

// The Edit menu's undo item as it reads now ("Undo", "Undo Date", ...).
std::string UndoItem(tour::Driver& tour, HWND sky) {
    for (const std::string& item : tour.MenuItems(sky, {"Edit"}))
        if (item.rfind("Undo", 0) == 0) return item;
    return "";
}

}  // namespace

TOUR_STEP("KF1", "keyfield_letters_typed_into_the_time_step_stay_there") {
    tour.RestartWithSwitch("/edition:tavisk", "Caelix Tavisk - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const std::string before = UndoItem(tour, sky);
    tour.Click(sky, typed_fields::StepCount(tour, sky));
    tour.Type("abc");
    tour.Settle();
    tour.Screenshot("typed");
    const std::string after = UndoItem(tour, sky);
    TOUR_CHECK(after == before, "Edit reads \"" + after + "\" after abc was typed into the time step (\"" + before +
                                    "\" before)");
    tour.Restart();
}

// A word typed at once into Preferences' "Undo levels" brings one alert, not one for each letter.
TOUR_STEP("KF3", "keyfield_letters_typed_at_once_into_undo_levels_are_told_once") {
    using namespace typed_fields;
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Key(VK_OEM_1, tour::kControl);
    HWND preferences = tour.WaitForWindow("Preferences");
    tour.Settle();
    HWND undo = VisibleFieldShowing(tour, preferences, "50");
    TOUR_CHECK(undo != nullptr, "no field showing the 50 undo levels in Preferences");
    ClickUntilFocused(tour, undo);
    tour.Settle();
    tour.Type("abc");
    int alerts = 0;
    for (HWND alert = WaitForAlert(tour, 5000); alert != nullptr && alerts < 5; alert = WaitForAlert(tour, 2500)) {
        ++alerts;
        tour.Screenshot("alert" + std::to_string(alerts));
        Dismiss(tour, alert);
    }
    TOUR_CHECK(alerts == 1, std::to_string(alerts) + " alerts for \"abc\" typed into the undo levels");
    tour.Restart();
}

// A drag of the zoom slider is a zoom Edit offers to undo, as a press of a zoom button is: Ctrl+Z
// after it undid what came before.
TOUR_STEP("KF4", "keyfield_a_zoom_slider_drag_is_undone") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const std::string before = UndoItem(tour, sky);
    // The slider's thumb stands at the left end of its track (x 1132-1232 of the bar) at 100°.
    const POINT shift = typed_fields::RowShift(tour, sky);
    const POINT thumb{1132 + 7 + shift.x, 15 + shift.y};
    tour.Drag(sky, thumb, POINT{thumb.x + 40, thumb.y});
    tour.Settle();
    tour.Screenshot("dragged");
    const std::string zoomed = UndoItem(tour, sky);
    TOUR_CHECK(zoomed != before && zoomed != "Undo", "Edit reads \"" + zoomed + "\" after the slider's drag (\"" +
                                                          before + "\" before)");
    tour.Key('Z', tour::kControl);
    tour.Settle();
    const std::string undone = UndoItem(tour, sky);
    TOUR_CHECK(undone == before, "Edit reads \"" + undone + "\" after Ctrl+Z undid the slider's drag");
    tour.Restart();
}
