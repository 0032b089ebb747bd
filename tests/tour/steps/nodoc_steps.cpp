// The commands the program itself answers: with no document open (the last sky window
// closed while an orbital-elements window keeps the program running) the View menu's
// Orientation and Flip items choose what new views start with, the Preferences window's
// "Compression..." button opens the choice of the movie compressor, and Exit ends the program
// cleanly with a dialog still open.
#include <cstdio>
#include <string>
#include <vector>

#include "tour/tour_driver.h"

namespace {

std::string WindowTitles(tour::Driver& tour) {
    std::string titles;
    for (HWND window : tour.TopWindows()) titles += "\"" + tour.Text(window) + "\" ";
    return titles;
}

bool Gone(HWND window) { return !IsWindow(window) || !IsWindowVisible(window); }

// The program's alert: a top-level window titled with the program's name alone (the
// edition's name may follow it, a document's name does not).
HWND WaitForAlert(tour::Driver& tour) {
    HWND found = nullptr;
    tour.WaitUntil(
        [&] {
            for (HWND window : tour.TopWindows()) {
                const std::string title = tour.Text(window);
                if (title.rfind("Caelix", 0) == 0 && title.find(" - ") == std::string::npos) found = window;
            }
            return found != nullptr;
        },
        15000);
    return found;
}

// The Zentor edition's sky window, whose View menu has the Orientation and Flip submenus.
HWND StartZentor(tour::Driver& tour) {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    return tour.SkyWindow();
}

// A new comet's elements window keeps the program running when the last document closes:
// the quit that the close starts asks about the comet, and Cancel calls the quit off. The
// elements window, which carries the menu bar, is returned.
HWND CloseTheOnlyDocument(tour::Driver& tour, HWND sky) {
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "New Comet Orbiting Sun..."});
    HWND body = tour.WaitForWindow("New Body");
    tour.Settle();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Close"});
    HWND alert = WaitForAlert(tour);
    TOUR_CHECK(alert != nullptr, "closing the last document asked nothing about the new comet; windows: " +
                                     WindowTitles(tour));
    tour.Screenshot("asked");
    tour.Activate(alert);
    tour.Key(VK_ESCAPE);
    TOUR_CHECK(tour.WaitUntil([&] { return Gone(alert); }, 8000), "the question stayed open after Escape");
    TOUR_CHECK(tour.WaitUntil([&] { return Gone(sky); }, 8000), "the sky window stayed after File > Close");
    TOUR_CHECK(!Gone(body), "the elements window went with the quit; windows: " + WindowTitles(tour));
    TOUR_CHECK(GetMenu(body) != nullptr, "the elements window carries no menu bar");
    // (No sky window is left to settle on: the menu reads below wait for what they expect.)
    tour.Activate(body);
    return body;
}

// The checked item of a submenu of View, "" when none.
std::string CheckedItem(tour::Driver& tour, HWND window, const std::string& submenu) {
    for (const std::string& item : tour.MenuItems(window, {"View", submenu}))
        if (item != "-" && tour.MenuItem(window, {"View", submenu, item}).checked) return item;
    return "";
}

}  // namespace

// Without a document the Orientation items are offered, the stored one checked; choosing
// one checks it, and a new document's view looks along it.
TOUR_STEP("40", "nodoc_orientation_without_a_document") {
    HWND body = CloseTheOnlyDocument(tour, StartZentor(tour));
    const tour::MenuItemState equatorial = tour.MenuItem(body, {"View", "Orientation", "Equatorial"});
    TOUR_CHECK(equatorial.found, "View > Orientation has no Equatorial item");
    TOUR_CHECK(equatorial.enabled, "View > Orientation > Equatorial is greyed with no document open");
    const std::string before = CheckedItem(tour, body, "Orientation");
    TOUR_CHECK(before == "Local (Standard)", "the checked orientation is \"" + before + "\"");
    tour.ChooseMenu(body, {"View", "Orientation", "Equatorial"});
    std::string after;
    tour.WaitUntil([&] { return (after = CheckedItem(tour, body, "Orientation")) == "Equatorial"; });
    TOUR_CHECK(after == "Equatorial", "after choosing Equatorial the checked orientation is \"" + after + "\"");
    // A new document starts looking along the chosen frame.
    tour.ChooseMenu(body, {"File", "New File"});
    HWND sky = tour.WaitForWindow("Caelix Zentor - ");
    tour.Settle();
    tour.Screenshot("new_document");
    const std::string shown = CheckedItem(tour, sky, "Orientation");
    TOUR_CHECK(shown == "Equatorial", "the new document's view is checked \"" + shown + "\"");
    tour.Restart();
}

// Without a document the Flip items are offered and choosing one moves the check; a new
// document's view starts flipped so.
TOUR_STEP("41", "nodoc_flip_without_a_document") {
    HWND body = CloseTheOnlyDocument(tour, StartZentor(tour));
    const tour::MenuItemState horizontal = tour.MenuItem(body, {"View", "Flip", "Horizontal"});
    TOUR_CHECK(horizontal.found && horizontal.enabled, "View > Flip > Horizontal is missing or greyed with no document");
    const std::string before = CheckedItem(tour, body, "Flip");
    TOUR_CHECK(before == "None", "the checked flip is \"" + before + "\"");
    tour.ChooseMenu(body, {"View", "Flip", "Horizontal"});
    std::string after;
    tour.WaitUntil([&] { return (after = CheckedItem(tour, body, "Flip")) == "Horizontal"; });
    TOUR_CHECK(after == "Horizontal", "after choosing Horizontal the checked flip is \"" + after + "\"");
    tour.ChooseMenu(body, {"File", "New File"});
    HWND sky = tour.WaitForWindow("Caelix Zentor - ");
    tour.Settle();
    tour.Screenshot("new_document");
    const std::string shown = CheckedItem(tour, sky, "Flip");
    TOUR_CHECK(shown == "Horizontal", "the new document's view is checked \"" + shown + "\"");
    tour.Restart();
}

// The Preferences window's "Compression..." button (on the Plug-ins panel) opens the
// system's choice of the movie compressor; Cancel leaves it.
TOUR_STEP("42", "nodoc_preferences_compression_button") {
    HWND sky = StartZentor(tour);
    tour.ChooseMenu(sky, {"File", "Preferences..."});
    HWND preferences = tour.WaitForWindow("Preferences");
    tour.Settle();
    HWND button = nullptr;
    for (int page = 0; page < 8 && button == nullptr; ++page) {
        button = tour.FindChild(preferences, "Compression...");
        if (button == nullptr) {
            tour.PressButton(preferences, ">");
            tour.Settle();
        }
    }
    TOUR_CHECK(button != nullptr, "no \"Compression...\" button on any panel of the Preferences window");
    tour.Screenshot("panel");
    tour.PressButton(preferences, "Compression...");
    HWND chooser = nullptr;
    tour.WaitUntil(
        [&] {
            for (HWND window : tour.TopWindows())
                if (window != preferences && window != sky && tour.Text(window).find("Compression") != std::string::npos)
                    chooser = window;
            return chooser != nullptr;
        },
        10000);
    tour.Screenshot("chooser");
    TOUR_CHECK(chooser != nullptr, "\"Compression...\" opened nothing; windows: " + WindowTitles(tour));
    tour.Note("the button opened \"" + tour.Text(chooser) + "\"");
    tour.PressButton(chooser, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return Gone(chooser); }, 8000), "the compressor choice stayed after Cancel");
    tour.CloseWindow(preferences);
    tour.WaitUntil([&] { return Gone(preferences); }, 5000);
    tour.Restart();
}

// Exit while the Viewing Location dialog is still open ends the program cleanly: the dialog,
// which shows a sky of its own, goes before what its sky needs.
TOUR_STEP("43", "nodoc_exit_with_a_location_dialog_open") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"View", "Viewing Location..."});
    tour.WaitForWindow("Viewing Location");
    tour.Settle();
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, tour.ProcessId());
    TOUR_CHECK(process != nullptr, "the program's process could not be watched");
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Exit"});
    const bool ended = tour.WaitUntil([&] { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }, 30000);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    char seen[64];
    std::snprintf(seen, sizeof seen, "exit code 0x%08lX", static_cast<unsigned long>(code));
    tour.Note(std::string("the program ended with ") + seen);
    TOUR_CHECK(ended, "the program still runs after File > Exit; windows: " + WindowTitles(tour));
    TOUR_CHECK(code == 0, std::string("the program ended with ") + seen);
    tour.Restart();
}
