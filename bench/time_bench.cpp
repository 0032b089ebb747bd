// The time model's hot conversions: Julian day to calendar and back (time texts, panels,
// planners), one nutation evaluation and one precession matrix (a clock refresh). Each
// iteration handles a batch of a million, so the time per iteration is the cost per million.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "foundation/time/calendar.h"
#include "foundation/time/earth_orientation.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/time/nutation.h"
#include "foundation/time/precession.h"
#include "location/location.h"
#include "foundation/time/location_time.h"
#include "foundation/time/clock_owner.h"
#include "tests/foundation/time/fake_situation.h"

namespace {

constexpr int kCount = 1000000;

// Days spread over 4713 BC to AD 2800, with odd fractions.
std::vector<double> MakeDays() {
    std::vector<double> days(kCount);
    for (int i = 0; i < kCount; ++i) days[i] = i * 2.7232147 + 0.123456;
    return days;
}

void BM_JulianDayToDate(benchmark::State& state) {
    const std::vector<double> days = MakeDays();
    for (auto _ : state) {
        DateTimeRecord r;
        for (double d : days) {
            JulianDayToDate(d, &r);
            benchmark::DoNotOptimize(r);
        }
    }
}
BENCHMARK(BM_JulianDayToDate)->Unit(benchmark::kMillisecond);

void BM_DateToJulianDay(benchmark::State& state) {
    const std::vector<double> days = MakeDays();
    std::vector<DateTimeRecord> dates(kCount);
    for (int i = 0; i < kCount; ++i) JulianDayToDate(days[i], &dates[i]);
    for (auto _ : state) {
        for (const DateTimeRecord& r : dates) benchmark::DoNotOptimize(DateToJulianDay(r));
    }
}
BENCHMARK(BM_DateToJulianDay)->Unit(benchmark::kMillisecond);

void BM_ComputeNutation(benchmark::State& state) {
    const std::vector<double> days = MakeDays();
    for (auto _ : state) {
        for (double d : days) {
            double dpsi = 0.0;
            double deps = 0.0;
            ComputeNutation(d, dpsi, deps);
            benchmark::DoNotOptimize(dpsi);
            benchmark::DoNotOptimize(deps);
        }
    }
}
BENCHMARK(BM_ComputeNutation)->Unit(benchmark::kMillisecond);

// The IAU 1976 matrix within two centuries, Laskar's beyond.
void BM_PrecessionMatrix(benchmark::State& state) {
    const double span = state.range(0) == 0 ? 3.9 : 140.0;   // centuries, centred on J2000
    for (auto _ : state) {
        TMatrix3x3 q;
        for (int i = 0; i < kCount; ++i) {
            const double T = (i * (1.0 / kCount) - 0.5) * span;
            ComputePrecessionToJ2000(T, ComputeMeanObliquity(T), q);
            benchmark::DoNotOptimize(q);
        }
    }
}
BENCHMARK(BM_PrecessionMatrix)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A full refresh of the cache (obliquity, nutation, N, E, Q and P), as after a long jump.
void BM_EarthOrientationRefresh(benchmark::State& state) {
    const std::vector<double> days = MakeDays();
    for (auto _ : state) {
        EarthOrientationCache cache;
        TMatrix3x3 p;
        for (double d : days) {
            cache.ComputeObliquityAndNutation(d);
            cache.ComputePrecession(d);
            cache.GetPrecessionNutationMatrix(d, p, true);
            benchmark::DoNotOptimize(p);
        }
    }
}
BENCHMARK(BM_EarthOrientationRefresh)->Unit(benchmark::kMillisecond);

// The hottest operation of drawing: one vector from one sky frame to another on cached
// matrices (J2000 equatorial to the local horizon, the frame of the default view), in the
// tests' own situation.
void BM_FrameConversion(benchmark::State& state) {
    clock_test::FakeSituation<> situation;
    TLocalizer localizer(&situation);
    std::vector<TCartesian> vectors(kCount);
    for (int i = 0; i < kCount; ++i) {
        const double a = i * 0.000123;
        vectors[i].Set(std::cos(a) * 0.6, std::sin(a) * 0.6, 0.8);
    }
    for (auto _ : state) {
        TCartesian out;
        for (const TCartesian& v : vectors) {
            localizer.Convert(kFrameJ2000, kFrameLocal, v, out);
            benchmark::DoNotOptimize(out);
        }
    }
}
BENCHMARK(BM_FrameConversion)->Unit(benchmark::kMillisecond);

}  // namespace
