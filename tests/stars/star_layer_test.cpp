// The star layer's frame: the chunked passes over a catalogue mapped or read chunk by chunk,
// stars drawn where the projection puts them with sizes by magnitude, proper motion over
// centuries, and the fast stars drawn from their own block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/geometry/aberration.h"
#include "foundation/time/localizer.h"
#include "location/stationary_location.h"
#include "plugins/bridge/plugin_hooks.h"
#include "scene/situation/situation.h"
#include "stars/selections/ht_selection.h"
#include "scene/selection/selection.h"
#include "stars/chunks/chunked_di.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "stars/star_test_support.h"
#include "support/angle_units.h"
#include "toolbox/result_codes.h"
#include "plugins/bridge/plugins_bridge_services.h"
#include "toolbox/hook_list.h"

namespace {

using namespace star_test;

class TStepClock : public TPassClock {
public:
    double NowMilliseconds() override { return now += 1.0; }
    double now = 0;
};

class StarLayerFrame : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        SetAllCataloguesMapped(true);
        SetPassClock(&clock);
        stars = {{100, 10, 100, 0, 0, 0, 1},   {101, 11, 600, 1500},  {99, 9, 300, 500, -200},   {280, 40, 50},
                 {100.5, 10.5, 900, 500},     {102, 12, 200, 500, 1200, 0, 7}};
        handler.AddDI(OpenCatalogue(WriteTestFile(MakeTestCatalogue(stars), "layer"), GetParam()));
        layer = std::make_unique<TStarLayer>(nullptr, &handler);
    }
    void TearDown() override {
        SetPassClock(nullptr);
        SetAllCataloguesMapped(true);
    }
    TStarFrame Frame(TTestProjection& projection, double centuries = 0.0) {
        TStarFrame frame;
        frame.projection = &projection;
        frame.canvas = &canvas;
        frame.view = projection.View();
        frame.levelLimit = 650;
        frame.sizeReference = 650;
        frame.centuriesTT = centuries;
        return frame;
    }
    const TDrawnDisc* DiscNear(TTestProjection& projection, double ra, double dec) {
        FPoint p;
        projection.ProjectFromFrame(4, Direction(ra, dec), p);
        for (const TDrawnDisc& d : canvas.discs)
            if (std::fabs(d.point.h - p.h) < 0.5 && std::fabs(d.point.v - p.v) < 0.5) return &d;
        return nullptr;
    }

    TStepClock clock;
    std::vector<TTestStar> stars;
    TStarLH handler;
    std::unique_ptr<TStarLayer> layer;
    TRecordingCanvas canvas;
};

TEST_P(StarLayerFrame, DrawsTheStarsInViewDownToTheLimitAtTheirProjectedPoints) {
    TTestProjection projection(100, 10, 30, 800, 600);
    layer->DrawFrame(Frame(projection), false);
    // In view and not fainter than 6.50: the stars at (100, 10), (99, 9), (102, 12) and (101, 11).
    EXPECT_EQ(canvas.discs.size(), 4u);
    EXPECT_EQ(layer->GetStarsDrawn(), 4);
    const TDrawnDisc* bright = DiscNear(projection, 100, 10);
    const TDrawnDisc* faint = DiscNear(projection, 101, 11);
    ASSERT_NE(bright, nullptr);
    ASSERT_NE(faint, nullptr);
    EXPECT_EQ(DiscNear(projection, 100.5, 10.5), nullptr);   // magnitude 9.00
    EXPECT_GT(bright->size, faint->size);
    EXPECT_GT(layer->GetTotalTime(), 0.0);
    if (GetParam()) {
        EXPECT_EQ(layer->GetChunksLoaded(), 0);
    } else {
        EXPECT_GT(layer->GetChunksLoaded(), 0);
        // A second frame finds its chunks in memory.
        canvas.discs.clear();
        layer->DrawFrame(Frame(projection), false);
        EXPECT_EQ(layer->GetChunksLoaded(), 0);
        EXPECT_GT(layer->GetChunksReused(), 0);
        EXPECT_EQ(canvas.discs.size(), 4u);
    }
}

// The observer's motion tilts every star the frame draws, and a click on a star where it is
// drawn still picks it: at a field of 0.1° the Earth's 20" are some 45 pixels, enough to
// carry the star at a cell's corner into the next cell.
TEST_P(StarLayerFrame, TheObserversMotionTiltsTheDrawnStarsAndPicksFollowThem) {
    TTestProjection projection(100, 10, 0.1, 800, 600);
    TStarFrame frame = Frame(projection);
    frame.aberration = TCartesian(0.0, 0.0, 1e-4);   // towards the north pole
    layer->DrawFrame(frame, false);
    EXPECT_EQ(DiscNear(projection, 100, 10), nullptr);
    TCartesian seen = Direction(100, 10);
    ApplyAberration(frame.aberration, seen);
    FPoint drawn, catalogue;
    projection.ProjectFromFrame(4, seen, drawn);
    projection.ProjectFromFrame(4, Direction(100, 10), catalogue);
    EXPECT_GT(std::hypot(drawn.h - catalogue.h, drawn.v - catalogue.v), 30.0);
    const bool found = std::any_of(canvas.discs.begin(), canvas.discs.end(), [&](const TDrawnDisc& d) {
        return std::fabs(d.point.h - drawn.h) < 0.5 && std::fabs(d.point.v - drawn.v) < 0.5;
    });
    EXPECT_TRUE(found);
    std::unique_ptr<TSelection> picked = layer->PickFrame(frame, drawn.h, drawn.v, nullptr, 0.0);
    ASSERT_NE(picked, nullptr);
    TCartesian direction;
    picked->GetDirection(nullptr, direction, 0.0);
    EXPECT_LT(caelix_test::AngleApart(direction, Direction(100, 10)), 1e-9);
}

TEST_P(StarLayerFrame, AViewAwayFromTheStarsDrawsNone) {
    TTestProjection projection(200, -60, 20, 800, 600);
    layer->DrawFrame(Frame(projection), false);
    EXPECT_TRUE(canvas.discs.empty());
}

TEST_P(StarLayerFrame, ProperMotionMovesAStarOverCenturies) {
    TTestProjection projection(100, 10, 30, 800, 600);
    layer->DrawFrame(Frame(projection, 100.0), false);   // ten thousand years on
    // The star at (99, 9) moves 200 x 0.4 mas a year west: 800 arcseconds in 10000 years.
    EXPECT_EQ(DiscNear(projection, 99, 9), nullptr);
    TCartesian moved = Direction(99, 9);
    unsigned char r[28] = {};
    StarRecordSetFixedDirection(r, int32_t(moved.x * 2147483647.0), int32_t(moved.y * 2147483647.0),
                                int32_t(moved.z * 2147483647.0));
    r[22] = 0xFF;
    r[23] = uint8_t(-200 & 0xFF);
    HTStarGetPosition(r, moved, 0, 100.0);
    FPoint expected;
    projection.ProjectFromFrame(4, moved, expected);
    const bool found = std::any_of(canvas.discs.begin(), canvas.discs.end(), [&](const TDrawnDisc& d) {
        return std::fabs(d.point.h - expected.h) < 0.5 && std::fabs(d.point.v - expected.v) < 0.5;
    });
    EXPECT_TRUE(found);
    EXPECT_TRUE(layer->IsFastStarMode());
    // The fast star is drawn once, from the fast block.
    EXPECT_EQ(canvas.discs.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(MappedOrRead, StarLayerFrame, testing::Bool());

// Seen from 11 parsecs away from the Sun, the nearby star at 10 pc towards (100, 10) lies
// 5 pc away towards (190, 0); the star without a parallax stays on the flat sky.
class StarLayerAwayFromTheSun : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        SetAllCataloguesMapped(true);
        const std::vector<TTestStar> stars = {{100, 10, 300, 500, 0, 0, 0, 0, 0, 2000, true}, {101, 11, 200}};
        handler.AddDI(OpenCatalogue(WriteTestFile(MakeTestCatalogue(stars), "nearby"), GetParam()));
        layer = std::make_unique<TStarLayer>(nullptr, &handler);
        TCartesian star = Direction(100, 10), aside = Direction(190, 0);
        star.Scale(10.0);
        aside.Scale(5.0);
        TCartesian::Subtract(observer, star, aside);
    }
    void TearDown() override { SetAllCataloguesMapped(true); }
    void Draw(TTestProjection& projection) {
        canvas.discs.clear();
        TStarFrame frame;
        frame.projection = &projection;
        frame.canvas = &canvas;
        frame.view = projection.View();
        frame.observerPosition = observer;
        frame.observerParsecs = observer.Length();
        frame.probes = probes;
        layer->DrawFrame(frame, false);
    }
    bool DiscAt(TTestProjection& projection, double ra, double dec) const {
        FPoint p;
        projection.ProjectFromFrame(4, Direction(ra, dec), p);
        return std::any_of(canvas.discs.begin(), canvas.discs.end(), [&](const TDrawnDisc& d) {
            return std::fabs(d.point.h - p.h) < 0.5 && std::fabs(d.point.v - p.v) < 0.5;
        });
    }

    TStarLH handler;
    std::unique_ptr<TStarLayer> layer;
    TRecordingCanvas canvas;
    TCartesian observer;
    TStarProbes* probes = nullptr;
};

// One probe over a rectangle: keeps what it is offered when the pre-test said yes.
class TRecordingProbes : public TStarProbes {
public:
    bool WouldAccept(FPoint point, double lightYears) const override {
        ++asked;
        return lightYears < kept && rect.left <= point.h && point.h < rect.right && rect.top <= point.v &&
               point.v < rect.bottom;
    }
    void Offer(FPoint point, double lightYears, std::unique_ptr<TSelection> star) override {
        kept = lightYears;
        at = point;
        selection = std::move(star);
    }
    FRect rect;
    double kept = 1e40;
    FPoint at;
    std::unique_ptr<TSelection> selection;
    mutable int asked = 0;
};

TEST_P(StarLayerAwayFromTheSun, TheNearbyStarIsDrawnWhereTheObserverSeesIt) {
    TTestProjection aside(190, 0, 30, 800, 600);
    Draw(aside);
    EXPECT_TRUE(layer->IsFarFromSun());
    ASSERT_EQ(canvas.discs.size(), 1u);
    EXPECT_TRUE(DiscAt(aside, 190, 0));
    // Half as far as from the Sun: brighter, so larger than a magnitude 3.00 disc.
    int32_t fromSun = 0;
    StarSizeFromMagnitude(300, 650, 0, true, 460, fromSun);
    EXPECT_GT(canvas.discs[0].size, fromSun / 256.0f);

    // Neither the flat sky nor the star's place on it is drawn by default.
    TTestProjection flat(100, 10, 30, 800, 600);
    Draw(flat);
    EXPECT_TRUE(canvas.discs.empty());
    // With the flat stars asked for, the star without a parallax shows; the nearby one stays in space.
    layer->Options().showFlatStarsAway = true;
    Draw(flat);
    EXPECT_TRUE(DiscAt(flat, 101, 11));
    EXPECT_FALSE(DiscAt(flat, 100, 10));
}

TEST_P(StarLayerAwayFromTheSun, TheOptionsChooseTheNearbyStars) {
    TTestProjection aside(190, 0, 30, 800, 600);
    struct Case {
        bool cut;
        int32_t far, near, faintLimit;
        size_t drawn;
    } cases[] = {
        {false, 217, 326163, 500, 1},   // the defaults
        {true, 3000, 5000, 500, 0},     // nearer than 6.7 pc only
        {true, 1000, 3000, 500, 1},     // 6.7 to 20 pc
        {false, 217, 326163, 250, 0},   // brighter than 2.50 only
        {false, 217, 326163, 500, 1},   // back again: the subset is rebuilt
    };
    for (const Case& c : cases) {
        layer->Options().distanceCutOn = c.cut;
        layer->Options().farParallaxLimit = c.far;
        layer->Options().nearParallaxLimit = c.near;
        layer->Options().nearStarFaintLimit = c.faintLimit;
        Draw(aside);
        EXPECT_EQ(canvas.discs.size(), c.drawn) << c.far << "-" << c.near << " " << c.faintLimit;
    }
}

TEST_P(StarLayerAwayFromTheSun, TheNearbyStarIsOfferedToAProbeAtItsDistanceFromTheObserver) {
    TTestProjection aside(190, 0, 30, 800, 600);
    FPoint seen;
    aside.ProjectFromFrame(4, Direction(190, 0), seen);
    struct Case {
        FRect rect;
        double kept;
        bool taken;
    } cases[] = {
        {FRect(0, 0, 600, 800), 1e40, true},                                   // the whole view
        {FRect(0, 0, 600, 800), 16.0, false},                                  // a nearer object is kept
        {FRect(0, 0, seen.v, 800), 1e40, false},                               // the bottom edge is outside
        {FRect(seen.v - 2, seen.h - 2, seen.v + 2, seen.h + 2), 1e40, true},   // just around it
    };
    for (const Case& c : cases) {
        TRecordingProbes recording;
        recording.rect = c.rect;
        recording.kept = c.kept;
        probes = &recording;
        Draw(aside);
        probes = nullptr;
        EXPECT_EQ(recording.selection != nullptr, c.taken) << c.rect.bottom << " " << c.kept;
        EXPECT_GE(recording.asked, 1);
        if (recording.selection == nullptr) continue;
        EXPECT_NEAR(recording.kept, 5.0 * 3.261633, 1e-6);   // light years from the observer
        EXPECT_NEAR(recording.at.h, seen.h, 0.5);
        EXPECT_NEAR(recording.at.v, seen.v, 0.5);
    }
}

TEST_P(StarLayerAwayFromTheSun, TheFlatSkyOffersNothingToTheProbes) {
    layer->Options().showFlatStarsAway = true;
    TRecordingProbes recording;
    recording.rect = FRect(0, 0, 600, 800);
    probes = &recording;
    TTestProjection flat(100, 10, 30, 800, 600);
    Draw(flat);
    probes = nullptr;
    EXPECT_EQ(recording.asked, 0);
    EXPECT_EQ(recording.selection, nullptr);
}

// A guide's target 1 pc beyond the nearby star: the star lies inside the shell of the
// collection around it, and is collected as the selection of its record.
TEST_P(StarLayerAwayFromTheSun, TheNearbyStarGoesToTheSituationsCollectionAroundATarget) {
    TSituation situation;
    auto place = std::make_unique<TStationaryLocation>();
    TCartesian observerAU = observer;
    observerAU.Scale(1.0 / 4.848136811e-06);
    place->SetPositionFrom(nullptr, kFrameJ2000, observerAU);
    situation.SetLocation(std::move(place), false);
    TStarLayer inSituation(&situation, &handler);
    layer.reset();
    TCartesian target = Direction(100, 10), beyond = Direction(190, 0);
    target.Scale(10.0);
    beyond.Scale(1.0);
    TCartesian::Subtract(target, target, beyond);
    target.Scale(1.0 / 4.848136811e-06);
    situation.BeginNearObjects(target, kFrameJ2000);
    ASSERT_TRUE(situation.GetNearCollection().CollectsStars());

    TTestProjection aside(190, 0, 30, 800, 600);
    TStarFrame frame;
    frame.projection = &aside;
    frame.canvas = &canvas;
    frame.view = aside.View();
    frame.observerPosition = observer;
    frame.observerParsecs = observer.Length();
    inSituation.DrawFrame(frame, false);
    ASSERT_EQ(canvas.discs.size(), 1u);
    const TSelectionList* near = situation.GetNearObjects();
    ASSERT_NE(near, nullptr);
    ASSERT_EQ(near->GetCount(), 1);
    auto* star = dynamic_cast<THTSelection*>(near->GetItem(0));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(HTStarGetCode(star->GetRecord().data()), 2000);

    // Without a collection begun, nothing is kept.
    situation.ClearNearObjects();
    inSituation.DrawFrame(frame, false);
    EXPECT_EQ(situation.GetNearObjects(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(MappedOrRead, StarLayerAwayFromTheSun, testing::Bool());

// What the plug-ins' draw hooks hear of each star drawn.
std::vector<PluginHookRecord> gHeard, gHeardFlagged;
void RecordAll(PluginHookRecord* record) { gHeard.push_back(*record); }
void RecordFlagged(PluginHookRecord* record) { gHeardFlagged.push_back(*record); }
uint8_t Always(PluginFrameRecord*) { return 1; }

class StarHooks : public StarLayerFrame {
protected:
    void SetUp() override {
        StarLayerFrame::SetUp();
        gHeard.clear();
        gHeardFlagged.clear();
        tables.CollectHooks(2, [](int32_t i, PluginHookRegistration& record) {
            record.hook = i == 0 ? RecordAll : RecordFlagged;
            record.predicate = Always;
            record.flagged = i == 0 ? 0 : 1;
        });
        installed.emplace(PluginsBridgeServices, InstallPluginsBridgeServices, &TPluginsBridgeServices::hookTables,
                          &tables);
        tables.SelectActiveHooks(0, false);
    }
    void TearDown() override {
        installed.reset();
        StarLayerFrame::TearDown();
    }
    TPluginHookTables tables;
    std::optional<TScopedField<TPluginsBridgeServices, TPluginHookTables*>> installed;
};

TEST_P(StarHooks, EachStarDrawnReachesTheHooksWithItsCatalogueFields) {
    TTestProjection projection(100, 10, 30, 800, 600);
    layer->DrawFrame(Frame(projection), false);
    // The flagged hook hears every star drawn; the other one only those above the smallest disc.
    ASSERT_EQ(gHeardFlagged.size(), canvas.discs.size());
    ASSERT_FALSE(gHeardFlagged.empty());
    EXPECT_LT(gHeard.size(), gHeardFlagged.size());
    for (const PluginHookRecord& r : gHeardFlagged) {
        EXPECT_EQ(r.catalogue, FourCC("  HT"));
        FPoint p;
        projection.ProjectFromFrame(4, TCartesian(r.direction[0], r.direction[1], r.direction[2]), p);
        EXPECT_EQ(r.h, int16_t(std::trunc(p.h)));
        EXPECT_EQ(r.v, int16_t(std::trunc(p.v)));
    }
    auto heard = [](const std::vector<PluginHookRecord>& list, int32_t magnitude) {
        return std::find_if(list.begin(), list.end(),
                            [&](const PluginHookRecord& r) { return r.magnitude == magnitude; });
    };
    // The magnitude 6.00 star, B-V 1.500, is raised to the smallest disc: flagged hooks only.
    auto faint = heard(gHeardFlagged, 600);
    ASSERT_NE(faint, gHeardFlagged.end());
    EXPECT_EQ(faint->secondPhotometry, 1500);
    EXPECT_EQ(heard(gHeard, 600), gHeard.end());
    // The magnitude 1.00 star reaches both, without a parallax.
    auto bright = heard(gHeard, 100);
    ASSERT_NE(bright, gHeard.end());
    EXPECT_EQ(bright->secondPhotometry, 0);
    EXPECT_EQ(bright->catalogueNumber, 0);
    EXPECT_EQ(bright->layerFlag, 0);
    EXPECT_EQ(bright->layerValue56, 0);
}

// Printed on a white sky, the stars still reach the hooks, each where it is drawn.
TEST_P(StarHooks, TheWhiteSkysStarsReachTheHooksToo) {
    TTestProjection projection(100, 10, 30, 800, 600);
    TStarFrame frame = Frame(projection);
    frame.whiteSky = true;
    layer->DrawFrame(frame, false);
    ASSERT_FALSE(gHeardFlagged.empty());
    EXPECT_EQ(gHeard.size(), gHeardFlagged.size());   // none raised to the smallest disc here
    for (const PluginHookRecord& r : gHeardFlagged) {
        EXPECT_EQ(r.catalogue, FourCC("  HT"));
        FPoint p;
        projection.ProjectFromFrame(4, TCartesian(r.direction[0], r.direction[1], r.direction[2]), p);
        EXPECT_EQ(r.h, int16_t(std::trunc(p.h)));
    }
}

INSTANTIATE_TEST_SUITE_P(MappedOrRead, StarHooks, testing::Bool());

// A plug-in that asks for each star's text hears the star's data line.
std::vector<std::string> gTexts;
void RecordText(PluginHookRecord* record) {
    if (record->text != nullptr) gTexts.emplace_back(reinterpret_cast<const char*>(record->text + 1), record->text[0]);
}
uint8_t AskForTexts(PluginFrameRecord* frame) {
    frame->textRequested = 1;
    return 1;
}

TEST(StarHookTexts, EachStarDrawnCarriesItsDataLineWhenAPluginAsksForIt) {
    SetAllCataloguesMapped(true);
    TTestStar sirius{100, -10, 100, -30, 100, -50, 32349};
    sirius.parallaxCode = 7580;
    TTestStar faint{101, -11, 400, -32768};
    faint.tychoRegion = 5949;
    faint.tychoNumber = 2777;
    TStarLH handler;
    handler.AddDI(OpenCatalogue(WriteTestFile(MakeTestCatalogue({sirius, faint}), "texts"), true));
    TStarLayer layer(nullptr, &handler);
    star_test::ScopedDrawHook hook(RecordText, AskForTexts);
    gTexts.clear();
    TTestProjection projection(100, -10, 30, 800, 600);
    TRecordingCanvas canvas;
    TStarFrame frame;
    frame.projection = &projection;
    frame.canvas = &canvas;
    frame.view = projection.View();
    layer.DrawFrame(frame, false);
    ASSERT_EQ(gTexts.size(), 2u);
    EXPECT_EQ(gTexts[0], "TYC 0-0-1\t32349\tHIP 32349\t100.000000\t-10.000000\t1.00\t379.0\t-0.030\t-20.00\t40.00\t0\t0");
    EXPECT_EQ(gTexts[1], "TYC 5949-2777-1\t0\tTYC 5949-2777-1\t101.000000\t-11.000000\t4.00\t0.0\t-99.000\t0.00\t0.00\t0\t0");
}

}  // namespace
