// Fields of the Eyepiece Circle dialog left by Tab with a value they do not take: the Diameter
// is refused then, by its name (it passed until OK, told as "The field must hold an angle"),
// and a refused field has the keyboard back once the alert is read (it stayed in the field Tab
// went on to, where the next keys typed landed).
#include <windows.h>

#include <string>
#include <vector>

#include "tour/steps/document_windows.h"
#include "tour/steps/side_panels.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

using namespace typed_fields;

namespace {

// A new eyepiece circle's edit dialog, opened from the indicators panel's Add..., and its shown
// edit fields top to bottom: Name, Right, Down, Diameter.
HWND OpenNewCircle(tour::Driver& tour, std::vector<HWND>& fields) {
    HWND add = side_panels::OpenAddIndicator(tour);
    tour.PressButton(add, "OK");
    HWND dialog = tour.WaitForWindow("Eyepiece Circle");
    TOUR_CHECK(dialog != nullptr, "the new eyepiece circle opened no Eyepiece Circle dialog");
    tour.Settle();
    for (HWND field : EditFields(tour, dialog))
        if (IsWindowVisible(field)) fields.push_back(field);
    TOUR_CHECK(fields.size() == 4, "the Eyepiece Circle dialog shows " + std::to_string(fields.size()) + " fields, not 4");
    return dialog;
}

// The field retyped and left by Tab: the alert is waited for and dismissed; the field must show
// `before` again and have the keyboard. The alert's first letter is given back.
char RefusedOnTab(tour::Driver& tour, HWND dialog, HWND field, const std::string& typed, const std::string& before,
                  const std::string& name) {
    Retype(tour, field, typed);
    tour.Key(VK_TAB);
    HWND alert = WaitForAlert(tour, 8000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, name + " \"" + typed + "\" left by Tab was taken without a word");
    const char initial = MessageInitial(tour, alert, "TDR");
    Dismiss(tour, alert);
    tour.Settle();
    tour.Screenshot("back");
    TOUR_CHECK(tour.Text(field) == before, name + " reads \"" + tour.Text(field) + "\", not \"" + before + "\"");
    TOUR_CHECK(KeyboardOf(dialog) == field, "after the refusal the keyboard is not back in " + name);
    return initial;
}

}  // namespace

TOUR_STEP("RF1", "fields21_eyepiece_diameter_refused_when_left_by_its_name") {
    std::vector<HWND> fields;
    HWND dialog = OpenNewCircle(tour, fields);
    HWND diameter = fields[3];
    const std::string before = tour.Text(diameter);
    const char initial = RefusedOnTab(tour, dialog, diameter, "abc", before, "Diameter");
    TOUR_CHECK(initial == 'D', std::string("the refusal begins with '") + initial + "', not with the field's name");
    // The keys typed now go to the Diameter: a good one is taken, and OK closes the dialog.
    SendMessageA(diameter, EM_SETSEL, 0, -1);
    tour.Type("2");
    tour.Settle();
    TOUR_CHECK(tour.Text(diameter) == "2", "the Diameter reads \"" + tour.Text(diameter) + "\" after typing 2");
    tour.PressButton(dialog, "OK");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindowVisible(dialog); }, 8000), "OK with Diameter 2 kept the dialog");
    TOUR_CHECK(WaitForAlert(tour, 2000) == nullptr, "OK with Diameter 2 was refused");
    tour.Restart();
}

TOUR_STEP("RF2", "fields21_eyepiece_offset_refused_when_left_gets_the_keyboard_back") {
    std::vector<HWND> fields;
    HWND dialog = OpenNewCircle(tour, fields);
    HWND right = fields[1];
    RefusedOnTab(tour, dialog, right, "99999", "32767", "Right");
    tour.PressButton(dialog, "Cancel");
    tour.CloseDialogs();
    tour.Restart();
}
