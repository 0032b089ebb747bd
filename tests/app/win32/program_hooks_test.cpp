// The hooks the lower floors offer, as the start leaves them: each one is installed, so
// nothing that waits on a hook stays out of the user's reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "app/app_services.h"
#include "app/program/program_hooks.h"
#include "app/windows/sky_window.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "layers/constellations/constellation_di.h"
#include "layers/layers_services.h"
#include "panels/finder/panels_finder_services.h"
#include "panels/panels_services.h"
#include "planner/graphs/graph_appearance.h"
#include "planner/graphs/win32/graph_view.h"
#include "plugins/bridge/plugins_bridge_services.h"
#include "plugins/online/plugins_online_services.h"
#include "plugins/plugins_services.h"
#include "scene/pane/finder_shape_hooks.h"
#include "scene/pane/horizon_edit_hooks.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/pane/scene_key_handler.h"
#include "scene/pane/scene_planner.h"
#include "scene/scene_services.h"
#include "scene/selection/selection_windows.h"
#include "scene/situation/situation.h"
#include "solarsystem/editors/win32/solarsystem_editors_services.h"
#include "solarsystem/selection/planet_selection.h"
#include "solarsystem/selection/planet_selection_graph.h"
#include "tests/app/win32/program_run_support.h"
#include "toolbox/hook_list.h"

namespace {

using namespace program_test;

struct Hook {
    const char* name;
    bool (*installed)();
};

// One row per hook a lower floor offers with a way to ask for it.
const Hook kHooks[] = {
    {"scene plug-ins", [] { return GetScenePluginHooks() != nullptr; }},
    {"scene media", [] { return GetSceneMediaMaker() != nullptr; }},
    {"finder shapes", [] { return GetFinderShapeHooks() != nullptr; }},
    {"scene planner", [] { return GetScenePlannerFinder() != nullptr; }},
    {"scene keys", [] { return GetSceneKeyHandler() != nullptr; }},
    {"horizon editing", [] { return GetHorizonEditHooks() != nullptr; }},
    {"image window of the object menu", [] { return GetImageWindowHooks().open != nullptr; }},
    {"finder indicator of the object menu", [] { return GetAddIndicatorOpener() != nullptr; }},
};

// The program makes its graphics before the application, and they install hooks of their own.
class ProgramHooks : public ProgramRun {
protected:
    void StartWithGraphics() {
        graphics = std::make_unique<TProgramGraphics>(ApplicationPreferences());
        Start();
    }
};

TEST_F(ProgramHooks, TheStartInstallsEveryHook) {
    Start();
    for (const Hook& hook : kHooks) EXPECT_TRUE(hook.installed()) << hook.name;
}

// Every hook a lower floor names for itself and every field of every library's record of
// services, as the program's graphics, its registrations and the application's start leave
// them: a field added to a record and forgotten at the start is named here. A field whose
// owner a run may lack (the telescope link) is checked where its owner comes and goes.
TEST_F(ProgramHooks, TheStartSetsEveryNamedHook) {
    StartWithGraphics();
    ASSERT_FALSE(ListedHooks().empty());
    std::string unset;
    for (const std::string& name : UnsetHooks()) unset += "\n  " + name;
    EXPECT_TRUE(unset.empty()) << "not set:" << unset;
}

// Every library that keeps a record of hooks: a record whose fields are no longer listed
// would drop out of the check above unseen.
TEST(ProgramHookRecords, EveryLibrarysRecordIsListed) {
    const char* const kLibraries[] = {"foundation", "plugins/bridge", "ephemeris", "plugins/online", "location",
                                      "render",     "framework",      "scene",     "ephemeris/drawing",
                                      "panels",     "panels/finder",  "horizon",   "solarsystem",
                                      "solarsystem/editors/win32",       "layers",    "planner",
                                      "plugins",    "stars",          "app"};
    for (const char* library : kLibraries) {
        const std::string prefix = std::string(library) + ": ";
        const bool listed = std::any_of(ListedHooks().begin(), ListedHooks().end(),
                                        [&](const THookEntry& hook) { return hook.name.starts_with(prefix); });
        EXPECT_TRUE(listed) << library;
    }
}

// The hooks that point into the program go with it: nothing is left pointing at the
// application's preferences or places.
TEST_F(ProgramHooks, TheEndRemovesTheProgramsOwnHooks) {
    Start();
    ASSERT_NE(AppServices().imageEditorPlacement, nullptr);
    ASSERT_NE(SceneServices().pointerPoint, nullptr);
    ASSERT_TRUE(SceneServices().onlineViewCommands);
    ASSERT_TRUE(PluginsBridgeServices().eventReceiver);
    application.reset();
    EXPECT_EQ(PanelsServices().constellationAt, nullptr);
    EXPECT_EQ(LayersServices().imageConstellationAt, nullptr);
    EXPECT_FALSE(GraphShowerInstalled());
    const void* kept[] = {PanelsServices().gotoPlacement,          PanelsServices().zoomToFoundObjects,
                          PanelsFinderServices().calculatorValues,  PanelsFinderServices().calculatorPlacement,
                          SolarSystemEditorsServices().elementsPlacement, AppServices().preferencePlacement,
                          AppServices().imageEditorPlacement};
    for (size_t i = 0; i < std::size(kept); ++i) EXPECT_EQ(kept[i], nullptr) << i;
    // Nor at the pointer monitor, the online services or the plug-in manager, which go with it.
    EXPECT_EQ(SceneServices().pointerPoint, nullptr);
    EXPECT_FALSE(SceneServices().onlineViewCommands);
    EXPECT_EQ(PluginsOnlineServices().uploader, nullptr);
    EXPECT_EQ(PluginsOnlineServices().connectorMaker, nullptr);
    EXPECT_FALSE(PluginsBridgeServices().eventReceiver);
    EXPECT_EQ(SceneServices().pluginHooks, nullptr);
    EXPECT_EQ(PluginsServices().pluginFailureListener, nullptr);
    EXPECT_EQ(PluginsBridgeServices().telescopeLink, nullptr);
    // Nor at the heads-up display, the Go menu or the handler list.
    EXPECT_EQ(SceneServices().hoverBoxStyle, nullptr);
    EXPECT_EQ(PluginsServices().runningHUDSettings, nullptr);
    EXPECT_EQ(SceneServices().goMenu, nullptr);
    EXPECT_EQ(SceneServices().handlerList, nullptr);
}

}  // namespace

namespace {

constexpr int32_t kJupiter = 9;
constexpr CommandT kUndo = 111;

// Betelgeuse's J2000 direction: in Orion.
TCartesian OrionDirection() {
    const double ra = 88.793 * std::numbers::pi / 180.0, dec = 7.407 * std::numbers::pi / 180.0;
    return TCartesian(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
}

std::string UndoText(TSituation& situation) {
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    unsigned char text[256] = {};
    situation.QueryCommandStatus(kUndo, enabled, usesMark, mark, text);
    return enabled ? std::string(reinterpret_cast<const char*>(text + 1), text[0]) : std::string();
}

class ProgramHookAnswers : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        StartSkyWindow(window);
        if (window != nullptr) scene = window->GetScene();
    }
    TSkyWindow* window = nullptr;
    TScene* scene = nullptr;
};

// The object menu names the constellation at a click, and an image read from a list knows
// its constellation: both from the same boundaries.
TEST_F(ProgramHookAnswers, TheConstellationHooksFindOrion) {
    ASSERT_NE(scene, nullptr);
    ConstellationFinder finder = PanelsServices().constellationAt;
    ASSERT_NE(finder, nullptr);
    const std::unique_ptr<TSelection> found = finder(scene->GetSituation(), OrionDirection());
    ASSERT_NE(found, nullptr);
    LStr255 name;
    found->GetDisplayName(name, scene->GetSituation(), false);
    EXPECT_EQ(Text(name), "Orion");
    const auto image = LayersServices().imageConstellationAt;
    ASSERT_NE(image, nullptr);
    const uint8_t index = image(OrionDirection());
    ASSERT_LE(index, 88);
    LStr255 imageName;
    GetConstellationDI()->GetConstellationName(index, imageName);
    EXPECT_EQ(Text(imageName), "Orion");
}

// Jupiter's menu offers its graph; choosing it graphs Jupiter first with its moons over a
// month as longitude offsets, as a step of the document's undo.
TEST_F(ProgramHookAnswers, JupitersMenuGraphsItWithItsMoons) {
    ASSERT_NE(scene, nullptr);
    auto* graph = dynamic_cast<TGraphView*>(window->FindPaneWithId(kGraphPaneID));
    ASSERT_NE(graph, nullptr);
    TSituation* situation = scene->GetSituation();
    TPlanetSelection jupiter(kJupiter);
    std::vector<TContextualMenuItem> items;
    jupiter.AddContextMenuItems(scene, situation, QDPoint{100, 100}, items, false);
    const bool offered = std::any_of(items.begin(), items.end(),
                                     [](const TContextualMenuItem& item) { return item.command == kPlanetGraphWithMoons; });
    ASSERT_TRUE(offered);
    const std::string undoBefore = UndoText(*situation);
    jupiter.DoSelectionCommand(kPlanetGraphWithMoons, scene, situation);
    TDynamicPlanet* body = situation->FindBodyByCode(kJupiter);
    ASSERT_NE(body, nullptr);
    const std::vector<int32_t> codes = ChooseGraphBodies(*body);
    ASSERT_GT(codes.size(), 1u);
    EXPECT_EQ(graph->GetEngine().CountGraphed(), int32_t(codes.size()));
    EXPECT_EQ(graph->GetEngine().GetCurveIndex(jupiter), 1);
    for (int32_t code : codes) EXPECT_TRUE(graph->GetEngine().IsGraphed(TPlanetSelection(code))) << code;
    EXPECT_DOUBLE_EQ(graph->GetEngine().GetSpan(), 31.0);
    EXPECT_EQ(graph->GetAppearance().quantity, kGraphLongitudeOffset);
    EXPECT_FALSE(graph->IsGraphCollapsed());
    // The change is one step of the document's undo.
    EXPECT_NE(UndoText(*situation), undoBefore);
}

}  // namespace
