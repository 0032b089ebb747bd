// The graph pane's engine over the built-in "Planets" file: a 1280-pixel plot of the
// altitudes of twelve bodies seen from Greenwich, over 2 days and over 1000 years; a full
// recomputation of every sample, and a slide of 1 % of the span that recomputes only the
// samples it brings in. bench/graph_compare.sh sets the per body-instant cost against npm
// astronomy-engine computing the same altitudes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "bench/planet_handlers.h"
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/flowing_time.h"
#include "location/planet_location.h"
#include "planner/graphs/graphing_engine.h"
#include "scene/layers/handler_list.h"
#include "scene/situation/situation.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/support/scene_fields.h"

namespace {

constexpr double kCentre = 2460482.0;   // 2024 June 20, 12:00 UT
constexpr double kDegree = 0.017453292519943295;
constexpr float kPlotWidth = 1280.0f;
const char* const kBodies[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn",
                               "Uranus", "Neptune", "Pluto", "Io", "Titan"};


class Pane final : public TGraphPaneLink {
public:
    SGraphAppearance& GetAppearance() override { return appearance; }
    TGraphingEngine& GetEngine() override { return *engine; }
    void FindSceneParts(TSceneAssociationHost*, TSituation*& situation, TGraphRows*& rows) override {
        situation = nullptr;
        rows = nullptr;
    }
    void TellGraphFull() override {}
    SGraphAppearance appearance;
    std::unique_ptr<TGraphingEngine> engine;
};

// The program's handler list, a scene situation at Greenwich and a pane graphing the twelve.
struct Graph {
    Graph() {
        if (!built_in_sky::LoadPlanetHandlers(list, bytes)) return;
        // The engine's own situation is made of the same handlers.
        PutSceneHandlerList(&list);
        scene = std::make_unique<TSituation>();
        scene->SetLocation(std::make_unique<TPlanetLocation>(4));
        auto* place = dynamic_cast<TPlanetLocation*>(scene->GetLocation());
        place->SetLatitude(51.4769 * kDegree, false);
        place->SetLongitude(-0.0005 * kDegree, false, false);
        pane.engine = std::make_unique<TGraphingEngine>(pane);
        pane.engine->FollowSituation(scene.get(), nullptr);
        pane.engine->RemoveAllSelections();
        pane.appearance.quantity = kGraphAltitude;
        for (const char* name : kBodies)
            if (TDynamicPlanet* body = FindByName(name)) graphed += pane.engine->AddSelection(TPlanetSelection(body));
        PutSceneHandlerList(nullptr);
    }
    TDynamicPlanet* FindByName(const char* name) {
        for (int32_t code = 1; code < 400; ++code) {
            TDynamicPlanet* body = scene->GetFamilyChild(code);
            const TStaticPlanet* record = body != nullptr ? body->GetStaticBody() : nullptr;
            if (record == nullptr) continue;
            const LStr255& n = record->Name();
            if (n.Length() == std::strlen(name) && std::memcmp(n.TextPtr(), name, n.Length()) == 0) return body;
        }
        return nullptr;
    }
    bool Ready(benchmark::State& state) {
        if (graphed == 12) return true;
        state.SkipWithError("the built-in Planets file or one of the twelve bodies was not found");
        return false;
    }
    TGraphingEngine& engine() { return *pane.engine; }

    std::vector<unsigned char> bytes;
    TLHList list;
    std::unique_ptr<TSituation> scene;
    Pane pane;
    int graphed = 0;
};

Graph& TheGraph() {
    static Graph graph;
    return graph;
}

void Report(benchmark::State& state, int64_t samples, int64_t passes) {
    state.counters["samples/s"] = benchmark::Counter(double(samples), benchmark::Counter::kIsRate);
    state.counters["body-instants/s"] = benchmark::Counter(double(samples) * 12.0, benchmark::Counter::kIsRate);
    state.counters["samples/pass"] = double(samples) / double(std::max<int64_t>(passes, 1));
}

// Every sample of the plot afresh (the quantity changed, or the first frame).
void BM_GraphFullRecompute(benchmark::State& state) {
    Graph& graph = TheGraph();
    if (!graph.Ready(state)) return;
    TGraphingEngine& engine = graph.engine();
    engine.SetTimeSpan(double(state.range(0)));
    engine.SetCentreTime(kCentre);
    const int64_t before = engine.GetComputedSampleCount();
    int64_t passes = 0;
    for (auto _ : state) {
        engine.Recompute();
        engine.UpdateSamples(kPlotWidth, graph.pane.appearance);
        ++passes;
    }
    Report(state, engine.GetComputedSampleCount() - before, passes);
}
// Wall-clock time, as the peer is measured.
BENCHMARK(BM_GraphFullRecompute)->Arg(2)->Arg(365250)->UseRealTime()->Unit(benchmark::kMillisecond);

// The scene's time moves by 1 % of the span between two frames.
void BM_GraphSlide(benchmark::State& state) {
    Graph& graph = TheGraph();
    if (!graph.Ready(state)) return;
    TGraphingEngine& engine = graph.engine();
    const double span = double(state.range(0));
    engine.SetTimeSpan(span);
    double centre = kCentre;
    engine.SetCentreTime(centre);
    engine.UpdateSamples(kPlotWidth, graph.pane.appearance);
    const int64_t before = engine.GetComputedSampleCount();
    int64_t passes = 0;
    double direction = 1.0;
    for (auto _ : state) {
        // Back and forth, so that a thousand-year span stays within the calendar's range.
        centre += direction * 0.01 * span;
        direction = -direction;
        engine.SetCentreTime(centre);
        engine.UpdateSamples(kPlotWidth, graph.pane.appearance);
        ++passes;
    }
    Report(state, engine.GetComputedSampleCount() - before, passes);
}
BENCHMARK(BM_GraphSlide)->Arg(2)->Arg(365250)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
