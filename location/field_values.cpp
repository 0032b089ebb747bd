/*
 * Turns typed text into checked numbers and orders place rows for sorting and searching. Each
 * reader first tests that the whole text has an acceptable form, then parses it and checks the
 * range, and a failure at any stage gives an empty optional. The test comes first so that stray
 * text is refused whatever the parser would make of it. The row comparisons share the column codes
 * and the folded text order, so a typed key is looked up by the same rule that sorted the rows.
 */
#include "location/field_values.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "foundation/core/lstring.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "foundation/text/sort_text.h"
#include "location/location.h"

namespace {

// The limit is inclusive: 24 hours, or 86400 seconds, is still accepted.
constexpr double kLimitSeconds = 24.0 * 3600.0;
constexpr double kSmallestSpaceRadius = 6.684587124055794e-16;   // 0.1 mm in AU

// Puts the larger number first: 0.9 against 0.5 gives -1. Equal values give 0 and leave the
// decision to the serial.
int32_t CompareLarger(double a, double b) { return a > b ? -1 : (a < b ? 1 : 0); }

// Compares by the chosen column without the serial. The numbers in order pick from name, country
// and province, so sorting by country compares country, then province, then name, and sorting by
// province compares province, then country, then name.
int32_t CompareKeys(const PlaceRowKey& a, const PlaceRowKey& b, uint32_t column) {
    const std::string* first[3] = {&a.name, &a.country, &a.province};
    const std::string* second[3] = {&b.name, &b.country, &b.province};
    int order[3] = {0, 1, 2};
    switch (column) {
    case kPlaceColumnCity:
        break;
    case kPlaceColumnCountry:
        order[0] = 1, order[1] = 2, order[2] = 0;
        break;
    case kPlaceColumnProvince:
        order[0] = 2, order[1] = 1, order[2] = 0;
        break;
    case kPlaceColumnLatitude:
        return CompareLarger(a.latitude, b.latitude);
    case kPlaceColumnLongitude:
        return CompareLarger(a.longitude, b.longitude);
    default:
        return 0;
    }
    for (int i : order)
        if (int32_t c = CompareFolded(*first[i], *second[i])) return c;
    return 0;
}

// The marks an angle may carry, longest first (the hour word holds the hour letter).
struct AngleMark {
    int16_t list, item;
};
constexpr AngleMark kAngleMarks[] = {{kParseKeywordsListID, 25}, {kGeneralTextsListID, 30}, {kParseKeywordsListID, 26},
                                     {kParseKeywordsListID, 28}, {kParseKeywordsListID, 30}, {kParseKeywordsListID, 31},
                                     {kParseKeywordsListID, 33}, {kParseKeywordsListID, 34}};
// Items of the keyword list, tried in this order; the first one that ends the text is taken off
// and the rest are not tried.
constexpr int16_t kLatitudeWords[] = {22, 18, 21, 17};
constexpr int16_t kLongitudeWords[] = {20, 16, 19, 15};

void RemoveAll(LString& text, const LString& word) {
    // Deleting zero bytes would never shorten the text, so an empty word must not reach the loop.
    // Each search starts again at position 1, which also catches a word formed when a deletion
    // joins its two sides.
    if (word.Length() == 0) return;
    while (const uint8_t at = text.FindBytes(word.TextPtr(), word.Length(), 1)) text.DeleteRange(at, word.Length());
}

// Only numbers and the marks of an angle, after at most one hemisphere word at the end.
bool IsAngleText(const LString& text, const int16_t (&hemispheres)[4]) {
    // Works on an upper-cased copy, so the caller's text reaches the parser unchanged.
    LStr255 rest(text);
    rest.ToUpperCLocale();
    rest.TrimLeadingSpaces();
    rest.TrimTrailingSpaces();
    for (int16_t item : hemispheres) {
        const LStr255 word(kParseKeywordsListID, item);
        if (word.Length() > 0 && rest.HasSuffix(word.TextPtr(), word.Length())) {
            // Byte 0 holds the string's length, so lowering it cuts the word off the end.
            rest[0] = uint8_t(rest.Length() - word.Length());
            break;
        }
    }
    // Minutes or seconds of 60 or more are a slip: "45 75" would have been 46° 15'.
    if (!AngleTextMinutesInRange(rest)) return false;
    // The marks go only after the minutes check, which has to see the text with them still in
    // place. What remains may hold digits, spaces, signs, points and commas; a second hemisphere
    // word would leave letters and be refused.
    for (const AngleMark& mark : kAngleMarks) RemoveAll(rest, LStr255(mark.list, mark.item));
    int digits = 0;
    for (int i = 1; i <= rest.Length(); ++i) {
        const unsigned char c = rest[uint8_t(i)];
        if (c >= '0' && c <= '9') ++digits;
        else if (c != ' ' && c != '+' && c != '-' && c != '.' && c != ',') return false;
    }
    // Text made of signs or marks alone has no digit and is not an angle.
    return digits > 0;
}

// Shared by the angle fields, which differ in hemisphere words, parser and limit. The limit is
// given in degrees, while the parsed angle and the result are in radians.
std::optional<double> ReadAngleField(const LString& text, const int16_t (&hemispheres)[4],
                                     double (*read)(const LString&, bool&), double limitDegrees) {
    if (!IsAngleText(text, hemispheres)) return std::nullopt;
    bool ok = false;
    const double angle = read(text, ok);
    const double limit = limitDegrees * std::numbers::pi / 180.0;
    // The tiny relative margin lets an angle typed exactly at the limit, such as 90°, pass even if
    // the conversion to radians rounds it slightly upwards. With an infinite limit only the
    // finiteness test remains.
    if (!ok || !std::isfinite(angle) || std::fabs(angle) > limit * (1.0 + 1e-12)) return std::nullopt;
    return angle;
}

}  // namespace

std::optional<double> ReadLatitudeField(const LString& text) {
    return ReadAngleField(text, kLatitudeWords, ParseLatitudeText, 90.0);
}

std::optional<double> ReadLongitudeField(const LString& text) {
    return ReadAngleField(text, kLongitudeWords, ParseLongitudeText, 180.0);
}

namespace {

// One plain decimal number and nothing else (spaces around it aside): a sign, digits and at
// most one point.
bool IsPlainNumber(const LString& text) {
    LStr255 rest(text);
    rest.TrimLeadingSpaces();
    rest.TrimTrailingSpaces();
    // A sign counts only as the first character after trimming: "-5.5" passes, while "5-", "1.2.3"
    // and a lone "." do not.
    int digits = 0, points = 0;
    for (int i = 1; i <= rest.Length(); ++i) {
        const unsigned char c = rest[uint8_t(i)];
        if (c >= '0' && c <= '9') ++digits;
        else if (c == '.') ++points;
        else if ((c == '-' || c == '+') && i == 1) continue;
        else return false;
    }
    return digits > 0 && points <= 1;
}

// Fills the hemisphere argument for angle fields that take no such word.
constexpr int16_t kNoHemisphereWords[] = {0, 0, 0, 0};

}  // namespace

std::optional<int32_t> ReadTimeZoneHours(const LString& text) {
    if (!IsPlainNumber(text)) return std::nullopt;
    // The range is tested before the cast, so the number always fits: 5.5 gives 19800 seconds, and
    // 25 gives 90000 and is refused.
    const double seconds = text.ToDouble() * 3600.0;
    if (!std::isfinite(seconds) || std::fabs(seconds) > kLimitSeconds) return std::nullopt;
    return int32_t(std::trunc(seconds));
}

std::optional<double> ReadDirectionAngleField(const LString& text) {
    return ReadAngleField(text, kNoHemisphereWords, ParseAngleText, 360.0);
}

std::optional<double> ReadLatitudeAngleField(const LString& text) {
    return ReadAngleField(text, kNoHemisphereWords, ParseAngleText, 90.0);
}

std::optional<double> ReadAnyAngleField(const LString& text) {
    // The infinite limit switches off the range test but still refuses a result that is not
    // finite.
    return ReadAngleField(text, kNoHemisphereWords, ParseAngleText, std::numeric_limits<double>::infinity());
}

// Uses the location's own clamping as the range test. It works on a copy, and any change to that
// copy means the value lay outside what the location takes, so it is refused instead of being
// quietly adjusted.
std::optional<double> ReadElevationField(const LString& text, TLocation& location) {
    const std::optional<double> metres = ReadDistanceField(text, kDistanceMetres);
    if (!metres) return std::nullopt;
    double clamped = *metres;
    location.ClampRange(clamped);
    if (clamped != *metres) return std::nullopt;
    return metres;
}

// Written as a test for greater than zero so that a NaN also falls to the smallest radius.
double ClampSpaceRadius(double au) { return au > 0.0 ? au : kSmallestSpaceRadius; }

int32_t ComparePlaceRows(const PlaceRowKey& a, const PlaceRowKey& b, uint32_t column, bool descending) {
    int32_t c = CompareKeys(a, b, column);
    // Equal keys fall back to the serial, which keeps rows with the same name apart. Descending
    // negates the final result, so the order within ties is reversed as well.
    if (c == 0) c = a.serial < b.serial ? -1 : (a.serial > b.serial ? 1 : 0);
    return descending ? -c : c;
}

bool PlaceRowAnswersTyping(const PlaceRowKey& row, const std::string& typed, uint32_t column) {
    const std::string* value = nullptr;
    switch (column) {
    case kPlaceColumnCity: value = &row.name; break;
    case kPlaceColumnCountry: value = &row.country; break;
    case kPlaceColumnProvince: value = &row.province; break;
    case kPlaceColumnLatitude:
    case kPlaceColumnLongitude: return true;
    default: return false;
    }
    // Both sides are folded the same way before the prefix test, so the case of the typed text
    // does not matter.
    return FoldedForSorting(*value).starts_with(FoldedForSorting(typed));
}

int32_t ComparePlaceRowToKey(const PlaceRowKey& row, const std::string& key, uint32_t column, bool descending) {
    int32_t c = 0;
    switch (column) {
    case kPlaceColumnCity:
        c = CompareFolded(row.name, key);
        break;
    case kPlaceColumnCountry:
        c = CompareFolded(row.country, key);
        break;
    case kPlaceColumnProvince:
        c = CompareFolded(row.province, key);
        break;
    case kPlaceColumnLatitude:
    case kPlaceColumnLongitude: {
        const double value = column == kPlaceColumnLatitude ? row.latitude : row.longitude;
        // The key is in degrees and the rows in radians: "45" becomes about 0.785, so a row at 0.9
        // gives -1 and one at 0.5 gives 1. A key that does not start with a number reads as 0.
        const double wanted = std::strtod(key.c_str(), nullptr) * (std::numbers::pi / 180.0);
        // An angle never compares equal to the key; a row with exactly the wanted value counts as
        // lying after it.
        c = value > wanted ? -1 : 1;
        break;
    }
    default:
        break;
    }
    return descending ? -c : c;
}
