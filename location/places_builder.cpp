/*
 * Turns gazetteer lines into lines of the places file. The country and province tables are read
 * first into maps; then each gazetteer line is split at its commas, tested by size, given a zone
 * and formatted with the names from the maps. Fields are taken strictly in sequence, so each call
 * that discards one keeps the later ones in place. Province names are found only if both readers
 * build the same key.
 */
#include "location/places_builder.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/text/angle_text.h"
#include "location/places_file.h"

namespace {

constexpr size_t kLongestCode = 255;

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The comma fields of a line, each trimmed; missing fields read as empty.
class CommaFields {
public:
    explicit CommaFields(std::string_view line) : mLine(line) {}
    std::string_view Next() {
        if (mPos > mLine.size()) return {};
        const size_t comma = mLine.find(',', mPos);
        const size_t end = comma == std::string_view::npos ? mLine.size() : comma;
        std::string_view field = mLine.substr(mPos, end - mPos);
        // Past the last field this is one beyond the end, which marks the line as used up; after a
        // trailing comma it equals the size, so one more empty field follows.
        mPos = end + 1;
        return Trimmed(field);
    }
    bool HasMore() const { return mPos <= mLine.size(); }

private:
    std::string_view mLine;
    size_t mPos = 0;
};

// A field without its double quotes, trimmed again.
std::string Unquoted(std::string_view field) {
    std::string out;
    for (char c : field) {
        if (c != '"') out.push_back(c);
    }
    // The trimmed view points into the local string, so it is copied before that string goes.
    return std::string(Trimmed(out));
}

std::string CleanName(std::string_view field) {
    std::string name = Unquoted(field);
    StripAtPairs(name);
    return name;
}

// An integer field; an empty one (or one without a number) counts as 0.
long ToLong(std::string_view field) { return std::strtol(std::string(field).c_str(), nullptr, 10); }

std::string Lookup(const PlaceNameTable& table, const std::string& key) {
    const auto it = table.find(key);
    return it != table.end() ? it->second : std::string();
}

std::string ProvinceKey(const std::string& country, const std::string& province) {
    // Country "US" and province "06" give "US06".
    return country.substr(0, kLongestCode) + province;
}

double ParseAngle(std::string_view text, bool latitude) {
    LStr255 field;
    // Capped before the cast, since a length of 300 would otherwise wrap to 44.
    field.Assign(text.data(), uint8_t(std::min<size_t>(text.size(), 255)));
    bool ok = false;
    return latitude ? ParseLatitudeText(field, ok) : ParseLongitudeText(field, ok);
}

}  // namespace

void StripAtPairs(std::string& text) {
    // "Pa@xris@" becomes "Paris": erase stops at the end of the text, and each round removes at
    // least one byte, so the loop ends.
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@')) text.erase(at, 2);
}

// B decides first, and A, C and D count only where it is small. With A, B and C all 0, D = 2
// passes but D = 0 fails, so an empty D field is not read as a low class.
bool PassesSizeRule(std::string_view countryCode, long a, long b, long c, long d) {
    if (countryCode == "US" || countryCode == "CA") return b >= 0;
    if (b >= 20) return true;
    if (b != 0) return a >= 3;
    if (d != 0) return a >= 3 || c >= 3 || d <= 3;
    return a >= 3 || c >= 3;
}

PlaceNameTable ReadCountryTable(std::string_view text) {
    PlaceNameTable table;
    ForEachTextLine(text, [&](std::string_view line) {
        CommaFields fields(line);
        // Read in its own statement: in one assignment the right side is evaluated first, and the
        // name would take the code's field.
        const std::string code = Unquoted(fields.Next());
        table[code] = CleanName(fields.Next());
    });
    return table;
}

PlaceNameTable ReadProvinceTable(std::string_view text) {
    PlaceNameTable table;
    ForEachTextLine(text, [&](std::string_view line) {
        CommaFields fields(line);
        fields.Next();
        const std::string name = CleanName(fields.Next());
        const std::string province = Unquoted(fields.Next());
        if (!fields.HasMore()) return;   // no country code
        table[ProvinceKey(Unquoted(fields.Next()), province)] = name;
    });
    return table;
}

// On false, the name, codes and rank are already filled in while the coordinates are still 0, so
// the result is not to be used.
bool ParseGazetteerLine(std::string_view line, GazetteerPlace& out) {
    out = GazetteerPlace{};
    CommaFields fields(line);
    fields.Next();
    out.name = CleanName(fields.Next());
    const long a = ToLong(fields.Next());
    out.countryCode = Unquoted(fields.Next());
    out.provinceCode = Unquoted(fields.Next());
    // "6" becomes "06". The province table's codes are not padded when read, so they must already
    // carry the zero to match.
    if (out.provinceCode.size() == 1) out.provinceCode.insert(0, "0");
    fields.Next();
    const std::string_view b = fields.Next();
    // The rank keeps the field's text, not the parsed number, so an empty field stays empty in the
    // output although the size rule counts it as 0.
    out.rank = std::string(b);
    const long c = ToLong(fields.Next());
    const long d = ToLong(fields.Next());
    if (!PassesSizeRule(out.countryCode, a, ToLong(b), c, d)) return false;
    fields.Next();
    out.longitude = ParseAngle(fields.Next(), false);
    out.latitude = ParseAngle(fields.Next(), true);
    return true;
}

std::string FormatGazetteerPlace(const GazetteerPlace& place, const PlaceNameTable& countries,
                                 const PlaceNameTable& provinces, double zoneHours) {
    std::string province = Lookup(provinces, ProvinceKey(place.countryCode, place.provinceCode));
    // Stripped again because the place and the table may come from a caller that did not use the
    // readers above.
    StripAtPairs(province);
    std::string name = place.name;
    StripAtPairs(name);
    // NaN marks an unknown zone and has no meaningful rounding, so it becomes 0 first; 5.5 hours
    // become 19800 seconds.
    const double hours = std::isfinite(zoneHours) ? zoneHours : 0.0;
    return FormatPlaceLine(name, Lookup(countries, place.countryCode), province, place.latitude, place.longitude,
                           int32_t(std::lround(hours * 3600.0)), place.rank);
}

std::string BuildPlacesText(std::string_view gazetteer, const PlaceNameTable& countries,
                            const PlaceNameTable& provinces, const PlaceZoneFinder& zoneOf) {
    std::string out;
    ForEachTextLine(gazetteer, [&](std::string_view line) {
        if (line.size() > kPlacesLineLimit) return;   // damaged: skip it, keep the rest
        GazetteerPlace place;
        if (!ParseGazetteerLine(line, place)) return;
        // An empty finder is allowed and leaves every zone unknown. The finder runs only for
        // places that passed the size rule, with their coordinates already set.
        const double zone = zoneOf ? zoneOf(place) : std::nan("");
        out += FormatGazetteerPlace(place, countries, provinces, zone);
    });
    return out;
}
