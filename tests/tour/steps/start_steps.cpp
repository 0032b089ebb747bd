// The start: the document opened at the start shows in a sky window of its own.
#include "tour/tour_driver.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

TOUR_STEP("10", "start_shows_the_tour_document") {
    HWND sky = tour.SkyWindow();
    const std::string title = tour.Text(sky);
    TOUR_CHECK(title == "Caelix - Tour", "the sky window is titled \"" + title + "\"");
    const std::vector<std::string> bar = tour.MenuItems(sky, {});
    std::string items;
    for (const std::string& item : bar) items += "\"" + item + "\" ";
    TOUR_CHECK(bar.size() >= 5 && bar.front() == "File", "the menu bar holds " + items);
    const tour::MenuItemState file = tour.MenuItem(sky, {"File"});
    TOUR_CHECK(file.found && file.submenu && file.enabled, "the File menu is missing or greyed");
    for (const char* menu : {"Edit", "View"}) {
        std::string texts;
        for (const std::string& item : tour.MenuItems(sky, {menu})) texts += "\"" + item + "\" ";
        tour.Note(std::string(menu) + " menu: " + texts);
    }
    tour.ParkPointer();
    tour.Settle();
}

// A window opened from a menu shows as a window of its own, with its controls in the states
// it shows, and its close box closes it.
TOUR_STEP("11", "start_preferences_open_and_close") {
    HWND sky = tour.SkyWindow();
    tour.ChooseMenu(sky, {"File", "Preferences..."});
    HWND preferences = tour.WaitForWindow("Preferences");
    HWND factory = tour.FindChild(preferences, "Factory Settings...");
    TOUR_CHECK(factory != nullptr, "no \"Factory Settings...\" button in the Preferences window");
    HWND ask = tour.FindChild(preferences, "Ask to save changes");
    TOUR_CHECK(ask != nullptr && tour.IsChecked(ask), "\"Ask to save changes\" is missing or not ticked");
    tour.Screenshot("open");
    tour.CloseWindow(preferences);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(preferences) || !IsWindowVisible(preferences); }, 5000),
               "the Preferences window is still shown after its close box");
}

namespace {

// A new user's first start asks whether to draw with OpenGL, then for a home place. Asked to
// end under one of them (as a shut-down, or `tools/run.sh --stop`, asks), the program ends,
// cleanly: it neither goes on to the next question nor forgets that it was asked.
void EndsWhenAskedUnder(tour::Driver& tour, const std::string& question) {
    tour.StartWithQuestions();
    const auto find = [&]() -> HWND {
        for (HWND window : tour.TopWindows()) {
            if (question == "Home Location" ? tour.Text(window) == question : tour.FindChild(window, question) != nullptr)
                return window;
            // The OpenGL question comes first: a step that waits for the home place answers it.
            if (question != "Use OpenGL" && tour.FindChild(window, "Use OpenGL") != nullptr)
                tour.PressButton(window, "Use OpenGL");
        }
        return nullptr;
    };
    HWND asked = nullptr;
    TOUR_CHECK(tour.WaitUntil([&] { return (asked = find()) != nullptr; }, 60000),
               "the first start did not ask with \"" + question + "\"");
    tour.Note("asked: \"" + tour.Text(asked) + "\"");
    tour.Screenshot("asked");
    tour.AskToEnd();
    const DWORD code = tour.WaitForEnd(45000);
    if (code == STILL_ACTIVE) {
        std::string shown;
        for (HWND window : tour.TopWindows()) shown += " \"" + tour.Text(window) + "\"";
        tour.Screenshot("still-running");
        TOUR_CHECK(false, "the program still ran 45 s after it was asked to end; its windows:" + shown);
    }
    char text[16];
    std::snprintf(text, sizeof text, "0x%lX", static_cast<unsigned long>(code));
    TOUR_CHECK(code == 0, std::string("the program ended with code ") + text);
    // An ended question was not answered: the preferences the program saved keep OpenGL on.
    std::string saved;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tour.OutputFolder() + "\\user"))
        if (entry.path().filename() == "Caelix Preferences.txt") {
            std::ifstream in(entry.path(), std::ios::binary);
            saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    TOUR_CHECK(!saved.empty(), "the program saved no preferences as it ended");
    if (const size_t at = saved.find("\"Pref_UseOpenGL\""); at != std::string::npos)
        tour.Note("saved: " + saved.substr(at, saved.find('>', at) - at));
    TOUR_CHECK(saved.find("\"Pref_UseOpenGL\" value=\"No\"") == std::string::npos,
               "ending the program under the question turned OpenGL off");
}

}  // namespace

TOUR_STEP("12", "start_asked_to_end_under_the_opengl_question_ends") { EndsWhenAskedUnder(tour, "Use OpenGL"); }

TOUR_STEP("12a", "start_asked_to_end_under_the_home_place_question_ends") {
    EndsWhenAskedUnder(tour, "Home Location");
}
