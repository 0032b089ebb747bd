/*
 * Turns three JSON texts into a list of places and writes them out as the places file.
 * ReadCityGazetteer builds the country and subdivision tables first, because each city row is then
 * matched against them, and fills places and zones as parallel lists. BuildEarthPlaces takes that
 * result, asks StandardOffsetHours for the offset of each zone name, and lends a place without one
 * the offset of its nearest neighbour. Unusable input surfaces as SourceError, while an unknown
 * zone travels as NaN.
 */
#include "tools/places/city_gazetteer.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>

#include "foundation/geometry/vectors.h"
#include "foundation/geometry/unit_factors.h"
#include "location/places_file.h"
#include "tools/rescomp/text_codec.h"
#include "tools/vsop87/js_literal.h"

namespace places {

namespace {

using vsop87::JsValue;

// 2024-01-15 and 2024-07-15, 12:00 UTC: one instant in each half of the year.
constexpr time_t kWinterInstant = 1705320000;
constexpr time_t kSummerInstant = 1721044800;

// Syntax errors are rethrown as SourceError with the text's name in front, so a caller has one
// exception type to catch.
JsValue Parse(std::string_view text, const char* what) {
    try {
        size_t pos = 0;
        return vsop87::ParseJsLiteral(text, pos);
    } catch (const vsop87::JsSyntaxError& e) {
        throw SourceError(std::string(what) + ": " + e.what());
    }
}

// A null key means that v itself is the list. The reference points into v, so the parsed document
// must outlive the walk over its items.
const JsValue& ArrayOf(const JsValue& v, const char* key, const char* what) {
    const JsValue* list = key != nullptr ? v.Find(key) : &v;
    if (list == nullptr || list->kind != JsValue::Kind::Array) throw SourceError(std::string(what) + ": no list");
    return *list;
}

// A string member; empty when absent or of another kind.
std::string Text(const JsValue& v, const char* key) {
    const JsValue* member = v.Find(key);
    return member != nullptr && member->kind == JsValue::Kind::String ? member->text : std::string();
}

// Unlike Text, which answers empty, a missing, non-numeric or non-finite member throws here and so
// ends the whole read.
double Number(const JsValue& v, const char* key, const char* what) {
    const JsValue* member = v.Find(key);
    if (member == nullptr || member->kind != JsValue::Kind::Number || !std::isfinite(member->number))
        throw SourceError(std::string(what) + ": '" + key + "' is not a number");
    return member->number;
}

// UTF-8 into Windows-1252; the fallback when a character does not fit.
std::string CodePage(const std::string& utf8, const std::string& fallback) {
    std::string escaped;
    for (char c : utf8) {
        // Backslashes are doubled so that DecodeText takes them as plain characters and not as the
        // start of an escape.
        if (c == '\\') escaped += '\\';
        escaped += c;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!rescomp::DecodeText(escaped, bytes, error)) {
        // Compares addresses, not contents: a call that passes the same object twice has no other
        // spelling left, so the non-ASCII bytes are dropped. For "Łódź" passed as both arguments
        // only "d" remains.
        if (&fallback == &utf8) {
            std::string ascii;
            for (char c : utf8) {
                if (static_cast<unsigned char>(c) < 0x80) ascii += c;
            }
            return ascii;
        }
        // The fallback is passed as both arguments, which makes the next call the last one and
        // bounds the recursion.
        return CodePage(fallback, fallback);
    }
    return std::string(bytes.begin(), bytes.end());
}

// With the C locale only ASCII letters change, and the bytes of accented UTF-8 letters stay as
// they are. Names being compared must both pass through here.
std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

CityGazetteer ReadCityGazetteer(std::string_view cityMap, std::string_view countries, std::string_view subdivisions) {
    CityGazetteer out;
    const JsValue countryList = Parse(countries, "iso_3166-1");
    const JsValue subdivisionList = Parse(subdivisions, "iso_3166-2");
    const JsValue cityList = Parse(cityMap, "cityMap");
    for (const JsValue& country : ArrayOf(countryList, "3166-1", "iso_3166-1").items) {
        const std::string common = Text(country, "common_name");
        const std::string name = common.empty() ? Text(country, "name") : common;
        out.countries[Text(country, "alpha_2")] = CodePage(name, name);
    }
    // Subdivision codes by country and lower-case name; the first of a name wins.
    std::map<std::string, std::map<std::string, std::string>> codeOfName;
    for (const JsValue& sub : ArrayOf(subdivisionList, "3166-2", "iso_3166-2").items) {
        const std::string code = Text(sub, "code");
        const size_t dash = code.find('-');
        if (dash == std::string::npos) throw SourceError("iso_3166-2: code without a country: " + code);
        const std::string name = Text(sub, "name");
        // The key has no dash, country code directly followed by subdivision code: "US-CA" is
        // stored under "USCA", and its name "California" leads back from
        // codeOfName["US"]["california"] to "CA".
        out.provinces[code.substr(0, dash) + code.substr(dash + 1)] = CodePage(name, name);
        codeOfName[code.substr(0, dash)].emplace(Lower(name), code.substr(dash + 1));
    }
    for (const JsValue& city : ArrayOf(cityList, nullptr, "cityMap").items) {
        GazetteerPlace place;
        place.name = CodePage(Text(city, "city"), Text(city, "city_ascii"));
        place.latitude = Number(city, "lat", "cityMap") * kRadiansPerDegree;
        place.longitude = Number(city, "lng", "cityMap") * kRadiansPerDegree;
        // The table marks a town it has no position for with 0, 0 (the open sea off Africa):
        // kept, it would be the nearest place of every observer near there.
        if (place.latitude == 0.0 && place.longitude == 0.0) continue;
        place.countryCode = Text(city, "iso2");
        // Only a country missing from the ISO table is named from the city row. The first such row
        // creates the entry, so later rows of that country leave it alone.
        if (!out.countries.count(place.countryCode)) {
            const std::string own = Text(city, "country");
            out.countries[place.countryCode] = CodePage(own, own);
        }
        const std::string province = Text(city, "province");
        // For a country without subdivisions this creates an empty map, so the lookup below simply
        // finds nothing. Matching uses the UTF-8 names, before any code page conversion could
        // alter them.
        const auto& known = codeOfName[place.countryCode];
        if (const auto it = known.find(Lower(province)); it != known.end()) {
            place.provinceCode = it->second;
        } else if (!province.empty()) {
            place.provinceCode = "=" + province;   // no ISO code: the city table's own name
            // The "=" is part of the key, as in "XX=Name", which keeps these entries apart from
            // the dashless ISO keys in the same table.
            out.provinces[place.countryCode + place.provinceCode] = CodePage(province, province);
        }
        const double population = Number(city, "pop", "cityMap");
        // The rank is the population in whole thousands, cut off and not rounded: 1234567 gives
        // "1234", 999 gives "0", and so does a negative figure.
        place.rank = std::to_string(population > 0.0 ? long(population / 1000.0) : 0L);
        out.places.push_back(std::move(place));
        // Pushed together with the place, and after the skip above, so that zones[i] belongs to
        // places[i]. BuildEarthPlaces relies on that.
        out.zones.push_back(Text(city, "timezone"));
    }
    return out;
}

double StandardOffsetHours(const std::string& zone, const std::string& zoneFolder) {
    const double none = std::numeric_limits<double>::quiet_NaN();
    // The zone name becomes part of a file path, so empty names, absolute names and names
    // containing ".." are answered with NaN.
    if (zone.empty() || zone.find("..") != std::string::npos || zone.front() == '/') return none;
    // Tested before TZ is touched, since the C library may quietly use UTC for a zone it cannot
    // load, which would look like a real offset of 0.
    if (!std::filesystem::is_regular_file(std::filesystem::path(zoneFolder) / zone)) return none;
    const char* before = std::getenv("TZ");
    // Copied because the setenv below may invalidate the pointer from getenv. TZ is process-wide,
    // so no other thread should use local time or the environment during this call.
    const std::string saved = before != nullptr ? before : "";
    setenv("TZ", (":" + zoneFolder + "/" + zone).c_str(), 1);
    tzset();
    long offset = std::numeric_limits<long>::max();
    for (time_t instant : {kWinterInstant, kSummerInstant}) {
        tm local{};
        // The smaller offset is standard time in both hemispheres: New York gives -18000 and
        // -14400 seconds, so -5 hours; Sydney gives 39600 and 36000, so 10 hours.
        if (localtime_r(&instant, &local) != nullptr) offset = std::min(offset, long(local.tm_gmtoff));
    }
    // An unset TZ must be unset again, as an empty TZ means UTC and not the host's own zone.
    if (before != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    return offset == std::numeric_limits<long>::max() ? none : double(offset) / 3600.0;
}

std::string BuildEarthPlaces(const CityGazetteer& gazetteer, const std::string& zoneFolder) {
    const size_t count = gazetteer.places.size();
    // All offsets and directions are worked out before anything is written, because a place may
    // borrow from one later in the list.
    std::vector<double> hours(count);
    std::vector<TCartesian> where(count);
    for (size_t i = 0; i < count; ++i) {
        hours[i] = StandardOffsetHours(gazetteer.zones[i], zoneFolder);
        const GazetteerPlace& p = gazetteer.places[i];
        where[i].SetFromSpherical(TSpherical(p.longitude, p.latitude, 1.0));
    }
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        double zone = hours[i];
        // Below -1, the least dot product of two unit vectors, so the first place with a known
        // zone is taken whatever its distance.
        double best = -2.0;
        for (size_t j = 0; std::isnan(hours[i]) && j < count; ++j) {
            // The dot product is the cosine of the angle between the places: larger means nearer,
            // with no special case at the 180 degree meridian. On a tie the earlier place stays.
            const double closeness = TCartesian::Dot(where[i], where[j]);
            if (!std::isnan(hours[j]) && closeness > best) {
                best = closeness;
                // The loan goes into zone and not into hours, so borrowed offsets are never lent
                // on. If no place has an offset, zone stays NaN.
                zone = hours[j];
            }
        }
        out += FormatGazetteerPlace(gazetteer.places[i], gazetteer.countries, gazetteer.provinces, zone);
    }
    return out;
}

}  // namespace places
