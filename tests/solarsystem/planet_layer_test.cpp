// The solar-system layer of a situation of the program's kind, without a window: the frame's
// draw list over a real projector (far to near, each record's drawing steps in order), the
// distance beyond which the layer shows nothing, the find panel's categories, the handler's
// menu entries, and the option sets the bodies read.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "foundation/io/file_stream.h"
#include "ephemeris/drawing/screen/body_screen_view.h"
#include "location/stationary_location.h"
#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"
#include "scene/view/projector.h"
#include "solarsystem/options/comet_options.h"
#include "solarsystem/options/minor_body_options.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/planet_draw_list.h"
#include "solarsystem/planet_frame_painter.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/solarsystem/planet_layer_support.h"

namespace {

using namespace planet_layer_test;

constexpr double kJanuary2024 = 2460334.5;

// Notes every drawing step with the body's code.
class RecordingPainter : public TPlanetFramePainter {
public:
    void BuildChildOrbits(TDynamicPlanet& body, double) override { Note("build", body); }
    void DrawChildOrbits(TDynamicPlanet& body, int32_t part) override { Note(part == 1 ? "far" : "near", body); }
    void DeleteChildOrbits(TDynamicPlanet& body) override { Note("delete", body); }
    void DrawTrails(TDynamicPlanet& body) override { Note("trails", body); }
    void DrawBody(TDynamicPlanet& body) override { Note("body", body); }
    void DrawTargets(TDynamicPlanet& body) override { Note("targets", body); }
    void Note(const char* step, TDynamicPlanet& body) {
        steps.push_back(std::string(step) + " " + std::to_string(body.GetOwnCode()));
    }
    std::vector<std::string> steps;
};

class PlanetLayerTest : public testing::Test {
protected:
    void SetUp() override {
        situation = handlers.MakeSituation(kJanuary2024);
        layer = SolarSystemHandlers::LayerOf(*situation);
        ASSERT_NE(layer, nullptr);
    }
    void TearDown() override { situation.reset(); }

    // A view of 100 pixels per radian (the flat projection shows about a hemisphere) toward
    // the direction.
    TBodyScreenView Look(const TCartesian& direction) {
        projector = MakeProjector(kProjectionFlat, VPoint{300, 300}, 0.0, 0.0, 100.0, situation->GetLocalizer());
        projector->SetGazeDirection(5, direction, true);
        TBodyScreenView view;
        view.projector = projector.get();
        view.frameCount = 1;
        view.viewRect = FRect(0.0f, 0.0f, 300.0f, 300.0f);
        return view;
    }
    std::vector<std::string> FoundNames(int32_t category, const char* text) {
        return planet_layer_test::FoundNames(*layer, *situation, category, text);
    }

    SolarSystemHandlers handlers;
    std::unique_ptr<TSituation> situation;
    TPlanetLayer* layer = nullptr;
    std::unique_ptr<TProjector> projector;
};

TEST_F(PlanetLayerTest, EverySituationGetsItsBodiesAndTheLayerTheirList) {
    ASSERT_NE(situation->GetRoot(), nullptr);
    EXPECT_EQ(situation->GetRoot()->GetOwnCode(), kSun);
    EXPECT_EQ(situation->GetPlanetLayer(), layer);
    EXPECT_EQ(layer->GetBodyList().size(), situation->CollectBodies().size());
    EXPECT_GE(layer->GetBodyList().size(), 34u);
    // The bodies read the layer's planet set and its handler's preferences.
    EXPECT_EQ(situation->GetFamilyChild(kMars)->planetOptions, layer->GetPlanetOptionSet());
    EXPECT_EQ(situation->GetFamilyChild(kMars)->planetHandler, handlers.handler);
}

// Looking at the Moon and the Sun behind it on the sky, the list runs far to near, and each
// record draws its moons' far orbits, trails, body, near orbits in that order.
TEST_F(PlanetLayerTest, FrameRecordsRunFarToNearAndDrawInOrder) {
    const TBodyScreenView view = Look(SolarSystemHandlers::DirectionOf(*situation, kMars));
    ASSERT_TRUE(layer->PrepareBodies(view, QDRect{0, 0, 300, 300}, false, false));
    const TDrawList* list = layer->GetDrawList();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->GetCount(), 2u);
    bool marsListed = false;
    for (size_t i = 0; i < list->GetCount(); ++i) {
        if (i > 0) {
            EXPECT_GE(list->At(i - 1).depth, list->At(i).depth);
        }
        marsListed |= static_cast<const TPlanetToDraw&>(list->At(i)).body->GetOwnCode() == kMars;
    }
    EXPECT_TRUE(marsListed);
    auto painter = std::make_unique<RecordingPainter>();
    RecordingPainter& steps = *painter;
    layer->DrawBodies(steps);
    EXPECT_EQ(layer->GetDrawList(), nullptr);
    const auto at = std::find(steps.steps.begin(), steps.steps.end(), "body 6");
    ASSERT_NE(at, steps.steps.end());
    ASSERT_GE(at - steps.steps.begin(), 2);
    EXPECT_EQ(*(at - 2), "build 6");
    EXPECT_EQ(*(at - 1), "far 6");
    EXPECT_EQ(*(at + 1), "near 6");
    EXPECT_EQ(*(at + 2), "delete 6");
}

TEST_F(PlanetLayerTest, DepthOrderOfTheDrawList) {
    TDrawList list;
    for (double depth : {0.5, 5.2, 1.0, 0.0, 30.0})
        list.Append(std::make_unique<TPlanetToDraw>(FPoint{}, depth, false, true, false, 0.0, nullptr));
    list.Sort();
    std::vector<double> order;
    for (size_t i = 0; i < list.GetCount(); ++i) order.push_back(list.At(i).depth);
    EXPECT_EQ(order, (std::vector<double>{30.0, 5.2, 1.0, 0.5, 0.0}));
}

TEST_F(PlanetLayerTest, NothingBeyondAHundredLightYears) {
    const double lightYear = 63239.73489695299 * 149597870660.0;
    for (const auto& [years, shown] : {std::pair{99.0, true}, std::pair{101.0, false}}) {
        auto far = std::make_unique<TStationaryLocation>();
        far->SetRadialDirection(TCartesian(1.0, 0.0, 0.0));
        far->SetRange(years * lightYear);
        situation->SetLocation(std::move(far));
        EXPECT_EQ(layer->IsShown(), shown) << years;
        const TBodyScreenView view = Look(TCartesian(-1.0, 0.0, 0.0));
        EXPECT_EQ(layer->PrepareBodies(view, QDRect{0, 0, 300, 300}, false, false), shown) << years;
        if (!shown) {
            double distance = 0.0;
            EXPECT_EQ(layer->FindBodyAt(view, FPoint{150.0f, 150.0f}, distance), nullptr);
        }
        layer->DrawBodies(*std::make_unique<RecordingPainter>());
    }
}

struct SearchCase {
    int32_t category;
    const char* text;
    std::vector<std::string> found;
};

TEST_F(PlanetLayerTest, SearchTakesOnlyTheCategorysBodies) {
    const SearchCase cases[] = {
        {kFindSolarSystem, "MARS", {"Mars"}},   {kFindEverything, "MARS", {"Mars"}},
        {kFindPlanetsAndMoons, "MARS", {"Mars"}}, {kFindComets, "MARS", {}},
        {kFindAsteroids, "MARS", {}},           {kFindSatellites, "MOON", {}},
        {kFindPlanetsAndMoons, "MOON", {"Moon"}}, {4711, "MARS", {}},
    };
    for (const SearchCase& c : cases) EXPECT_EQ(FoundNames(c.category, c.text), c.found) << c.category << c.text;
}

// The Moon with another display name is still found by its plain name, and the selection
// carries the name it was found by.
TEST_F(PlanetLayerTest, TheMoonIsFoundByItsPlainName) {
    TStaticPlanet* moon = situation->GetFamilyChild(kMoon)->GetStaticBody();
    const LStr255 luna("Luna");
    moon->SetDisplayName(&luna);
    EXPECT_EQ(FoundNames(kFindSolarSystem, "MOON"), std::vector<std::string>{"Moon"});
    EXPECT_EQ(FoundNames(kFindSolarSystem, "LUNA"), std::vector<std::string>{"Luna"});
    moon->SetDisplayName(nullptr);
}

TEST_F(PlanetLayerTest, HandlerListsItsFiveCategoriesAfterOthers) {
    std::vector<TFindMenuEntry> entries(1);
    entries[0].category = 77;
    handlers.handler->AddMenuEntries(entries);
    std::vector<int32_t> categories;
    for (const TFindMenuEntry& e : entries) categories.push_back(e.category);
    EXPECT_EQ(categories, (std::vector<int32_t>{77, 1009, 1007, 1004, 1005, 1006}));
    for (size_t i = 1; i < entries.size(); ++i) EXPECT_GT(entries[i].name.Length(), 0) << i;
}

// The bodies read the layer's own sets: a change shows at once, and copying the sets to the
// handler and back changes nothing.
TEST_F(PlanetLayerTest, BodiesReadTheLayersOptionSets) {
    layer->GetCometOptions()->SetEnabled(false);
    layer->GetPlanetOptionSet()->hideDarkSide = true;
    layer->GetAsteroidOptions()->pointBrightnessOffset = 150;
    EXPECT_FALSE(layer->GetCategorySettings(kBodyTypeComet)->IsCategoryEnabled());
    EXPECT_TRUE(layer->GetCategorySettings(kBodyTypeAsteroid)->IsCategoryEnabled());
    EXPECT_EQ(layer->GetCategorySettings(kBodyTypeAsteroid)->GetMagnitudeOffset(), 150);
    EXPECT_TRUE(layer->GetPlanetSettings()->GetNoDarkSide());
    EXPECT_EQ(layer->GetCategorySettings(3), layer->GetPlanetSettings());

    layer->CopyOptionsToHandler();
    TOptions* current = nullptr;
    TOptions* scratch = nullptr;
    handlers.handler->GetCometOptions(current, scratch);
    EXPECT_FALSE(current->IsEnabled());
    layer->GetCometOptions()->SetEnabled(true);
    layer->CopyOptionsFromHandler();
    EXPECT_FALSE(layer->GetCometOptions()->IsEnabled());
    EXPECT_EQ(layer->GetAsteroidOptions()->pointBrightnessOffset, 150);
}

// Text files of the data folder named as element files go into their slots of the data
// interface, letter case counting; a second file of one name replaces the first.
TEST_F(PlanetLayerTest, NamedElementFilesGoToTheirSlots) {
    const std::string folder = caelix_test::MakeScratchFolder("element-files");
    auto offer = [&](const char* name, const char* text) {
        const std::string path = folder + "/" + name;
        std::ofstream(path) << text;
        FSSpec spec;
        EXPECT_EQ(PathToFileSpec(path.c_str(), spec), 0);
        std::unique_ptr<LStream> stream = std::make_unique<LFileStream>(spec);
        static_cast<LFileStream*>(stream.get())->OpenData(kReadPermission);
        const bool taken = handlers.handler->HandleDataFile(stream);
        EXPECT_EQ(taken, stream == nullptr) << name;
        return taken;
    };
    TPlanetDataStreams& data = handlers.handler->GetPlanetData();
    const struct {
        const char* name;
        int32_t slot;
    } files[] = {{"Comets.txt", 0}, {"Satellites.txt", 1}, {"Asteroids.txt", 2},
                 {"More Comets.txt", 3}, {"More Satellites.txt", 4}, {"More Asteroids.txt", 5}};
    for (const auto& f : files) {
        EXPECT_TRUE(offer(f.name, "x")) << f.name;
        EXPECT_NE(data.GetElementFile(f.slot), nullptr) << f.name;
    }
    EXPECT_FALSE(offer("comets.txt", "x"));
    EXPECT_FALSE(offer("Stars.txt", "x"));
    LStream* first = data.GetElementFile(0);
    EXPECT_TRUE(offer("Comets.txt", "y"));
    EXPECT_NE(data.GetElementFile(0), first);
    std::unique_ptr<LStream> none;
    EXPECT_FALSE(handlers.handler->HandleDataFile(none));
}

}  // namespace
