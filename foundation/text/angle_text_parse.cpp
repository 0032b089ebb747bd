// Reading typed angles. Typed text is outside input: whatever it holds, the readers give
// a finite angle or clear ok.
#include "foundation/core/numeric_convert.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "foundation/geometry/unit_factors.h"
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <algorithm>

namespace {


struct Marker {
    int16_t list, item;
};
constexpr Marker kDegreeUnit{kGeneralTextsListID, 30};
constexpr Marker kHourAnywhere{kParseKeywordsListID, 25};
constexpr Marker kHourLetter{kParseKeywordsListID, 26};
constexpr Marker kDegreeLetter{kParseKeywordsListID, 28};
constexpr Marker kTimeMinute{kParseKeywordsListID, 30};
constexpr Marker kArcMinute{kParseKeywordsListID, 31};
constexpr Marker kTimeSecond{kParseKeywordsListID, 33};
constexpr Marker kArcSecond{kParseKeywordsListID, 34};

// 1-based position of the marker's first occurrence; 0 when absent (or not in the lists).
int Find(const LString& text, Marker marker) {
    LStr255 word;
    word.AssignResource(marker.list, marker.item);
    if (word.Length() == 0) return 0;
    return text.FindBytes(word.TextPtr(), word.Length(), 1);
}

bool IsDigitOrBlank(unsigned char c) { return (c >= '0' && c <= '9') || c == ' '; }

bool HasLetter(const LString& text) {
    for (int i = 1; i <= text.Length(); ++i) {
        const unsigned char c = text[uint8_t(i)];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    }
    return false;
}

// Any unit mark decides for the marker path: 51° 30' must not be read as "51" and a stop.
bool HasMarker(const LString& text) {
    for (Marker m : {kDegreeUnit, kHourAnywhere, kHourLetter, kDegreeLetter, kTimeMinute, kArcMinute,
                     kTimeSecond, kArcSecond})
        if (Find(text, m) != 0) return true;
    return false;
}

// "%f %f %f" from the start of the text, each number as a float; a number that is not
// there stays 0. The text has no letters, so only sign, digits and a point can form one.
int ReadFloats(const LString& text, float (&values)[3]) {
    const unsigned char* p = text.TextPtr();
    const unsigned char* end = p + text.Length();
    int read = 0;
    for (; read < 3; ++read) {
        while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
        const unsigned char* start = p;
        if (p < end && (*p == '+' || *p == '-')) ++p;
        int digits = 0;
        while (p < end && *p >= '0' && *p <= '9') ++p, ++digits;
        if (p < end && *p == '.') {
            ++p;
            while (p < end && *p >= '0' && *p <= '9') ++p, ++digits;
        }
        if (digits == 0) break;
        char token[256];
        const size_t length = size_t(p - start);
        std::memcpy(token, start, length);
        token[length] = 0;
        values[read] = std::strtof(token, nullptr);
    }
    return read;
}

// The degrees (or hours), minutes and seconds of an angle as typed, before they are summed.
struct AngleParts {
    double first = 0.0, minutes = 0.0, seconds = 0.0;
    bool hours = false;
};

double SumOf(const AngleParts& parts) {
    double degrees = std::fabs(parts.first) + parts.minutes / 60.0 + parts.seconds / 3600.0;
    if (parts.hours) degrees *= 15.0;
    return std::signbit(parts.first) ? -degrees : degrees;
}

AngleParts ReadSpaced(const LString& upper) {
    float v[3] = {0.0f, 0.0f, 0.0f};
    ReadFloats(upper, v);
    return AngleParts{double(v[0]), double(v[1]), double(v[2]), false};
}

bool IsHourMarkerAt(const LString& text, int p) {
    if (p == 0) return false;
    if (p == 1 || p == text.Length()) return true;
    return IsDigitOrBlank(text[uint8_t(p + 1)]) && IsDigitOrBlank(text[uint8_t(p - 1)]);
}

bool ReadPart(const LString& text, int start, int end, double& value) {
    value = 0.0;
    if (end < start || start > text.Length()) return false;
    LStr255 part;
    part.AssignSubstring(text, uint8_t(start), uint8_t(end - start + 1));
    bool ok = false;
    value = ParseLooseNumber(part, ok);
    return ok;
}

AngleParts ReadMarked(const LString& upper, bool& ok) {
    bool hours = true;
    int firstEnd = Find(upper, kHourAnywhere);
    if (firstEnd == 0) {
        firstEnd = Find(upper, kHourLetter);
        if (!IsHourMarkerAt(upper, firstEnd)) {
            hours = false;
            firstEnd = std::max(Find(upper, kDegreeUnit), Find(upper, kDegreeLetter));
        }
    }
    firstEnd -= 1;
    const int minutesStart = firstEnd + 2;
    const int minutesEnd = std::max(Find(upper, kArcMinute), Find(upper, kTimeMinute)) - 1;
    const int secondsStart = minutesEnd + 2 > minutesStart ? minutesEnd + 2 : minutesStart;
    const int secondsEnd = std::max(Find(upper, kArcSecond), Find(upper, kTimeSecond)) - 1;

    double first = 0.0, minutes = 0.0, seconds = 0.0;
    // Every part is read, whether or not the one before it was.
    const bool firstRead = ReadPart(upper, 1, firstEnd, first);
    const bool minutesRead = ReadPart(upper, minutesStart, minutesEnd, minutes);
    const bool secondsRead = ReadPart(upper, secondsStart, secondsEnd, seconds);
    if (!firstRead && !minutesRead && !secondsRead) {
        first = ParseLooseNumber(upper, ok);
        hours = false;
    }
    return AngleParts{first, minutes, seconds, hours};
}

AngleParts ReadParts(const LString& text, bool& ok) {
    ok = true;
    LStr255 upper(text);
    upper.ToUpperCLocale();
    return HasLetter(upper) || HasMarker(upper) ? ReadMarked(upper, ok) : ReadSpaced(upper);
}

// Strips the first of the suffixes that the text ends with; its sign, or the default.
double StripHemisphere(LString& text, std::initializer_list<std::pair<int16_t, double>> suffixes,
                       double defaultSign) {
    for (const auto& [item, sign] : suffixes) {
        LStr255 word;
        word.AssignResource(kParseKeywordsListID, item);
        if (word.Length() > 0 && text.HasSuffix(word.TextPtr(), word.Length())) {
            text[0] = uint8_t(text.Length() - word.Length());
            return sign;
        }
    }
    return defaultSign;
}

double ParseHemisphere(const LString& text, bool& ok,
                       std::initializer_list<std::pair<int16_t, double>> suffixes, double defaultSign) {
    LStr255 upper(text);
    upper.ToUpperCLocale();
    upper.TrimLeadingSpaces();
    upper.TrimTrailingSpaces();
    const double sign = StripHemisphere(upper, suffixes, defaultSign);
    return ParseAngleText(upper, ok) * sign;
}

}  // namespace

double ParseAngleText(const LString& text, bool& ok) {
    const double degrees = SumOf(ReadParts(text, ok));
    // Digits beyond the float range read as infinity: no angle, like text without a number.
    if (!std::isfinite(degrees)) {
        ok = false;
        return 0.0;
    }
    return degrees * kRadiansPerDegree;
}

bool AngleTextMinutesInRange(const LString& text) {
    bool ok = false;
    const AngleParts parts = ReadParts(text, ok);
    for (double part : {parts.minutes, parts.seconds})
        if (!(part >= 0.0 && part < 60.0)) return false;
    return true;
}

double ParseLatitudeText(const LString& text, bool& ok) {
    return ParseHemisphere(text, ok, {{22, -1.0}, {18, -1.0}, {21, 1.0}, {17, 1.0}}, 1.0);
}

double ParseLongitudeText(const LString& text, bool& ok) {
    return ParseHemisphere(text, ok, {{20, 1.0}, {16, 1.0}, {19, -1.0}, {15, -1.0}}, -1.0);
}
