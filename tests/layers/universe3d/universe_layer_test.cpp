// The universe layer over a small catalogue and a flat projection: when it shows, the
// 7-pixel pick with near-ties decided by brightness, the collecting pick, finding by name
// and designation, labels and their sizes, and a layer without a catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/time/localizer.h"
#include "layers/universe3d/universe_edition.h"
#include "layers/universe3d/universe_layer.h"
#include "layers/universe3d/universe_selection.h"
#include "scene/find/search_query.h"
#include "scene/labels/name_list.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/selection/selection_list.h"
#include "scene/view/projector.h"
#include "tests/layers/universe3d/universe_world.h"

namespace universe_layer_test {

using universe_world::Galaxy;
using universe_world::Str;

constexpr float kPane = 600.0f;

class Sky : public TSkyBackground {
public:
    int16_t GetSkyMagnitude() const override { return magnitude; }
    void PaintBackground(TScene*) override {}
    void GetSkyColour(TScene*, TRGBColor&, FPoint) override {}
    void NoteSunDrawn() override {}
    bool IsSunDrawn() const override { return false; }
    int16_t magnitude = 32767;
};

class UniverseLayer : public ::testing::Test {
protected:
    void SetUp() override {
        auto andromeda = Galaxy("2557", "NGC 224", "336", "13", "58");
        // Two small galaxies one behind the other, straight along the y axis.
        world.Start({andromeda, Galaxy("1", "TINY 1", "90", "0", "75", "-19", "0.01"),
                     Galaxy("2", "TINY 2", "90", "0", "76", "-21", "0.01")});
        ASSERT_NE(world.handler, nullptr);
        situation = std::make_unique<TSituation>();
        layer = dynamic_cast<T3dLayer*>(situation->FindLayer(kUniverseLayerKind));
        ASSERT_NE(layer, nullptr);
        layer->Options().SetEnabled(true);
        projector = MakeProjector(kProjectionFlat, VPoint{int32_t(kPane), int32_t(kPane)}, 0.0, 0.0, -1.0, &localizer);
        projector->SetGazeDirection(kFrameSupergalactic, TCartesian(0, 1, 0), true);
    }
    void TearDown() override {
        situation.reset();
        world.Stop();
        Set3dEditionRules(T3dEditionRules{});
    }

    void Frame(const TCartesian& observerLightYears, bool labels = false) {
        T3dFrameInputs in;
        in.projector = projector.get();
        in.paneRect = FRect(0, 0, kPane, kPane);
        in.observerAU = TCartesian(observerLightYears.x * kAUPerLightYear, observerLightYears.y * kAUPerLightYear,
                                   observerLightYears.z * kAUPerLightYear);
        in.collectingLabels = labels;
        layer->SetFrame(in);
    }
    // Where the record lies on screen, computed apart from the layer.
    FPoint ScreenPoint(const T3dObject& o, const TCartesian& observer) {
        TCartesian d(o.x - observer.x, o.y - observer.y, o.z - observer.z);
        d.Normalize();
        FPoint p;
        EXPECT_TRUE(projector->ProjectFromFrame(kFrameSupergalactic, d, p));
        return p;
    }

    universe_world::World world;
    std::unique_ptr<TSituation> situation;
    T3dLayer* layer = nullptr;
    TLocalizer localizer{nullptr};
    std::unique_ptr<TProjector> projector;
};

TEST_F(UniverseLayer, ShownFrom200LightYearsOnAndNotInADaylitSky) {
    Frame(TCartesian(0, 0, 199));
    EXPECT_FALSE(layer->IsShown());
    Frame(TCartesian(0, 0, 200));
    EXPECT_TRUE(layer->IsShown());
    Sky sky;
    situation->SetSkyBackground(&sky);
    sky.magnitude = 499;
    EXPECT_FALSE(layer->IsShown());
    sky.magnitude = 500;
    EXPECT_TRUE(layer->IsShown());
    situation->SetSkyBackground(nullptr);
    // An edition without a minimum shows the galaxies from the Sun.
    Set3dEditionRules(T3dEditionRules{0.0, true, false});
    Frame(TCartesian(0, 0, 0));
    EXPECT_TRUE(layer->IsShown());
}

TEST_F(UniverseLayer, AClickWithinSevenPixelsPicksTheBrighterOfTwoObjectsAtOnePoint) {
    const TCartesian observer(0, 0, 300);
    Frame(observer);
    const FPoint at = ScreenPoint(world.Record("TINY 1"), observer);
    std::unique_ptr<T3dSelection> picked = layer->PickAt(FPoint{at.v, at.h + 6.95f}, nullptr, 0.0);
    ASSERT_NE(picked, nullptr);
    LStr255 name;
    picked->GetName(name, situation.get());
    EXPECT_EQ(Str(name), "TINY 2");
    EXPECT_LE(picked->GetPickDistance(), 7.0 * projector->GetRadiansPerPixel());
    EXPECT_EQ(layer->PickAt(FPoint{at.v, at.h + 7.1f}, nullptr, 0.0), nullptr);
    EXPECT_EQ(layer->PickAt(FPoint{at.v - 7.1f, at.h}, nullptr, 0.0), nullptr);
}

TEST_F(UniverseLayer, TheCollectingPickListsEveryObjectWithinItsRadius) {
    const TCartesian observer(0, 0, 300);
    Frame(observer);
    const FPoint at = ScreenPoint(world.Record("TINY 1"), observer);
    TSelectionList list;
    const double radius = 20.0 * projector->GetRadiansPerPixel();
    layer->PickAt(FPoint{at.v + 12.0f, at.h}, &list, radius);
    ASSERT_EQ(list.GetCount(), 2);
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        EXPECT_LT(list.GetItem(i)->GetPickDistance(), radius);
        EXPECT_NE(dynamic_cast<T3dSelection*>(list.GetItem(i)), nullptr);
    }
    TSelectionList none;
    layer->PickAt(FPoint{at.v + 30.0f, at.h}, &none, radius);
    EXPECT_EQ(none.GetCount(), 0);
}

TEST_F(UniverseLayer, FindsByNameAndDesignationOnlyWhileShownAndInItsCategory) {
    Frame(TCartesian(0, 0, 300));
    struct Case {
        const char* text;
        int32_t category;
        int32_t hits;
    } cases[] = {{"NGC 224", kAllCategories, 1},
                 {"ngc 224", kAllCategories, 1},
                 {"PGC 2557", kAllCategories, 1},
                 {"NGC 224", world.handler->GetFindCategory(), 1},
                 {"NGC 224", world.handler->GetFindCategory() + 1, 0},
                 {"NGC 225", kAllCategories, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TSearchQuery query(LStr255(c.text), kMatchEqual, c.category, 25);
        TSelectionList results;
        layer->SearchByName(query, results);
        ASSERT_EQ(results.GetCount(), c.hits);
        if (c.hits == 1) {
            LStr255 name;
            results.GetItem(0)->GetName(name, situation.get());
            EXPECT_EQ(Str(name), c.text[0] == 'n' ? "NGC 224" : c.text);
        }
    }
    Frame(TCartesian(0, 0, 100));
    TSearchQuery query(LStr255("NGC 224"), kMatchEqual, kAllCategories, 25);
    TSelectionList results;
    layer->SearchByName(query, results);
    EXPECT_EQ(results.GetCount(), 0) << "hidden near the Sun";
}

TEST_F(UniverseLayer, LabelsOfTheFrameGoToItsNameListAndShrinkWithDistance) {
    layer->Options().SetLabelsShown(true);
    const TCartesian observer(0, 0, 300);
    Frame(observer, true);
    ASSERT_NE(layer->GetNameList(), nullptr);
    layer->DrawFrame(FRect(0, 0, kPane, kPane));
    EXPECT_EQ(layer->GetNameList()->GetCount(), 2) << "the two galaxies in view";
    EXPECT_EQ(layer->GetObjectsDrawn(), 2);

    struct Case {
        double distance;
        int32_t font;
        int32_t reduction;
    } cases[] = {{2000000.0, 12, -4}, {30000000.0, 14, 5}, {6000000.0, 9, 0}, {1e300, 12, 3}, {NAN, 12, 0}};
    for (const Case& c : cases) EXPECT_EQ(T3dLayer::LabelReduction(c.distance, true, c.font), c.reduction) << c.distance;
    EXPECT_EQ(T3dLayer::LabelReduction(2000000.0, false, 12), 0);
}

TEST_F(UniverseLayer, SizeClassesAndObjectsTheObserverStandsIn) {
    struct Case {
        double radius;
        int32_t sizeClass;
    } cases[] = {{2.49, 0}, {2.5, 1}, {9.99, 1}, {10.0, 2}, {NAN, 0}};
    for (const Case& c : cases) EXPECT_EQ(T3dLayer::SizeClassOf(c.radius), c.sizeClass) << c.radius;
    // At a galaxy's very centre there is no direction to it.
    Set3dEditionRules(T3dEditionRules{0.0, true, false});
    T3dObject atSun = world.Record("TINY 1");
    atSun.x = atSun.y = atSun.z = 0.0f;
    Frame(TCartesian(0, 0, 0));
    EXPECT_FALSE(layer->PrepareObject(atSun));
    // Behind the observer, but the observer inside it: still prepared.
    T3dObject big = world.Record("NGC 224");
    Frame(TCartesian(big.x, big.y + 1000.0, big.z));
    EXPECT_TRUE(layer->PrepareObject(big));
    // A magnitude far outside the 16-bit hundredths is held at the end.
    big.absoluteMagnitude = 1e30f;
    ASSERT_TRUE(layer->PrepareObject(big));
    int32_t size = 0;
    EXPECT_EQ(layer->ComputeDotSize(size), 32767);
}

TEST(UniverseLayerEmpty, AHandlerWithoutACatalogueDrawsPicksAndFindsNothing) {
    T3dLayerHandler handler;
    T3dLayer layer(nullptr, &handler);
    layer.Options().SetEnabled(true);
    TLocalizer localizer(nullptr);
    auto projector = MakeProjector(kProjectionFlat, VPoint{600, 600}, 0.0, 0.0, -1.0, &localizer);
    T3dFrameInputs in;
    in.projector = projector.get();
    in.paneRect = FRect(0, 0, 600, 600);
    in.observerAU = TCartesian(1e6 * kAUPerLightYear, 0, 0);
    layer.SetFrame(in);
    layer.DrawFrame(FRect(0, 0, 600, 600));
    EXPECT_EQ(layer.GetObjectsDrawn(), 0);
    EXPECT_EQ(layer.PickAt(FPoint{300, 300}, nullptr, 0.0), nullptr);
    TSearchQuery query(LStr255("NGC 224"), kMatchContains, kAllCategories, 25);
    TSelectionList results;
    layer.SearchByName(query, results);
    EXPECT_EQ(results.GetCount(), 0);
}

class Statistics : public TFrameStatistics {
public:
    void AddFrameRate(double) override {}
    void AddTextLine(const char* text) override { lines.push_back(text); }
    void AddValueLine(const char* title, double value, bool) override {
        lines.push_back(std::string(title) + std::to_string(int(value)));
    }
    std::vector<std::string> lines;
};

TEST_F(UniverseLayer, TheStatisticsWindowGetsTheCountAndTheTime) {
    Statistics statistics;
    SetFrameStatistics(&statistics);
    layer->DebugReportStatistics();
    SetFrameStatistics(nullptr);
    ASSERT_EQ(statistics.lines.size(), 3u);
    EXPECT_EQ(statistics.lines[1], "Number ->0");
    EXPECT_EQ(statistics.lines[2].rfind("Total ->", 0), 0u);
}

}  // namespace universe_layer_test
