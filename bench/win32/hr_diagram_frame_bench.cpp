// The colour-magnitude diagram's cost in the sky: full frames of the whole star catalogue
// at 1280 x 1024 through GDI while the diagram gathers every drawn star and is drawn after
// each frame, against the same frames with the diagram hidden; and the diagram's drawing of
// a full set of 70,000 points alone; and the sky-data export's lines per second, the whole
// forced frame that writes them included.
// Usage (under wine on Xvfb): caelix_hr_diagram_frame_bench Stars.dat [frames]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <memory>
#include <numbers>
#include <vector>
#include <optional>

#include "../../tests/framework/win32/pane_test_support.h"
#include "bench_catalogue.h"
#include "bench_scene.h"
#include "foundation/time/flowing_time.h"
#include "plugins/bridge/plugin_hooks.h"
#include "plugins/bridge/plugin_ids.h"
#include "plugins/hrdiagram/hr_diagram_pane.h"
#include "plugins/hrdiagram/hr_diagram_plugin.h"
#include "plugins/host/plugin_records.h"
#include "stars/layer/star_layer.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"
#include "plugins/bridge/plugins_bridge_services.h"

namespace {

constexpr int16_t kWidth = 1280, kHeight = 1024;
constexpr int16_t kDiagramWidth = 320, kDiagramHeight = 400;

// The diagram plug-in's hooks, as the plug-in host registers and selects them.
class DiagramHooks : public TScenePluginHooks {
public:
    explicit DiagramHooks(THRDiagramPlugin& plugin) {
        mTables.CollectHooks(1, [&plugin](int32_t, PluginHookRegistration& record) {
            plugin.DoOperation(kSelRegisterHooks, &record);
        });
        mTablesInstalled.emplace(PluginsBridgeServices, InstallPluginsBridgeServices,
                                 &TPluginsBridgeServices::hookTables,
                                 &mTables);
        mInstalled.emplace(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, this);
    }
    ~DiagramHooks() override {
        mInstalled.reset();
        mTablesInstalled.reset();
    }
    DiagramHooks(const DiagramHooks&) = delete;
    DiagramHooks& operator=(const DiagramHooks&) = delete;
    void SendBeforeSceneDraw(TScene&) override {}
    void SelectActiveHooks(TScene& scene) override {
        mTables.SelectActiveHooks(GetPluginIds().IdFor(&scene, TPluginIdKind::kScene), false);
    }
    void SendAfterSceneDraw(TScene&) override {}

private:
    std::optional<TScopedField<TSceneServices, TScenePluginHooks*>> mInstalled;
    std::optional<TScopedField<TPluginsBridgeServices, TPluginHookTables*>> mTablesInstalled;
    TPluginHookTables mTables;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The mean time of a full frame, the diagram drawn after it while it is shown.
double FrameMs(TScene& scene, THRDiagramPane& diagram, int frames) {
    auto frame = [&] {
        bench_scene::DrawFrame(scene, false);
        if (diagram.IsVisible()) diagram.DrawPane(nullptr, true, true);
    };
    frame();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    return bench_scene::MillisecondsSince(start) / frames;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: caelix_hr_diagram_frame_bench Stars.dat [frames]\n");
        return 2;
    }
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    RegisterFrameworkWindowClasses(GetModuleHandleA(nullptr));
    gFrameWindow = CreateFrameWindow(GetModuleHandleA(nullptr));
    TLHList handlers;
    TStarLayer* layer = nullptr;
    std::unique_ptr<TSituation> owned = bench_catalogue::MakeSituation(handlers, argv[1], layer);
    if (owned == nullptr) return 1;
    TSituation& situation = *owned;

    pane_test::HostView host(kWidth, kHeight);
    TScene* scene = bench_scene::ShowScene(host, situation, kWidth, kHeight);
    scene->SetFieldOfView(120.0 * std::numbers::pi / 180.0, false);
    scene->GetProjector().SetGazeDirection(4, TCartesian(0.0, -0.8737, -0.4838), true);

    pane_test::HostView diagramHost(kDiagramWidth, kDiagramHeight);
    ShowWindow(diagramHost.Window(), SW_SHOW);
    LPane::SetDefaultSuperView(&diagramHost);
    auto* diagram = new THRDiagramPane(pane_test::MakePaneRecord(0, 0, 0, kDiagramWidth, kDiagramHeight), ViewRecord{});
    LPane::SetDefaultSuperView(nullptr);
    diagram->CompleteCreation();
    diagram->SetScene(scene);

    THRDiagramPlugin plugin;
    DiagramHooks hooks(plugin);
    // Rounds with the diagram hidden and shown alternate; the medians are compared, so that
    // a busy machine's drift falls on both sides alike.
    constexpr int kRounds = 5;
    std::vector<double> hidden, shown;
    for (int round = 0; round < kRounds; ++round) {
        diagram->HidePane();
        hidden.push_back(FrameMs(*scene, *diagram, frames));
        diagram->ShowPane();
        shown.push_back(FrameMs(*scene, *diagram, frames));
    }
    const size_t points = diagram->GetDataSet().Points().size();
    const double hiddenMs = Median(hidden), shownMs = Median(shown);
    std::printf("GDI, 120 degrees, %d stars drawn, %d on the diagram: diagram shown / hidden %.3f (medians of %d "
                "rounds: %.2f ms against %.2f ms)\n",
                int(layer->GetStarsDrawn()), int(points), shownMs / hiddenMs, kRounds, shownMs, hiddenMs);

    // The diagram alone: its set filled to the cap from the frame's stars.
    THRDataSet& set = diagram->GetDataSet();
    if (!set.Points().empty()) {
        std::vector<THRDataPoint> base = set.Points();
        set.BeginGathering();
        for (size_t i = 0; set.Points().size() < kMostDiagramPoints; ++i) set.Points().push_back(base[i % base.size()]);
        set.SetGathering(false);
    }
    constexpr int kDraws = 20;
    diagram->DrawPane(nullptr, true, true);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kDraws; ++i) diagram->DrawPane(nullptr, true, true);
    std::printf("drawing the diagram of %d points: %.2f ms (mean of %d)\n", int(set.Points().size()),
                bench_scene::MillisecondsSince(start) / kDraws, kDraws);

    // The export: one forced frame writing a line for every object it draws.
    const std::string path = "hr_bench_export.txt";
    const auto exportStart = std::chrono::steady_clock::now();
    const int32_t result = plugin.ExportSkyData(scene, path);
    const double exportMs = bench_scene::MillisecondsSince(exportStart);
    std::ifstream in(path, std::ios::binary);
    const size_t lines = size_t(std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
    in.close();
    std::remove(path.c_str());
    std::printf("sky-data export: result %d, %d lines in %.1f ms, %.0f lines a second\n", int(result), int(lines),
                exportMs, lines / (exportMs / 1000.0));
    delete diagram;
    delete scene;
    return 0;
}
