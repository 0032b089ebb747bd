// Refusals told with why, whichever way the user met them: a file refused at the start says
// what the same file says handed over later (the start told a missing one not at all and
// called one in use damaged), and a preferences file that cannot be saved says why (a
// read-only one and one in use said the same general words).
#include "tour/tour_driver.h"
#include "tour/steps/alert_words.h"
#include "tour/steps/document_windows.h"
#include "tour/steps/preferences_pages.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace document_windows;
using namespace alert_words;

// The preferences file the program saved in the tour's user folder, or empty.
std::string PreferencesFile(tour::Driver& tour) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tour.OutputFolder() + "\\user"))
        if (entry.path().filename() == "Caelix Preferences.txt") return entry.path().string();
    return std::string();
}

// Preferences opened and closed again, which saves them.
void OpenAndClosePreferences(tour::Driver& tour) {
    HWND preferences = preferences_pages::Open(tour, tour.SkyWindow());
    TOUR_CHECK(preferences != nullptr, "File > Preferences... opened no window");
    tour.CloseWindow(preferences);
}

}  // namespace

// A document named on the command line that is not there, or that another program holds:
// the start says so as a second start handing it over says so (the start said nothing of
// the missing one, and called the held one damaged or no document).
TOUR_STEP("AQ1", "alerts18_start_refusal_says_what_a_later_open_says") {
    const std::string folder = FreshFolder(tour, "alerts18_start");
    const std::string held = folder + "\\Held.cxf";
    std::filesystem::copy_file(tour.OutputFolder() + "\\Tour.cxf", held);
    const HeldFile holding(held);
    for (const std::string& path : {folder + "\\Gone.cxf", held}) {
        const std::string name = std::filesystem::path(path).stem().string();
        tour.RestartWithSwitch("\"" + path + "\"", "Caelix - Untitled");
        const std::vector<bool> atStart = AlertWords(tour, name + "_at_start");
        tour.HandOver("\"" + path + "\"");
        const std::vector<bool> later = AlertWords(tour, name + "_handed_over");
        tour.Note(name + ": ink of the words at the start " + std::to_string(InkCount(atStart)) + ", handed over " +
                  std::to_string(InkCount(later)));
        TOUR_CHECK(atStart == later, "the start told " + name + ".cxf in other words than a later open");
    }
    tour.Restart();
}

// The preferences file made read-only, then held by another program: closing Preferences
// says each time why it could not be saved, so the two alerts differ.
TOUR_STEP("AQ2", "alerts18_preferences_not_saved_say_why") {
    OpenAndClosePreferences(tour);
    std::string file;
    tour.WaitUntil([&] { return !(file = PreferencesFile(tour)).empty(); }, 8000);
    TOUR_CHECK(!file.empty(), "closing Preferences saved no preferences file");
    struct Normal {
        std::string path;
        ~Normal() { SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL); }
    } normal{file};
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
    OpenAndClosePreferences(tour);
    const std::vector<bool> readOnly = AlertWords(tour, "read_only");
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    HANDLE held = CreateFileA(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    TOUR_CHECK(held != INVALID_HANDLE_VALUE, "the tour could not hold " + file);
    OpenAndClosePreferences(tour);
    const std::vector<bool> inUse = AlertWords(tour, "in_use");
    CloseHandle(held);
    tour.Note("ink of the words: read-only " + std::to_string(InkCount(readOnly)) + ", in use " +
              std::to_string(InkCount(inUse)));
    TOUR_CHECK(readOnly != inUse, "a read-only preferences file and one in use were told with the same words");
}
