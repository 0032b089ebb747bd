// What the indicator of a place in space shows: the labels of its two scales, its text
// lines near and far from the Sun, the speed line and the split of an instrument bar.
#include "location/space_indicator.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

#include "location/spaceship_location.h"
#include "location/stationary_location.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

using Marks = std::vector<std::pair<int32_t, int32_t>>;
// Pairs and tuples compare and print in gtest without operators on the mark types.
Marks Of(const std::vector<TScaleMark>& marks) {
    Marks out;
    for (const TScaleMark& m : marks) out.emplace_back(m.value, m.offset);
    return out;
}

// The box is 240 wide and 200 high, so it reaches 120 to either side of the centre and 100 up and
// down.
TEST(SpaceIndicator, FrameIsCentredOnTheView) {
    const TIndicatorBox box = GetIndicatorFrame(400, 300);
    EXPECT_EQ(box.left, 280);
    EXPECT_EQ(box.right, 520);
    EXPECT_EQ(box.top, 200);
    EXPECT_EQ(box.bottom, 400);
}

// A label stands at 120 + 3 × (label − angle). At 10 degrees, 340 counts as −20 and lands on 30.
TEST(SpaceIndicator, AzimuthScaleWrapsIntoZeroTo359) {
    EXPECT_EQ(Of(AzimuthScaleMarks(10.0)), (Marks{{340, 30}, {0, 90}, {20, 150}, {40, 210}}));
    // On a label: the first one would stand on the left end and is left out.
    EXPECT_EQ(Of(AzimuthScaleMarks(40.0)), (Marks{{20, 60}, {40, 120}, {60, 180}}));
    // Halves round up: 320 falls on 13.5 and is put at 14. Labels past 360 start again at 0, so
    // 380 is shown as 20.
    EXPECT_EQ(Of(AzimuthScaleMarks(355.5)), (Marks{{320, 14}, {340, 74}, {0, 134}, {20, 194}}));
}

// A label stands at 100 − 4 × (label − angle), so higher altitudes are nearer the top.
TEST(SpaceIndicator, AltitudeScaleShowsNothingBeyondThePoles) {
    EXPECT_EQ(Of(AltitudeScaleMarks(0.0)), (Marks{{20, 20}, {10, 60}, {0, 100}, {-10, 140}, {-20, 180}}));
    for (double angle : {85.0, -85.0, 90.0}) {
        for (const TScaleMark& m : AltitudeScaleMarks(angle)) {
            EXPECT_LE(m.value, 90) << angle;
            EXPECT_GE(m.value, -90) << angle;
            EXPECT_GT(m.offset, 0);
            EXPECT_LT(m.offset, kIndicatorHeight);
        }
    }
    // The label 100 would fit at offset 40 but lies beyond the pole. The label 60 falls on 200,
    // the lower end, and is left out too.
    EXPECT_EQ(Of(AltitudeScaleMarks(85.0)), (Marks{{90, 80}, {80, 120}, {70, 160}}));
}

// The lines as (h1, v1, h2, v2, orange).
using Lines = std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, bool>>;
Lines Of(const std::vector<TMarkLine>& lines) {
    Lines out;
    for (const TMarkLine& l : lines) out.emplace_back(l.h1, l.v1, l.h2, l.v2, l.orange);
    return out;
}

TEST(SpaceIndicator, PickMarksCrossTheBoxAndMarkABetterObjectOutside) {
    const TIndicatorBox box = GetIndicatorFrame(200, 200);   // 80..320 across, 100..300 down
    const TPickCandidate none;
    const TPickCandidate inBox{true, 150, 130, 5.0};
    // Two plain lines cross the whole box at the picked point (150, 130); orange ones cover the
    // first 20 units from the left and top edges. They come last, so they are drawn over the plain
    // lines if the order is kept.
    const Lines boxCross{{80, 130, 320, 130, false}, {150, 100, 150, 300, false},
                         {80, 130, 100, 130, true},  {150, 100, 150, 120, true}};
    // Outside the box the arms reach 100 from the point and are not clipped, hence the −60 for a
    // point at height 40.
    const Lines outsideCross{{300, 40, 500, 40, false}, {400, -60, 400, 140, false},
                             {300, 40, 320, 40, true},  {400, -60, 400, -40, true}};
    struct Case {
        const char* what;
        TPickCandidate first, second;
        Lines expected;
    };
    // A candidate holds whether it was kept, its point and its score, and the lower score is
    // better. The outside cross joins the box's at 4.0 against 5.0, but not on a tie.
    const Case cases[] = {
        {"nothing kept", none, none, {}},
        {"only the box", inBox, none, boxCross},
        {"only outside", none, {true, 400, 40, 9.0}, outsideCross},
        {"outside scored better", inBox, {true, 400, 40, 4.0}, [&] {
             // The comparison depends on order: the box's lines come first, then those of the
             // outside cross.
             Lines l = boxCross;
             l.insert(l.end(), outsideCross.begin(), outsideCross.end());
             return l;
         }()},
        {"outside scored the same", inBox, {true, 400, 40, 5.0}, boxCross},
        {"outside scored worse", inBox, {true, 400, 40, 6.0}, boxCross},
    };
    for (const Case& c : cases) EXPECT_EQ(Of(PickMarkLines(box, c.first, c.second)), c.expected) << c.what;
}

TEST(SpaceIndicator, PickAreasAreTheBoxAndTheFrameWhileTheIndicatorShows) {
    TStationaryLocation place;
    // The order is top, left, bottom, right, so the centre is ((20 + 620) / 2, (10 + 410) / 2).
    // The first area is the indicator box around it, the second the frame itself.
    const QDRect frame{10, 20, 410, 620};   // centre (320, 210)
    QDRect first, second;
    EXPECT_FALSE(place.GetPickAreas(frame, first, second));
    place.SetIndicatorShown(true);
    ASSERT_TRUE(place.GetPickAreas(frame, first, second));
    EXPECT_EQ(first.left, 200);
    EXPECT_EQ(first.right, 440);
    EXPECT_EQ(first.top, 110);
    EXPECT_EQ(first.bottom, 310);
    EXPECT_EQ(second.top, 10);
    EXPECT_EQ(second.right, 620);
    // Other kinds keep none.
    TLocation base;
    EXPECT_FALSE(base.GetPickAreas(frame, first, second));
}

TEST(SpaceIndicator, NearTheSunEclipticAnglesFarOutSuperGalactic) {
    struct Case {
        double au;
        const char* distance;
        const char* longitude;
    };
    // Ecliptic angles give way to super-galactic ones somewhere between 700 and 800 astronomical
    // units. Far beyond that the distance becomes a phrase, while the longitude is still given.
    const Case cases[] = {{700.0, "Distance from the Sun", "Ecliptic longitude"},
                          {800.0, "Distance from the Sun", "Super-galactic longitude"},
                          {1.0e15, "Beyond the known universe", "Super-galactic longitude"}};
    for (const Case& c : cases) {
        TStationaryLocation place;
        place.SetPositionFrom(nullptr, 4, TCartesian(c.au, 0.0, 0.0));
        LStr255 lines[3];
        GetIndicatorTexts(place, lines);
        EXPECT_EQ(Text(lines[0]).rfind(c.distance, 0), 0u) << c.au << " " << Text(lines[0]);
        EXPECT_EQ(Text(lines[1]).rfind(c.longitude, 0), 0u) << c.au << " " << Text(lines[1]);
        // A leftover @1 would mean that a value was not put into its text.
        EXPECT_EQ(Text(lines[1]).find("@1"), std::string::npos);
        EXPECT_EQ(Text(lines[2]).find("@1"), std::string::npos);
    }
}

TEST(SpaceIndicator, SpeedLineInLightSpeedsTurnsGreenAboveIt) {
    LStr255 line;
    // Starts as true so that the first call has to clear it. Light speed itself does not count as
    // faster.
    bool faster = true;
    GetShipSpeedLine(kLightSpeedAUPerHour, line, faster);
    EXPECT_FALSE(faster);
    EXPECT_NE(Text(line).find("1.000"), std::string::npos) << Text(line);
    GetShipSpeedLine(kShipTopSpeed, line, faster);
    EXPECT_TRUE(faster);
    // The top speed is 10^15 times light speed and is written out in full, without an exponent.
    EXPECT_NE(Text(line).find("1000000000000000.000"), std::string::npos) << Text(line);
}

TEST(SpaceIndicator, BarSplitsIntoFilledAndBackgroundColumns) {
    struct Case {
        double fraction;
        int32_t background, filled;
    };
    // The filled part is cut to whole columns, so 0.999 of 160 is 159, and a negative fraction
    // counts as empty. The background keeps one column even at 1.0, and the two counts may add up
    // to 161, as for 0.5 with 81 and 80.
    const Case cases[] = {{0.0, 160, 0}, {0.5, 81, 80}, {1.0, 1, 160}, {-1.0, 160, 0}, {0.999, 1, 159}};
    for (const Case& c : cases) {
        const TBarSplit split = SplitInstrumentBar(160, c.fraction);
        EXPECT_EQ(split.backgroundColumns, c.background) << c.fraction;
        EXPECT_EQ(split.filledColumns, c.filled) << c.fraction;
    }
}

}  // namespace
