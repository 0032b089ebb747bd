// Kepler's problem per million: the elliptic solver at a planet's, a comet's and a nearly
// parabolic eccentricity (fine tolerance), and the near-parabolic series; then a whole
// position from orbital elements through a body. Each iteration handles a million.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "ephemeris/kepler/kepler_solvers.h"
#include "scene/situation/situation.h"

namespace {

constexpr int kCount = 1000000;

std::vector<double> MeanAnomalies() {
    std::vector<double> values(kCount);
    for (int i = 0; i < kCount; ++i) values[i] = -3.14159 + 6.28318 * (i + 0.5) / kCount;
    return values;
}

void BM_KeplerElliptic(benchmark::State& state) {
    const double e = static_cast<double>(state.range(0)) / 1000.0;
    const std::vector<double> anomalies = MeanAnomalies();
    for (auto _ : state) {
        double sum = 0.0;
        for (double M : anomalies) sum += SolveKeplerEquation(M, e, 2e-13);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_KeplerElliptic)->Arg(17)->Arg(500)->Arg(990)->Unit(benchmark::kMillisecond);

void BM_KeplerNearParabolic(benchmark::State& state) {
    std::vector<double> arguments(kCount);
    for (int i = 0; i < kCount; ++i) arguments[i] = -20.0 + 40.0 * (i + 0.5) / kCount;
    for (auto _ : state) {
        double sum = 0.0;
        for (double W : arguments) sum += NearParabolicTrueAnomaly(W, 0.99999);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_KeplerNearParabolic)->Unit(benchmark::kMillisecond);

// A comet's position at a million instants through its dynamic body (each a new time).
void BM_ElementPositionThroughBody(benchmark::State& state) {
    TStaticPlanet sun(1, 0);
    TStaticPlanet record(2001, 1);
    auto elements = std::make_unique<TSimpleSingleStageElements>(0.6, 1.2, 30.0, 80.0, 12.0, 2451600.5, 1.0);
    elements->SetReferenceFrame(0);
    record.SetElements(std::move(elements));
    record.mOrbitRefreshInterval = 0.001;
    TSituation situation;
    auto root = std::make_unique<TDynamicPlanet>(&sun, 1, 0, &situation);
    auto* body = new TDynamicPlanet(&record, 2001, 1, &situation);
    root->AddChild(body);
    situation.SetRoot(std::move(root));
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) body->UpdatePosition(1e-6, i * 1e-6);
        benchmark::DoNotOptimize(body->relativePosition.x);
    }
}
BENCHMARK(BM_ElementPositionThroughBody)->Unit(benchmark::kMillisecond);

}  // namespace
