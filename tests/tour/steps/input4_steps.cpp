// What the user typed is taken as shown, or the change is told: a place typed into the first
// start's list and set at once is the place saved.
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tour/tour_driver.h"

namespace {

// The first start's home place question, the OpenGL question before it answered.
HWND WaitForHomeQuestion(tour::Driver& tour) {
    HWND home = nullptr;
    tour.WaitUntil([&] {
        for (HWND window : tour.TopWindows()) {
            if (tour.Text(window) == "Home Location") home = window;
            if (tour.FindChild(window, "Use OpenGL") != nullptr) tour.PressButton(window, "Use OpenGL");
        }
        return home != nullptr && IsWindowVisible(home);
    }, 60000);
    return home;
}

// The preferences the program saved as it ended, or empty.
std::string SavedPreferences(tour::Driver& tour) {
    std::string saved;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tour.OutputFolder() + "\\user"))
        if (entry.path().filename() == "Caelix Preferences.txt") {
            std::ifstream in(entry.path(), std::ios::binary);
            saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return saved;
}

// Every value saved under the key.
std::vector<double> SavedValues(const std::string& saved, const std::string& key) {
    std::vector<double> values;
    const std::string mark = "\"" + key + "\" value=\"";
    for (size_t at = saved.find(mark); at != std::string::npos; at = saved.find(mark, at + 1))
        values.push_back(std::strtod(saved.c_str() + at + mark.size(), nullptr));
    return values;
}

}  // namespace

// "Sydney" typed into the question's place list names Sydney above the list; Set Home taken at
// once (Return) saved the place shown before (0° N 0° E) instead of it.
TOUR_STEP("Y1", "input4_home_question_sets_the_place_just_typed") {
    tour.StartWithQuestions();
    HWND home = WaitForHomeQuestion(tour);
    TOUR_CHECK(home != nullptr, "the first start asked for no home place");
    tour.Activate(home);
    // Return right after the name, as a quick typist presses it: before the list's pause
    // after typing has selected the row.
    tour.Type("Sydney");
    tour.Key(VK_RETURN);
    tour.WaitUntil([&] { return !IsWindow(home) || !IsWindowVisible(home); }, 10000);
    tour.Screenshot("set");
    TOUR_CHECK(!IsWindow(home) || !IsWindowVisible(home), "the question stayed after Set Home");
    tour.WaitUntil([&] { return tour.FindWindowTitled("Caelix -") != nullptr; }, 30000);
    tour.AskToEnd();
    tour.WaitForEnd(45000);
    const std::vector<double> latitudes = SavedValues(SavedPreferences(tour), "Latitude");
    std::string seen;
    for (double v : latitudes) seen += " " + std::to_string(v);
    tour.Note("saved latitudes:" + seen);
    bool named = false;
    for (double v : latitudes) named = named || std::fabs(v) > 0.1;
    TOUR_CHECK(named, "Set Home saved a latitude of 0 for Sydney:" + seen);
    tour.Restart();
}

