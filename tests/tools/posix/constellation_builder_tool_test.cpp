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

// A made-up sky: the two polar entries as caps beyond 80 degrees (each with a step, since an
// outline is traced from its corners), every other entry one rectangle of a 20-degree band
// (the two parts of Serpens far apart). With narrow set, the band from 0 to +20 degrees
// starts with five sectors four minutes of time wide, so that lookup cells (6 by 4 degrees)
// there meet six entries or more.
std::vector<constellations::Span> MadeUpSky(const std::vector<constellations::Entry>& entries, bool narrow) {
    std::vector<std::string> rectangles{entries[76].abbreviation};
    for (size_t e = 0; e < entries.size(); ++e)
        if (e != 57 && e != 76 && e != 84) rectangles.push_back(entries[e].abbreviation);
    std::vector<constellations::Span> spans{{0, 43200, 80 * 60, entries[84].abbreviation},
                                            {43200, 86400, 82 * 60, entries[84].abbreviation}};
    size_t next = 0;
    for (int band = 0; band < 8; ++band) {
        const int32_t decLow = (60 - 20 * band) * 60;
        const int32_t sectors = band == 7 ? 10 : 11;
        const int32_t narrowOnes = narrow && decLow == 0 ? 5 : 0;
        for (int32_t k = 0; k < sectors; ++k) {
            const auto edge = [&](int32_t at) {
                if (at <= narrowOnes) return at * 240;
                return narrowOnes * 240 + (86400 - narrowOnes * 240) * (at - narrowOnes) / (sectors - narrowOnes);
            };
            spans.push_back({edge(k), edge(k + 1), band == 7 && k == 0 ? -82 * 60 : decLow, rectangles[next++]});
        }
    }
    spans.push_back({0, 86400, -90 * 60, entries[57].abbreviation});
    EXPECT_EQ(next, rectangles.size());
    return spans;
}

TEST_F(ConstellationSources, ACellMeetingMoreThanFourEntriesFailsTheBuild) {
    const constellations::Resources plain = constellations::BuildResources(MadeUpSky(*entries, false), *entries, "");
    EXPECT_LE(plain.maxCandidates, 4);
    try {
        constellations::BuildResources(MadeUpSky(*entries, true), *entries, "");
        ADD_FAILURE() << "a cell of six entries was taken";
    } catch (const constellations::SourceError& e) {
        EXPECT_NE(std::string(e.what()).find(" candidates"), std::string::npos) << e.what();
    }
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
