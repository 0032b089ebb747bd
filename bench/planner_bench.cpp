// The planner's computations over the built-in "Planets" file: 365 consecutive nights at
// Greenwich (sunset, sunrise, the dark interval, moonrise, moonset and the Moon's phase, one
// Recompute each), the event searches of 1900-2100 kind by kind as the event-file tool runs
// them, and loading the event folder the host build wrote ($CAELIX_EVENTS).
// bench/compare_planner.sh sets the nights and the searches against astronomy-engine 2.1.19.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/built_in_sky.h"
#include "bench/counted_section.h"
#include "foundation/time/calendar.h"
#include "foundation/time/flowing_time.h"
#include "location/planet_location.h"
#include "planner/events/event_list.h"
#include "planner/events/event_search.h"
#include "planner/planner/planner_calculations.h"
#include "solarsystem/selection/planet_selection.h"

namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr int32_t kSunCode = 1, kMoonCode = 5;

class TBenchPlanner final : public TPlannerCalculations {
public:
    explicit TBenchPlanner(TSituation& situation)
        : TPlannerCalculations(std::make_unique<TPlanetSelection>(situation.GetFamilyChild(kSunCode)),
                               std::make_unique<TPlanetSelection>(situation.GetFamilyChild(kMoonCode))) {}

protected:
    void RebuildPlannerList() override {}
    void ClearPlannerList() override {}
    void OnPlannerDaySet() override {}
};

TSituation& Greenwich() {
    TSituation& situation = built_in_sky::TheSky().situation;
    if (dynamic_cast<TPlanetLocation*>(situation.GetLocation()) == nullptr || situation.GetLocation()->GetBodyCode() != 4)
        situation.SetLocation(std::make_unique<TPlanetLocation>(4));
    auto* place = dynamic_cast<TPlanetLocation*>(situation.GetLocation());
    place->SetLatitude(51.4769 * kDegree, false);
    place->SetLongitude(0.0, false, false);
    place->SetTimeZoneOffset(0);
    place->SetRange(0.0);
    return situation;
}

// Recomputes the planner at 20:00 UT of each of the nights from the first one on; counts the
// nights with a dark window.
int64_t RunNights(TSituation& scene, TBenchPlanner& planner, double first, int count) {
    int64_t dark = 0;
    for (int day = 0; day < count; ++day) {
        scene.GetTime()->SetJulianDay(first + day, false);
        planner.mApplicable = planner.IsPlannerApplicable();
        planner.Recompute();
        dark += planner.mHasDarkWindow;
    }
    return dark;
}

// One night a Recompute: the scene's clock at 20:00 UT of each day of 2024.
void BM_PlannerNights(benchmark::State& state) {
    if (!built_in_sky::Ready(state)) return;
    TSituation& scene = Greenwich();
    TBenchPlanner planner(scene);
    planner.SetPlannerSituations(&scene, &scene);
    const double first = CalendarToJulianDay(2024, 1, 1, 20, 0, 0);
    int64_t nights = 0, dark = 0;
    for (auto _ : state) {
        dark += RunNights(scene, planner, first, 365);
        nights += 365;
    }
    state.counters["nights"] = double(nights);
    state.counters["dark share"] = double(dark) / double(std::max<int64_t>(nights, 1));
}
BENCHMARK(BM_PlannerNights)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The instruction-count guard's share: ten nights of 2024 after a first one.
void BM_CountedPlannerNights(benchmark::State& state) {
    if (!built_in_sky::Ready(state)) return;
    TSituation& scene = Greenwich();
    TBenchPlanner planner(scene);
    planner.SetPlannerSituations(&scene, &scene);
    const double first = CalendarToJulianDay(2024, 1, 1, 20, 0, 0);
    RunNights(scene, planner, first - 1, 1);
    TCountedSection counted("planner, 10 nights");
    for (auto _ : state) benchmark::DoNotOptimize(RunNights(scene, planner, first, 10));
}
BENCHMARK(BM_CountedPlannerNights)->Iterations(1);

// The searches of 1900-2100, one kind of search a run: 0 seasons, 1 Moon phases, 2 eclipses
// (at the phases), 3 oppositions, 4 greatest elongations, 5 conjunctions within 1°.
void BM_EventSearch(benchmark::State& state) {
    if (!built_in_sky::Ready(state)) return;
    TEventSearch search(built_in_sky::TheSky().situation);
    const double from = CalendarToJulianDay(1900, 1, 1, 0, 0, 0), to = CalendarToJulianDay(2101, 1, 1, 0, 0, 0);
    size_t found = 0;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: found = search.FindSeasons(from, to).size(); break;
        case 1: found = search.FindMoonPhases(from, to).size(); break;
        case 2: found = search.FindEclipses(from, to).size(); break;
        case 3: found = search.FindOppositions(from, to).size(); break;
        case 4: found = search.FindGreatestElongations(from, to).size(); break;
        default: found = search.FindConjunctions(from, to, kDegree).size(); break;
        }
    }
    state.counters["events"] = double(found);
}
BENCHMARK(BM_EventSearch)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadEventFolder(benchmark::State& state) {
    const char* folder = std::getenv("CAELIX_EVENTS");
    if (folder == nullptr || !std::filesystem::is_directory(folder)) {
        state.SkipWithError("set CAELIX_EVENTS to the host build's Events folder");
        return;
    }
    int32_t count = 0;
    for (auto _ : state) {
        TInterestingEventList list;
        list.LoadEventFolder(folder);
        count = list.GetCount();
    }
    state.counters["events"] = double(count);
}
BENCHMARK(BM_LoadEventFolder)->Unit(benchmark::kMillisecond);

}  // namespace
