// The first start's home place question and its keys: Return takes Set Home from a control
// that is no text field, and a field refused on leaving it gets the keyboard back.
#include <windows.h>

#include <string>
#include <vector>

#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

using namespace typed_fields;

namespace {

// The question's "Summer" box with the keyboard, given by a click on it and a second click
// to leave it as it was.
HWND FocusSummerBox(tour::Driver& tour, HWND home) {
    HWND summer = tour.FindChild(home, "Summer");
    if (summer == nullptr) return nullptr;
    const LRESULT before = SendMessageA(summer, BM_GETCHECK, 0, 0);
    RECT r{};
    GetClientRect(summer, &r);
    for (int click = 0; click < 2; ++click) {
        tour.Click(summer, POINT{8, r.bottom / 2});
        tour.WaitUntil([&] { return KeyboardOf(summer) == summer && (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }, 5000);
        if (SendMessageA(summer, BM_GETCHECK, 0, 0) == before) break;
    }
    return summer;
}

}  // namespace

// Return with the keyboard on the "Summer" box answers the question as Set Home does (it
// left the question open: only a text field passed Return on to the default button).
TOUR_STEP("HL1", "home_question_return_on_the_summer_box_sets_home") {
    tour.StartWithQuestions();
    HWND home = WaitForHomeQuestion(tour);
    TOUR_CHECK(home != nullptr, "the first start asked for no home place");
    HWND summer = FocusSummerBox(tour, home);
    TOUR_CHECK(summer != nullptr, "the question shows no \"Summer\" box");
    TOUR_CHECK(KeyboardOf(home) == summer, "a click did not give the \"Summer\" box the keyboard");
    tour.Key(VK_RETURN);
    tour.WaitUntil([&] { return !IsWindow(home) || !IsWindowVisible(home); }, 10000);
    tour.Screenshot("return");
    TOUR_CHECK(!IsWindow(home) || !IsWindowVisible(home), "Return on the \"Summer\" box left the question open");
    tour.WaitUntil([&] { return tour.FindWindowTitled("Caelix -") != nullptr; }, 30000);
    tour.Restart();
}

// A latitude of 99999 left by Tab is told; once the alert is dismissed the latitude, put back,
// has the keyboard again (it had gone on to the longitude).
TOUR_STEP("HL2", "home_question_refused_latitude_gets_the_keyboard_back") {
    HWND home = nullptr;
    const std::vector<HWND> fields = StartAtHomeQuestion(tour, home, 2);
    HWND latitude = fields[0], longitude = fields[1];
    const std::string shown = tour.Text(latitude);
    HWND alert = RetypeAndTabInQuestion(tour, latitude, "99999");
    TOUR_CHECK(alert != nullptr, "leaving the latitude with 99999 said nothing");
    Dismiss(tour, alert);
    tour.WaitUntil([&] { return KeyboardOf(home) == latitude; }, 5000);
    tour.Screenshot("dismissed");
    TOUR_CHECK(tour.Text(latitude) == shown, "the latitude shows \"" + tour.Text(latitude) + "\"");
    const HWND keys = KeyboardOf(home);
    TOUR_CHECK(keys == latitude, std::string("the keyboard is in ") +
                                     (keys == longitude ? "the longitude" : "\"" + tour.Text(keys) + "\""));
    tour.PressButton(home, "Cancel");
    tour.WaitUntil([&] { return tour.FindWindowTitled("Caelix -") != nullptr; }, 30000);
    tour.Restart();
}
