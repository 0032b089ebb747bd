// The guide-star catalogue on a small file written by the project's own writer: stars drawn and
// picked brightest first down to the limit, the class switches and the matched flag obeyed,
// labels by kind, and a star found by its designation (its region computed from its place).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "foundation/io/byte_order.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/memory_streams.h"
#include "plugins/bridge/plugin_hooks.h"
#include "solarsystem/planet_layer_support.h"
#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "scene/visibility_test_support.h"
#include "foundation/time/flowing_time.h"
#include "stars/catalogues/guide_star_di.h"
#include "stars/catalogues/guide_star_regions.h"
#include "stars/catalogues/packed_star_record.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "stars/selections/sao_selection.h"
#include "stars/star_test_support.h"
#include "toolbox/result_codes.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using namespace star_test;

// The stream must be open for reading before the catalogue takes it over. A path that gives no
// file spec yields null, which the catalogue count in SetUp is there to catch.
std::unique_ptr<THubbleStarsDI> OpenGuideStars(const std::vector<TTestGuideStar>& stars, const char* tag) {
    const std::string path = WriteTestFile(MakeGuideStarCatalogue(stars), tag);
    FSSpec spec;
    if (PathToFileSpec(path.c_str(), spec) != noErr) return nullptr;
    auto file = std::make_unique<LFileStream>(spec);
    file->OpenData(kReadPermission);
    return THubbleStarsDI::Open(std::move(file), path);
}

LStr255 Str(const std::string& s) {
    LStr255 out;
    out.AssignRaw(s.data(), s.size());
    return out;
}

using caelix_test::Text;

// The tests ask the region table itself for the number, so no region is written into them by hand.
int32_t RegionOf(double ra, double dec) {
    const double d2r = 0.017453292519943295;
    return GuideStarRegionTable::RegionAt(ra * d2r, dec * d2r);
}

// One cell (100-110 degrees, 10-20 degrees north) of stars of levels 581, 600, 603 and 700 (the
// record's steps of 1/32 magnitude hold no 601), two more of hidden kinds, all within a few
// pixels of each other and clear of the region edges.
class GuideStars : public testing::Test {
protected:
    void SetUp() override {
        SetAllCataloguesMapped(true);
        // The fields are right ascension, declination, level, number, class and the matched flag.
        // The two hidden stars have the lowest levels and so are the brightest: only their class
        // or flag can keep them out of a frame, never the limit.
        stars = {{105.0, 13.0, 581, 1},   {105.01, 13.0, 600, 2},  {105.02, 13.0, 603, 3}, {105.03, 13.0, 700, 4},
                 {105.0, 13.01, 300, 5, 3}, {105.01, 13.01, 200, 6, 0, true}};
        handler.AddDI(OpenGuideStars(stars, "guide"));
        ASSERT_EQ(handler.CountCatalogues(), 1u);
        // The layer points at the handler and is declared after it, so it is destroyed first.
        layer = std::make_unique<TStarLayer>(nullptr, &handler);
    }
    // The frame points at the fixture's own projection and canvas. A limit of 600 still lets the
    // star of level 600 through.
    TStarFrame Frame() {
        TStarFrame frame;
        frame.projection = &projection;
        frame.canvas = &canvas;
        frame.view = projection.View();
        frame.levelLimit = 600;
        frame.sizeReference = 650;
        return frame;
    }
    THubbleStarsDI& DI() { return *static_cast<THubbleStarsDI*>(handler.GetCatalogue(0)); }

    std::vector<TTestGuideStar> stars;
    TStarLH handler;
    std::unique_ptr<TStarLayer> layer;
    TTestProjection projection{105, 13, 2, 800, 600};
    TRecordingCanvas canvas;
};

// Of six stars two remain: 603 and 700 are too faint, and the others are hidden by class or flag.
// With steps of 1/32, level 600 is 192 steps and 603 is 193, so the first star refused lies just
// one step past the limit. The discs come brightest first, 581 before 600.
TEST_F(GuideStars, ALimitOf600DrawsAndPicksTheStarsOfThatLevelAndBrighterOnly) {
    layer->DrawFrame(Frame(), false);
    ASSERT_EQ(canvas.discs.size(), 2u);
    FPoint first, second;
    projection.ProjectFromFrame(4, Direction(105.0, 13.0), first);
    projection.ProjectFromFrame(4, Direction(105.01, 13.0), second);
    EXPECT_NEAR(canvas.discs[0].point.h, first.h, 0.5);
    EXPECT_NEAR(canvas.discs[1].point.h, second.h, 0.5);

    TSelectionList picked;
    FPoint centre;
    projection.ProjectFromFrame(4, Direction(105.015, 13.005), centre);
    // The radius is an angle in radians, about 0.57 degrees, while the stars lie within 0.03
    // degrees of each other. All six are therefore in reach, and only the limit and the hiding
    // rules bring the list down to two.
    layer->PickFrame(Frame(), centre.h, centre.v, &picked, 0.01);
    ASSERT_EQ(picked.GetCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        auto* star = dynamic_cast<THubbleSelection*>(picked.GetItem(i));
        ASSERT_NE(star, nullptr);
        EXPECT_LE(StarRecordMagnitude(star->GetRecord().data()), 600);
    }
}

TEST_F(GuideStars, TheClassSwitchesAndTheMatchedFlagHideStars) {
    TStarFrame frame = Frame();
    // The limit lies past every star here, so whatever is missing was hidden by a switch or by the
    // flag.
    frame.levelLimit = 1000;
    layer->DrawFrame(frame, false);
    EXPECT_EQ(canvas.discs.size(), 4u);   // class 3 hidden by default, the matched star never drawn
    canvas.discs.clear();
    layer->Options().showClass[3] = true;
    layer->DrawFrame(frame, false);
    EXPECT_EQ(canvas.discs.size(), 5u);
    // The matched star is not picked either, though it is the brightest at its place.
    FPoint at;
    projection.ProjectFromFrame(4, Direction(105.01, 13.01), at);
    // Without a list to fill, the pick returns its single best star. The place asked for is
    // exactly that of the matched star, so a neighbour has to come back instead.
    std::unique_ptr<TSelection> best = layer->PickFrame(frame, at.h, at.v, nullptr, 0.0);
    ASSERT_NE(best, nullptr);
    auto* star = dynamic_cast<THubbleSelection*>(best.get());
    ASSERT_NE(star, nullptr);
    EXPECT_FALSE(StarRecordIsMatched(star->GetRecord().data()));
    // Guide stars have no distance: the distance cut hides them all.
    canvas.discs.clear();
    layer->Options().distanceCutOn = true;
    layer->DrawFrame(frame, false);
    EXPECT_TRUE(canvas.discs.empty());
}

// The hook is a plain function and cannot carry a test's state, so what it hears is kept in a
// global. Each record is copied, and each pass clears the list before it draws.
std::vector<PluginHookRecord> gGuideHeard;
void RecordGuideStar(PluginHookRecord* record) { gGuideHeard.push_back(*record); }
uint8_t EveryFrame(PluginFrameRecord*) { return 1; }

// The hooks hear each guide star drawn, with its catalogue, magnitude and lookup point; the
// white sky's stars (printing) reach no hook.
TEST_F(GuideStars, TheHooksHearTheDrawnStarsButNotThoseOfTheWhiteSky) {
    star_test::ScopedDrawHook hook(RecordGuideStar, EveryFrame);
    // The dark sky has to come first: the canvas is not cleared between the passes, and its two
    // discs are compared one by one with the records heard.
    for (const bool whiteSky : {false, true}) {
        gGuideHeard.clear();
        TStarFrame frame = Frame();
        frame.whiteSky = whiteSky;
        layer->DrawFrame(frame, false);
        if (whiteSky) {
            EXPECT_TRUE(gGuideHeard.empty());
            continue;
        }
        ASSERT_EQ(gGuideHeard.size(), 2u);
        ASSERT_EQ(canvas.discs.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const PluginHookRecord& r = gGuideHeard[i];
            EXPECT_EQ(r.catalogue, FourCC("HUB "));
            EXPECT_EQ(r.secondPhotometry, 0);
            // The hook gets whole pixels cut toward zero, not rounded: 399.7 becomes 399.
            EXPECT_EQ(r.h, int16_t(std::trunc(canvas.discs[i].point.h)));
            EXPECT_EQ(r.v, int16_t(std::trunc(canvas.discs[i].point.v)));
        }
        EXPECT_EQ(gGuideHeard[0].magnitude, 581);
        EXPECT_EQ(gGuideHeard[1].magnitude, 600);
    }
}

TEST_F(GuideStars, LabelsFollowTheLabelKind) {
    unsigned char record[16] = {};
    // The direction is the x axis at full scale, right ascension 0 and declination 0, for which
    // the labels expect region 1. The star number goes in from bit 14 up, above the magnitude
    // field.
    StarRecordSetFixedDirection(record, 2147483647, 0, 0);
    StoreBigEndian32(MagnitudeFieldOf(1234) | 77u << 14, record + 12);
    // The text is built from the magnitude read back, since 12.34 is no multiple of 1/32 and the
    // record cannot hold it exactly.
    const std::string level = Text(LStr255(StarRecordMagnitude(record) * 0.01, 1, 2));
    struct Case {
        int16_t kind;
        std::string text;
    } cases[] = {{1, "GSC 1-77"}, {4, "GSC 1-77"}, {7, level}, {2, ""}, {3, ""}, {5, ""}, {6, ""}};
    for (const Case& c : cases) {
        LStr255 text;
        THubbleStarsDI::LabelText(record, c.kind, text);
        EXPECT_EQ(Text(text), c.text) << c.kind;
    }
}

TEST_F(GuideStars, ADesignationFindsItsStarOnly) {
    TStarTablesInProgramFolder tables;
    const std::string region = std::to_string(RegionOf(105.01, 13.0));
    // Gives the star's number, or -1 unless exactly one star is found, so a search with several
    // results counts as a failure too.
    auto find = [&](const std::string& text) -> int32_t {
        TSearchQuery query(Str(text), kMatchEqual, kAllCategories, 1);
        TSelectionList results;
        DI().FindStarsByIdentifier(query, results, nullptr);
        if (results.GetCount() != 1) return -1;
        return StarRecordStarNumber(static_cast<THubbleSelection*>(results.GetItem(0))->GetRecord().data());
    };
    EXPECT_EQ(find("GSC " + region + "-2"), 2);
    // Star 4 has level 700, past the limit used for drawing, yet it is found: the search takes no
    // frame and so no limit.
    EXPECT_EQ(find("TYC " + region + "-4"), 4);
    EXPECT_EQ(find("GSC " + region + "-6"), -1);   // matched: found in the brighter catalogue only
    EXPECT_EQ(find("GSC " + region + "-9"), -1);
    EXPECT_EQ(find("GSC " + region + "-0"), -1);
    EXPECT_EQ(find("GSC 0-2"), -1);
    EXPECT_EQ(find("HIP 2"), -1);
    // The number 2 exists in the file but not in this region, so both halves of the designation
    // have to agree.
    EXPECT_EQ(find("GSC " + std::to_string(RegionOf(200.0, -40.0)) + "-2"), -1);
}

TEST_F(GuideStars, AboveTheHorizonDropsAFoundStarBelowItOnlyWithASituation) {
    TStarTablesInProgramFolder tables;
    planet_layer_test::SolarSystemHandlers program;
    std::unique_ptr<TSituation> situation = program.MakeSituation(2451545.0);
    // At latitude -80 the northernmost declination that ever rises is 90 - 80 = 10 degrees, so the
    // moment chosen for the situation does not matter.
    visibility_test::StandOnEarth(*situation, -80.0, 0.0);   // 13 degrees north never rises there
    TSearchQuery query(Str("GSC " + std::to_string(RegionOf(105.0, 13.0)) + "-1"), kMatchEqual, kAllCategories, 1);
    query.SetHorizonFilter(true);
    TSelectionList below, anywhere;
    DI().FindStarsByIdentifier(query, below, situation.get());
    EXPECT_EQ(below.GetCount(), 0);
    // The same query still has its horizon filter on, but without a situation there is no horizon
    // to measure against and the star stays.
    DI().FindStarsByIdentifier(query, anywhere, nullptr);
    EXPECT_EQ(anywhere.GetCount(), 1);
}

TEST(GuideStarHeader, ExtraBytesAreReadAndWrittenBackAsZeros) {
    HubbleHeader header;
    header.rows = 18;
    header.columns = 36;
    LHandleStream stream;
    header.Write(stream);
    ASSERT_EQ(stream.Size(), kMetaChunkedHeaderSize + 2);
    // Non-zero extra bytes read fine.
    stream.Seek(kMetaChunkedHeaderSize, 1);
    stream.WriteUByte(5);
    stream.WriteUByte(9);
    // Writing has moved the position to the end, so the stream is rewound before the header is
    // read from its start.
    stream.Seek(0, 1);
    HubbleHeader read(stream);
    // The first extra byte arrives as the flags, and the rows after it show that the fixed part is
    // read as before.
    EXPECT_EQ(read.flags, 5);
    EXPECT_EQ(read.rows, 18);
    LHandleStream again;
    read.Write(again);
    // The bytes start as ones so that the zeros can only have come from the stream.
    unsigned char tail[2] = {1, 1};
    again.Seek(kMetaChunkedHeaderSize, 1);
    again.ReadOrThrow(tail, 2);
    EXPECT_EQ(tail[0], 0);
    EXPECT_EQ(tail[1], 0);
}

}  // namespace
