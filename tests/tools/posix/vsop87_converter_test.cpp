// The converter's parts on small fixtures: the literal reader, the repair of damaged series,
// the layout of the two series files and the command's all-or-nothing output.
#include "tests/support/test_environment.h"
#include "tools/vsop87/js_literal.h"
#include "tools/vsop87/package_data.h"
#include "tools/vsop87/series_files.h"
#include "tools/vsop87/vsop87_eval.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

namespace {

using vsop87::JsValue;

TEST(Vsop87JsLiteral, ReadsNestedNumbersNaNAndCalls) {
    // The text packs in what the reader must accept: comments before and inside the literal,
    // trailing commas, a leading plus, quoted and bare keys, and an escaped quote.
    std::string text = "/* head */ const m = { L: { \"0\": [ [1.5e-3, -2, +.25], // note\n [NaN, -Infinity, 0], ], },"
                       " name: 'x\\'y', rows: [new Pt(1, -2), f(3)] };";
    JsValue m = vsop87::ParseJsConstant(text, "m");
    const JsValue* rows = m.Find("L")->Find("0");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->items.size(), 2u);
    EXPECT_EQ(rows->items[0].items[0].number, 1.5e-3);
    EXPECT_EQ(rows->items[0].items[1].number, -2);
    EXPECT_EQ(rows->items[0].items[2].number, 0.25);
    EXPECT_TRUE(std::isnan(rows->items[1].items[0].number));
    EXPECT_EQ(rows->items[1].items[1].number, -INFINITY);
    EXPECT_EQ(m.Find("name")->text, "x'y");
    const JsValue& calls = *m.Find("rows");
    // A call keeps the function's name in text and its arguments in items; the word new leaves no
    // trace.
    EXPECT_EQ(calls.items[0].kind, JsValue::Kind::Call);
    EXPECT_EQ(calls.items[0].text, "Pt");
    EXPECT_EQ(calls.items[0].items[1].number, -2);
    EXPECT_EQ(calls.items[1].text, "f");
}

TEST(Vsop87JsLiteral, FindsTheLiteralDeclarationAmongCode) {
    std::string text = "const ta = (function () {\n  const ta = [[1, 2]]\n  return ta })()\nconst tax = [9]";
    // The outer ta is assigned a function's result, not a literal, so the reader must go on to the
    // inner declaration. The name tax begins the same way and must not match.
    JsValue ta = vsop87::ParseJsConstant(text, "ta");
    ASSERT_EQ(ta.items.size(), 1u);
    EXPECT_EQ(ta.items[0].items[1].number, 2);
    EXPECT_THROW(vsop87::ParseJsConstant(text, "tb"), vsop87::JsSyntaxError);
    // Two literals under one name are an error, since neither can be preferred.
    EXPECT_THROW(vsop87::ParseJsConstant("const a = [1]; const a = [2]", "a"), vsop87::JsSyntaxError);
}

TEST(Vsop87JsLiteral, RejectsMalformedText) {
    const char* cases[] = {
        "const a = [1, 2",          "const a = [1 2]",        "const a = [1.2.3]",   "const a = [0x10]",
        "const a = [1e]",           "const a = [undefined]",  "const a = {b: 1, b: 2}", "const a = ['open]",
        "const a = [- 'x']",        "const a = [1, /* open",  "const a = [12abc]",
    };
    for (const char* text : cases) EXPECT_THROW(vsop87::ParseJsConstant(text, "a"), vsop87::JsSyntaxError) << text;
    // The brackets balance, so it is the depth of nesting that is refused, not the syntax.
    std::string deep = "const a = " + std::string(100, '[') + std::string(100, ']');
    EXPECT_THROW(vsop87::ParseJsConstant(deep, "a"), vsop87::JsSyntaxError);
}

TEST(Vsop87JsLiteral, ErrorsNameTheLine) {
    try {
        vsop87::ParseJsConstant("const a = [\n1,\n2 3]", "a");
        // Reached only when nothing was thrown. The missing comma stands between 2 and 3, on the
        // third line of the text.
        FAIL();
    } catch (const vsop87::JsSyntaxError& e) {
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
    }
}

// With its defaults this gives a file that passes for Uranus, so a test can spoil one thing and
// know what caused the refusal.
std::string PlanetFile(const std::string& body, const std::string& type = "D", const std::string& name = "uranus") {
    return "const m = {\n" + body + ",\n name: \"" + name + "\", type: \"" + type + "\" };\nexport default m;\n";
}

// One term each for B and R completes the three coordinates and leaves L as the part under test.
constexpr const char* kRB = "B: {\"0\": [[1, 0, 0]]}, R: {\"0\": [[2, 0, 0]]}";

TEST(Vsop87Repair, EachNaNRowStartsTheNextPower) {
    // Key "3" starts with two rows at power 3. The first NaN row moves on to power 4, which gets
    // the 4.5 row, and the second to power 5, which gets the 6 row. Powers 1 and 2 are absent and
    // must stay empty.
    std::string text = PlanetFile(std::string("L: {\"0\": [[5, 0, 0]], \"3\": [[3, 1, 2], [4, 1, 2], [NaN, NaN, NaN],"
                                              " [4.5, 0, 1], [NaN, NaN, NaN], [6, 0, 0]]}, ") + kRB);
    vsop87::PlanetSeries s = vsop87::ReadPlanetSeries(text, "uranus");
    const auto& L = s.series[0];
    EXPECT_EQ(L[0].size(), 1u);
    EXPECT_EQ(L[1].size(), 0u);
    EXPECT_EQ(L[2].size(), 0u);
    ASSERT_EQ(L[3].size(), 2u);
    ASSERT_EQ(L[4].size(), 1u);
    EXPECT_EQ(L[4][0].a, 4.5);
    EXPECT_EQ(L[4][0].c, 1);
    ASSERT_EQ(L[5].size(), 1u);
    EXPECT_EQ(L[5][0].a, 6);
    // Five terms in L (1 + 2 + 1 + 1) and one each in B and R.
    EXPECT_EQ(s.TermCount(), 7u);
}

TEST(Vsop87Repair, RejectsWhatItCannotPlace) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"split onto a power the file has", PlanetFile(std::string("L: {\"0\": [[1, 0, 0], [NaN, NaN, NaN], [2, 0, 0]],"
                                                                   " \"1\": [[3, 0, 0]]}, ") + kRB)},
        {"split beyond power 5", PlanetFile(std::string("L: {\"5\": [[1, 0, 0], [NaN, NaN, NaN], [2, 0, 0]]}, ") + kRB)},
        {"partly NaN row", PlanetFile(std::string("L: {\"0\": [[1, NaN, 0]]}, ") + kRB)},
        {"infinite term", PlanetFile(std::string("L: {\"0\": [[Infinity, 0, 0]]}, ") + kRB)},
        {"row of two", PlanetFile(std::string("L: {\"0\": [[1, 0]]}, ") + kRB)},
        {"power 6", PlanetFile(std::string("L: {\"6\": [[1, 0, 0]]}, ") + kRB)},
        {"missing coordinate", PlanetFile("L: {\"0\": [[1, 0, 0]]}, B: {\"0\": [[1, 0, 0]]}")},
        {"version B", PlanetFile(std::string("L: {\"0\": [[1, 0, 0]]}, ") + kRB, "B")},
        {"another planet", PlanetFile(std::string("L: {\"0\": [[1, 0, 0]]}, ") + kRB, "D", "saturn")},
    };
    for (const Case& c : cases)
        EXPECT_THROW(vsop87::ReadPlanetSeries(c.text, "uranus"), std::runtime_error) << c.what;
}

// Index entry (b, c, p): start and count as little-endian int16.
std::pair<int, int> Entry(const std::vector<uint8_t>& index, int b, int c, int p) {
    const uint8_t* e = &index[size_t(((b * 3 + c) * 6 + p) * 4)];
    return {int16_t(e[0] | (e[1] << 8)), int16_t(e[2] | (e[3] << 8))};
}

TEST(Vsop87SeriesFiles, SortsByAmplitudeAndKeepsEachBodyContiguous) {
    std::array<vsop87::PlanetSeries, vsop87::kPlanets> planets;
    // planets[0] is body 1 in the index, as body 0 stays all zeros (18 entries of 4 bytes, the 72
    // checked below). The order is by absolute amplitude, so -3 comes first, and the two terms of
    // 0.5 keep their input order.
    planets[0].series[0][0] = {{0.5, 1, 2}, {-3, 4, 5}, {0.5, 6, 7}, {1, 8, 9}};
    planets[0].series[2][5] = {{7, 0, 0}};
    planets[7].series[1][2] = {{-1, 0.25, 1e3}};
    vsop87::SeriesFiles f = vsop87::BuildSeriesFiles(planets);
    ASSERT_EQ(f.index.size(), 648u);
    // Six terms in all, each of three 8-byte doubles.
    ASSERT_EQ(f.terms.size(), 6u * 24);
    for (int i = 0; i < 72; ++i) EXPECT_EQ(f.index[size_t(i)], 0) << "body 0 byte " << i;
    EXPECT_EQ(Entry(f.index, 1, 0, 0), std::make_pair(0, 4));
    EXPECT_EQ(Entry(f.index, 1, 0, 1), std::make_pair(4, 0));  // missing power: count 0, next start
    EXPECT_EQ(Entry(f.index, 1, 2, 5), std::make_pair(4, 1));
    EXPECT_EQ(Entry(f.index, 2, 0, 0), std::make_pair(5, 0));
    EXPECT_EQ(Entry(f.index, 8, 1, 2), std::make_pair(5, 1));
    EXPECT_EQ(Entry(f.index, 8, 2, 5), std::make_pair(6, 0));

    // The evaluator reads the bytes just built, so a disagreement between writer and reader about
    // order or byte layout shows here.
    vsop87::SeriesEvaluator e(f.index, f.terms);
    double expected[][3] = {{-3, 4, 5}, {1, 8, 9}, {0.5, 1, 2}, {0.5, 6, 7}, {7, 0, 0}, {-1, 0.25, 1e3}};
    for (int k = 0; k < 6; ++k) {
        double a, b, c;
        e.Term(k, a, b, c);
        EXPECT_EQ(a, expected[k][0]) << k;
        EXPECT_EQ(b, expected[k][1]) << k;
        EXPECT_EQ(c, expected[k][2]) << k;
    }
    // Big-endian doubles: -3 is C0 08 00 .. 00.
    EXPECT_EQ(f.terms[0], 0xC0);
    EXPECT_EQ(f.terms[1], 0x08);
    // t = 0.5: L = L0 (4 terms), R = t^5 * 7.
    double t = 0.5;
    vsop87::SphericalPosition pos = e.Evaluate(1, t);
    EXPECT_DOUBLE_EQ(pos.longitude, -3 * std::cos(4 + 5 * t) + std::cos(8 + 9 * t) + 0.5 * std::cos(1 + 2 * t) +
                                        0.5 * std::cos(6 + 7 * t));
    EXPECT_DOUBLE_EQ(pos.radius, 7 * std::pow(t, 5));
    // The term sits at power 2, hence the factor t * t; its amplitude of -1 gives the leading
    // minus.
    EXPECT_DOUBLE_EQ(e.Evaluate(8, t).latitude, -std::cos(0.25 + 1e3 * t) * t * t);
}

TEST(Vsop87SeriesFiles, FailsWhenTheIndexCannotHoldTheTerms) {
    std::array<vsop87::PlanetSeries, vsop87::kPlanets> planets;
    planets[3].series[0][0].assign(20000, {1, 0, 0});
    EXPECT_NO_THROW(vsop87::BuildSeriesFiles(planets));
    // 20,000 + 12,767 = 32,767, the largest int16. Later empty entries store that total as their
    // start, so the limit binds the starts as well as the counts.
    planets[5].series[2][0].assign(12767, {1, 0, 0});  // 32,767 in all: the last start still fits
    EXPECT_NO_THROW(vsop87::BuildSeriesFiles(planets));
    // One more term makes the next start 32,768, which no longer fits.
    planets[7].series[0][0].assign(1, {1, 0, 0});
    EXPECT_THROW(vsop87::BuildSeriesFiles(planets), vsop87::DataError);
}

TEST(Vsop87Evaluator, RejectsAnIndexOutsideItsTerms) {
    // An index of zeros describes empty series and is valid. 48 bytes hold two terms of 24.
    std::vector<uint8_t> index(648, 0), terms(48, 0);
    EXPECT_NO_THROW(vsop87::SeriesEvaluator(index, terms));
    // Offset 2 in an entry is the low byte of the count.
    index[((2 * 3 + 1) * 6 + 3) * 4 + 2] = 3;  // Venus B3: 3 terms of 2
    EXPECT_THROW(vsop87::SeriesEvaluator(index, terms), std::invalid_argument);
    // The count goes back to zero so that the next check fails on the start alone. Offset 1 is the
    // start's high byte, and 0x80 there reads as -32768.
    index[((2 * 3 + 1) * 6 + 3) * 4 + 2] = 0;
    index[((2 * 3 + 1) * 6 + 3) * 4 + 1] = 0x80;  // negative start
    EXPECT_THROW(vsop87::SeriesEvaluator(index, terms), std::invalid_argument);
    EXPECT_THROW(vsop87::SeriesEvaluator(std::span(index).first(647), terms), std::invalid_argument);
}

// The command as the build runs it: a damaged input fails it and leaves no output behind.
TEST(Vsop87ConvertTool, FailsOnADamagedPackageAndWritesNothing) {
    namespace fs = std::filesystem;
    std::string folder = caelix_test::MakeScratchFolder("vsop87-convert");
    // The damage is done to a copy, which leaves the package the build uses intact.
    fs::copy(CAELIX_ASTRONOMIA_DIR, folder + "package", fs::copy_options::recursive);
    auto run = [&] {
        std::string command = std::string("'") + CAELIX_VSOP87_CONVERT + "' --package '" + folder + "package' --index '" +
                              folder + "index' --terms '" + folder + "terms' --tables '" + folder +
                              "out/tables.inc' 2>'" + folder + "messages'";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // The copy must convert while still undamaged; otherwise the later failure could come from the
    // setup.
    ASSERT_EQ(run(), 0);
    EXPECT_TRUE(fs::exists(folder + "out/tables.inc"));
    // Removing the good outputs makes the later existence checks speak of the second run alone.
    for (const char* name : {"index", "terms", "out/tables.inc"}) fs::remove(folder + name);

    // A second literal named m makes the declaration ambiguous, which the reader refuses.
    std::ofstream(folder + "package/data/vsop87Dmars.js", std::ios::app) << "\nconst m = [1]\n";
    EXPECT_EQ(run(), 1);
    std::ifstream in(folder + "messages");
    std::string messages((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(messages.find("'m'"), std::string::npos) << messages;
    // The .tmp names are checked too, so a failed run may not leave half-finished files either.
    for (const char* name : {"index", "terms", "out/tables.inc", "index.tmp", "terms.tmp"})
        EXPECT_FALSE(fs::exists(folder + name)) << name;
}

}  // namespace
