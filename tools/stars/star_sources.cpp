#include "tools/stars/star_sources.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tools/stars/zone_files.h"
#include "tools/vsop87/js_literal.h"

namespace starsource {

const char* const kConstellationAbbreviations[88] = {
    "And", "Ant", "Aps", "Aqr", "Aql", "Ara", "Ari", "Aur", "Boo", "Cae", "Cam", "Cnc", "CVn", "CMa", "CMi",
    "Cap", "Car", "Cas", "Cen", "Cep", "Cet", "Cha", "Cir", "Col", "Com", "CrA", "CrB", "Crv", "Crt", "Cru",
    "Cyg", "Del", "Dor", "Dra", "Equ", "Eri", "For", "Gem", "Gru", "Her", "Hor", "Hya", "Hyi", "Ind", "Lac",
    "Leo", "LMi", "Lep", "Lib", "Lup", "Lyn", "Lyr", "Men", "Mic", "Mon", "Mus", "Nor", "Oct", "Oph", "Ori",
    "Pav", "Peg", "Per", "Phe", "Pic", "Psc", "PsA", "Pup", "Pyx", "Ret", "Sge", "Sgr", "Sco", "Scl", "Sct",
    "Ser", "Sex", "Tau", "Tel", "Tri", "TrA", "Tuc", "UMa", "UMi", "Vel", "Vir", "Vol", "Vul"};

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": missing");
    return {std::istreambuf_iterator<char>(in), {}};
}

// Tab-separated lines; '#' lines are comments.
template <typename Row>
void ForEachRow(const std::string& path, Row row) {
    std::istringstream lines(ReadText(path));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        size_t start = 0;
        for (;;) {
            const size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        row(fields);
    }
}

int32_t ToInt(const std::string& s) { return s.empty() ? 0 : std::atoi(s.c_str()); }

// The Greek letter of a Bayer designation as the symbol font's Latin letter; digits kept.
std::string SymbolFontBayer(const std::string& utf8) {
    static const std::map<std::string, char> letters = {
        {"α", 'a'}, {"β", 'b'}, {"γ", 'g'}, {"δ", 'd'}, {"ε", 'e'}, {"ζ", 'z'}, {"η", 'h'}, {"θ", 'q'},
        {"ι", 'i'}, {"κ", 'k'}, {"λ", 'l'}, {"μ", 'm'}, {"ν", 'n'}, {"ξ", 'x'}, {"ο", 'o'}, {"π", 'p'},
        {"ρ", 'r'}, {"σ", 's'}, {"τ", 't'}, {"υ", 'u'}, {"φ", 'f'}, {"χ", 'c'}, {"ψ", 'y'}, {"ω", 'w'}};
    if (utf8.size() < 2) return {};
    const auto it = letters.find(utf8.substr(0, 2));
    if (it == letters.end()) return {};
    std::string out(1, it->second);
    for (char c : utf8.substr(2))
        if (c >= '0' && c <= '9') out += c;
    return out;
}

// Mac Roman shares ASCII; other characters are left out of the names.
std::string AsciiOnly(const std::string& s) {
    std::string out;
    for (unsigned char c : s)
        if (c >= 32 && c < 127) out += char(c);
    return out;
}

int32_t VariabilityOf(const std::string& type) {
    if (!type.empty() && type[0] == 'E') return 2;
    static const char* const pulsating[] = {"M", "SR", "L", "RR", "DCEP", "CEP", "CW", "DSCT", "BCEP", "RV",
                                            "GDOR", "SXPHE", "ACYG", "PVTEL", "BLBOO", "SPB", "ZZ", "LPB"};
    for (const char* p : pulsating)
        if (type.rfind(p, 0) == 0) return 1;
    return 3;
}

}  // namespace

std::vector<SourceStar> ReadStarSources(const std::string& folder) {
    const std::string dir = folder + "/";
    // d3-celestial: magnitudes to 0.01 and colours to 0.001 by Hipparcos number.
    struct MagColour {
        double mag;
        double bv;
        bool hasBv;
    };
    std::map<int32_t, MagColour> fine;
    {
        const std::string text = ReadText(dir + "stars.14.json");
        size_t pos = 0;
        const vsop87::JsValue root = vsop87::ParseJsLiteral(text, pos);
        const vsop87::JsValue* features = root.Find("features");
        if (features == nullptr) throw std::runtime_error("stars.14.json: no features");
        for (const vsop87::JsValue& f : features->items) {
            const vsop87::JsValue* id = f.Find("id");
            const vsop87::JsValue* props = f.Find("properties");
            if (id == nullptr || props == nullptr) continue;
            const vsop87::JsValue* mag = props->Find("mag");
            const vsop87::JsValue* bv = props->Find("bv");
            if (mag == nullptr) continue;
            MagColour mc{mag->number, 0, false};
            if (bv != nullptr && bv->kind == vsop87::JsValue::Kind::String && !bv->text.empty()) {
                mc.bv = std::atof(bv->text.c_str());
                mc.hasBv = true;
            }
            fine[int32_t(id->number)] = mc;
        }
    }
    std::map<int32_t, std::pair<double, double>> motions;
    ForEachRow(dir + "hip_pm.dat", [&](const std::vector<std::string>& f) {
        if (f.size() >= 3) motions[ToInt(f[0])] = {std::atof(f[1].c_str()), std::atof(f[2].c_str())};
    });
    std::map<int32_t, double> parallaxErrors;
    ForEachRow(dir + "hip_plx_err.dat", [&](const std::vector<std::string>& f) {
        if (f.size() >= 2) parallaxErrors[ToInt(f[0])] = std::atof(f[1].c_str());
    });
    std::map<int32_t, int32_t> variables;
    ForEachRow(dir + "gcvs_hip_part.dat", [&](const std::vector<std::string>& f) {
        if (f.size() >= 3) variables.emplace(ToInt(f[0]), VariabilityOf(f[2]));
    });
    std::set<int32_t> doubles;
    ForEachRow(dir + "wds_hip_part.dat", [&](const std::vector<std::string>& f) { doubles.insert(ToInt(f[0])); });

    struct Names {
        std::string name, bayer, flamsteed;
        int32_t constellation = 0;
    };
    std::map<int32_t, Names> names;
    {
        const std::string text = ReadText(dir + "starnames.json");
        size_t pos = 0;
        const vsop87::JsValue root = vsop87::ParseJsLiteral(text, pos);
        for (size_t k = 0; k < root.keys.size(); ++k) {
            const vsop87::JsValue& v = root.items[k];
            auto field = [&](const char* key) {
                const vsop87::JsValue* p = v.Find(key);
                return p != nullptr && p->kind == vsop87::JsValue::Kind::String ? p->text : std::string();
            };
            Names n;
            n.name = AsciiOnly(field("name"));
            n.bayer = SymbolFontBayer(field("bayer"));
            n.flamsteed = AsciiOnly(field("flam"));
            const std::string c = field("c");
            for (int32_t i = 0; i < 88; ++i)
                if (c == kConstellationAbbreviations[i]) n.constellation = i + 1;
            if (!n.name.empty() || !n.bayer.empty() || !n.flamsteed.empty()) names[ToInt(root.keys[k])] = n;
        }
    }

    std::vector<SourceStar> out;
    std::set<int32_t> named;   // a name goes to the first (brightest-file) entry of a number
    for (const char* file : {"stars_0_0v0_8.cat", "stars_1_0v0_8.cat", "stars_2_0v0_8.cat", "stars_3_1v0_4.cat"}) {
        const std::vector<ZoneStar> zone = ReadZoneFile(dir + file);
        // The zone files' own proper-motion codes, scaled by the Hipparcos stars of the file.
        double codeSum = 0, masSum = 0;
        for (const ZoneStar& s : zone) {
            const auto m = motions.find(s.hip);
            if (s.hip == 0 || m == motions.end()) continue;
            codeSum += std::hypot(double(s.dx0), double(s.dx1));
            masSum += std::hypot(m->second.first, m->second.second);
        }
        const double masPerCode = codeSum > 0 ? masSum / codeSum : 0.0;
        for (const ZoneStar& s : zone) {
            SourceStar star;
            star.hip = s.hip;
            star.x = s.x;
            star.y = s.y;
            star.z = s.z;
            star.level = int32_t(std::lround(s.milliMag / 10.0));
            star.bv = int32_t(std::lround(s.bv * 1000.0));
            star.parallax = s.parallax * 0.01;
            star.pmRA = s.dx0 * masPerCode;
            star.pmDec = s.dx1 * masPerCode;
            if (s.hip != 0) {
                if (const auto f = fine.find(s.hip); f != fine.end() && named.count(s.hip) == 0) {
                    star.level = int32_t(std::lround(f->second.mag * 100.0));
                    if (f->second.hasBv) star.bv = int32_t(std::lround(f->second.bv * 1000.0));
                }
                if (const auto m = motions.find(s.hip); m != motions.end()) {
                    star.pmRA = m->second.first;
                    star.pmDec = m->second.second;
                }
                const auto e = parallaxErrors.find(s.hip);
                star.parallaxUsable = star.parallax > 0 && e != parallaxErrors.end() && star.parallax >= 2.0 * e->second;
                if (const auto v = variables.find(s.hip); v != variables.end()) star.variability = v->second;
                star.multiple = doubles.count(s.hip) != 0;
                if (const auto n = names.find(s.hip); n != names.end() && named.insert(s.hip).second) {
                    star.name = n->second.name;
                    star.bayer = n->second.bayer;
                    star.flamsteed = n->second.flamsteed;
                    star.constellation = n->second.constellation;
                }
                named.insert(s.hip);
            }
            out.push_back(star);
        }
    }
    return out;
}

}  // namespace starsource
