// A size typed into the new field-of-view preset that reads as no angle is refused with a
// message, and the dialog stays with what was typed (OK only beeped, and "12x" was taken as
// 12 degrees).
#include <windows.h>

#include <string>
#include <vector>

#include "tour/tour_driver.h"
#include "tour/steps/typed_fields.h"

namespace {

constexpr const char* kZentorTitle = "Caelix Zentor - ";
// The time bar's field-of-view pane (client coordinates of the sky window, below the button
// bar when one shows).
constexpr POINT kFieldPane{919, 15};

// Opens the field-of-view pane's menu and chooses the item that begins with wanted, with the
// keys, one arrow press per item.
void ChooseFromFieldMenu(tour::Driver& tour, HWND sky, const std::string& wanted) {
    POINT at = kFieldPane;
    HWND bar = FindWindowExA(sky, nullptr, "ToolbarWindow32", nullptr);
    RECT barBox{};
    if (bar != nullptr && IsWindowVisible(bar) && GetWindowRect(bar, &barBox)) at.y += barBox.bottom - barBox.top;
    tour.Click(sky, at);
    std::vector<std::string> items;
    tour.WaitUntil([&] {
        items = tour.MenuItems(sky, {tour::kShownPopup});
        return !items.empty();
    }, 5000);
    int presses = 0;
    std::string listed;
    for (const std::string& item : items) {
        listed += " \"" + item + "\"";
        if (item == "-") continue;
        ++presses;
        if (item.rfind(wanted, 0) == 0) {
            for (int i = 0; i < presses; ++i) tour.Key(VK_DOWN);
            tour.Key(VK_RETURN);
            return;
        }
    }
    tour.Key(VK_ESCAPE);
    tour::Fail("no item \"" + wanted + "\" in the field menu; it holds" + listed);
}

}  // namespace

TOUR_STEP("YG1", "gapfields_preset_size_12x_is_told") {
    using namespace typed_fields;
    tour.RestartWithSwitch("/edition:zentor", kZentorTitle);
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    ChooseFromFieldMenu(tour, sky, "Edit Presets");
    HWND editor = tour.WaitForWindow("Field of View Presets");
    tour.Settle();
    tour.PressButton(editor, "Add...");
    HWND add = tour.WaitForWindow("New Field of View");
    tour.Settle();
    const std::vector<HWND> fields = EditFields(tour, add);
    TOUR_CHECK(fields.size() == 2, "the new preset's dialog has " + std::to_string(fields.size()) + " edit fields");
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
