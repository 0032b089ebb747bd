/*
 * Parses a built-in text table of Messier objects, fills image objects from its rows and saves
 * them as an image data file. The table is parsed once, on first use, and a damaged row empties it
 * as a whole, which the file writer detects by the row count. Units change on the way: the rows
 * hold hours, degrees, arc minutes and thousands of light years, the images radians, hundredths of
 * a magnitude and light years.
 */
#include "app/media/messier_table.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include <memory>

#include "foundation/geometry/vectors.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_object.h"

namespace {
// The included file supplies the initializer, so it must hold string literals.
const char kTableText[] =
#include "app/media/messier_images_table.inc"
    ;

// The whole field has to be consumed: from_chars skips no leading blanks and stops at trailing
// ones, so a padded or empty field fails. It also ignores the locale, so the decimal sign is
// always a point.
bool ReadDouble(std::string_view field, double& out) {
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out);
    return error == std::errc() && end == field.data() + field.size();
}

bool ReadInt(std::string_view field, int& out) {
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out);
    return error == std::errc() && end == field.data() + field.size();
}

// On false the row may be partly filled, so the caller must discard it.
bool ParseRow(std::string_view line, TMessierEntry& row) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        // Two tabs in a row give an empty field instead of being merged, so later columns keep
        // their positions.
        fields.push_back(line.substr(start, tab == std::string_view::npos ? line.npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (fields.size() != 12) return false;
    int number = 0, constellation = 0, type = 0;
    if (!ReadInt(fields[0], number) || !ReadInt(fields[2], constellation) || !ReadInt(fields[10], type)) return false;
    // The ranges are checked before the values are narrowed to 16 and 8 bits below; otherwise a
    // large number could wrap into a valid one.
    if (number < 1 || number > kMessierEntryCount || constellation < 0 || constellation >= kImageConstellationCount ||
        type < 0 || type >= kImageTypeNone || fields[1].empty() || fields[1].size() > 30)
        return false;
    row.number = int16_t(number);
    row.designation = std::string(fields[1]);
    row.constellation = uint8_t(constellation);
    row.type = uint8_t(type);
    return ReadDouble(fields[3], row.raHours) && ReadDouble(fields[4], row.raMinutes) &&
           ReadDouble(fields[5], row.decDegrees) && ReadDouble(fields[6], row.decMinutes) &&
           ReadDouble(fields[7], row.magnitude) && ReadDouble(fields[8], row.width) &&
           ReadDouble(fields[9], row.height) && ReadDouble(fields[11], row.distance);
}
}  // namespace

// On false, the rows read before the damaged one are still in the list. An empty text gives true
// and no rows.
bool ParseMessierTable(std::string_view text, std::vector<TMessierEntry>& rows) {
    rows.clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        // Lines ending in CR LF keep the CR after the split; left there, it would make the last
        // number of the row unreadable.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        TMessierEntry row;
        if (!ParseRow(line, row)) return false;
        rows.push_back(std::move(row));
    }
    return true;
}

// The initializer runs once, so the returned reference stays valid and unchanged for later calls.
const std::vector<TMessierEntry>& GetMessierTable() {
    static const std::vector<TMessierEntry> table = [] {
        std::vector<TMessierEntry> rows;
        if (!ParseMessierTable(kTableText, rows)) rows.clear();
        return rows;
    }();
    return table;
}

void SetImageFromMessierEntry(const TMessierEntry& row, TImageObject& image) {
    // One arc minute in radians: 180 degrees hold 10800 of them.
    constexpr double kArcMinute = std::numbers::pi / 10800.0;
    image.transparency = 0;
    image.reserved = 0;
    // 5 h 34.5 min is 5.575 h, or about 1.4595 radians. The declination's parts are simply added,
    // which is why both carry the sign: -5 and -27 give -5.45 degrees.
    TSpherical place((row.raHours + row.raMinutes / 60.0) / 24.0 * 2.0 * std::numbers::pi,
                     (row.decDegrees + row.decMinutes / 60.0) * std::numbers::pi / 180.0, 1.0);
    TCartesian centre;
    centre.SetFromSpherical(place);
    image.SetCentre(centre);
    // SetSize gets half extents, so a width of 10 arc minutes is passed as 5.
    image.SetSize(row.width * kArcMinute / 2.0, row.height * kArcMinute / 2.0);
    image.preferredFieldOfView = kImageNoFieldOfView;
    // The corners are computed once the centre and size are in place, since they depend on both.
    image.RecomputeCorners(1);
    image.type = row.type;
    image.constellation = row.constellation;
    image.number = row.number;
    image.magnitude = int16_t(std::trunc(row.magnitude * 100.0));
    // A row's 6.5 becomes 6500 light years.
    image.distance = float(row.distance * 1000.0);
    image.name.Assign(LStr255("M"));
    image.name.AppendLong(row.number);
    image.commonName.Assign(LStr255());
    image.designation.AssignRaw(row.designation.data(), row.designation.size());
}

int32_t WriteMessierImageFile(const std::string& path) {
    const std::vector<TMessierEntry>& table = GetMessierTable();
    // An incomplete table is refused before anything is written, so an existing file at the path
    // stays.
    if (table.size() != size_t(kMessierEntryCount)) return -1;
    std::vector<std::unique_ptr<TImageObject>> images;
    // These pointers only borrow the images. Each image is allocated separately, so its address
    // holds while the owning vector grows.
    std::vector<const TImageObject*> pointers;
    for (const TMessierEntry& row : table) {
        images.push_back(std::make_unique<TImageObject>());
        SetImageFromMessierEntry(row, *images.back());
        pointers.push_back(images.back().get());
    }
    return SaveImageDataFile(path, LStr255("Messier"), kMessierImageKind, pointers);
}
