// The constellation resources the build made from Roman's table: for 100,000 random
// directions the program's answer is the table's (its first matching span, in the boundary
// frame) except within 1e-6 radians of a boundary; the table's lines are read strictly, and
// a second build from the pinned sources gives the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_geometry.h"
#include "tools/constellations/constellation_sources.h"

namespace {

namespace geometry = constellation_geometry;

std::string ReadSource(const char* name) {
    std::ifstream in(std::string(CAELIX_CONSTELLATION_SOURCES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ConstellationSources : public testing::Test {
protected:
    static void SetUpTestSuite() {
        spans = new std::vector<constellations::Span>(constellations::ReadSpans(ReadSource("constellations_spans.dat")));
        entries = new std::vector<constellations::Entry>(constellations::ReadEntries(ReadSource("constellations.json")));
    }
    static void TearDownTestSuite() {
        delete spans;
        delete entries;
    }
    // Roman's answer for a catalogue-frame direction, as an abbreviation.
    static std::string Roman(const TCartesian& catalogue) {
        const TCartesian q = geometry::ToBoundaryFrame(catalogue);
        double ra = std::atan2(q.y, q.x) * 12.0 / std::numbers::pi;
        if (ra < 0) ra += 24.0;
        const double dec = std::asin(std::clamp(q.z, -1.0, 1.0)) * 180.0 / std::numbers::pi;
        const int k = constellations::RomanSpanAt(*spans, ra, dec);
        return k < 0 ? std::string() : (*spans)[size_t(k)].abbreviation;
    }
    static std::vector<constellations::Span>* spans;
    static std::vector<constellations::Entry>* entries;
};
std::vector<constellations::Span>* ConstellationSources::spans = nullptr;
std::vector<constellations::Entry>* ConstellationSources::entries = nullptr;

TEST_F(ConstellationSources, ProgramAgreesWithRomanAwayFromBoundaries) {
    TConstellationDI di;
    std::mt19937_64 random(20261215);
    std::normal_distribution<double> normal;
    int disagreements = 0, nearBoundary = 0;
    for (int n = 0; n < 100000; ++n) {
        TCartesian p(normal(random), normal(random), normal(random));
        p.Normalize();
        const uint8_t entry = di.FindConstellationAt(p);
        ASSERT_LT(entry, 89);
        const std::string table = Roman(p);
        if ((*entries)[entry].abbreviation == table) continue;
        // Allowed only where the table itself changes within 1e-6 radians.
        bool boundary = false;
        for (int k = 0; k < 3 && !boundary; ++k) {
            for (double s : {-1e-6, 1e-6}) {
                TCartesian moved = p;
                (k == 0 ? moved.x : k == 1 ? moved.y : moved.z) += s;
                moved.Normalize();
                if (Roman(moved) != table) boundary = true;
            }
        }
        if (boundary) ++nearBoundary;
        else if (++disagreements <= 5)
            ADD_FAILURE() << "entry " << int(entry) << " where the table says " << table << " at (" << p.x << ", "
                          << p.y << ", " << p.z << ")";
    }
    EXPECT_EQ(disagreements, 0);
    EXPECT_LT(nearBoundary, 5);
}

TEST_F(ConstellationSources, BuildIsDeterministicAndNeedsFourCandidatesAtMost) {
    const constellations::Resources a = constellations::BuildResources(*spans, *entries, "x-");
    const constellations::Resources b = constellations::BuildResources(*spans, *entries, "x-");
    EXPECT_EQ(a.outlines, b.outlines);
    EXPECT_EQ(a.grid, b.grid);
    EXPECT_EQ(a.directory, b.directory);
    EXPECT_EQ(a.maxCandidates, 4);
    EXPECT_EQ(spans->size(), 357u);
    EXPECT_NE(a.source.find("BLOB CoD2 0 x-outlines.bin"), std::string::npos);
}

TEST(ConstellationSpanLines, DamagedLinesAreRefused) {
    for (const char* text : {"0:00:00 24:00:00 88:00", "0:00:00 24:00:00 88 UMi", "1:00:00 0:30:00 10:00 Ori",
                             "0:00:00 25:00:00 10:00 Ori", "0:00:00 1:00:00 95:00 Ori", ""}) {
        EXPECT_THROW(constellations::ReadSpans(text), constellations::SourceError) << text;
    }
    const auto spans = constellations::ReadSpans(" 0:00:00 24:00:00 -90:00 Oct\n");
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].decLow, -5400);
    EXPECT_EQ(spans[0].raHigh, 86400);
}

}  // namespace
