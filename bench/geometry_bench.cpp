// What a frame repeats for every star: a direction from spherical coordinates, a frame
// rotation, and the unpacking of a catalogue's packed unit vector. Each iteration handles
// a batch of a million, so the time per iteration is the cost per million stars.
#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/geometry/matrices.h"
#include "foundation/geometry/shared_constants.h"
#include "foundation/geometry/vectors.h"

namespace {

// Batch size shared by the generators and the loops; at a million stars, an iteration of 5 ms
// means 5 ns a star.
constexpr int kStars = 1000000;

// The seed starts at 1 on each call, so the three benchmarks work from one set of stars. With
// draws from 0 to 1 the first angle spans a full turn and the second runs from -π/2 to π/2: a draw
// of 0.75 gives 4.712 or 0.785. Even steps in the second angle crowd the stars towards the poles.
std::vector<TSpherical> MakeSphericals() {
    std::vector<TSpherical> stars(kStars);
    uint32_t seed = 1;
    for (TSpherical& s : stars) {
        s = TSpherical(RandomUnit(seed) * 6.283185307179586, (RandomUnit(seed) - 0.5) * 3.141592653589793, 1.0);
    }
    return stars;
}

// The spherical radius is 1.0, so these are unit vectors, which is what the packing in MakePacked
// starts from.
std::vector<TCartesian> MakeDirections() {
    std::vector<TCartesian> stars(kStars);
    const std::vector<TSpherical> sphericals = MakeSphericals();
    for (int i = 0; i < kStars; ++i) stars[i].SetFromSpherical(sphericals[i]);
    return stars;
}

std::vector<TFixedCartesian> MakePacked() {
    std::vector<TFixedCartesian> stars(kStars);
    const std::vector<TCartesian> directions = MakeDirections();
    for (int i = 0; i < kStars; ++i) directions[i].ToFixed(stars[i]);
    return stars;
}

void BM_DirectionFromSpherical(benchmark::State& state) {
    const std::vector<TSpherical> stars = MakeSphericals();
    TCartesian v;
    for (auto _ : state) {
        for (const TSpherical& s : stars) {
            v.SetFromSpherical(s);
            // Each result overwrites v, so without this the compiler could drop all but the last
            // conversion.
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(state.iterations() * kStars);
}
BENCHMARK(BM_DirectionFromSpherical)->Unit(benchmark::kMillisecond);

void BM_MatrixTimesVector(benchmark::State& state) {
    const std::vector<TCartesian> stars = MakeDirections();
    TCartesian v;
    for (auto _ : state) {
        for (const TCartesian& s : stars) {
            // One constant matrix serves the whole batch, so only the product is timed, not the
            // building of a rotation.
            TMatrix3x3::Times(v, kGalacticToEquatorial, s);
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(state.iterations() * kStars);
}
BENCHMARK(BM_MatrixTimesVector)->Unit(benchmark::kMillisecond);

void BM_UnpackFixedVector(benchmark::State& state) {
    // Packing happens here, before the timed loop, which leaves only the unpacking in the figure.
    const std::vector<TFixedCartesian> stars = MakePacked();
    TCartesian v;
    for (auto _ : state) {
        for (const TFixedCartesian& s : stars) {
            v.SetFromFixed(s);
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(state.iterations() * kStars);
}
BENCHMARK(BM_UnpackFixedVector)->Unit(benchmark::kMillisecond);

}  // namespace
