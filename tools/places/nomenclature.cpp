/*
 * Converts a tab-separated feature table into one places text per body. ConvertNomenclature takes
 * each line through splitting, parsing, code page conversion and longitude wrapping, and appends
 * to the body's text only when all of these succeed. A rejected line raises one of two counters
 * and the conversion goes on.
 */
#include "tools/places/nomenclature.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "foundation/geometry/unit_factors.h"
#include "location/places_file.h"
#include "tools/rescomp/text_codec.h"

namespace places {

namespace {


// Empty fields are kept, so positions stay fixed: "a", two tabs and "b" give three fields. The
// views point into the line and are valid only as long as its text.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return out;
        start = tab + 1;
    }
}

// _("Name","type") into its two texts.
bool ReadNameAndType(std::string_view field, std::string& name, std::string& type) {
    constexpr std::string_view kOpen = "_(\"", kMiddle = "\",\"", kClose = "\")";
    // The length test keeps the opening and closing marks from sharing a quote: the four
    // characters _(") would otherwise match both.
    if (field.substr(0, kOpen.size()) != kOpen || field.size() < kOpen.size() + kClose.size()) return false;
    if (field.substr(field.size() - kClose.size()) != kClose) return false;
    const std::string_view inner = field.substr(kOpen.size(), field.size() - kOpen.size() - kClose.size());
    // Splits at the first separator: _("Tycho","Crater") gives Tycho and Crater. The type may be
    // empty, the name may not.
    const size_t middle = inner.find(kMiddle);
    if (middle == std::string_view::npos) return false;
    name = inner.substr(0, middle);
    type = inner.substr(middle + kMiddle.size());
    return !name.empty();
}

bool ReadNumber(std::string_view field, double& value) {
    const std::string text(field);
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The whole field must be used up, so "12.5x" fails, and isfinite turns away the "inf" and
    // "nan" that strtod accepts.
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
}

// UTF-8 into the program's code page; false when a character does not fit.
bool CodePage(const std::string& utf8, std::string& out) {
    std::string escaped;
    for (char c : utf8) {
        if (c == '\\') escaped += '\\';
        escaped += c;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    // There is no substitute spelling here; the caller leaves the feature out and counts it.
    if (!rescomp::DecodeText(escaped, bytes, error)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace

NomenclaturePlaces ConvertNomenclature(std::string_view table) {
    NomenclaturePlaces out;
    ForEachTextLine(table, [&](std::string_view line) {
        if (line.empty() || line.front() == '#') return;
        const std::vector<std::string_view> fields = Fields(line);
        std::string name, type;
        double latitude = 0.0, longitude = 0.0;
        // The field count is tested first, which protects the indexing after it.
        if (fields.size() < 6 || fields[0].empty() || !ReadNameAndType(fields[2], name, type) ||
            !ReadNumber(fields[4], latitude) || !ReadNumber(fields[5], longitude) || std::fabs(latitude) > 90.0) {
            ++out.malformed;
            return;
        }
        std::string body, placeName, placeType;
        // All three texts are converted before anything is appended, so a failure leaves no
        // partial line behind.
        if (!CodePage(std::string(fields[0]), body) || !CodePage(name, placeName) || !CodePage(type, placeType)) {
            ++out.unrepresentable;
            return;
        }
        // East longitudes 0..360 become -180..180 (west negative).
        longitude = std::fmod(longitude, 360.0);
        // 350 becomes -10, while 180 stays; the next line turns -180 into 180, so that meridian
        // has a single form.
        if (longitude > 180.0) longitude -= 360.0;
        if (longitude <= -180.0) longitude += 360.0;
        // The body's entry is created by its first accepted feature, so a body whose lines were
        // all rejected gets no file.
        out.files[body] += FormatPlaceLine(placeName, placeType, "", latitude * kRadiansPerDegree,
                                           longitude * kRadiansPerDegree, 0);
        ++out.features;
    });
    return out;
}

}  // namespace places
