/*
 * Reads a binary galaxy catalogue and a text list of common names, and turns them into
 * fixed-column rows plus a list pairing PGC numbers with names. ReadCatalogue decodes the stream
 * into SourceObject records and ReadNames builds a map with keys such as "M 31". ConvertGalaxies
 * takes both, drops objects it cannot place or rate in brightness, derives distance, velocity,
 * size and supergalactic position, and formats the rest. The PGC number ties each name to its row.
 */
#include "tools/galaxies/galaxy_sources.h"
#include "foundation/geometry/matrices.h"
#include "foundation/geometry/vectors.h"
#include "foundation/time/localizer.h"
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace galaxies {
namespace {

// Reads big-endian values one after another from a view it does not own, so the bytes must outlive
// it. The format has no markers to find a place again: each field must be read in order, even if
// its value is not used.
class Reader {
public:
    explicit Reader(std::string_view bytes) : mBytes(bytes) {}
    bool AtEnd() const { return mAt >= mBytes.size(); }
    uint32_t U32() {
        Need(4);
        uint32_t v = 0;
        // The most significant byte comes first: 00 00 01 02 gives 258, whatever the byte order of
        // the machine.
        for (int i = 0; i < 4; ++i) v = (v << 8) | uint8_t(mBytes[mAt++]);
        return v;
    }
    double F64() {
        Need(8);
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v = (v << 8) | uint8_t(mBytes[mAt++]);
        return std::bit_cast<double>(v);
    }
    // UTF-16 text; characters beyond 7 bits become '?' (only designations and classes).
    std::string Text() {
        const uint32_t length = U32();
        // This length stands for no text and no bytes follow. It is odd, so it must be tested
        // before the check below.
        if (length == 0xFFFFFFFFu) return {};
        // The length counts bytes, two for each UTF-16 unit.
        if (length % 2 != 0) throw SourceError("odd text length at byte " + std::to_string(mAt));
        Need(length);
        std::string out;
        for (uint32_t i = 0; i < length; i += 2) {
            const unsigned code = (uint8_t(mBytes[mAt + i]) << 8) | uint8_t(mBytes[mAt + i + 1]);
            out += code < 128 ? char(code) : '?';
        }
        mAt += length;
        return out;
    }

private:
    void Need(size_t count) const {
        // mAt never passes the end, so the subtraction cannot wrap; mAt + count could, where
        // size_t has 32 bits.
        if (mBytes.size() - mAt < count) throw SourceError("catalogue cut short at byte " + std::to_string(mAt));
    }
    std::string_view mBytes;
    size_t mAt = 0;
};

// The catalogue numbers after the distances, in stream order; true marks a text field.
constexpr bool kDesignationIsText[] = {false, false, false, false, false, false, false, false, false, false,
                                       false, false, false, false, true,  false, false, true,  true,  true,
                                       true,  true,  true,  true,  false, false, false, false, false};
// Positions in the table above of the fields that are kept. They must agree with its flags: kHCG
// is a text, the others are numbers.
enum { kNGC = 0, kIC = 1, kMessier = 2, kPGC = 12, kUGC = 13, kHCG = 21 };

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return std::string(s);
}

// value in a field of width characters, right-aligned, with as many decimals (up to max)
// as fit.
std::string Fit(double value, int width, int maxDecimals) {
    // Pads to the full width, unlike a plain number. 123.456789 in 8 columns needs 9 characters
    // with 5 decimals, so 4 are used: "123.4568".
    for (int decimals = maxDecimals; decimals >= 0; --decimals) {
        char text[64];
        std::snprintf(text, sizeof(text), "%*.*f", width, decimals, value);
        if (int(std::strlen(text)) <= width) return text;
    }
    throw SourceError("a value does not fit its column: " + std::to_string(value));
}

// Columns count from 1. The row grows with spaces as needed, so skipped fields stay blank. Text is
// not cut here: callers must pass it at its field's width or it runs into the next one.
void Put(std::string& row, size_t firstColumn, std::string_view text) {
    if (row.size() < firstColumn - 1 + text.size()) row.resize(firstColumn - 1 + text.size(), ' ');
    row.replace(firstColumn - 1, text.size(), text);
}

std::string LeftAligned(std::string_view text, size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

std::string Designation(const SourceObject& o) {
    if (o.messier != 0) return "M " + std::to_string(o.messier);
    if (o.ngc != 0) return "NGC " + std::to_string(o.ngc);
    if (o.ic != 0) return "IC " + std::to_string(o.ic);
    // The last resort needs no test, since ConvertGalaxies leaves out objects whose PGC number is
    // 0.
    return "PGC " + std::to_string(o.pgc);
}

// "7a" is a member of the compact group H007. The program lists the codes in byte order, so
// the numbers take three digits (the groups run to 100) to be listed in number order.
std::string GroupCode(const std::string& hcg) {
    size_t digits = 0;
    while (digits < hcg.size() && hcg[digits] >= '0' && hcg[digits] <= '9') ++digits;
    // Without a leading number there is no group, and the caller leaves the field blank.
    if (digits == 0) return {};
    const std::string number = hcg.substr(0, digits);
    return "H" + std::string(number.size() < 3 ? 3 - number.size() : 0, '0') + number;
}

// The order of the keys decides when an object has names under several catalogues. The keys are
// built just as ReadNames builds them, with one space between prefix and number.
std::string CommonName(const SourceObject& o, const std::map<std::string, std::string>& names) {
    const std::pair<const char*, uint32_t> keys[] = {
        {"M", o.messier}, {"NGC", o.ngc}, {"IC", o.ic}, {"PGC", o.pgc}, {"UGC", o.ugc}};
    for (const auto& [prefix, number] : keys) {
        if (number == 0) continue;
        const auto found = names.find(std::string(prefix) + " " + std::to_string(number));
        if (found != names.end()) return found->second;
    }
    return {};
}

}  // namespace

std::vector<SourceObject> ReadCatalogue(std::string_view bytes) {
    Reader in(bytes);
    const std::string version = in.Text();
    // Checked before anything else is decoded, because the field order below is fixed and another
    // layout would be read as wrong values.
    if (version != "3.16") throw SourceError("catalogue version \"" + version + "\", not 3.16");
    in.Text();   // edition
    std::vector<SourceObject> objects;
    while (!in.AtEnd()) {
        SourceObject o;
        in.U32();   // id
        o.ra = in.F64();
        o.dec = in.F64();
        o.bMag = in.F64();
        o.vMag = in.F64();
        o.kind = in.U32();
        o.hubbleClass = in.Text();
        o.majorAxis = in.F64();
        o.minorAxis = in.F64();
        o.positionAngle = in.U32();
        o.redshift = in.F64();
        in.F64();   // its error
        in.F64();   // parallax and its error
        in.F64();
        o.distance = in.F64();
        in.F64();   // its error
        // Goes through all the fields, also those not kept, to bring the reader to the start of
        // the next object.
        for (int i = 0; i < int(std::size(kDesignationIsText)); ++i) {
            if (kDesignationIsText[i]) {
                std::string text = in.Text();
                if (i == kHCG) o.hcg = std::move(text);
                continue;
            }
            const uint32_t number = in.U32();
            if (i == kNGC) o.ngc = number;
            if (i == kIC) o.ic = number;
            if (i == kMessier) o.messier = number;
            if (i == kPGC) o.pgc = number;
            if (i == kUGC) o.ugc = number;
        }
        objects.push_back(std::move(o));
    }
    return objects;
}

std::map<std::string, std::string> ReadNames(std::string_view text, int& leftOut) {
    std::map<std::string, std::string> names;
    leftOut = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The key takes 20 columns, 5 for the prefix and 15 for the number, so a shorter line
        // cannot hold a name.
        if (line.empty() || line[0] == '#' || line.size() < 21) continue;
        const size_t open = line.find("_(\"");
        const size_t close = open == std::string_view::npos ? open : line.find("\")", open + 3);
        if (close == std::string_view::npos) continue;
        std::string name(line.substr(open + 3, close - open - 3));
        // Names beyond ASCII are not converted but skipped, and leftOut tells the caller how many.
        if (std::any_of(name.begin(), name.end(), [](char c) { return uint8_t(c) >= 128; })) {
            ++leftOut;
            continue;
        }
        name = Trim(name.substr(0, name.find(',')));   // a comma ends the name field
        const std::string key = Trim(line.substr(0, 5)) + " " + Trim(line.substr(5, 15));
        // emplace does not overwrite, so the first name listed for an object is kept.
        if (!name.empty()) names.emplace(key, name);
    }
    return names;
}

int StageCode(std::string_view text) {
    // Only the first word counts: "Sb, HII" is read as "Sb".
    std::string c(text.substr(0, text.find_first_of(", ")));
    // A number is the stage itself.
    if (!c.empty() && (c[0] == '-' || (c[0] >= '0' && c[0] <= '9'))) {
        char* end = nullptr;
        const double value = std::strtod(c.c_str(), &end);
        if (end == c.c_str()) return 99;
        // Rounded to the nearest stage and held within -6 to 11, so "3.7" gives 4. The result 99,
        // used throughout, means no known stage.
        return std::clamp(int(std::lround(value)), -6, 11);
    }
    // Drop the family and variety marks: "SA(s)b" -> "Sb", "SBc:" -> "Sc".
    std::string core;
    // Skips each part in parentheses and stops at a mark of doubt. "(R')SAB(rs)bc" leaves "SABbc",
    // which the next step makes "Sbc", stage 4.
    for (size_t i = 0; i < c.size(); ++i) {
        if (c[i] == '(') {
            const size_t close = c.find(')', i);
            if (close == std::string::npos) break;
            i = close;
        } else if (c[i] == ':' || c[i] == '?' || c[i] == '/' || c[i] == '.') {
            break;
        } else {
            core += c[i];
        }
    }
    // "SAB" must be tested before "SA", or "SABbc" would become "SBbc" and match nothing. The
    // capitals matter: "Sab" is a stage and stays whole.
    if (core.rfind("SAB", 0) == 0) core = "S" + core.substr(3);
    else if (core.rfind("SA", 0) == 0 || core.rfind("SB", 0) == 0) core = "S" + core.substr(2);
    if (core.rfind("IAB", 0) == 0 || core.rfind("IB", 0) == 0 || core.rfind("IA", 0) == 0) core = "I";
    static const std::pair<const char*, int> kStages[] = {
        {"cE", -6}, {"E", -5},  {"dE", -5}, {"E-S0", -3}, {"S0-", -3}, {"S0", -2}, {"S0+", -1}, {"S0-a", 0},
        {"S0a", 0}, {"Sa", 1},  {"Sab", 2}, {"Sb", 3},    {"Sbc", 4},  {"Sc", 5},  {"Scd", 6},  {"Sd", 7},
        {"Sdm", 8}, {"Sm", 9},  {"I", 10},  {"Im", 10},   {"Ir", 10},  {"dI", 10}};
    for (const auto& [name, stage] : kStages)
        if (core == name) return stage;
    return 99;
}

Converted ConvertGalaxies(const std::vector<SourceObject>& objects, const std::map<std::string, std::string>& names) {
    TMatrix3x3 frame;
    GetSupergalacticMatrix(frame);
    const double h = kHubbleConstant / 100.0;
    Converted out;
    for (const SourceObject& o : objects) {
        if (o.kind > 3) continue;
        const bool hasDistance = o.distance > 0.0;
        const bool hasRedshift = o.redshift > 0.0 && o.redshift < 99.0;
        const double magnitude = o.bMag < 99.0 ? o.bMag : o.vMag;
        // Written as a negated comparison so that a NaN magnitude is refused too. 99 or more means
        // that neither band has a value.
        if ((!hasDistance && !hasRedshift) || !(magnitude < 99.0)) continue;
        if (o.pgc == 0) {
            ++out.leftOut;
            continue;
        }
        // A measured distance, divided by 1000 to give megaparsecs, goes before one derived from
        // the redshift by Hubble's law. The velocity is chosen to match, so both agree with the
        // same Hubble constant.
        const double megaparsecs = hasDistance ? o.distance / 1000.0 : kSpeedOfLight * o.redshift / kHubbleConstant;
        const double velocity = hasDistance ? kHubbleConstant * megaparsecs : kSpeedOfLight * o.redshift;
        // The distance modulus, with the distance in parsecs. At 10 megaparsecs the logarithm is
        // 7, so magnitude 12 becomes 12 - 35 + 5 = -18.
        const double absolute = magnitude - 5.0 * std::log10(megaparsecs * 1e6) + 5.0;

        TCartesian equatorial;
        equatorial.SetFromSpherical(TSpherical(o.ra, o.dec, 1.0));
        TCartesian supergalactic;
        // The transpose of a rotation matrix is its inverse, so this applies the frame in the
        // opposite direction.
        TMatrix3x3::TransposeTimes(supergalactic, frame, equatorial);
        TSpherical sg;
        sg.SetFromCartesian(supergalactic);
        constexpr double kDegree = 180.0 / 3.141592653589793;

        std::string row;
        Put(row, 1, Fit(double(o.pgc), 8, 0));
        Put(row, 45, Fit(sg.longitude * kDegree, 8, 5));
        Put(row, 54, Fit(sg.latitude * kDegree, 8, 5));
        // Distances and diameters are written multiplied by h. A distance scaled by h changes the
        // absolute magnitude by -5 log h, so all three columns stay consistent.
        Put(row, 62, Fit(absolute - 5.0 * std::log10(h), 7, 3));
        if (o.majorAxis > 0.0) {
            // The true diameter over the distance is the major axis as an angle.
            const double kiloparsecs = megaparsecs * 1000.0 * o.majorAxis / kDegree;
            Put(row, 69, Fit(kiloparsecs * h, 6, 3));
            if (o.minorAxis > 0.0) {
                // Capped at 1, in case the minor axis is listed as the larger.
                Put(row, 76, Fit(std::min(o.minorAxis / o.majorAxis, 1.0), 4, 2));
                Put(row, 81, Fit(double(o.positionAngle % 360), 4, 0));
            }
        }
        const int stage = StageCode(o.hubbleClass);
        if (stage != 99) Put(row, 86, Fit(stage, 3, 0));
        Put(row, 90, Fit(megaparsecs * h, 7, 4));
        Put(row, 97, Fit(velocity, 8, 3));
        Put(row, 129, LeftAligned(Designation(o), 13));
        const std::string group = GroupCode(o.hcg);
        if (!group.empty()) Put(row, 145, LeftAligned(group, 5));
        out.rows.push_back(std::move(row));

        const std::string common = CommonName(o, names);
        if (!common.empty()) out.names.emplace_back(std::to_string(o.pgc), common);
    }
    return out;
}

}  // namespace galaxies
