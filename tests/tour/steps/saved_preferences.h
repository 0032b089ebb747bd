#pragma once
// The preferences file the program wrote in the tour's user folder, read as the text it is.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tour/tour_driver.h"

namespace saved_preferences {

// The preferences the program saved last, or empty.
inline std::string SavedPreferences(tour::Driver& tour) {
    std::string saved;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tour.OutputFolder() + "\\user"))
        if (entry.path().filename() == "Caelix Preferences.txt") {
            std::ifstream in(entry.path(), std::ios::binary);
            saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return saved;
}

}  // namespace saved_preferences
