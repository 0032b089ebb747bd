// LArray on its hot paths: keep-sorted insertion (catalogue and selection lists grow this
// way) and bisection search of a sorted array, for a few sizes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "foundation/containers/tarray.h"
#include "foundation/os/program_folder.h"

namespace {

// A xorshift generator with a fixed seed, so a shorter run of keys is always the beginning of a
// longer one; BM_SortedSearch depends on that. The seed must not be zero, or every key would be
// zero. About half the keys are negative after the cast.
std::vector<int32_t> Keys(int64_t n) {
    std::vector<int32_t> keys(static_cast<size_t>(n));
    uint32_t x = 2463534242u;
    for (int32_t& k : keys) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        k = int32_t(x);
    }
    return keys;
}

void BM_SortedInsert(benchmark::State& state) {
    gQuickTimeRunning = true;
    const std::vector<int32_t> keys = Keys(state.range(0));
    for (auto _ : state) {
        // A new array for each iteration, so every insertion run starts from empty; making and
        // freeing it is part of the measured time.
        TArray<int32_t> array(nullptr, true);
        for (int32_t k : keys) array.AddItem(k);
        benchmark::DoNotOptimize(array.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortedInsert)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_SortedSearch(benchmark::State& state) {
    gQuickTimeRunning = true;
    const std::vector<int32_t> keys = Keys(state.range(0));
    TArray<int32_t> array;
    for (int32_t k : keys) array.AddItem(k);
    array.Sort();
    // The share of misses depends on the size: half the probes for 1000 keys, about one in a
    // thousand for 1000000.
    const std::vector<int32_t> probes = Keys(state.range(0) + 1000);   // the same keys, then misses
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(array.FetchIndexOf(probes[i]));
        if (++i == probes.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SortedSearch)->Arg(1000)->Arg(100000)->Arg(1000000);

void BM_SortUnsorted(benchmark::State& state) {
    gQuickTimeRunning = true;
    const std::vector<int32_t> keys = Keys(state.range(0));
    for (auto _ : state) {
        // Sorting works in place, so each iteration needs a fresh unsorted array, filled while the
        // clock is stopped.
        state.PauseTiming();
        TArray<int32_t> array;
        array.ReserveItems(uint32_t(keys.size()), 0);
        for (int32_t k : keys) array.AddItem(k);
        state.ResumeTiming();
        array.Sort();
        benchmark::DoNotOptimize(array.IsSorted());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortUnsorted)->Arg(10000)->Arg(100000);

}  // namespace
