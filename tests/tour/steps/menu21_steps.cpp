// The Zentor button bar shows the Find button pressed while the find panel shows, and the Info
// and Return Home buttons while the information panel shows and the view stands at home (none
// of them was ever drawn pressed: only a check-marked menu item's command pressed its button);
// the constellation figures of View > Constellations draw and check their items.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "tour/tour_driver.h"

namespace {

constexpr WPARAM kFindButton = 4004, kInfoButton = 4003, kHomeButton = 6106;

bool Pressed(HWND bar, WPARAM command) { return SendMessageA(bar, TB_ISBUTTONCHECKED, command, 0) != 0; }

}  // namespace

TOUR_STEP("MT1", "menu21_panel_buttons_are_pressed_while_their_panel_shows") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    HWND bar = FindWindowExA(sky, nullptr, TOOLBARCLASSNAMEA, nullptr);
    TOUR_CHECK(bar != nullptr && IsWindowVisible(bar), "the sky window shows no button bar");
    TOUR_CHECK(tour.MenuItem(sky, {"Edit", "Find..."}).enabled, "Edit > Find... is greyed");
    const bool findShown = Pressed(bar, kFindButton);
    tour.ChooseMenu(sky, {"Edit", "Find..."});
    TOUR_CHECK(tour.WaitUntil([&] { return Pressed(bar, kFindButton) != findShown; }),
               std::string("Find... left the Find button ") + (findShown ? "pressed" : "unpressed"));
    if (findShown) tour.ChooseMenu(sky, {"Edit", "Find..."});
    TOUR_CHECK(tour.WaitUntil([&] { return Pressed(bar, kFindButton); }), "the Find button is not pressed");
    tour.Settle(3000);
    tour.Screenshot("find");
    // The information panel takes the find panel's place: Info is pressed, Find no longer.
    tour.ChooseMenu(sky, {"Edit", "Show Info"});
    TOUR_CHECK(tour.WaitUntil([&] { return Pressed(bar, kInfoButton); }),
               "the Info button is not pressed while the information panel shows");
    TOUR_CHECK(!Pressed(bar, kFindButton), "the Find button stays pressed under the information panel");
    // The tour's document stands in London, away from home.
    TOUR_CHECK(!Pressed(bar, kHomeButton), "Return Home is pressed away from home");
    tour.ChooseMenu(sky, {"View", "Go Home"});
    TOUR_CHECK(tour.WaitUntil([&] { return Pressed(bar, kHomeButton); }), "Return Home is not pressed at home");
    tour.Restart();
}

// Zentor's View > Constellations: Figures draws the figures of the current set, whose item is
// checked with it, and with the names shown as well "Figures and Names" is checked.
TOUR_STEP("MT2", "menu21_constellation_figures_are_drawn_and_their_items_checked") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    const std::vector<std::string> menu{"View", "Constellations"};
    auto item = [&](const std::string& name) {
        std::vector<std::string> at = menu;
        at.push_back(name);
        return tour.MenuItem(sky, at);
    };
    std::string listed;
    for (const std::string& name : tour.MenuItems(sky, menu)) listed += " | " + name;
    tour.Note("View > Constellations:" + listed);
    TOUR_CHECK(!item("Figures").checked, "the figures are shown at the start");
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture before = tour.Grab(tour.SkyPane());
    tour.ChooseMenu(sky, {"View", "Constellations", "Figures"});
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("figures");
    const tour::Picture after = tour.Grab(tour.SkyPane());
    TOUR_CHECK(item("Figures").checked, "Figures is not checked once chosen");
    TOUR_CHECK(item("Stick Figures").checked, "the current figure set's item is not checked with the figures shown");
    const int changed = tour::DifferentPixels(before, after);
    TOUR_CHECK(changed > 300, "Figures drew nothing: " + std::to_string(changed) + " pixels changed");
    if (!item("Names").checked) tour.ChooseMenu(sky, {"View", "Constellations", "Names"});
    tour.Settle(3000);
    TOUR_CHECK(item("Names").checked, "Names is not checked once chosen");
    TOUR_CHECK(item("Figures and Names").checked, "\"Figures and Names\" is not checked with both shown");
    tour.Restart();
}
