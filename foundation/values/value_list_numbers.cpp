/*
 * Parses the whole text of a list entry as a number and writes the result only when nothing but
 * spaces is left over. Both readers fetch the text through the same helper and leave value
 * untouched on any failure, so a default set before the call survives.
 */
#include "foundation/values/value_list_numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "foundation/core/lstring.h"
#include "foundation/values/value_list.h"

namespace {

bool TextOf(const TValueList& list, int16_t listID, int16_t item, std::string& text) {
    LStr255 value;
    if (!list.GetString(listID, item, value)) return false;
    // The C parsers below need a terminated string, which LStr255's counted bytes do not promise;
    // c_str() supplies the terminator.
    text.assign(reinterpret_cast<const char*>(value.TextPtr()), value.Length());
    return true;
}

bool OnlySpacesFrom(const char* at) {
    while (*at == ' ') ++at;
    return *at == 0;
}

}  // namespace

bool ReadWholeLong(const TValueList& list, int16_t listID, int16_t item, int32_t& value) {
    std::string text;
    if (!TextOf(list, listID, item, text)) return false;
    const char* start = text.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an older error would otherwise reject
    // a good number.
    errno = 0;
    const long long parsed = std::strtoll(start, &end, 10);
    // "12  " passes, "12x" stops at the x and fails, and an empty parse leaves end at start.
    // 3000000000 parses as a long long and is then refused by the range test.
    if (end == start || errno != 0 || !OnlySpacesFrom(end) || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = int32_t(parsed);
    return true;
}

bool ReadWholeDouble(const TValueList& list, int16_t listID, int16_t item, double& value) {
    std::string text;
    if (!TextOf(list, listID, item, text)) return false;
    const char* start = text.c_str();
    char* end = nullptr;
    const double parsed = std::strtod(start, &end);
    // The finite test also turns away "inf", "nan" and numbers too large for a double, such as
    // "1e999".
    if (end == start || !OnlySpacesFrom(end) || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}
