/*
 * Turns two source texts into records that a caller can join by Messier number. The photograph
 * text is scanned for known keys instead of being parsed as JSON, so its loose number syntax does
 * no harm; the catalogue text is cut into lines and tab-separated fields and checked for shape.
 * Malformed structure ends either reader with a SourceError, so no partial result is returned.
 * ImageTypeOf works on a finished row and needs nothing from the photographs.
 */
#include "tools/messier/messier_sources.h"

#include <cstdlib>
#include <cstring>
#include <set>

namespace messier {

namespace {

// The next number after position, as strtod reads it (".9794" and "-.9794" included).
double NextNumber(std::string_view text, size_t& position) {
    while (position < text.size() && std::strchr("-+.0123456789", text[position]) == nullptr) ++position;
    if (position >= text.size()) throw SourceError("textures: a number is missing");
    // strtod needs a terminated string, which a view does not promise, so a short piece is copied
    // instead of all the remaining text.
    const std::string rest(text.substr(position, 32));
    char* end = nullptr;
    const double value = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) throw SourceError("textures: not a number");
    position += size_t(end - rest.c_str());
    return value;
}

std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        // Empty fields are kept, and a trailing tab yields one more empty field, so rows with
        // missing values still reach the count the reader demands.
        fields.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return fields;
}

double Number(const std::string& text, double empty) { return text.empty() ? empty : std::strtod(text.c_str(), nullptr); }

// "NGC0224" as "NGC 224".
std::string Designation(const std::string& identifier) {
    // For "NGC0224" digits becomes 3 and "0224" is shortened to "224". An identifier without
    // digits, or one that starts with a digit, comes back unchanged.
    size_t digits = 0;
    while (digits < identifier.size() && !std::isdigit(static_cast<unsigned char>(identifier[digits]))) ++digits;
    std::string number = identifier.substr(digits);
    while (number.size() > 1 && number[0] == '0') number.erase(0, 1);
    return digits == 0 || number.empty() ? identifier : identifier.substr(0, digits) + " " + number;
}

// The first part of the long name when it is a name and not another catalogue's number.
std::string CommonName(const std::string& longName) {
    const std::string first = longName.substr(0, longName.find(','));
    // The blanks inside the prefixes matter: with "Cr" or "C" alone, "Crab Nebula" would be
    // dropped as a catalogue number.
    static const char* const kCatalogues[] = {"PGC", "UGC", "NGC", "IC ", "MCG", "ESO", "Cr ", "Mel", "LBN", "Sh2", "C "};
    for (const char* prefix : kCatalogues)
        if (first.rfind(prefix, 0) == 0) return {};
    return first;
}

}  // namespace

std::map<int, Photograph> ReadPhotographs(std::string_view json) {
    std::map<int, Photograph> photographs;
    const std::string_view key = "\"imageUrl\"";
    for (size_t at = json.find(key); at != std::string_view::npos; at = json.find(key, at + 1)) {
        const size_t open = json.find('"', at + key.size());
        const size_t close = open == std::string_view::npos ? open : json.find('"', open + 1);
        if (close == std::string_view::npos) throw SourceError("textures: an image name is cut short");
        const std::string file(json.substr(open + 1, close - open - 1));
        // Messier pictures are "m<number>" followed by anything but a digit.
        if (file.size() < 2 || file[0] != 'm' || !std::isdigit(static_cast<unsigned char>(file[1]))) continue;
        const int number = std::atoi(file.c_str() + 1);
        // Duplicates are skipped before their corners are looked for, so a second picture of the
        // same object cannot raise an error or replace the first.
        if (number < 1 || number > 110 || photographs.count(number) != 0) continue;
        const size_t coords = json.find("\"worldCoords\"", close);
        const size_t next = json.find(key, close);
        // Corners that lie beyond the next image key belong to another picture and must not be
        // borrowed.
        if (coords == std::string_view::npos || (next != std::string_view::npos && coords > next))
            throw SourceError("textures: " + file + " has no corners");
        Photograph photograph;
        photograph.file = file;
        // 13 is the length of "worldCoords" with its two quotes. NextNumber then steps over the
        // brackets and commas between the eight values.
        size_t position = coords + 13;
        for (auto& corner : photograph.corners) {
            corner[0] = NextNumber(json, position);
            corner[1] = NextNumber(json, position);
        }
        photographs.emplace(number, photograph);
    }
    return photographs;
}

std::vector<CatalogueRow> ReadCatalogueRows(std::string_view text) {
    std::vector<CatalogueRow> rows;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const std::vector<std::string> f = Fields(line);
        if (f.size() != 10) throw SourceError("catalogue: a row without its ten fields");
        CatalogueRow row;
        row.messier = std::atoi(f[0].c_str());
        row.kind = std::atoi(f[1].c_str());
        row.ra = Number(f[2], 0.0);
        row.dec = Number(f[3], 0.0);
        row.magnitude = Number(f[4], 99.0);
        row.designation = Designation(f[5]);
        row.commonName = CommonName(f[6]);
        row.major = Number(f[7], 0.0);
        // The major axis must be read first, because an object without a minor axis is taken as
        // round.
        row.minor = Number(f[8], row.major);
        row.positionAngle = Number(f[9], 0.0);
        if (row.messier < 1 || row.messier > 110) throw SourceError("catalogue: a Messier number out of range");
        rows.push_back(row);
    }
    return rows;
}

int ImageTypeOf(const CatalogueRow& row) {
    // Objects whose catalogue type the list shows otherwise.
    static const std::set<int> kClusterNebulae = {8, 16, 17, 20, 24};
    // The exceptions are tested before the switch, since the catalogue kind would otherwise
    // decide. M 8 gives 4 here whatever its kind.
    if (kClusterNebulae.count(row.messier) != 0) return 4;
    if (row.messier == 40) return 8;
    switch (row.kind) {
        case 7: return 0;    // supernova remnant
        case 4: return 1;    // globular cluster
        case 3:
        case 13: return 2;   // open cluster, asterism
        case 5: return 5;    // nebula
        case 6: return 6;    // planetary nebula
        case 8: return 7;    // galaxy
        case 0:
        case 1: return 3;    // star
        default: return 13;
    }
}

}  // namespace messier
