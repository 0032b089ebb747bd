// The real series as the build converted them from the pinned package: term counts after the
// repair, the files' layout, and the published check values of the full theory.
#include "tools/vsop87/package_data.h"
#include "tools/vsop87/series_files.h"
#include "tools/vsop87/vsop87_eval.h"
#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>

namespace {

// Binary mode keeps line endings and zero bytes as they are on disk. A path that cannot be opened
// gives an empty string and no error, so the size, equality and emptiness checks in the tests are
// what catch a missing file.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Goes through ReadText and turns each char into a uint8_t; a byte above 127 keeps its bit pattern
// even where char is signed.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::string text = ReadText(path);
    return {text.begin(), text.end()};
}

class Vsop87PackageTest : public testing::Test {
protected:
    // Read once for the whole suite.
    const std::vector<uint8_t>& Index() const {
        // gtest makes a new fixture object for each test, so a plain member would be read again
        // every time. The static is filled on the first call and outlives the fixture objects,
        // which keeps the returned reference valid.
        static const std::vector<uint8_t> bytes = ReadBytes(CAELIX_VSOP87_INDEX);
        return bytes;
    }
    const std::vector<uint8_t>& Terms() const {
        static const std::vector<uint8_t> bytes = ReadBytes(CAELIX_VSOP87_TERMS);
        return bytes;
    }
    vsop87::SeriesEvaluator Evaluator() const { return vsop87::SeriesEvaluator(Index(), Terms()); }
};

// Terms per power 0..5 of L, B and R, counted from the package by a separate script.
struct Counts {
    const char* planet;
    // A zero is an empty series, such as Earth's B5 or Neptune's R5; it still has its place in the
    // index.
    int l[6], b[6], r[6];
};
// Rows stand in body order, because the test looks up body b at row b - 1.
constexpr Counts kCounts[] = {
    {"mercury", {1380, 839, 395, 153, 28, 13}, {818, 494, 230, 53, 15, 10}, {1215, 711, 326, 119, 18, 10}},
    {"venus", {367, 215, 70, 9, 5, 5}, {210, 133, 59, 15, 5, 4}, {330, 180, 63, 7, 3, 2}},
    {"earth", {559, 341, 142, 22, 11, 5}, {184, 99, 49, 11, 5, 0}, {526, 292, 139, 27, 10, 3}},
    {"mars", {1217, 686, 310, 129, 36, 15}, {441, 287, 130, 41, 11, 5}, {1118, 596, 313, 111, 28, 9}},
    {"jupiter", {760, 369, 191, 109, 45, 10}, {249, 141, 81, 42, 12, 5}, {745, 381, 190, 98, 46, 9}},
    {"saturn", {1152, 642, 321, 148, 68, 27}, {500, 260, 111, 58, 26, 11}, {1205, 639, 342, 157, 64, 28}},
    {"uranus", {947, 426, 151, 46, 7, 1}, {283, 154, 60, 16, 2, 0}, {1124, 514, 192, 55, 11, 0}},
    {"neptune", {423, 183, 57, 15, 2, 1}, {172, 82, 25, 9, 1, 1}, {607, 250, 72, 22, 7, 0}},
};

TEST_F(Vsop87PackageTest, RepairedSeriesHaveThePublishedTermCounts) {
    // 648 is 9 blocks of 72 bytes: one for each body number 0 to 8, with 4 bytes for each of a
    // body's 18 series (3 coordinates x 6 powers).
    ASSERT_EQ(Index().size(), 648u);
    // A term takes 24 bytes, the room of the three doubles that Term hands back.
    ASSERT_EQ(Terms().size(), 31577u * 24);
    vsop87::SeriesEvaluator e = Evaluator();
    // Where the next series must start. Series lie end to end in body, coordinate, power order:
    // Mercury's L0 starts at 0, L1 at 1380 and L2 at 1380 + 839 = 2219. An empty series reports
    // the same start as the one after it.
    int next = 0;
    for (int b = 1; b <= 8; ++b) {
        const Counts& want = kCounts[b - 1];
        const int* byCoordinate[3] = {want.l, want.b, want.r};
        for (int c = 0; c < 3; ++c)
            for (int p = 0; p < 6; ++p) {
                EXPECT_EQ(e.FirstTerm(b, c, p), next) << want.planet << " " << c << " " << p;
                EXPECT_EQ(e.TermCount(b, c, p), byCoordinate[c][p]) << want.planet << " " << "LBR"[c] << p;
                // Adds the evaluator's own count, not the expected one, so a single wrong count
                // does not make every later start fail as well.
                next += e.TermCount(b, c, p);
            }
    }
    EXPECT_EQ(next, 31577);
    // Bodies are numbered from 1, so the block for body 0 stays zero.
    for (int i = 0; i < 72; ++i) EXPECT_EQ(Index()[size_t(i)], 0);
}

// Each series named here holds exactly one term, so its first term is the whole series. The
// comparison is exact: the stored doubles must equal the decimal literals bit for bit in value,
// with no rounding on the way through the files.
TEST_F(Vsop87PackageTest, SplitTermsLandInTheirOwnPowers) {
    vsop87::SeriesEvaluator e = Evaluator();
    struct Single {
        int body, coordinate, power;
        double a, b, c;
    } singles[] = {
        {7, 0, 5, 8.73e-9, 3.14159265359, 0},      // Uranus L5
        {8, 0, 5, 8.74e-9, 3.14159265359, 0},      // Neptune L5
        {8, 1, 4, 5.728e-8, 2.66872693322, 38.1330356378},  // Neptune B4
        {8, 1, 5, 1.13e-9, 4.70646877989, 38.1330356378},   // Neptune B5
    };
    for (const Single& s : singles) {
        double a, b, c;
        e.Term(e.FirstTerm(s.body, s.coordinate, s.power), a, b, c);
        EXPECT_EQ(a, s.a) << s.body << s.coordinate << s.power;
        EXPECT_EQ(b, s.b);
        EXPECT_EQ(c, s.c);
    }
}

TEST_F(Vsop87PackageTest, EverySeriesRunsFromTheLargestAmplitude) {
    vsop87::SeriesEvaluator e = Evaluator();
    for (int b = 1; b <= 8; ++b)
        for (int c = 0; c < 3; ++c)
            for (int p = 0; p < 6; ++p) {
                // Starts afresh for each series, and infinity lets any finite first term pass.
                double previous = INFINITY;
                for (int k = e.FirstTerm(b, c, p); k < e.FirstTerm(b, c, p) + e.TermCount(b, c, p); ++k) {
                    double a, x, y;
                    e.Term(k, a, x, y);
                    ASSERT_TRUE(std::isfinite(a) && std::isfinite(x) && std::isfinite(y)) << k;
                    // Compares magnitudes, so a negative amplitude is allowed, and equal
                    // neighbours are too.
                    ASSERT_LE(std::fabs(a), previous) << b << " " << c << " " << p << " term " << k;
                    previous = std::fabs(a);
                }
            }
}

// The build's files are what the converter makes of the package, every time.
TEST_F(Vsop87PackageTest, BuildOutputsMatchAFreshConversion) {
    std::array<vsop87::PlanetSeries, vsop87::kPlanets> planets;
    for (int i = 0; i < vsop87::kPlanets; ++i) {
        std::string name = vsop87::kPlanetNames[i];
        std::string text = ReadText(std::string(CAELIX_ASTRONOMIA_DIR) + "/data/vsop87D" + name + ".js");
        // Slot i holds body i + 1; the order of kPlanetNames therefore fixes the order of the
        // series in both outputs.
        planets[i] = vsop87::ReadPlanetSeries(text, name);
    }
    vsop87::SeriesFiles files = vsop87::BuildSeriesFiles(planets);
    EXPECT_TRUE(files.index == Index());
    EXPECT_TRUE(files.terms == Terms());
}

// The 80 check values published with VSOP87 (8 planets x 10 dates), from the full series.
TEST_F(Vsop87PackageTest, FullSeriesReproduceThePublishedCheckValues) {
    std::string path = std::string(CAELIX_TABLES_DIR) + "/vsop87d-check.tsv";
    std::istringstream lines(ReadText(path));
    ASSERT_FALSE(lines.str().empty()) << "missing " << path;
    vsop87::SeriesEvaluator e = Evaluator();
    int checked = 0;
    for (std::string line; std::getline(lines, line);) {
        // Skips blank lines, comments and the heading row, which starts with the word "planet".
        if (line.empty() || line[0] == '#' || line.rfind("planet", 0) == 0) continue;
        std::istringstream fields(line);
        std::string planet;
        double jd, l, b, r;
        ASSERT_TRUE(fields >> planet >> jd >> l >> b >> r) << line;
        // Bodies count from 1, so 0 is free to mean that the name matched no planet.
        int body = 0;
        for (int i = 0; i < vsop87::kPlanets; ++i)
            if (planet == vsop87::kPlanetNames[i]) body = i + 1;
        ASSERT_NE(body, 0) << line;
        vsop87::SphericalPosition pos = e.Evaluate(body, vsop87::MillenniaFromJ2000(jd));
        // fmod keeps the sign of its input, so a negative longitude needs one more turn to land in
        // 0 to 2 pi.
        double longitude = std::fmod(pos.longitude, 2 * std::numbers::pi);
        if (longitude < 0) longitude += 2 * std::numbers::pi;
        // Takes the difference the short way round the circle. A longitude of 6.2831853071 against
        // a published 0 gives about -8e-11, where plain subtraction would give nearly a full turn.
        double dl = std::remainder(longitude - l, 2 * std::numbers::pi);
        EXPECT_NEAR(dl, 0, 1e-10) << line;
        EXPECT_NEAR(pos.latitude, b, 1e-10) << line;
        EXPECT_NEAR(pos.radius, r, 1e-10) << line;
        ++checked;
    }
    // A table cut short would otherwise pass with fewer rows compared.
    EXPECT_EQ(checked, 80);
}

}  // namespace
