// Horizon profiles: finishing the nodes read from a file, the staircase and cubic heights,
// the written block, the distance limits and the far horizon's distance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "horizon/horizon_drawer.h"
#include "horizon/horizon_profile.h"

namespace {

// All six channels differ, so a swapped colour or channel shows in the written text.
constexpr TRGBColor kDay{1, 2, 3};
constexpr TRGBColor kNight{4, 5, 6};

// Reduces nodes to their azimuths, which is what the merging and filling rules act on; heights are
// checked separately.
std::vector<double> Azimuths(const std::vector<TProfilePoint>& nodes) {
    std::vector<double> out;
    for (const TProfilePoint& node : nodes) out.push_back(node.azimuth);
    return out;
}
std::vector<double> Azimuths(const THorizonProfile& profile) { return Azimuths(profile.Nodes()); }

// Goes through the steps of reading: nodes are added as they come and finished once at the end.
// Without FinishNodes they would be neither sorted, merged nor filled up.
THorizonProfile Read(std::initializer_list<TProfilePoint> nodes, bool smooth = false) {
    THorizonProfile profile(1000.0, kDay, kNight, smooth);
    for (const TProfilePoint& node : nodes) profile.AddNode(node.azimuth, node.height);
    profile.FinishNodes();
    return profile;
}

// Finishing brings azimuths into one turn, sorts them, merges close ones and, when one to three
// nodes are left, adds level nodes at 0, 90, 180 and 270, except beside a node already there.
TEST(HorizonProfile, FinishingNodes) {
    struct Case {
        const char* what;
        std::initializer_list<TProfilePoint> nodes;
        std::vector<double> azimuths;
    };
    // In the chain, 10.2 goes because it is 0.2 from the kept 10.0, but 10.4 is 0.4 from 10.0 and
    // stays. Across north, 359.9 is 0.2 from 0.1 and goes; three nodes remain, so 90, 180 and 270
    // are added, but not 0, which is too near 0.1.
    const Case cases[] = {
        {"two nodes gain the four level ones", {{200, 5}, {45, 7}}, {0, 45, 90, 180, 200, 270}},
        {"nodes 0.2 degrees apart merge", {{10.0, 1}, {10.2, 2}, {50, 1}, {100, 1}, {150, 1}}, {10.0, 50, 100, 150}},
        {"nodes 0.4 degrees apart stay", {{10.0, 1}, {10.4, 2}, {50, 1}, {100, 1}, {150, 1}}, {10.0, 10.4, 50, 100, 150}},
        {"a close trio merges whole", {{10.0, 1}, {10.1, 2}, {10.2, 3}}, {0, 10.0, 90, 180, 270}},
        {"a chain merges against the node kept", {{10.0, 1}, {10.2, 2}, {10.4, 3}, {100, 1}, {200, 1}},
         {10.0, 10.4, 100, 200}},
        {"four nodes merged to three gain the level ones", {{10, 1}, {10.1, 2}, {200, 3}, {300, 4}},
         {0, 10, 90, 180, 200, 270, 300}},
        {"a node twice keeps one place", {{0, 70}, {21, 17}, {0, 70}}, {0, 21, 90, 180, 270}},
        {"no level node beside a node", {{0.1, 5}, {89.8, 5}}, {0.1, 89.8, 180, 270}},
        {"nodes merge across north", {{0.1, 1}, {100, 1}, {200, 1}, {359.9, 2}}, {0.1, 90, 100, 180, 200, 270}},
        {"azimuths outside a turn come into it", {{400, 1}, {-30, 2}, {100, 1}, {200, 1}}, {40, 100, 200, 330}},
        {"a node beside its copy a turn away merges", {{400, 1}, {40, 2}, {100, 1}, {200, 1}},
         {0, 40, 90, 100, 180, 200, 270}},
        {"nodes 0.5 degrees apart are put in order", {{20.5, 2}, {20.0, 1}, {90, 1}, {180, 1}}, {20.0, 20.5, 90, 180}},
        {"an empty profile stays empty", {}, {}},
    };
    for (const Case& c : cases) {
        const THorizonProfile profile = Read(c.nodes);
        const std::vector<double> got = Azimuths(profile);
        // Fatal, because the loop after it indexes both lists by the size of one.
        ASSERT_EQ(got.size(), c.azimuths.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_DOUBLE_EQ(got[i], c.azimuths[i]) << c.what << " #" << i;
        // Finished nodes stay as they are when finished again.
        std::vector<TProfilePoint> again = profile.Nodes();
        FinishProfileNodes(again);
        EXPECT_EQ(Azimuths(again), got) << c.what;
    }
    // The node read first wins its place.
    EXPECT_EQ(Read({{0, 70}, {0.1, 3}, {21, 17}, {0, 9}}).Nodes()[0].height, 70.0);
}

// A profile as the reader leaves it after an error, or as an edit may leave it: fewer than
// four nodes, one of them maybe unsorted.
TEST(HorizonProfile, HeightsOfAProfileOfFewerThanFourNodes) {
    // FinishNodes is left out on purpose, since it would add the level nodes and hide the short
    // profile that is to be tested.
    for (bool smooth : {false, true}) {
        THorizonProfile one(1000.0, kDay, kNight, smooth);
        one.AddNode(50.0, 7.0);
        // With one node there is nothing to step to or curve towards, so its height holds all
        // round in both modes.
        for (double a : {0.0, 49.0, 50.0, 51.0, 359.0}) EXPECT_NEAR(one.GetHeightAt(a), 7.0, 1e-9) << a;
        THorizonProfile two(1000.0, kDay, kNight, smooth);
        two.AddNode(100.0, 4.0);
        two.AddNode(200.0, 8.0);
        // Between and outside two nodes just a finite result is asked for: a cubic needs four
        // points, and points that share an azimuth would bring a division by zero.
        for (double a : {0.0, 99.0, 150.0, 250.0}) EXPECT_TRUE(std::isfinite(two.GetHeightAt(a))) << a;
        // The staircase is left out because at a node's own azimuth it already gives the height of
        // the node after it.
        if (smooth) {
            EXPECT_NEAR(two.GetHeightAt(100.0), 4.0, 1e-9);
            EXPECT_NEAR(two.GetHeightAt(200.0), 8.0, 1e-9);
        }
    }
}

// The height comes from the first node strictly beyond the azimuth: 45 gives node 90 with height
// 2, and 90 itself already gives node 180 with height 3. Past the last node it wraps, so 300 gives
// the height of node 0, which is 1.
TEST(HorizonProfile, StaircaseHoldsEachNodesHeightUpToItsAzimuth) {
    const THorizonProfile profile = Read({{0, 1}, {90, 2}, {180, 3}, {270, 4}});
    struct Case {
        double azimuth, height;
    };
    for (const Case c : {Case{0, 2}, Case{45, 2}, Case{90, 3}, Case{269.9, 4}, Case{300, 1}})
        EXPECT_EQ(profile.GetHeightAt(c.azimuth), c.height) << c.azimuth;
    // Positions count from 1: beyond 90 comes the third node. At 270 no node follows, and the
    // result is 5, one past the count of four, so a caller must wrap it before using it as a
    // position.
    EXPECT_EQ(profile.FindNextNode(90.0), 3);
    EXPECT_EQ(profile.FindNextNode(-5.0), 1);
    EXPECT_EQ(profile.FindNextNode(270.0), 5);
    EXPECT_EQ(THorizonProfile(500, kDay, kNight, false).GetHeightAt(77.0), 0.0);
}

// The cubic through (-90, 4), (0, 1), (90, 2), (180, 3), written out in Lagrange's form.
TEST(HorizonProfile, SmoothProfileFollowsTheCubicThroughTwoNodesEachSide) {
    const THorizonProfile profile = Read({{0, 1}, {90, 2}, {180, 3}, {270, 4}}, true);
    // The node at 270 is taken a full turn back to -90, which gives two nodes on each side of the
    // interval from 0 to 90. At 45 the cubic yields (-4 + 9 + 18 - 3) / 16 = 1.25, where a
    // straight line would give 1.5.
    const double x[] = {-90, 0, 90, 180}, y[] = {4, 1, 2, 3};
    for (double a : {45.0, 10.0, 89.0}) {
        double expected = 0.0;
        for (int i = 0; i < 4; ++i) {
            double term = y[i];
            for (int j = 0; j < 4; ++j)
                if (j != i) term *= (a - x[j]) / (x[i] - x[j]);
            expected += term;
        }
        EXPECT_NEAR(profile.GetHeightAt(a), expected, 1e-9) << a;
    }
    // At a node the curve must meet that node's own height, unlike the staircase.
    EXPECT_NEAR(profile.GetHeightAt(90.0), 2.0, 1e-9);
    EXPECT_NEAR(profile.GetHeightAt(315.0), profile.GetHeightAt(-45.0 + 360.0), 1e-12);
}

// Values outside the range are moved to the nearest limit, not refused: 10 becomes 30 and
// 2,000,000 becomes 1,000,000.
TEST(HorizonProfile, DistanceStaysWithinItsLimits) {
    THorizonProfile profile(1000.0, kDay, kNight, false);
    profile.SetDistance(10.0);
    EXPECT_EQ(profile.GetStoredDistance(), 30.0);
    profile.SetDistance(2e6);
    EXPECT_EQ(profile.GetStoredDistance(), 1e6);
}

TEST(HorizonProfile, WrittenBlockRoundsToWholeNumbers) {
    THorizonProfile profile(1234.56, TRGBColor(0, 17476, 0), TRGBColor(0, 4369, 0), true);
    // The values probe the rounding: 12.6 goes up to 13, -0.4 becomes 0 without a minus sign, and
    // 2.5 becomes 3, which rounding halves to even would make 2.
    for (auto [azimuth, height] : {std::pair{12.6, 40.4}, {100.0, -0.4}, {200.0, 2.5}, {300.0, 3.0}})
        profile.AddNode(azimuth, height);
    std::string text;
    profile.WriteText(text);
    EXPECT_EQ(text, "\r\n\r\nProfile : 0, 17476, 0 : 0, 4369, 0 : 1235 : Smooth\r\nNode : 13, 40\r\nNode : 100, 0\r\n"
                    "Node : 200, 3\r\nNode : 300, 3\r\n\r\n\r\n");
    std::string empty;
    // A profile without nodes writes its heading alone; no level nodes are made up for it.
    THorizonProfile(50.0, kDay, kNight, false).WriteText(empty);
    EXPECT_EQ(empty, "\r\n\r\nProfile : 1, 2, 3 : 4, 5, 6 : 50 : Steps\r\n\r\n\r\n");
    std::string far;
    // The far horizon's line has no node list, and its distance is left blank because it follows
    // from the body.
    TFarHorizonProfile().WriteText(far);
    EXPECT_EQ(far, "FarHorizon : 0, 17476, 0 : 0, 4369, 0 : \r\n\r\n\r\n");
}

// Reading rounds nothing, so the writer writes the nodes as reading the file will leave them.
TEST(HorizonProfile, WrittenNodesAreTheNodesReadingGives) {
    // Rounding can make nodes coincide, so the finishing rules apply again to the rounded values.
    // In the second case 359.6 rounds to 360, which is 0, and meets 0.2 rounded to 0; the latter
    // stands first in the sorted list, so its height of 2 stays.
    struct Case {
        const char* what;
        std::initializer_list<TProfilePoint> nodes;
        const char* lines;
    };
    const Case cases[] = {
        {"two nodes rounded to one azimuth are written once", {{10.6, 1}, {11.4, 2}, {100, 3}, {200, 4}, {300, 5}},
         "Node : 11, 1\r\nNode : 100, 3\r\nNode : 200, 4\r\nNode : 300, 5\r\n"},
        {"a node rounded to a full turn stands at north", {{359.6, 1}, {0.2, 2}, {100, 3}, {200, 4}, {300, 5}},
         "Node : 0, 2\r\nNode : 100, 3\r\nNode : 200, 4\r\nNode : 300, 5\r\n"},
        {"three nodes left by the rounding gain the level ones", {{10.6, 1}, {11.4, 2}, {200, 3}, {300, 4}},
         "Node : 0, 0\r\nNode : 11, 1\r\nNode : 90, 0\r\nNode : 180, 0\r\nNode : 200, 3\r\nNode : 270, 0\r\n"
         "Node : 300, 4\r\n"},
    };
    for (const Case& c : cases) {
        const THorizonProfile profile = Read(c.nodes);
        std::string text;
        profile.WriteText(text);
        // The heading before the lines and the blank line after them pin both ends of the list, so
        // an extra node at either end would fail.
        EXPECT_NE(text.find(std::string("Steps\r\n") + c.lines + "\r\n"), std::string::npos) << c.what << "\n" << text;
    }
}

TEST(FarHorizon, DistanceGrowsWithTheBodysRadius) {
    constexpr double kEarthRadiusAU = 4.2635232519425197e-05;
    EXPECT_NEAR(FarHorizonDistance(kEarthRadiusAU, 1.0), 225000.0, 1e-6);
    // The first argument is the radius times the scale, and the second divides the scale out
    // again: half the Earth's radius at scale 3 gives half the distance, 112,500.
    EXPECT_NEAR(FarHorizonDistance(kEarthRadiusAU * 0.5 * 3.0, 3.0), 112500.0, 1e-6);
    T3DHorizonDrawer drawer;
    drawer.bodyScaledRadius = kEarthRadiusAU;
    // The distance is asked for with the drawer, because it depends on the radius set there and
    // not on a stored value.
    EXPECT_NEAR(drawer.FarHorizon().GetDistance(drawer), 225000.0, 1e-6);
}

}  // namespace
