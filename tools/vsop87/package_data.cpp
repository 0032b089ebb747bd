/*
 * Turns parsed JavaScript constants into typed series and tables, and rejects input that does not
 * have the expected shape. ReadPlanetSeries, ReadMoonTables and ReadPlutoTable take the text of a
 * source file and get a JsValue tree from ParseJsConstant. They check it on the way down and copy
 * the numbers out through ReadCoordinate, Integer or ScaledWhole. The Expect helpers return
 * references into that tree, so it must stay in a local variable while they are used.
 */
#include "tools/vsop87/package_data.h"
#include <cmath>
#include <string>

namespace vsop87 {

const std::array<const char*, kPlanets> kPlanetNames = {"mercury", "venus",  "earth",  "mars",
                                                        "jupiter", "saturn", "uranus", "neptune"};

namespace {

constexpr std::array<const char*, kCoordinates> kCoordinateKeys = {"L", "B", "R"};

// Takes the pointer from Find as it is, so an absent key and a value of another kind end in the
// same error.
const JsValue& Expect(const JsValue* v, JsValue::Kind kind, const std::string& what) {
    if (!v || v->kind != kind) throw DataError(what + ": missing or of the wrong kind");
    return *v;
}

// A size of 0 means any length, empty included.
const JsValue& ExpectArray(const JsValue& v, size_t size, const std::string& what) {
    if (v.kind != JsValue::Kind::Array || (size && v.items.size() != size))
        throw DataError(what + ": expected an array of " + std::to_string(size));
    return v;
}

// Accepts the single digits 0 to 5; 6 fails the upper bound and 00 the length test, so the result
// can index an array of kPowers.
int PowerOfKey(const std::string& key, const std::string& what) {
    if (key.size() != 1 || key[0] < '0' || key[0] >= char('0' + kPowers))
        throw DataError(what + ": unexpected power '" + key + "'");
    return key[0] - '0';
}

// Distributes the rows of one coordinate over out by power. Under key 3, the rows term, NaN row,
// term, NaN row, term fill powers 3, 4 and 5, which requires that keys 4 and 5 are absent.
void ReadCoordinate(const JsValue& powers, std::array<std::vector<Term>, kPowers>& out, const std::string& what) {
    std::array<bool, kPowers> claimed{};
    std::array<bool, kPowers> inSource{};
    // Filled before any row is read, so that a NaN row can see the key of a later power the loop
    // has not reached yet.
    for (const std::string& key : powers.keys) inSource[PowerOfKey(key, what)] = true;
    for (int p = 0; p < kPowers; ++p) {
        const JsValue* rows = powers.Find(std::string(1, char('0' + p)));
        if (!rows) continue;
        std::string where = what + std::to_string(p);
        ExpectArray(*rows, 0, where);
        if (claimed[p]) throw DataError(where + ": power also made from the power before");
        claimed[p] = true;
        int power = p;
        for (size_t i = 0; i < rows->items.size(); ++i) {
            const JsValue& row = rows->items[i];
            std::string at = where + " row " + std::to_string(i + 1);
            ExpectArray(row, 3, at);
            int nans = 0;
            for (const JsValue& x : row.items) {
                if (x.kind != JsValue::Kind::Number) throw DataError(at + ": not a number");
                nans += std::isnan(x.number) ? 1 : 0;
            }
            if (nans == 3) {
                ++power;
                // The range test comes first because power may be 6 here, which must not index the
                // arrays.
                if (power >= kPowers || claimed[power] || inSource[power])
                    throw DataError(at + ": NaN row leads to power " + std::to_string(power) + ", which is taken");
                claimed[power] = true;
                continue;
            }
            Term t{row.items[0].number, row.items[1].number, row.items[2].number};
            // One or two NaN in a row do not make a marker and end here, as does an infinity.
            if (!std::isfinite(t.a) || !std::isfinite(t.b) || !std::isfinite(t.c))
                throw DataError(at + ": not a finite term");
            out[power].push_back(t);
        }
    }
}

// The negated <= also rejects NaN. Callers pass at most 1e9, which fits int32_t, so the cast keeps
// the value.
int32_t Integer(const JsValue& v, double limit, const std::string& what) {
    if (v.kind != JsValue::Kind::Number || !(std::fabs(v.number) <= limit) || std::trunc(v.number) != v.number)
        throw DataError(what + ": not an integer within range");
    return int32_t(v.number);
}

// A package value in degrees or AU, brought to whole units of 1/scale.
double ScaledWhole(const JsValue& v, double scale, const std::string& what) {
    // With this bound and a scale of at most 1e7 the product stays within 1e13, where a double
    // holds whole numbers exactly.
    if (v.kind != JsValue::Kind::Number || !std::isfinite(v.number) || std::fabs(v.number) > 1e6)
        throw DataError(what + ": not a finite number");
    double scaled = v.number * scale;
    // Decimal fractions are rarely exact in binary, so the product may miss its whole number
    // slightly. At scale 1e6, 0.000019 becomes 19, while 0.0000195 gives 19.5 and fails the
    // tolerance below.
    double whole = std::nearbyint(scaled);
    if (std::fabs(scaled - whole) > 1e-4) throw DataError(what + ": not a whole number of table units");
    // Without the addition, a source value of -0 would reach the generated table as -0.0.
    return whole + 0.0;  // no negative zero
}

}  // namespace

size_t PlanetSeries::TermCount() const {
    size_t n = 0;
    for (const auto& coordinate : series)
        for (const auto& power : coordinate) n += power.size();
    return n;
}

PlanetSeries ReadPlanetSeries(std::string_view source, std::string_view planetName) {
    std::string name(planetName);
    JsValue m = ParseJsConstant(source, "m");
    const JsValue& type = Expect(m.Find("type"), JsValue::Kind::String, name + " type");
    const JsValue& fileName = Expect(m.Find("name"), JsValue::Kind::String, name + " name");
    if (type.text != "D") throw DataError(name + ": VSOP87 version " + type.text + ", version D expected");
    if (fileName.text != name) throw DataError(name + ": the file holds " + fileName.text);
    PlanetSeries result;
    for (int c = 0; c < kCoordinates; ++c) {
        std::string what = name + " " + kCoordinateKeys[c];
        ReadCoordinate(Expect(m.Find(kCoordinateKeys[c]), JsValue::Kind::Object, what), result.series[c], what);
    }
    return result;
}

MoonTables ReadMoonTables(std::string_view source) {
    MoonTables t;
    const JsValue taValue = ParseJsConstant(source, "ta");
    const JsValue& ta = ExpectArray(taValue, 60, "moon ta");
    for (size_t i = 0; i < ta.items.size(); ++i) {
        std::string at = "moon ta row " + std::to_string(i + 1);
        const JsValue& r = ExpectArray(ta.items[i], 6, at);
        t.longitudeDistance.push_back({Integer(r.items[0], 8, at), Integer(r.items[1], 8, at),
                                       Integer(r.items[2], 8, at), Integer(r.items[3], 8, at),
                                       Integer(r.items[4], 1e9, at), Integer(r.items[5], 1e9, at)});
    }
    const JsValue tbValue = ParseJsConstant(source, "tb");
    const JsValue& tb = ExpectArray(tbValue, 60, "moon tb");
    for (size_t i = 0; i < tb.items.size(); ++i) {
        std::string at = "moon tb row " + std::to_string(i + 1);
        const JsValue& r = ExpectArray(tb.items[i], 5, at);
        t.latitude.push_back({Integer(r.items[0], 8, at), Integer(r.items[1], 8, at), Integer(r.items[2], 8, at),
                              Integer(r.items[3], 8, at), Integer(r.items[4], 1e9, at)});
    }
    return t;
}

std::vector<PlutoRow> ReadPlutoTable(std::string_view source) {
    // The rows are calls of Pt; its parameter order says which argument is which.
    std::string compact;
    // This spelling must match exactly, its one blank included. A miss is passed on as npos
    // through end, so one test covers both searches.
    size_t at = source.find("function Pt(");
    size_t end = at == std::string_view::npos ? at : source.find(')', at);
    if (end == std::string_view::npos) throw DataError("pluto: no function Pt");
    for (char c : source.substr(at, end - at))
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') compact += c;
    // The range stops before the closing parenthesis, so the expected text has none.
    if (compact != "functionPt(i,j,k,lA,lB,bA,bB,rA,rB")
        throw DataError("pluto: Pt takes (" + compact + "), expected (i, j, k, lA, lB, bA, bB, rA, rB)");

    const JsValue t37Value = ParseJsConstant(source, "t37");
    const JsValue& t37 = ExpectArray(t37Value, 43, "pluto t37");
    std::vector<PlutoRow> rows;
    for (size_t i = 0; i < t37.items.size(); ++i) {
        std::string w = "pluto t37 row " + std::to_string(i + 1);
        const JsValue& r = t37.items[i];
        if (r.kind != JsValue::Kind::Call || r.text != "Pt" || r.items.size() != 9)
            throw DataError(w + ": expected Pt with nine arguments");
        const auto& x = r.items;
        // Filled by position: Pt's i, j, k go to j, s, p, followed by the A and B pairs. The
        // radius pair has its own scale, 1e7. The limit of 9 makes the multipliers fit int16_t.
        rows.push_back({int16_t(Integer(x[0], 9, w)), int16_t(Integer(x[1], 9, w)), int16_t(Integer(x[2], 9, w)),
                        ScaledWhole(x[3], 1e6, w), ScaledWhole(x[4], 1e6, w), ScaledWhole(x[5], 1e6, w),
                        ScaledWhole(x[6], 1e6, w), ScaledWhole(x[7], 1e7, w), ScaledWhole(x[8], 1e7, w)});
    }
    return rows;
}

}  // namespace vsop87
