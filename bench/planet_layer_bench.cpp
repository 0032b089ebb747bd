// One frame of the solar-system layer over the built-in "Planets" file, from the Earth's
// surface: every body placed, classified and entered in the draw list, sorted far to near and
// its records walked with a painter that draws nothing, on a 1280 x 1024 view at the
// accuracy of a screen pixel; and every body's position at the full accuracy of its theory.
// The instant moves a minute each iteration so no cached position is reused.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "bench/planet_handlers.h"
#include "ephemeris/drawing/screen/body_screen_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/flowing_time.h"
#include "scene/layers/handler_list.h"
#include "scene/view/projector.h"
#include "solarsystem/planet_draw_list.h"
#include "solarsystem/planet_frame_painter.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/planet_layer.h"
#include "tests/support/scene_fields.h"

namespace {

constexpr double kStart = 2460334.5;
constexpr double kMinute = 1.0 / 1440.0;

class NoPainter final : public TPlanetFramePainter {
public:
    void BuildChildOrbits(TDynamicPlanet&, double) override {}
    void DrawChildOrbits(TDynamicPlanet&, int32_t) override {}
    void DeleteChildOrbits(TDynamicPlanet&) override {}
    void DrawTrails(TDynamicPlanet&) override {}
    void DrawBody(TDynamicPlanet&) override { ++bodies; }
    void DrawTargets(TDynamicPlanet&) override {}
    int64_t bodies = 0;
};

// The program's handler and a situation of its kind, with a view along the ecliptic.
struct Frame {
    Frame() {
        if (!built_in_sky::LoadPlanetHandlers(list, bytes)) return;
        PutSceneHandlerList(&list);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        layer = dynamic_cast<TPlanetLayer*>(situation->FindLayer(kPlanetKindId));
        situation->GetTime()->SetJulianDayTT(kStart, false);
        projector = MakeProjector(kProjectionFlat, VPoint{1024, 1280}, 0.0, 0.0, 700.0, situation->GetLocalizer());
        projector->SetGazeDirection(5, TCartesian(0.0, 0.917, 0.398), true);
        view.projector = projector.get();
        view.frameCount = 1;
        view.viewRect = FRect(0.0f, 0.0f, 1024.0f, 1280.0f);
    }
    void NextMinute() {
        day += kMinute;
        situation->GetTime()->SetJulianDayTT(day, false);
        ++view.frameCount;
    }
    std::vector<unsigned char> bytes;
    TLHList list;
    std::unique_ptr<TSituation> situation;
    TPlanetLayer* layer = nullptr;
    std::unique_ptr<TProjector> projector;
    TBodyScreenView view;
    double day = kStart;
};

Frame& TheFrame() {
    static Frame frame;
    return frame;
}

void BM_SolarSystemFrameAtScreenAccuracy(benchmark::State& state) {
    Frame& f = TheFrame();
    if (f.layer == nullptr) {
        state.SkipWithError("the built-in Planets file was not found");
        return;
    }
    NoPainter painter;
    int64_t records = 0;
    for (auto _ : state) {
        f.NextMinute();
        f.layer->PrepareBodies(f.view, QDRect{0, 0, 1024, 1280}, false, false);
        records += int64_t(f.layer->GetDrawList()->GetCount());
        f.layer->DrawBodies(painter);
    }
    state.counters["records/frame"] = double(records) / double(state.iterations());
    state.counters["bodies"] = double(f.layer->GetBodyList().size());
}
BENCHMARK(BM_SolarSystemFrameAtScreenAccuracy)->Unit(benchmark::kMicrosecond);

void BM_SolarSystemPositionsAtFullAccuracy(benchmark::State& state) {
    Frame& f = TheFrame();
    if (f.layer == nullptr) {
        state.SkipWithError("the built-in Planets file was not found");
        return;
    }
    for (auto _ : state) {
        f.NextMinute();
        f.situation->IncrementChangeCount();
        TCartesian observer, v;
        f.situation->GetLocation()->GetPosition(5, observer);
        const double T = f.situation->GetTime()->GetJulianCenturiesTT();
        for (TDynamicPlanet* body : f.layer->GetBodyList()) {
            body->GetApparentVector(0.0, observer, T, v);
            benchmark::DoNotOptimize(v);
        }
    }
    state.counters["bodies"] = double(f.layer->GetBodyList().size());
}
BENCHMARK(BM_SolarSystemPositionsAtFullAccuracy)->Unit(benchmark::kMicrosecond);

}  // namespace
