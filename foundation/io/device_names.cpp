#include "foundation/io/device_names.h"

#include <array>
#include <cctype>
#include <string>

bool IsDeviceFileName(std::string_view component) {
    std::string stem(component.substr(0, component.find('.')));
    for (char& c : stem) c = char(std::toupper(static_cast<unsigned char>(c)));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    static const std::array<const char*, 6> kNames = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* name : kNames)
        if (stem == name) return true;
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '0' && stem[3] <= '9';
}
