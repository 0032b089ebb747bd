// The same 10 bodies x 10,000 instants through an ERFA pipeline, for comparison: the Earth
// by epv00, the planets by plan94, the Moon by moon98 (ERFA has no Pluto: its slot takes
// Neptune again), one light-time step each, then into the true equator and equinox of date
// with pnm80 once per instant (or, for the cheaper figure, not at all).
#ifdef CAELIX_HAVE_ERFA
#include <benchmark/benchmark.h>

#include <cmath>

#include <erfa.h>

#include "bench/apparent_places.h"

namespace {

constexpr double kLightDaysPerAU = 0.005775518331436995;   // 499.004783836 s

// plan94's planet number for each body of the run; 0 the Sun, -1 the Moon.
constexpr int kPlanetNumbers[] = {0, -1, 1, 2, 4, 5, 6, 7, 8, 8};

// Heliocentric position (AU, J2000 equator) of a plan94 planet at a TT day.
void Heliocentric(int planet, double day, double p[3]) {
    double pv[2][3];
    eraPlan94(day, 0.0, planet, pv);
    for (int k = 0; k < 3; ++k) p[k] = pv[0][k];
}

double RunErfa(bool toDate) {
    double sum = 0.0;
    for (int i = 0; i < apparent_places::kInstants; ++i) {
        const double day = apparent_places::InstantDay(i);
        double earthHelio[2][3];
        double earthBary[2][3];
        eraEpv00(day, 0.0, earthHelio, earthBary);
        double rnp[3][3];
        if (toDate) eraPnm80(day, 0.0, rnp);
        for (int b = 0; b < apparent_places::kBodyCount; ++b) {
            const int planet = kPlanetNumbers[b];
            double v[3];
            if (planet == 0) {
                for (int k = 0; k < 3; ++k) v[k] = -earthHelio[0][k];
            } else if (planet < 0) {
                double pv[2][3];
                eraMoon98(day, 0.0, pv);
                for (int k = 0; k < 3; ++k) v[k] = pv[0][k];
            } else {
                double p[3];
                Heliocentric(planet, day, p);
                for (int k = 0; k < 3; ++k) v[k] = p[k] - earthHelio[0][k];
                const double lightTime = eraPm(v) * kLightDaysPerAU;
                Heliocentric(planet, day - lightTime, p);
                for (int k = 0; k < 3; ++k) v[k] = p[k] - earthHelio[0][k];
            }
            if (toDate) eraRxp(rnp, v, v);
            sum += v[0];
        }
    }
    return sum;
}

void BM_ErfaPipeline(benchmark::State& state) {
    const bool toDate = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(RunErfa(toDate));
    state.SetLabel(toDate ? "with pnm80 per instant" : "J2000 only");
    state.counters["us_per_body_instant"] =
        benchmark::Counter(apparent_places::kBodyCount * apparent_places::kInstants,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ErfaPipeline)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
