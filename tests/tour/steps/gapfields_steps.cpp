// A size typed into the new field-of-view preset that reads as no angle is refused with a
// message, and the dialog stays with what was typed (OK only beeped, and "12x" was taken as
// 12 degrees).
#include <windows.h>

#include <string>
#include <vector>

#include "tour/tour_driver.h"
#include "tour/steps/field_menu.h"
#include "tour/steps/typed_fields.h"

TOUR_STEP("YG1", "gapfields_preset_size_12x_is_told") {
    using namespace typed_fields;
    HWND add = nullptr;
    const std::vector<HWND> fields = field_menu::OpenNewPreset(tour, add);
    HWND size = fields[1];
    tour.Activate(add);
    SendMessageA(size, EM_SETSEL, 0, -1);
    tour.Click(size, POINT{10, 8});
    tour.Settle();
    SendMessageA(size, EM_SETSEL, 0, -1);
    tour.Type("12x");
    tour.Settle();
    TOUR_CHECK(tour.Text(size) == "12x", "the size reads \"" + tour.Text(size) + "\" after \"12x\" was typed");
    tour.PressButton(add, "OK");
    HWND alert = WaitForAlert(tour, 8000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "the size \"12x\" was refused without a word");
    Dismiss(tour, alert);
    TOUR_CHECK(IsWindow(add) && IsWindowVisible(add), "the new preset's dialog closed after the refusal");
    TOUR_CHECK(tour.Text(size) == "12x", "the typed size was not kept: it reads \"" + tour.Text(size) + "\"");
    tour.Restart();
}
