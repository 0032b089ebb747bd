/*
 * Turns whitespace-separated lines of Hipparcos star pairs into figures and writes each set as a
 * value-list text. Parsed lines pass through ConstellationFigures or AsterismFigures, which attach
 * names and labels, and ZodiacFigures picks from the former's result. Star numbers stay plain
 * integers until FigureSetText replaces them with record bytes from the shared Records map, so
 * that map must be read first. Bad input ends in a SourceError, not a partial result.
 */
#include "tools/constellations/figure_sets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>

namespace figuresets {
namespace {

using constellations::SourceError;

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr const char* kZodiac[] = {"Ari", "Tau", "Gem", "Cnc", "Leo", "Vir", "Lib", "Sco", "Sgr", "Cap", "Aqr", "Psc"};

// Splitting on any white space lets tabs and runs of spaces separate words, and drops the carriage
// return that getline leaves on CRLF lines.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The whole word must parse: "12a" fails because strtol stops at the "a", and negative values are
// refused, so counts can be cast to size_t.
int32_t Number(const std::string& word, const std::string& line) {
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (end == word.c_str() || *end != 0 || value < 0 || value > 0x7FFFFFFF)
        throw SourceError("not a number '" + word + "' in: " + line);
    return int32_t(value);
}

}  // namespace

Direction DirectionOf(const Record& r) {
    double v[3];
    for (int i = 0; i < 3; ++i) {
        const uint32_t bits = uint32_t(r[size_t(4 * i)]) << 24 | uint32_t(r[size_t(4 * i + 1)]) << 16 |
                              uint32_t(r[size_t(4 * i + 2)]) << 8 | r[size_t(4 * i + 3)];
        v[i] = double(int32_t(bits)) / 2147483648.0;
    }
    return {v[0], v[1], v[2]};
}

// The reference points into the map, so it must not outlive the records.
const Record& RecordOf(const Records& records, int32_t hip) {
    const auto found = records.find(hip);
    if (found == records.end()) throw SourceError("HIP " + std::to_string(hip) + " is not in the star catalogue");
    return found->second;
}

namespace {

Direction DirectionAt(double raDegrees, double decDegrees) {
    const double ra = raDegrees * kDegree, dec = decDegrees * kDegree;
    return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

double Dot(const Direction& a, const Direction& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Writes the 28 record bytes as 56 hex digits, high half first (0x3F becomes "3f"), followed by
// the star's number.
std::string Point(const Records& records, int32_t hip) {
    static const char* digits = "0123456789abcdef";
    std::string text = "rec:";
    for (const uint8_t b : RecordOf(records, hip)) text += {digits[b >> 4], digits[b & 15]};
    return text + " HIP " + std::to_string(hip);
}

std::string Fixed(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.18f", value);
    return text;
}

}  // namespace

Records ReadRecords(std::string_view bytes) {
    // Each star takes 32 bytes, a 4-byte number and 28 of record. An empty file passes and gives
    // an empty map.
    if (bytes.size() % 32 != 0) throw SourceError("the star records file is not whole");
    Records records;
    for (size_t at = 0; at < bytes.size(); at += 32) {
        const auto* p = reinterpret_cast<const uint8_t*>(bytes.data() + at);
        const int32_t hip = int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
        Record record;
        std::copy(p + 4, p + 32, record.begin());
        // emplace keeps the first record when a number repeats.
        records.emplace(hip, record);
    }
    return records;
}

std::vector<FabFigure> ReadFabFigures(std::string_view text, bool asterisms) {
    std::vector<FabFigure> figures;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> w = Words(line);
        if (w.empty() || w[0][0] == '#') continue;
        // Index of the next unread word. For the asterism line "X 1 2 10 11 11 12" the type is
        // read at 1 and the count at 2, leaving 3; 3 + 2 * 2 matches the seven words.
        size_t at = 1;
        if (asterisms) {
            if (w.size() < 2) throw SourceError("a short line: " + line);
            // Skipping here, before the count is parsed, lets lines of other types hold words that
            // are not whole numbers.
            if (Number(w[at++], line) != 1) continue;   // ray helpers and coordinate lines
        }
        if (w.size() <= at) throw SourceError("a short line: " + line);
        const int32_t count = Number(w[at++], line);
        // The exact match also keeps the reads of w[at] and w[at + 1] below in range.
        if (w.size() != at + 2 * size_t(count)) throw SourceError("the pair count disagrees: " + line);
        FabFigure figure{w[0], {}};
        for (int32_t k = 0; k < count; ++k, at += 2)
            figure.segments.emplace_back(Number(w[at], line), Number(w[at + 1], line));
        figures.push_back(std::move(figure));
    }
    return figures;
}

std::map<std::string, std::string> ReadAsterismNames(std::string_view text) {
    std::map<std::string, std::string> names;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> w = Words(line);
        if (w.empty() || w[0][0] == '#') continue;
        // A missing opening makes close npos too, so the one test below covers both failures. The
        // name starts three characters after open, past the underscore, bracket and quote.
        const size_t open = line.find("_(\""), close = open == std::string::npos ? open : line.find('"', open + 3);
        if (close == std::string::npos) throw SourceError("an asterism name line without a name: " + line);
        // A code listed twice keeps its last name.
        names[w[0]] = line.substr(open + 3, close - open - 3);
    }
    return names;
}

std::vector<Figure> ConstellationFigures(const std::vector<FabFigure>& fab,
                                         const std::vector<constellations::Entry>& entries, const Records& records) {
    // Until the final erase, a figure's index equals its entry's index, which is what lets
    // segments be added by entry number.
    std::vector<Figure> figures(entries.size());
    for (size_t e = 0; e < entries.size(); ++e) {
        figures[e] = Figure{entries[e].latin, entries[e].english, int32_t(e), true, entries[e].labelRa,
                            entries[e].labelDec, {}};
    }
    for (const FabFigure& f : fab) {
        // A sub-figure's code is a dot, its constellation's three letters and a suffix.
        const std::string code = f.code[0] == '.' ? f.code.substr(1, 3) : f.code;
        // More than one entry can share an abbreviation, as the two parts of Serpens do, so all
        // matches are collected.
        std::vector<size_t> parts;
        for (size_t e = 0; e < entries.size(); ++e)
            if (entries[e].abbreviation == code) parts.push_back(e);
        if (parts.empty()) throw SourceError("no constellation '" + code + "'");
        for (const auto& segment : f.segments) {
            size_t to = parts[0];
            if (parts.size() > 1) {
                // Only the first star decides, so a segment is never divided between parts.
                const Direction star = DirectionOf(RecordOf(records, segment.first));
                // Starts below -1, the least dot product of two unit vectors, so the first part is
                // always taken; a larger product means a smaller angle.
                double best = -2;
                for (const size_t e : parts) {
                    const double d = Dot(star, DirectionAt(entries[e].labelRa, entries[e].labelDec));
                    // The strict comparison leaves a tie with the earlier entry.
                    if (d > best) best = d, to = e;
                }
            }
            figures[to].segments.push_back(segment);
        }
    }
    // Erasing shifts the positions, but each figure keeps its entry index in its constellation
    // field.
    std::erase_if(figures, [](const Figure& f) { return f.segments.empty(); });
    return figures;
}

// Needs the same entries list the figures were built from, since constellation indexes into it.
// The result keeps the order of figures, not that of kZodiac.
std::vector<Figure> ZodiacFigures(const std::vector<Figure>& figures, const std::vector<constellations::Entry>& entries) {
    std::vector<Figure> zodiac;
    for (const Figure& f : figures)
        for (const char* z : kZodiac)
            if (entries[size_t(f.constellation)].abbreviation == z) zodiac.push_back(f);
    if (zodiac.size() != std::size(kZodiac)) throw SourceError("the zodiac does not have twelve figures");
    return zodiac;
}

std::vector<Figure> AsterismFigures(const std::vector<FabFigure>& fab, const std::map<std::string, std::string>& names) {
    std::vector<Figure> figures;
    for (const FabFigure& f : fab) {
        const auto name = names.find(f.code);
        if (name == names.end()) throw SourceError("the asterism " + f.code + " has no name");
        // 100 marks a figure without a constellation; FigureSetText then writes no constellation
        // key.
        figures.push_back(Figure{name->second, name->second, 100, false, 0, 0, f.segments});
    }
    return figures;
}

std::string FigureSetText(const std::string& setName, const std::vector<Figure>& figures, const Records& records) {
    std::string text = "<!-- Caelix value list -->\r\n<values>\r\n<!-- Written by Caelix -->\r\n";
    auto entry = [&](const std::string& key, const std::string& value) {
        // Values are written without escaping, so characters that would break the quoted attribute
        // or the line are refused. Keys need no check because they are built here from fixed words
        // and numbers.
        if (value.find_first_of("\"<>\\\r\n") != std::string::npos)
            throw SourceError("a text the value list cannot hold: " + value);
        text += "<entry key=\"" + key + "\" value=\"" + value + "\">\r\n";
    };
    entry("Caelix_CharacterSet", "Windows");
    entry("GroupName", setName);
    entry("Searchable", "Yes");
    int n = 0;
    for (const Figure& f : figures) {
        const std::string k = std::to_string(++n);
        entry(k + "_Name", f.name);
        entry(k + "_AltName", f.altName);
        if (f.constellation != 100) entry(k + "_Constellation", std::to_string(f.constellation));
        if (f.hasLabel) {
            entry(k + "_CentreLongitude", Fixed(f.labelRa));
            entry(k + "_CentreLatitude", Fixed(f.labelDec));
        }
        // Line numbers restart at 1 in each figure: 1_Line1, 1_Line2, then 2_Line1.
        int m = 0;
        for (const auto& [a, b] : f.segments)
            entry(k + "_Line" + std::to_string(++m), "Line, " + Point(records, a) + ", " + Point(records, b));
    }
    return text + "</values>\r\n";
}

}  // namespace figuresets
