// Find latency: the searches the find panel runs after a key, over every searchable layer
// the host tree loads (the bodies of the built-in Planets file, the star catalogue, the
// galaxy catalogue). One iteration is one key: a full search for "a" (names and
// identifiers up to the hit limit of 40), one that finds nothing, the refinement of the
// names found for "ma" to "mar", and a common-name look-up ("SIR" gives Sirius, HIP 32349,
// which the layers then find by identifier). The goal is 100 ms a key: the counter
// "goal_share" is the mean time of a key over the goal (below 1 meets it).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/built_in_sky.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "layers/universe3d/universe_handler.h"
#include "panels/find/common_names.h"
#include "scene/find/find_search.h"
#include "scene/find/search_query.h"
#include "scene/layers/handler_list.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "stars/catalogues/ht_stars_di.h"
#include "stars/layer/star_handler.h"
#include "toolbox/resource_files.h"
#include "tools/common/planet_handler_list.h"
#include "tests/support/scene_fields.h"

namespace {

constexpr double kGoalMs = 100.0;
constexpr uint32_t kHitLimit = 40;

struct FindSky {
    FindSky() {
        FSSpec spec;
#ifdef CAELIX_BENCH_RESOURCES
        if (MakeFileSpecFromPath(CAELIX_BENCH_RESOURCES, &spec) == noErr)
            SetProgramResourceFile(OpenResourceFile(spec, kReadPermission));
#endif
        auto stars = std::make_unique<TStarLH>();
#ifdef CAELIX_BENCH_STARS
        if (MakeFileSpecFromPath(CAELIX_BENCH_STARS, &spec) == noErr) {
            // The identifier searches read the Hipparcos index and the region table there.
            SetFolderKindLocation(kDataFolderKind, std::filesystem::path(CAELIX_BENCH_STARS).parent_path().string() + "/");
            auto file = std::make_unique<LFileStream>(spec);
            file->OpenData(kReadPermission);
            stars->AddDI(THTStarsDI::Open(std::move(file), CAELIX_BENCH_STARS));
        }
#endif
        layers.push_back(stars->CountCatalogues() > 0 ? "stars" : "no stars");
        handlers.AddHandler(std::move(stars), false);
        if (!planet_handler_list::FillPlanetHandlersFromFile(handlers, bytes, built_in_sky::PlanetsPath().string(),
                                                             false))
            return;
        layers.push_back("bodies");
#ifdef CAELIX_BENCH_GALAXIES
        auto galaxies = std::make_unique<T3dLayerHandler>();
        if (MakeFileSpecFromPath(CAELIX_BENCH_GALAXIES, &spec) == noErr && galaxies->LoadTextCatalogue(spec)) {
            handlers.AddHandler(std::move(galaxies), false);
            layers.push_back("galaxies");
        }
#endif
        PutSceneHandlerList(&handlers);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
    }
    std::string Label() const {
        std::string label;
        for (const std::string& layer : layers) label += (label.empty() ? "" : ", ") + layer;
        return label;
    }
    std::vector<unsigned char> bytes;
    TLHList handlers;
    std::unique_ptr<TSituation> situation;
    std::vector<std::string> layers;
};

FindSky& Sky() {
    static FindSky sky;
    return sky;
}

bool Ready(benchmark::State& state) {
    if (Sky().situation != nullptr) return true;
    state.SkipWithError("the built-in Planets file was not found");
    return false;
}

// Times each key itself, so that the share of the goal is the key's own time.
template <class Key>
void TimeKeys(benchmark::State& state, Key&& key) {
    double total = 0.0;
    int64_t hits = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        hits += key();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double keys = double(state.iterations());
    state.counters["hits"] = double(hits) / keys;
    state.counters["goal_share"] = total / keys / kGoalMs;
    state.SetLabel(Sky().Label());
}

int64_t FullSearch(const char* text) {
    TSearchQuery query(LStr255(text), kMatchBeginsWith, kAllCategories, kHitLimit);
    TSelectionList names, identifiers;
    SearchLayersForFind(query, Sky().situation->GetSearchList(), names, identifiers);
    return names.GetCount() + identifiers.GetCount();
}

void BM_FindFullSearch(benchmark::State& state, const char* text) {
    if (!Ready(state)) return;
    TimeKeys(state, [&] { return FullSearch(text); });
}
BENCHMARK_CAPTURE(BM_FindFullSearch, a, "a")->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_FindFullSearch, star_name, "sirius")->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_FindFullSearch, no_hit, "qqqq")->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_FindRefinement(benchmark::State& state) {
    if (!Ready(state)) return;
    TSituation* situation = Sky().situation.get();
    TSearchQuery query(LStr255("ma"), kMatchBeginsWith, kAllCategories, kHitLimit);
    TSelectionList names, identifiers;
    SearchLayersForFind(query, situation->GetSearchList(), names, identifiers);
    const LStr255 refined("MAR");
    TimeKeys(state, [&] {
        const std::vector<TSelection*> kept = NarrowNameHits(names, refined, kMatchBeginsWith, situation);
        TSearchQuery again(refined, kMatchBeginsWith, kAllCategories, kHitLimit);
        TSelectionList more;
        SearchLayerIdentifiers(again, situation->GetSearchList(), more, uint32_t(kept.size()));
        return int64_t(kept.size()) + more.GetCount();
    });
}
BENCHMARK(BM_FindRefinement)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// The index beside the tests' Planets file, as the program keeps it in its data folder.
std::string NamesPath() {
    return (built_in_sky::PlanetsPath().parent_path() / "Names" / "Common Names EN.txt").string();
}

// The find panel's common-name step: the index line, then the layers' identifier search.
int64_t CommonNameSearch(const char* text) {
    TSearchQuery query(LStr255(text), kMatchBeginsWith, kAllCategories, kHitLimit);
    LStr255 identifier, name;
    if (!LookupCommonNameInFile(NamesPath(), query.GetText(), identifier, false, name)) return 0;
    TSelectionList hits;
    return SearchByCommonName(query, name, identifier, Sky().situation->GetSearchList(), hits, 0);
}

void BM_FindCommonName(benchmark::State& state) {
    if (!Ready(state)) return;
    LStr255 identifier, name;
    if (!LookupCommonNameInFile(NamesPath(), LStr255("SIR"), identifier, false, name)) {
        state.SkipWithError("the common-name index was not found");
        return;
    }
    // A look-up that lists nothing would time only the index.
    if (CommonNameSearch("sir") == 0) {
        state.SkipWithError("the common name's identifier found no object");
        return;
    }
    TimeKeys(state, [&] { return CommonNameSearch("sir"); });
}
BENCHMARK(BM_FindCommonName)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
