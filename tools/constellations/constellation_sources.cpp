#include "tools/constellations/constellation_sources.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include "layers/constellations/constellation_geometry.h"
#include "tools/vsop87/js_literal.h"

namespace constellations {
namespace {

namespace geometry = constellation_geometry;

// "H:MM:SS" or "D:MM" (with a sign) into seconds or minutes.
int32_t ReadSexagesimal(const std::string& text, bool withSeconds) {
    int a = 0, b = 0, c = 0;
    const bool negative = !text.empty() && text[0] == '-';
    const char* start = text.c_str() + (negative || (!text.empty() && text[0] == '+') ? 1 : 0);
    const int got = withSeconds ? std::sscanf(start, "%d:%d:%d", &a, &b, &c) : std::sscanf(start, "%d:%d", &a, &b);
    if (got != (withSeconds ? 3 : 2)) throw SourceError("bad angle '" + text + "'");
    const int32_t value = withSeconds ? a * 3600 + b * 60 + c : a * 60 + b;
    return negative ? -value : value;
}

// Unicode spaces (U+00A0, U+2000..U+200A, U+202F) become plain ones.
std::string PlainSpaces(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto u = [&](size_t k) { return uint8_t(text[k]); };
        if (u(i) == 0xC2 && i + 1 < text.size() && u(i + 1) == 0xA0) {
            out += ' ';
            ++i;
        } else if (u(i) == 0xE2 && i + 2 < text.size() && u(i + 1) == 0x80 &&
                   ((u(i + 2) >= 0x80 && u(i + 2) <= 0x8A) || u(i + 2) == 0xAF)) {
            out += ' ';
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) out[at + size_t(k)] = uint8_t(v >> (24 - 8 * k));
}

void PutPacked(std::vector<uint8_t>& out, size_t at, const TCartesian& v) { geometry::PackDirection(v, &out[at]); }

TCartesian Direction(double raRadians, double decRadians) {
    return TCartesian(std::cos(decRadians) * std::cos(raRadians), std::cos(decRadians) * std::sin(raRadians),
                      std::sin(decRadians));
}

// The sky cut along every right ascension and declination of the table and of the lookup grid.
class FineGrid {
public:
    explicit FineGrid(const std::vector<Span>& spans) {
        std::set<int32_t> ras{0, 86400}, decs{-5400, 5400};
        for (const Span& s : spans) {
            ras.insert(s.raLow);
            ras.insert(s.raHigh);
            decs.insert(s.decLow);
        }
        for (int c = 0; c <= geometry::kColumns; ++c) ras.insert(c * 86400 / geometry::kColumns);
        for (int r = 0; r <= geometry::kRows; ++r) decs.insert(5400 - r * 10800 / geometry::kRows);
        ra.assign(ras.begin(), ras.end());
        dec.assign(decs.begin(), decs.end());
    }
    int Columns() const { return int(ra.size()) - 1; }
    int Rows() const { return int(dec.size()) - 1; }
    double RaRadians(int i) const { return double(ra[size_t(i % Columns())]) * std::numbers::pi / 43200.0; }
    double DecRadians(int j) const { return double(dec[size_t(j)]) * std::numbers::pi / 10800.0; }
    TCartesian Centre(int i, int j) const {
        return Direction((double(ra[size_t(i)]) + double(ra[size_t(i) + 1])) / 2.0 * std::numbers::pi / 43200.0,
                         (double(dec[size_t(j)]) + double(dec[size_t(j) + 1])) / 2.0 * std::numbers::pi / 10800.0);
    }
    double CentreRaHours(int i) const { return (double(ra[size_t(i)]) + double(ra[size_t(i) + 1])) / 7200.0; }
    double CentreDecDegrees(int j) const { return (double(dec[size_t(j)]) + double(dec[size_t(j) + 1])) / 120.0; }
    double Area(int i, int j) const {
        return double(ra[size_t(i) + 1] - ra[size_t(i)]) * (std::sin(DecRadians(j + 1)) - std::sin(DecRadians(j)));
    }

    std::vector<int32_t> ra, dec;
};

struct Point {
    int i, j;   // lattice corner: right ascension index (wrapping), declination index
    bool operator<(const Point& o) const { return i != o.i ? i < o.i : j < o.j; }
    bool operator==(const Point& o) const { return i == o.i && j == o.j; }
};

// The outline of one region of cells, the region on its left, as lattice corners.
std::vector<Point> TraceOutline(const FineGrid& grid, const std::vector<int>& labels, int label, int entry) {
    const int nc = grid.Columns(), nr = grid.Rows();
    auto in = [&](int i, int j) { return j >= 0 && j < nr && labels[size_t(((i % nc) + nc) % nc) * nr + j] == label; };
    std::map<Point, std::vector<Point>> next;
    size_t edges = 0;
    auto edge = [&](Point a, Point b) {
        a.i %= nc;
        b.i %= nc;
        next[a].push_back(b);
        ++edges;
    };
    for (int i = 0; i < nc; ++i) {
        for (int j = 0; j < nr; ++j) {
            if (!in(i, j)) continue;
            if (j > 0 && !in(i, j - 1)) edge({i, j}, {i + 1, j});
            if (!in(i + 1, j)) edge({i + 1, j}, {i + 1, j + 1});
            if (j < nr - 1 && !in(i, j + 1)) edge({i + 1, j + 1}, {i, j + 1});
            if (!in(i - 1, j)) edge({i, j + 1}, {i, j});
        }
    }
    if (next.empty()) throw SourceError("entry " + std::to_string(entry) + " has no outline");
    std::vector<Point> loop;
    Point at = next.begin()->first;
    const Point first = at;
    do {
        auto found = next.find(at);
        if (found == next.end() || found->second.size() != 1)
            throw SourceError("entry " + std::to_string(entry) + " has a pinched or open outline");
        loop.push_back(at);
        at = found->second.front();
    } while (!(at == first) && loop.size() <= edges);
    if (loop.size() != edges) throw SourceError("entry " + std::to_string(entry) + " has more than one outline");
    return loop;
}

// Corners where the outline goes on straight are dropped; parallel edges longer than a
// quarter turn are cut, so that every one is the short arc between its ends.
std::vector<TCartesian> OutlineVertices(const FineGrid& grid, const std::vector<Point>& loop) {
    const int nc = grid.Columns();
    enum { kEast, kNorth, kWest, kSouth };
    auto heading = [&](const Point& a, const Point& b) {
        return a.j == b.j ? ((b.i - a.i + nc) % nc == 1 ? kEast : kWest) : (b.j > a.j ? kNorth : kSouth);
    };
    const size_t n = loop.size();
    std::vector<std::pair<Point, int>> corners;   // with the heading of the edge that leaves it
    for (size_t k = 0; k < n; ++k) {
        const int in = heading(loop[(k + n - 1) % n], loop[k]), out = heading(loop[k], loop[(k + 1) % n]);
        if (in != out) corners.emplace_back(loop[k], out);
    }
    std::vector<TCartesian> vertices;
    constexpr double kTurn = 2.0 * std::numbers::pi;
    for (size_t k = 0; k < corners.size(); ++k) {
        const auto& [a, way] = corners[k];
        const Point& b = corners[(k + 1) % corners.size()].first;
        vertices.push_back(Direction(grid.RaRadians(a.i), grid.DecRadians(a.j)));
        if (way != kEast && way != kWest) continue;
        const double from = grid.RaRadians(a.i), to = grid.RaRadians(b.i);
        double sweep = std::fmod(way == kEast ? to - from : from - to, kTurn);
        if (sweep <= 0.0) sweep += kTurn;   // a whole parallel when the ends meet
        if (way == kWest) sweep = -sweep;
        const int pieces = int(std::ceil(std::fabs(sweep) / (kTurn / 4.0) - 1e-12));
        for (int p = 1; p < pieces; ++p)
            vertices.push_back(Direction(from + sweep * double(p) / double(pieces), grid.DecRadians(a.j)));
    }
    return vertices;
}

}  // namespace

std::vector<Span> ReadSpans(std::string_view text) {
    std::vector<Span> spans;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string from, to, dec, name;
        if (!(fields >> from)) continue;
        if (!(fields >> to >> dec >> name)) throw SourceError("bad span line '" + line + "'");
        Span s{ReadSexagesimal(from, true), ReadSexagesimal(to, true), ReadSexagesimal(dec, false), name};
        if (s.raLow < 0 || s.raHigh > 86400 || s.raLow >= s.raHigh || s.decLow < -5400 || s.decLow > 5400)
            throw SourceError("span out of range '" + line + "'");
        spans.push_back(s);
    }
    if (spans.empty()) throw SourceError("no spans");
    return spans;
}

std::vector<Entry> ReadEntries(std::string_view json) {
    std::vector<Entry> entries;
    try {
        size_t pos = 0;
        const vsop87::JsValue root = vsop87::ParseJsLiteral(json, pos);
        const vsop87::JsValue* features = root.Find("features");
        if (features == nullptr) throw SourceError("no features");
        for (const vsop87::JsValue& f : features->items) {
            const vsop87::JsValue* id = f.Find("id");
            const vsop87::JsValue* props = f.Find("properties");
            const vsop87::JsValue* geom = f.Find("geometry");
            const vsop87::JsValue* at = geom != nullptr ? geom->Find("coordinates") : nullptr;
            auto text = [&](const char* key) {
                const vsop87::JsValue* v = props != nullptr ? props->Find(key) : nullptr;
                if (v == nullptr || v->kind != vsop87::JsValue::Kind::String || v->text.empty())
                    throw SourceError(std::string("an entry has no ") + key);
                return PlainSpaces(v->text);
            };
            if (id == nullptr || at == nullptr || at->items.size() != 2) throw SourceError("an entry is incomplete");
            Entry e{id->text, text("name"), text("en"), text("gen"), std::fmod(at->items[0].number + 360.0, 360.0),
                    at->items[1].number};
            entries.push_back(e);
        }
    } catch (const vsop87::JsSyntaxError& e) {
        throw SourceError(e.what());
    }
    if (entries.size() != geometry::kEntryCount) throw SourceError("the name list does not have 89 entries");
    return entries;
}

int RomanSpanAt(const std::vector<Span>& spans, double raHours, double decDegrees) {
    const double ra = raHours * 3600.0, dec = decDegrees * 60.0;
    for (size_t k = 0; k < spans.size(); ++k) {
        const Span& s = spans[k];
        if (dec >= double(s.decLow) && ra >= double(s.raLow) && ra < double(s.raHigh)) return int(k);
    }
    return -1;
}

namespace {

constexpr const char* kZodiac[] = {"Ari", "Tau", "Gem", "Cnc", "Leo", "Vir", "Lib", "Sco", "Sgr", "Cap", "Aqr", "Psc"};
constexpr int kSerpensCaput = 75, kSerpensCauda = 76;

std::vector<int> LabelCells(const FineGrid& grid, const std::vector<Span>& spans, const std::vector<Entry>& entries) {
    std::map<std::string, int> index;
    for (size_t e = 0; e < entries.size(); ++e) index.emplace(entries[e].abbreviation, int(e));   // Ser: the first
    const int nc = grid.Columns(), nr = grid.Rows();
    std::vector<int> labels(size_t(nc) * size_t(nr));
    for (int i = 0; i < nc; ++i) {
        for (int j = 0; j < nr; ++j) {
            const int k = RomanSpanAt(spans, grid.CentreRaHours(i), grid.CentreDecDegrees(j));
            if (k < 0) throw SourceError("a piece of the sky is in no span");
            auto found = index.find(spans[size_t(k)].abbreviation);
            if (found == index.end()) throw SourceError("span of unknown constellation " + spans[size_t(k)].abbreviation);
            labels[size_t(i) * size_t(nr) + size_t(j)] = found->second;
        }
    }
    // Serpens has two regions: the western one is the head, the eastern one the tail.
    std::vector<int> component(labels.size(), -1);
    std::vector<double> meanRa;
    for (size_t start = 0; start < labels.size(); ++start) {
        if (labels[start] != kSerpensCaput || component[start] >= 0) continue;
        const int id = int(meanRa.size());
        double sum = 0.0, weight = 0.0;
        std::vector<size_t> stack{start};
        component[start] = id;
        while (!stack.empty()) {
            const size_t at = stack.back();
            stack.pop_back();
            const int i = int(at / size_t(nr)), j = int(at % size_t(nr));
            sum += grid.CentreRaHours(i) * grid.Area(i, j);
            weight += grid.Area(i, j);
            const int near[4][2] = {{(i + 1) % nc, j}, {(i + nc - 1) % nc, j}, {i, j + 1}, {i, j - 1}};
            for (const auto& n : near) {
                if (n[1] < 0 || n[1] >= nr) continue;
                const size_t k = size_t(n[0]) * size_t(nr) + size_t(n[1]);
                if (labels[k] == kSerpensCaput && component[k] < 0) {
                    component[k] = id;
                    stack.push_back(k);
                }
            }
        }
        meanRa.push_back(sum / weight);
    }
    if (meanRa.size() != 2) throw SourceError("Serpens does not have two regions");
    const int tail = meanRa[0] > meanRa[1] ? 0 : 1;
    for (size_t k = 0; k < labels.size(); ++k)
        if (component[k] == tail) labels[k] = kSerpensCauda;
    return labels;
}

// Packed and read back as the program reads it.
TCartesian Quantised(const TCartesian& v) {
    uint8_t bytes[12];
    geometry::PackDirection(v, bytes);
    return geometry::UnpackDirection(bytes);
}

}  // namespace

Resources BuildResources(const std::vector<Span>& spans, const std::vector<Entry>& entries,
                         std::string_view blobPrefix) {
    if (entries.size() != geometry::kEntryCount || entries[kSerpensCaput].abbreviation != "Ser" ||
        entries[kSerpensCauda].abbreviation != "Ser")
        throw SourceError("the name list is not in the entries' order");
    const FineGrid grid(spans);
    const int nc = grid.Columns(), nr = grid.Rows();
    const std::vector<int> labels = LabelCells(grid, spans, entries);
    Resources out;

    // Outlines, the polar ones turned so that the pole's side counts as inside.
    std::vector<std::vector<TCartesian>> outlines(geometry::kEntryCount);
    for (int e = 0; e < geometry::kEntryCount; ++e) {
        for (const TCartesian& v : OutlineVertices(grid, TraceOutline(grid, labels, e, e)))
            outlines[size_t(e)].push_back(Quantised(v));
        const double poleSide = e == geometry::kNorthPolarEntry ? 1.0 : e == geometry::kSouthPolarEntry ? -1.0 : 0.0;
        if (poleSide != 0.0) {
            const int sum = geometry::OutlineSum(Direction(0.1, poleSide * 1.5697), outlines[size_t(e)]);
            if (sum * poleSide < 0) std::reverse(outlines[size_t(e)].begin(), outlines[size_t(e)].end());
        }
    }
    out.directory.assign(size_t(geometry::kEntryCount) * 104, 0);
    for (int e = 0; e < geometry::kEntryCount; ++e) {
        const auto& outline = outlines[size_t(e)];
        const size_t at = out.outlines.size();
        out.outlines.resize(at + 4 + 12 * outline.size());
        PutU32(out.outlines, at, uint32_t(outline.size()));
        for (size_t k = 0; k < outline.size(); ++k) PutPacked(out.outlines, at + 4 + 12 * k, outline[k]);
        const Entry& entry = entries[size_t(e)];
        PutU32(out.directory, size_t(e) * 104, uint32_t(at));
        PutPacked(out.directory, size_t(e) * 104 + 76,
                  Direction(entry.labelRa * std::numbers::pi / 180.0, entry.labelDec * std::numbers::pi / 180.0));
        for (const char* z : kZodiac)
            if (entry.abbreviation == z) out.directory[size_t(e) * 104 + 102] = 1;
    }

    // The lookup grid: every entry that covers part of a cell, the largest part first.
    std::vector<std::vector<uint8_t>> candidates(size_t(geometry::kColumns) * geometry::kRows);
    {
        std::vector<std::map<int, double>> areas(candidates.size());
        for (int i = 0; i < nc; ++i)
            for (int j = 0; j < nr; ++j) {
                const int c = grid.ra[size_t(i)] / (86400 / geometry::kColumns);
                const int r = (5400 - grid.dec[size_t(j) + 1]) / (10800 / geometry::kRows);
                areas[size_t(c) * geometry::kRows + size_t(r)][labels[size_t(i) * size_t(nr) + size_t(j)]] +=
                    grid.Area(i, j);
            }
        out.grid.assign(candidates.size() * 6, 0);
        for (size_t cell = 0; cell < areas.size(); ++cell) {
            std::vector<std::pair<double, int>> byArea;
            for (const auto& [label, area] : areas[cell]) byArea.emplace_back(-area, label);
            std::sort(byArea.begin(), byArea.end());
            if (byArea.empty() || byArea.size() > 4)
                throw SourceError("lookup cell " + std::to_string(cell) + " needs " + std::to_string(byArea.size()) +
                                  " candidates");
            out.maxCandidates = std::max(out.maxCandidates, int(byArea.size()));
            out.grid[cell * 6 + 1] = uint8_t(byArea.size() - 1);
            for (size_t k = 0; k < 4; ++k) {
                const uint8_t c = k < byArea.size() ? uint8_t(byArea[k].second) : geometry::kNoConstellation;
                out.grid[cell * 6 + 2 + k] = c;
                if (k < byArea.size()) candidates[cell].push_back(c);
            }
        }
    }

    // Every piece of the sky the table cuts must come out as the table says.
    for (int i = 0; i < nc; ++i)
        for (int j = 0; j < nr; ++j) {
            const TCartesian p = grid.Centre(i, j);
            int column = 0, row = 0;
            geometry::GridCellOf(p, column, row);
            const auto& list = candidates[size_t(column) * geometry::kRows + size_t(row)];
            int found = list.back();
            for (size_t k = 0; k + 1 < list.size(); ++k)
                if (geometry::SumMeansInside(geometry::OutlineSum(p, outlines[list[k]]), list[k])) {
                    found = list[k];
                    break;
                }
            if (found != labels[size_t(i) * size_t(nr) + size_t(j)])
                throw SourceError("the outlines give entry " + std::to_string(found) + " at RA " +
                                  std::to_string(grid.CentreRaHours(i)) + "h Dec " +
                                  std::to_string(grid.CentreDecDegrees(j)) + " where the table gives " +
                                  std::to_string(labels[size_t(i) * size_t(nr) + size_t(j)]));
        }

    // The name lists: two names per entry; one label and one genitive per constellation.
    std::ostringstream text;
    text << "# Made at build time from the constellation sources: do not edit.\nSTR# 9500\n";
    for (size_t e = 0; e < entries.size(); ++e)
        text << 2 * e + 1 << ' ' << entries[e].latin << '\n' << 2 * e + 2 << ' ' << entries[e].english << '\n';
    // 10058: the abbreviations, which star searches accept as a third form.
    for (const int list : {10055, 10056, 10058}) {
        text << "STR# " << list << '\n';
        for (size_t e = 0; e < entries.size(); ++e) {
            if (e == size_t(kSerpensCauda)) continue;   // the two parts share one item
            const Entry& entry = entries[e];
            text << (e < size_t(kSerpensCauda) ? e + 1 : e) << ' '
                 << (list == 10055 ? entry.english : list == 10056 ? entry.genitive : entry.abbreviation) << '\n';
        }
    }
    const char* names[5] = {"outlines", "directory", "grid", "figures", "default-figures"};
    for (int id = 0; id < 5; ++id) text << "BLOB CoD2 " << id << ' ' << blobPrefix << names[id] << ".bin\n";
    out.source = text.str();
    return out;
}

}  // namespace constellations
