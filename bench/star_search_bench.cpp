// Finding stars by name and designation in the built catalogue: each query scans the whole
// name block (proper name, Bayer letter with constellation, Flamsteed number with
// constellation, constellation alone). One iteration is one query, as typed in the find field.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "foundation/io/file_stream.h"
#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"
#include "stars/catalogues/ht_stars_di.h"
#include "toolbox/resource_files.h"

#if defined(CAELIX_BENCH_STARS) && defined(CAELIX_BENCH_RESOURCES)

namespace {

// Times four kinds of star query against one catalogue that all of them share. SearchBench opens
// the program's resource file first and then the catalogue, and leaves di null if the catalogue
// can't be opened. RunQuery turns the typed text into a query before the clock starts, then
// repeats the search by name or by identifier as its caller chose. The BM_ functions differ only
// in the text, the match mode and that choice.
struct SearchBench {
    SearchBench() {
        FSSpec spec;
        if (MakeFileSpecFromPath(CAELIX_BENCH_RESOURCES, &spec) == noErr)
            SetProgramResourceFile(OpenResourceFile(spec, kReadPermission));
        FSSpec stars;
        if (MakeFileSpecFromPath(CAELIX_BENCH_STARS, &stars) == noErr) {
            auto file = std::make_unique<LFileStream>(stars);
            file->OpenData(kReadPermission);
            di = THTStarsDI::Open(std::move(file), CAELIX_BENCH_STARS);
        }
        if (di) di->BeginPass();
    }
    std::unique_ptr<THTStarsDI> di;
};

SearchBench& Bench() {
    // Built on the first call and kept until the process ends. RunQuery makes that call before its
    // timed loop, so opening the catalogue is in no measured time.
    static SearchBench bench;
    return bench;
}

void RunQuery(benchmark::State& state, const char* text, uint8_t mode, bool byName) {
    THTStarsDI* di = Bench().di.get();
    if (di == nullptr) {
        state.SkipWithError("no catalogue");
        return;
    }
    LStr255 typed;
    typed.AssignRaw(text, std::char_traits<char>::length(text));
    TSearchQuery query(typed, mode, kAllCategories, 40);
    int64_t found = 0;
    for (auto _ : state) {
        // A new list for each query, so the count can't grow from one iteration to the next.
        TSelectionList results;
        if (byName) di->FindStarsByName(query, results, nullptr);
        else di->FindStarsByIdentifier(query, results, nullptr);
        found = results.GetCount();
        benchmark::DoNotOptimize(found);
    }
    // The count of the last iteration, a check that the query matched something.
    state.counters["found"] = double(found);
}

void BM_StarSearchProperName(benchmark::State& state) { RunQuery(state, "SIRIUS", kMatchEqual, true); }
void BM_StarSearchBayer(benchmark::State& state) { RunQuery(state, "ALPHA CMA", kMatchContains, false); }
void BM_StarSearchFlamsteed(benchmark::State& state) { RunQuery(state, "61 CYG", kMatchContains, false); }
void BM_StarSearchConstellation(benchmark::State& state) { RunQuery(state, "ORI", kMatchContains, false); }

BENCHMARK(BM_StarSearchProperName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarSearchBayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarSearchFlamsteed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarSearchConstellation)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
