/*
 * Turns typed field text into numbers without exceptions or overflow, and filters the characters
 * typed. Both readers skip leading blanks and ignore what follows the number.
 */
#include "panels/widgets/number_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

int32_t ReadSaturatedInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative || (i < text.size() && text[i] == '+')) ++i;
    int64_t magnitude = 0;
    // One more than the largest int32, 2147483648, so that the lowest negative value can be
    // reached. Cutting back to it after each digit keeps the next multiplication by 10 well inside
    // 64 bits.
    constexpr int64_t kLimit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kLimit) magnitude = kLimit;
    }
    if (negative) return int32_t(-magnitude);
    return magnitude >= kLimit ? std::numeric_limits<int32_t>::max() : int32_t(magnitude);
}

int32_t ClampedInteger(std::string_view text, int32_t minimum, int32_t maximum) {
    // Text without digits reads as 0 and is then clamped too: "abc" in 5 to 10 gives 5.
    const int32_t value = ReadSaturatedInteger(text);
    return value < minimum ? minimum : value > maximum ? maximum : value;
}

double ReadRealText(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    if (start == text.size()) return 0.0;
    // A number needs a digit before any exponent: "." and "-" alone are none.
    size_t i = start;
    if (text[i] == '-' || text[i] == '+') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    // This also keeps out words such as "inf", which strtod would accept.
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::numeric_limits<double>::quiet_NaN();
    const std::string copy(text.substr(start));
    return std::strtod(copy.c_str(), nullptr);
}

bool IsRealFieldChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }

bool IsIntegerFieldChar(char c, int position) { return (c >= '0' && c <= '9') || (c == '-' && position == 0); }
