/*
 * Reduces a name to its upper-case part before the first dot, without trailing blanks, and
 * compares that with the reserved names, so "con .txt" is tested as "CON".
 */
#include "foundation/io/device_names.h"

#include <array>
#include <string>

bool IsDeviceFileName(std::string_view name) {
    std::string stem(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (char& c : stem)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    static constexpr std::array<std::string_view, 6> kNames = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (std::string_view device : kNames)
        if (stem == device) return true;
    // The length test also guards stem[3].
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '0' && stem[3] <= '9';
}
