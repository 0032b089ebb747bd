// Positions of the major bodies through their dynamic bodies, loaded from the built-in
// "Planets" file ($CAELIX_PLANETS, else ../tests/Planets beside this program's folder):
// every body at one instant, the 10 bodies x 10,000 instants of apparent_places.h at each
// accuracy level, the observer's Earth alone, each body with the Earth, and the sums of
// every series term.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/apparent_places.h"
#include "bench/built_in_sky.h"
#include "bench/counted_section.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/theories/cosine_sum.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "solarsystem/data/built_in_solar_system.h"
#include "scene/situation/situation.h"

namespace {

constexpr double kArcsecond = 4.84813681109536e-06;
constexpr int kLevels[] = {4600, 1012, 222, 48, 0};

using built_in_sky::Ready;
using built_in_sky::Sky;
using built_in_sky::TheSky;

// Geocentric apparent places of the bodies at every instant (or every stride-th); a sum keeps
// them alive.
double RunInstants(const int32_t* codes, int count, double accuracy, int stride = 1) {
    Sky& sky = TheSky();
    double sum = 0.0;
    TCartesian v;
    for (int i = 0; i < apparent_places::kInstants; i += stride) {
        sky.situation.GetTime()->SetJulianDayTT(apparent_places::InstantDay(i), false);
        for (int b = 0; b < count; ++b) {
            sky.system.GetApparentVector(codes[b], apparent_places::kEarth, accuracy, v);
            sum += v.x;
        }
    }
    return sum;
}

void Label(benchmark::State& state, int level, int bodyInstants) {
    state.SetLabel(std::to_string(kLevels[level]) + "\"");
    state.counters["us_per_body_instant"] =
        benchmark::Counter(bodyInstants, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ApparentPlaces(benchmark::State& state) {
    if (!Ready(state)) return;
    const int level = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(RunInstants(apparent_places::kBodies, apparent_places::kBodyCount, kLevels[level] * kArcsecond));
    Label(state, level, apparent_places::kBodyCount * apparent_places::kInstants);
}
BENCHMARK(BM_ApparentPlaces)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The observer's Earth alone (the Sun seen from it costs nothing more).
void BM_ObserverEarth(benchmark::State& state) {
    if (!Ready(state)) return;
    const int level = int(state.range(0));
    const int32_t sun = 1;
    for (auto _ : state) benchmark::DoNotOptimize(RunInstants(&sun, 1, kLevels[level] * kArcsecond));
    Label(state, level, apparent_places::kInstants);
}
BENCHMARK(BM_ObserverEarth)->Arg(4)->Unit(benchmark::kMillisecond);

// One body with its observer's Earth, at the complete theories: the body's own share is
// this less BM_ObserverEarth.
void BM_OneBodyWithEarth(benchmark::State& state) {
    if (!Ready(state)) return;
    const int32_t code = int32_t(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(RunInstants(&code, 1, 0.0));
    Label(state, 4, apparent_places::kInstants);
    state.SetLabel("body " + std::to_string(code));
}
BENCHMARK(BM_OneBodyWithEarth)->Arg(5)->Arg(2)->Arg(3)->Arg(6)->Arg(9)->Arg(17)->Arg(28)->Arg(34)->Arg(37)
    ->Unit(benchmark::kMillisecond);

// The instruction-count guard's share: every 50th instant at the complete theories, the ten
// bodies together and the Moon and Mercury each alone with the Earth; one iteration each.
constexpr int kCountedStride = 50;

void BM_CountedApparentPlaces(benchmark::State& state) {
    if (!Ready(state)) return;
    RunInstants(apparent_places::kBodies, apparent_places::kBodyCount, 0.0, apparent_places::kInstants);   // loaded
    TCountedSection counted("apparent places, 10 bodies");
    for (auto _ : state)
        benchmark::DoNotOptimize(RunInstants(apparent_places::kBodies, apparent_places::kBodyCount, 0.0, kCountedStride));
}
BENCHMARK(BM_CountedApparentPlaces)->Iterations(1);

void BM_CountedOneBody(benchmark::State& state) {
    if (!Ready(state)) return;
    const int32_t code = int32_t(state.range(0));
    RunInstants(&code, 1, 0.0, apparent_places::kInstants);
    const std::string name = "one body with the Earth, body " + std::to_string(code);
    TCountedSection counted(name.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(RunInstants(&code, 1, 0.0, kCountedStride));
}
BENCHMARK(BM_CountedOneBody)->Arg(5)->Arg(2)->Iterations(1);

}  // namespace

namespace {

// Every term of the eight VSOP87 bodies at one instant: the columns' vector sum against a
// plain loop with one library cosine a term, as the series were summed before.
std::vector<const TermColumns*> AllColumns() {
    std::vector<const TermColumns*> out;
    TDynamicPlanet* root = TheSky().situation.GetRoot();
    for (int32_t code : {2, 3, 4, 6, 9, 17, 28, 34}) {
        TDynamicPlanet* body = root != nullptr ? root->FindBodyByCode(code) : nullptr;
        auto* planet = body != nullptr ? dynamic_cast<TStaticVSOP87Planet*>(body->GetStaticBody()) : nullptr;
        if (planet != nullptr && planet->LoadSeries() != nullptr) out.push_back(&planet->GetTermColumns());
    }
    return out;
}

void BM_SeriesTerms(benchmark::State& state) {
    if (!Ready(state)) return;
    const bool plain = state.range(0) == 0;
    const std::vector<const TermColumns*> bodies = AllColumns();
    size_t terms = 0;
    for (const TermColumns* columns : bodies) terms += columns->size();
    double tau = 0.01;
    for (auto _ : state) {
        tau += 1e-6;
        double sum = 0.0;
        for (const TermColumns* columns : bodies) {
            if (plain) {
                for (size_t k = 0; k < columns->size(); ++k)
                    sum += columns->a[k] * std::cos(columns->b[k] + columns->c[k] * tau);
            } else {
                sum += SumCosineTerms(*columns, 0, columns->size(), tau);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(std::string(plain ? "library cosine" : "vector cosine") + ", " + std::to_string(terms) + " terms");
    state.counters["ns_per_term"] = benchmark::Counter(double(terms), benchmark::Counter::kIsIterationInvariantRate |
                                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_SeriesTerms)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
