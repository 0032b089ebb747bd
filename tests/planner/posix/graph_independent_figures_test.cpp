// The graph's curves against figures this program did not compute: almanac times of the
// Sun at Greenwich, and a peer ephemeris's altitudes, Moon distances and the separation of
// Jupiter and Saturn at their great conjunction (tools/graph_peer_table.js into data/, read
// from the source tree, so on the host only).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/geometry/refraction.h"
#include "tests/planner/graph_test_support.h"

using namespace graph_test;

namespace {

constexpr double kArcminute = kDegree / 60.0;
constexpr double kSecond = 1.0 / 86400.0;

struct PeerRow {
    std::string kind, body, instant;
    double julianDay = 0.0, value = 0.0;
};

std::vector<PeerRow> ReadPeerTable() {
    std::vector<PeerRow> rows;
    std::ifstream in(std::string(CAELIX_TABLES_DIR) + "/graph-peer-figures.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        PeerRow r;
        std::getline(fields, r.kind, '\t');
        std::getline(fields, r.body, '\t');
        std::getline(fields, r.instant, '\t');
        fields >> r.julianDay >> r.value;
        if (fields) rows.push_back(r);
    }
    return rows;
}

class GraphFigures : public GraphSky {
protected:
    // Value of graphed object k (from 0) at one instant, through the engine's own sampler.
    double ValueAt(int32_t quantity, int32_t k, double julianDay) {
        GraphSample sample;
        sample.time = julianDay;
        sample.quantity = quantity;
        TCartesian reference;
        engine().ComputeSample(sample, reference, false, false);
        return sample.values[k];
    }
};

// Rising and setting of the centre and the culmination, on the solstice eve. The curve is
// the altitude as seen, lifted by the air: it crosses the horizon when the centre stands 34.4'
// below it, 4 min 47 s before the geometric rising (3:49:40) and after the setting (20:13:44),
// the Sun climbing 7.19 degrees an hour there.
TEST_F(GraphFigures, TheSunsCurveCrossesTheHorizonAtTheAlmanacTimes) {
    engine().SetTimeSpan(1.0);
    Sample(UT(2024, 6, 20, 12, 0), 1200.0f);
    std::vector<double> crossings;
    double highest = -1.0, highestAt = 0.0;
    for (int32_t i = 1; i < engine().GetSampleCount(); ++i) {
        const GraphSample& a = *engine().GetSample(i - 1);
        const GraphSample& b = *engine().GetSample(i);
        if ((a.values[0] < 0.0f) != (b.values[0] < 0.0f))
            crossings.push_back(a.time + (b.time - a.time) * a.values[0] / (a.values[0] - b.values[0]));
        if (b.values[0] > highest) highest = b.values[0], highestAt = b.time;
    }
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_NEAR(crossings[0], UT(2024, 6, 20, 3, 44, 53), 60 * kSecond);
    EXPECT_NEAR(crossings[1], UT(2024, 6, 20, 20, 18, 31), 60 * kSecond);
    // 90° - |φ - δ| with the Sun's declination of 23.44°.
    EXPECT_NEAR(highest, 61.96 * kDegree, 0.03 * kDegree);
    EXPECT_NEAR(highestAt, UT(2024, 6, 20, 12, 1), 10 * 60 * kSecond);
}

TEST_F(GraphFigures, AltitudesAndMoonDistancesMatchThePeer) {
    const std::vector<PeerRow> rows = ReadPeerTable();
    ASSERT_GT(rows.size(), 50u);
    int altitudes = 0, distances = 0;
    for (const PeerRow& r : rows) {
        SCOPED_TRACE(r.kind + " " + r.body + " " + r.instant);
        if (r.kind == "alt") {
            const int32_t k = r.body == "Sun" ? 0 : 1;
            // The Moon moves half a degree an hour: its place differs most between models.
            const double tolerance = k == 0 ? 0.02 : 0.1;
            // The peer's altitudes are geometric; the graph's are seen through the air.
            EXPECT_NEAR(ValueAt(kGraphAltitude, k, r.julianDay) / kDegree,
                        ApparentAltitude(r.value * kDegree) / kDegree, tolerance);
            ++altitudes;
        } else if (r.kind == "dist") {
            EXPECT_NEAR(ValueAt(kGraphDistance, 1, r.julianDay) / r.value, 1.0, 2e-4);
            ++distances;
        }
    }
    EXPECT_EQ(altitudes, 50);
    EXPECT_EQ(distances, 4);
}

// The least separation of the 2020 great conjunction: about 5.9' near 18:27 UT. This
// program's planets stand some 11" further apart than the peer's there (almanacs give
// 6.1'), a difference of the ephemerides, not of the graph.
constexpr double kPlanetModels = 0.2;   // arcminutes

TEST_F(GraphFigures, JupiterAndSaturnMeetAsThePeerSays) {
    engine().RemoveAllSelections();
    engine().AddSelection(TPlanetSelection(planet_selection_test::kJupiter));
    engine().AddSelection(TPlanetSelection(planet_selection_test::kSaturn));
    pane->appearance.quantity = kGraphSeparation;
    for (const PeerRow& r : ReadPeerTable()) {
        if (r.kind != "sep") continue;
        SCOPED_TRACE(r.instant);
        EXPECT_NEAR(ValueAt(kGraphSeparation, 1, r.julianDay) / kArcminute, r.value, kPlanetModels);
    }
    engine().SetTimeSpan(5.0 / 24.0);
    Sample(UT(2020, 12, 21, 18, 30), 900.0f);
    double least = 1.0, leastAt = 0.0;
    for (int32_t i = 0; i < engine().GetSampleCount(); ++i) {
        const GraphSample& s = *engine().GetSample(i);
        if (s.values[1] < least) least = s.values[1], leastAt = s.time;
    }
    EXPECT_NEAR(least / kArcminute, 5.94, kPlanetModels);
    EXPECT_NEAR(leastAt, UT(2020, 12, 21, 18, 27), 30 * 60 * kSecond);
    // The range starts at Jupiter's own zero.
    EXPECT_EQ(engine().GetValueMinimum(), 0.0);
}

}  // namespace
