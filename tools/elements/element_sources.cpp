/*
 * Turns JSON tables of comets and asteroids and two text lists of satellites into element texts,
 * built in memory and returned as strings. Both table converters take the same path: parse and
 * check the table, look up the columns, give each row a magnitude, sort row indexes by it, then
 * format row by row. The satellite converter collects its sections first, then sorts and filters
 * them. A missing element drops just its own row, while a malformed table or a value too large for
 * its column raises SourceError and ends the conversion.
 */
#include "tools/elements/element_sources.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <iterator>
#include <set>
#include <vector>

#include "tools/common/opposition_magnitude.h"
#include "tools/vsop87/js_literal.h"

namespace elements {

namespace {

using vsop87::JsValue;

// Infinity sorts after every finite magnitude. NaN could not serve here: it compares false with
// everything, which breaks the ordering std::stable_sort relies on.
constexpr double kUnknown = std::numeric_limits<double>::infinity();

// The JPL query result: its field names and rows.
struct Table {
    JsValue root;
    // Field name to position in a row. If a name occurs twice, the later position wins.
    std::map<std::string, size_t> columns;
    // Dereferences the result of Find unchecked, which holds because ReadTable rejects a root
    // without a "data" array. The reference points into root, so the Table must outlive it.
    const std::vector<JsValue>& Rows() const { return root.Find("data")->items; }
    size_t Column(const char* name) const {
        const auto at = columns.find(name);
        if (at == columns.end()) throw SourceError(std::string("no field '") + name + "'");
        return at->second;
    }
};

// Checks the outer shape once, so that Rows can rely on it; the rows themselves are checked cell
// by cell in Cell.
Table ReadTable(std::string_view json) {
    Table table;
    try {
        size_t pos = 0;
        table.root = vsop87::ParseJsLiteral(json, pos);
    } catch (const vsop87::JsSyntaxError& e) {
        // Rethrown as SourceError so that callers need to catch one type for any bad source.
        throw SourceError(e.what());
    }
    const JsValue* fields = table.root.Find("fields");
    const JsValue* data = table.root.Find("data");
    if (fields == nullptr || data == nullptr || fields->kind != JsValue::Kind::Array ||
        data->kind != JsValue::Kind::Array)
        throw SourceError("not a small-body table");
    for (size_t k = 0; k < fields->items.size(); ++k) table.columns[fields->items[k].text] = k;
    return table;
}

// A row that is no array or ends too early stops the whole conversion: the loops below catch
// MissingElement, not SourceError.
const JsValue& Cell(const JsValue& row, size_t column) {
    if (row.kind != JsValue::Kind::Array || column >= row.items.size()) throw SourceError("a short row");
    return row.items[column];
}

// A number held as a number or as its text; NaN for null or an empty text.
double Number(const JsValue& cell) {
    if (cell.kind == JsValue::Kind::Number) return cell.number;
    if (cell.kind != JsValue::Kind::String || cell.text.empty()) return std::nan("");
    char* end = nullptr;
    const double value = std::strtod(cell.text.c_str(), &end);
    // When strtod consumes nothing, end stays at the start and the text counts as no number. Text
    // after a leading number is ignored, so "12.5x" gives 12.5.
    return end == cell.text.c_str() ? std::nan("") : value;
}

// An entry without one of its elements is left out of the file.
struct MissingElement {};

// For elements an orbit cannot do without. Infinity is refused as well as NaN, and the exception
// is caught in the row loop, which moves on to the next row.
double Required(const JsValue& row, size_t column) {
    const double value = Number(Cell(row, column));
    if (!std::isfinite(value)) throw MissingElement{};
    return value;
}

std::string Text(const JsValue& cell) {
    std::string text = cell.kind == JsValue::Kind::String ? cell.text : std::string();
    for (char& c : text)
        if (static_cast<unsigned char>(c) >= 0x80 || c < ' ') c = '?';
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The value in at most width characters with as many decimals as fit; empty for NaN.
std::string Fit(double value, int width) {
    // Put writes an empty text as nothing, so an optional value that is absent leaves its columns
    // blank.
    if (!std::isfinite(value)) return {};
    char text[64];
    // Tries the most decimals first and stops at the first text that fits. For 12.3456 in 5
    // columns, "12.346" is still too wide and "12.35" is taken.
    for (int decimals = 10; decimals >= 0; --decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (int(std::string_view(text).size()) <= width) return text;
    }
    // Cutting digits off would silently change the value, so the conversion fails instead.
    throw SourceError("a value too large for its column: " + std::string(text));
}

// Writes text into columns first..last (from 1), right-aligned for numbers, else left.
void Put(std::string& line, int first, int last, const std::string& text, bool right) {
    // Both columns are included: 35 to 39 is a width of 5. The line must already reach the last
    // column, since replace does not pad a short line.
    const size_t width = size_t(last - first + 1);
    const std::string part = text.substr(0, width);
    // Zero-based start. "5.5" right-aligned in columns 35 to 39 starts at 34 + 2 = 36, that is
    // column 37. As many characters are replaced as written, so later columns never shift.
    const size_t at = size_t(first - 1) + (right ? width - part.size() : 0);
    line.replace(at, part.size(), part);
}

std::string TrimEnd(std::string line) {
    // For a line of spaces alone the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The magnitude of every row that of gives, unknown where it gives no number.
template <class MagnitudeOfRow>
std::vector<double> MagnitudesOf(const std::vector<JsValue>& rows, MagnitudeOfRow of) {
    // Stays parallel to rows, one entry for each, so that an index sorted by BrightestFirst also
    // selects the row.
    std::vector<double> magnitudes;
    for (const JsValue& row : rows) {
        const double m = of(row);
        magnitudes.push_back(std::isfinite(m) ? m : kUnknown);
    }
    return magnitudes;
}

// Indexes of the rows by brightness (unknown last), the source order breaking ties.
std::vector<size_t> BrightestFirst(const std::vector<double>& magnitudes) {
    // Sorts indexes rather than rows, which leaves the parsed table untouched. The magnitudes must
    // hold no NaN; MagnitudesOf sees to that.
    std::vector<size_t> order(magnitudes.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return magnitudes[a] < magnitudes[b]; });
    return order;
}

// The Gregorian date of a modified Julian day as eight digits.
std::string DateDigits(double mjd) {
    // Years are counted from 1 March, which puts the leap day at the end of the year. Floor drops
    // the time of day. For 51544 this gives 730425, and the steps below lead to era 4, yoe 399,
    // doy 306 and mp 10: 20000101.
    const long days = long(std::floor(mjd)) + 678881;   // days from 0000-03-01
    // An era is 400 years or 146097 days. Integer division rounds towards zero, so negative days
    // are shifted first to round down.
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0. Five months from March on have 153 days, which gives the
    // fractions here and in the next line.
    const long mp = (5 * doy + 2) / 153;
    const long day = doy - (153 * mp + 2) / 5 + 1;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March year that began the calendar year before, hence the
    // 1.
    const long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    // Other years would not fill exactly four digits, and the date has a field of eight
    // characters.
    if (year < 1 || year > 9999) throw SourceError("an epoch outside the years 1-9999");
    char text[16];
    std::snprintf(text, sizeof text, "%04ld%02ld%02ld", year, month, day);
    return text;
}

// A comet's name in the 28 columns, with the part in parentheses as the suffix when the
// whole name does not fit; the reader shows name + " (" + suffix + ")".
void SplitCometName(const std::string& full, std::string& name, std::string& suffix) {
    name = full;
    suffix.clear();
    if (full.size() <= 28) return;
    // The last " (" is taken, so earlier parentheses stay in the name.
    const size_t open = full.rfind(" (");
    if (open != std::string::npos && full.back() == ')') {
        const std::string head = full.substr(0, open);
        // Leaves out " (" and the final ")". With 40 characters and open at 24, the tail starts at
        // 26 and has 40 - 24 - 3 = 13 characters, just what columns 137 to 149 hold.
        const std::string tail = full.substr(open + 2, full.size() - open - 3);
        if (head.size() <= 28 && tail.size() <= 13) {
            name = head;
            suffix = tail;
            return;
        }
    }
    // No usable suffix: the name is cut, and different comets may end up with the same text.
    // ConvertComets then keeps the first of them.
    name = full.substr(0, 28);
}

// "     1 Ceres (A801 AA)" → "Ceres"; "       (2022 LV2)" → "2022 LV2".
std::string AsteroidName(const std::string& full) {
    std::string rest = full;
    size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    // Only digits followed by a space are a leading number. In "(2022 LV2)" the parenthesis comes
    // first, so the year is not taken for one. The text must come without leading spaces, as Text
    // returns it.
    if (digits > 0 && digits < rest.size() && rest[digits] == ' ') rest = rest.substr(digits + 1);
    const size_t open = rest.find('(');
    if (open == 0) {
        const size_t close = rest.find(')');
        // In "(2022 LV2)" the closing parenthesis is at 9, so 8 characters from 1 are taken.
        // Without one, the rest of the text is used. The limit of 18 is the width of columns 7 to
        // 24.
        return rest.substr(1, close == std::string::npos ? std::string::npos : close - 1).substr(0, 18);
    }
    if (open != std::string::npos) rest = rest.substr(0, open);
    rest.erase(rest.find_last_not_of(' ') + 1);
    return rest.substr(0, 18);
}

}  // namespace

std::string ConvertComets(std::string_view cometsJson, ConversionCounts* counts) {
    const Table table = ReadTable(cometsJson);
    // Looked up before any row is read, so a missing field fails at once. The epoch is "epoch.mjd"
    // here but "epoch_mjd" in the asteroid table.
    const size_t cName = table.Column("full_name"), cEpoch = table.Column("epoch.mjd"), cQ = table.Column("q"),
                 cE = table.Column("e"), cI = table.Column("i"), cW = table.Column("w"), cNode = table.Column("om"),
                 cTp = table.Column("tp"), cM1 = table.Column("M1");
    const auto& rows = table.Rows();
    const std::vector<double> magnitudes =
        MagnitudesOf(rows, [&](const JsValue& row) { return Number(Cell(row, cM1)); });
    std::string out;
    std::set<std::string> shown;
    int written = 0;
    // Going from the brightest on means that of two comets shown alike, the brighter one is met
    // first.
    for (size_t k : BrightestFirst(magnitudes)) {
        const JsValue& row = rows[k];
        const std::string full = Text(Cell(row, cName));
        std::string name, suffix;
        SplitCometName(full, name, suffix);
        // The reader finds bodies by the name it shows: a name cut to the same text would
        // only refresh the first comet.
        if (full.empty() || !shown.insert(suffix.empty() ? name : name + " (" + suffix + ")").second) continue;
        // Full length from the start, because Put cannot lengthen a line.
        std::string line(164, ' ');
        try {
            Put(line, 6, 33, name, false);
            // Read with Number, not Required: a comet without M1 is still written, with this field
            // blank and after those that have one.
            Put(line, 35, 39, Fit(Number(Cell(row, cM1)), 5), true);
            Put(line, 49, 57, Fit(Required(row, cE), 9), true);
            Put(line, 59, 69, Fit(Required(row, cQ), 11), true);
            Put(line, 71, 81, Fit(Required(row, cNode), 11), true);
            Put(line, 83, 91, Fit(Required(row, cW), 9), true);
            Put(line, 93, 101, Fit(Required(row, cI), 9), true);
            Put(line, 103, 116, Fit(Required(row, cTp), 14), true);
            // From modified Julian day to Julian day: 59000 becomes 2459000.5, written as
            // "2459000.500" in the 11 columns.
            Put(line, 118, 128, Fit(Required(row, cEpoch) + 2400000.5, 11), true);
            Put(line, 137, 149, suffix, false);
        } catch (const MissingElement&) {
            // The half-filled line is dropped before it reaches out, and written does not count
            // it.
            continue;
        }
        out += TrimEnd(line) + "\n";
        ++written;
    }
    // The first count takes in the rows that were skipped, so the difference is the number left
    // out.
    if (counts != nullptr) *counts = {int(rows.size()), written};
    return out;
}

std::string ConvertAsteroids(std::string_view asteroidsJson, ConversionCounts* counts) {
    const Table table = ReadTable(asteroidsJson);
    const size_t cName = table.Column("full_name"), cH = table.Column("H"), cDiameter = table.Column("diameter"),
                 cEpoch = table.Column("epoch_mjd"), cE = table.Column("e"), cA = table.Column("a"),
                 cI = table.Column("i"), cNode = table.Column("om"), cW = table.Column("w"), cM = table.Column("ma");
    const auto& rows = table.Rows();
    // As bright as each looks from the Earth at a mean opposition: by H alone the far dwarf
    // planets came first, and a program reading the first five had no Ceres or Vesta.
    const std::vector<double> magnitudes = MagnitudesOf(rows, [&](const JsValue& row) {
        // Without a usable H or a the result may not be finite; MagnitudesOf then puts the
        // asteroid last.
        return tool_support::MeanOppositionMagnitude(Number(Cell(row, cH)), Number(Cell(row, cA)));
    });
    std::string out;
    std::set<std::string> shown;
    int written = 0;
    for (size_t k : BrightestFirst(magnitudes)) {
        const JsValue& row = rows[k];
        const std::string full = Text(Cell(row, cName));
        const std::string name = AsteroidName(full);
        // Pluto is one of the built-in bodies, with its own theory.
        if (name.empty() || name == "Pluto" || !shown.insert(name).second) continue;
        // Unlike a comet line, the record is not trimmed later: each keeps its 266 characters,
        // blanks included.
        std::string record(266, ' ');
        try {
            Put(record, 7, 24, name, false);
            Put(record, 42, 46, Fit(Number(Cell(row, cH)), 5), true);
            // The table has a diameter and the column takes half of it. An unknown diameter is
            // NaN, stays NaN when halved, and leaves the field blank.
            Put(record, 59, 63, Fit(Number(Cell(row, cDiameter)) / 2.0, 5), true);
            Put(record, 106, 113, DateDigits(Required(row, cEpoch)), false);
            Put(record, 115, 124, Fit(Required(row, cM), 10), true);
            Put(record, 126, 135, Fit(Required(row, cW), 10), true);
            Put(record, 137, 146, Fit(Required(row, cNode), 10), true);
            Put(record, 148, 156, Fit(Required(row, cI), 9), true);
            Put(record, 158, 167, Fit(Required(row, cE), 10), true);
            Put(record, 171, 180, Fit(Required(row, cA), 10), true);
        } catch (const MissingElement&) {
            continue;
        }
        out += record + "\n";
        ++written;
    }
    if (counts != nullptr) *counts = {int(rows.size()), written};
    return out;
}

std::string ConvertSatellites(std::string_view satellitesDat, std::string_view visualCat, ConversionCounts* counts) {
    struct Satellite {
        long number = 0;
        std::string name, one, two;
    };
    std::vector<Satellite> all;
    size_t start = 0;
    while (start < satellitesDat.size()) {
        size_t end = satellitesDat.find('\n', start);
        if (end == std::string_view::npos) end = satellitesDat.size();
        std::string line(satellitesDat.substr(start, end - start));
        start = end + 1;
        // Also strips the carriage return of a CRLF file; with it, the test for ']' and the length
        // test of 69 below would fail.
        line.erase(line.find_last_not_of(" \r\t") + 1);
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            // A header such as "[25544]" opens a new section; strtol stops at the bracket. The key
            // lines that follow fill the last section, and lines before the first header are
            // ignored.
            all.push_back({std::strtol(line.c_str() + 1, nullptr, 10), "", "", ""});
        } else if (!all.empty()) {
            const size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
            if (key == "NAME") all.back().name = value;
            if (key == "TLE1") all.back().one = value;
            if (key == "TLE2") all.back().two = value;
        }
    }
    std::set<long> visual;
    size_t pos = 0;
    while (pos < visualCat.size()) {
        size_t end = visualCat.find('\n', pos);
        if (end == std::string_view::npos) end = visualCat.size();
        const std::string line(visualCat.substr(pos, end - pos));
        pos = end + 1;
        char* stop = nullptr;
        const long number = std::strtol(line.c_str(), &stop, 10);
        if (stop != line.c_str()) visual.insert(number);   // the first line is the set's title
    }
    // Fails rather than return an empty text, or an order without its visually bright group.
    if (all.empty() || visual.empty()) throw SourceError("no satellites");
    // The space station and the space telescope lead: an edition that reads only the first
    // few satellites has them (the station was the 107th by number).
    constexpr long kBestKnown[] = {25544, 20580};
    // 0 and 1 for the two in kBestKnown, 2 for other members of the visual set, 3 for the rest.
    const auto rank = [&](const Satellite& s) {
        for (size_t i = 0; i < std::size(kBestKnown); ++i)
            if (s.number == kBestKnown[i]) return int(i);
        return visual.count(s.number) != 0 ? int(std::size(kBestKnown)) : int(std::size(kBestKnown)) + 1;
    };
    std::stable_sort(all.begin(), all.end(), [&](const Satellite& a, const Satellite& b) {
        const int ra = rank(a), rb = rank(b);
        // Equal ranks go by catalogue number. Sections with the same number keep their source
        // order, as the sort is stable.
        return ra != rb ? ra < rb : a.number < b.number;
    });
    std::string out;
    int written = 0;
    for (Satellite& s : all) {
        for (char& c : s.name)
            if (static_cast<unsigned char>(c) >= 0x80) c = '?';
        // A line of a two-line set has 69 characters and begins with its own line number. Sections
        // lacking a name or either line are passed over here, but still count as read.
        if (s.name.size() < 2 || s.one.size() != 69 || s.two.size() != 69 || s.one[0] != '1' || s.two[0] != '2')
            continue;
        out += s.name + "\n" + s.one + "\n" + s.two + "\n";
        ++written;
    }
    if (counts != nullptr) *counts = {int(all.size()), written};
    return out;
}

}  // namespace elements
