/*
 * Turns TAB-separated place text into records and back, and moves a surface location to a record.
 * Reading goes from the line splitter to the line parser, which takes fields off one cursor in a
 * fixed order and converts degrees to radians and hours to seconds. Writing builds one finished
 * line, and appending saves the old content again with that line at its end. Nothing is kept
 * between calls.
 */
#include "location/places_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>

#include "foundation/io/safe_save.h"
#include "location/planet_location.h"
#include "foundation/geometry/unit_factors.h"

namespace {

constexpr OSType kUserPlacesCreator = 'vIZE';
constexpr OSType kTextFileType = 'TEXT';

// The next TAB field from pos; pos moves past the TAB (or past the end).
std::string_view NextLineField(std::string_view line, size_t& pos) {
    // A pos equal to the size still yields one empty field: in "a" plus TAB, the second call
    // starts at 2 and moves pos to 3. Only then is the line used up.
    if (pos > line.size()) return {};
    const size_t tab = line.find('\t', pos);
    const size_t end = tab == std::string_view::npos ? line.size() : tab;
    std::string_view field = line.substr(pos, end - pos);
    pos = end + 1;
    return field;
}

// A "%lf" scan of the field's leading number; 0 when there is none.
double ToDouble(std::string_view field) {
    const std::string text(field);
    double value = 0.0;
    // Trailing text is ignored, so "12abc" gives 12. The scan also accepts "nan" and "inf", which
    // is why the caller tests its numbers.
    if (std::sscanf(text.c_str(), "%lf", &value) != 1) return 0.0;
    return value;
}

std::string CleanField(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c != '\t' && c != '\r' && c != '\n') out.push_back(c);
    }
    if (out.size() > kPlaceFieldLimit) out.resize(kPlaceFieldLimit);
    return out;
}

}  // namespace

bool ParsePlaceLine(std::string_view line, PlaceRecord& out) {
    if (line.empty()) return false;
    // Starting from a fresh record lets absent trailing fields keep their defaults. After a false
    // return out may hold a name and country, so it must not be used.
    out = PlaceRecord{};
    size_t pos = 0;
    out.name = NextLineField(line, pos);
    out.country = NextLineField(line, pos);
    const double latitude = ToDouble(NextLineField(line, pos));
    // The range test that follows is a negated <=, so a NaN angle, for which every comparison is
    // false, is refused too.
    const double longitude = ToDouble(NextLineField(line, pos));
    // A place off the globe is no place: a document with it would be refused as well.
    if (!(std::fabs(latitude) <= 90.0) || !(std::fabs(longitude) <= 180.0)) return false;
    out.latitude = latitude * kRadiansPerDegree;
    out.longitude = longitude * kRadiansPerDegree;
    // With only four fields pos is now past the end, and the zone stays 0.
    if (pos <= line.size()) {
        double hours = ToDouble(NextLineField(line, pos));
        // clamp would let a NaN through, so it is replaced first. A zone of 30 becomes 24 hours,
        // or 86400 s.
        hours = std::isnan(hours) ? 0.0 : std::clamp(hours, -24.0, 24.0);
        out.zoneSeconds = hours * 3600.0;
    }
    if (pos <= line.size()) out.province = NextLineField(line, pos);
    return true;
}

void ForEachTextLine(std::string_view text, const std::function<void(std::string_view)>& line) {
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        const std::string_view one = text.substr(pos, end - pos);
        pos = end;
        // CR LF counts as one end, so "a", CR LF, LF, "b" gives three lines: "a", an empty one and
        // "b".
        if (pos < text.size()) pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
        line(one);
    }
}

std::vector<PlaceRecord> ReadPlacesText(std::string_view text) {
    std::vector<PlaceRecord> places;
    ForEachTextLine(text, [&](std::string_view line) {
        if (line.size() > kPlacesLineLimit) return;   // damaged: skip it, keep the rest
        PlaceRecord place;
        if (ParsePlaceLine(line, place)) places.push_back(std::move(place));
    });
    return places;
}

std::string FormatPlaceLine(const std::string& city, const std::string& country, const std::string& province,
                            double latitude, double longitude, int32_t zoneSeconds, const std::string& rank) {
    char numbers[128];
    // The inverse of the conversions in ParsePlaceLine: 19800 s is written as 5.5.
    std::snprintf(numbers, sizeof numbers, "%.15e\t%.15e\t%.1f", latitude / kRadiansPerDegree,
                  longitude / kRadiansPerDegree, double(zoneSeconds) / 3600.0);
    return CleanField(city) + '\t' + CleanField(country) + '\t' + numbers + '\t' + CleanField(province) + '\t' +
           CleanField(rank) + "\t\r\n";
}

bool NamesAPlace(const std::string& city) {
    const std::string cleaned = CleanField(city);
    // The cast matters where char is signed: an accented letter's byte would be negative there and
    // count as blank.
    return std::any_of(cleaned.begin(), cleaned.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

OSErr AppendPlaceLine(const FSSpec& file, const std::string& line) {
    std::string content;
    if (FileSpecExists(file)) {
        std::ifstream in(FileSpecPath(file), std::ios::binary);
        // Giving up here keeps an existing but unreadable file from being replaced by the new line
        // alone.
        if (!in) return -43;
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) return -36;
        // A last line without its end gets one, so the new place starts a line of its own.
        if (!content.empty() && content.back() != '\n' && content.back() != '\r') content += "\r\n";
    }
    content += line;
    return SaveFileSafely(file, content.data(), int32_t(content.size()), kUserPlacesCreator, kTextFileType);
}

std::string PlacesFileName(std::string templ, const std::string& bodyName, const std::string& suffix) {
    if (const size_t star = templ.find('*'); star != std::string::npos) templ.replace(star, 1, bodyName);
    if (const size_t dollar = templ.find('$'); dollar != std::string::npos) templ.replace(dollar, 1, suffix);
    return templ;
}

void ApplyPlace(const PlaceRecord& place, TPlanetLocation& location) {
    // The zone is not derived from the longitude, because the record's own zone is set last.
    location.SetLongitude(place.longitude, false, true);
    location.SetLatitude(place.latitude, true);
    location.SetRange(3.0);
    if (location.UsesCivilTime(nullptr)) location.SetTimeZoneOffset(int32_t(std::trunc(place.zoneSeconds)));
}
