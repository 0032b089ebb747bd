// Rise, transit and set at 52 degrees north over the built-in "Planets" file: solves per
// second and positions asked per solve for the Sun, the Moon, Mars and a star, and the
// three event texts of an object's information. The start moves by 0.37 day each solve,
// so the culmination sought, and every position, is a fresh one.
// bench/rise_set_compare.py sets these against python3-ephem on the same cases.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/built_in_sky.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "location/planet_location.h"
#include "scene/selection/visibility_solver.h"
#include "solarsystem/selection/planet_selection.h"

namespace {

constexpr double kStart = 2460334.5;   // 2024 January 25
constexpr double kStep = 0.37;
constexpr double kDegree = 0.017453292519943295;

class TCountedBody final : public TPlanetSelection {
public:
    using TPlanetSelection::TPlanetSelection;
    void GetDirection(TSituation* situation, TCartesian& out, double precision) const override {
        ++evaluations;
        TPlanetSelection::GetDirection(situation, out, precision);
    }
    mutable int64_t evaluations = 0;
};

// Arcturus's J2000 place: it rises and sets at 52 degrees north.
class TCountedStar final : public TSelection {
public:
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TCountedStar>(); }
    void GetDirection(TSituation*, TCartesian& out, double) const override {
        ++evaluations;
        const double ra = 213.9153 * kDegree, dec = 19.1824 * kDegree;
        out = TCartesian(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
    }
    void GetDisplayName(LString& name, TSituation*, bool) const override { name.AssignRaw("Arcturus", 8); }
    bool IsSameObject(const TSelection& other) const override { return &other == this; }
    mutable int64_t evaluations = 0;
};

TSituation* ObserverAt52North() {
    TSituation& situation = built_in_sky::TheSky().situation;
    if (dynamic_cast<TPlanetLocation*>(situation.GetLocation()) == nullptr ||
        situation.GetLocation()->GetBodyCode() != 4)
        situation.SetLocation(std::make_unique<TPlanetLocation>(4));
    auto* place = dynamic_cast<TPlanetLocation*>(situation.GetLocation());
    place->SetLatitude(52.0 * kDegree, false);
    place->SetLongitude(0.0, false, false);
    place->SetRange(0.0);
    return &situation;
}

template <typename Object>
void RunSolves(benchmark::State& state, const Object& object) {
    TSituation* situation = ObserverAt52North();
    double start = kStart;
    int64_t solves = 0, allFound = 0;
    for (auto _ : state) {
        situation->GetTime()->SetJulianDay(start, false);
        double rise = 0.0, transit = 0.0, set = 0.0;
        allFound += object.SolveVisibilityTimes(situation, rise, transit, set) == kVisibilityAllFound;
        start += kStep;
        ++solves;
    }
    state.counters["all found"] = double(allFound) / double(std::max<int64_t>(solves, 1));
    state.counters["solves/s"] = benchmark::Counter(double(solves), benchmark::Counter::kIsRate);
    state.counters["evaluations/solve"] = double(object.evaluations) / double(std::max<int64_t>(solves, 1));
}

void BM_RiseTransitSetOfBody(benchmark::State& state) {
    if (!built_in_sky::Ready(state)) return;
    TSituation* situation = ObserverAt52North();
    TCountedBody body(situation->GetFamilyChild(int32_t(state.range(0))));
    RunSolves(state, body);
}
// The Sun, the Moon, Mars.
BENCHMARK(BM_RiseTransitSetOfBody)->Arg(1)->Arg(5)->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_RiseTransitSetOfStar(benchmark::State& state) {
    if (!built_in_sky::Ready(state)) return;
    TCountedStar star;
    RunSolves(state, star);
}
BENCHMARK(BM_RiseTransitSetOfStar)->Unit(benchmark::kMicrosecond);

// The rise, transit and set rows of one heads-up display of the Moon: each row solves.
void BM_InformationRowsOfTheMoon(benchmark::State& state) {
    if (!built_in_sky::Ready(state)) return;
    TSituation* situation = ObserverAt52North();
    TCountedBody moon(situation->GetFamilyChild(5));
    double start = kStart;
    for (auto _ : state) {
        for (int row = 0; row < 3; ++row) {
            situation->GetTime()->SetJulianDay(start, false);
            LStr255 rise, transit, set;
            benchmark::DoNotOptimize(moon.FormatRiseTransitSet(situation, rise, transit, set));
        }
        start += kStep;
    }
}
BENCHMARK(BM_InformationRowsOfTheMoon)->Unit(benchmark::kMicrosecond);

}  // namespace
