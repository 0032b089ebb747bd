// The three-dimensional galaxy catalogue: the handler starting from the text catalogue
// (every row parsed, the attributes registered, the cells filled and sorted) against
// starting from its compiled copy (report the ratio of the two); and one frame's walk over the cells in view from three observer places
// (the Sun, 30 million light years out, beyond the cube), through a test projector.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "foundation/time/localizer.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/universe3d/data_interface.h"
#include "layers/universe3d/object_record.h"
#include "layers/universe3d/universe_handler.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "scene/view/projector.h"

#ifdef CAELIX_BENCH_GALAXIES
namespace {

// Compares two ways of starting the galaxy layer and times the walk over its visible cells. Both
// start benchmarks go through T3dLayerHandler, while the walk uses LoadText, which builds the cell
// data directly from the cached Rows(). The converter here is handed to that data: direction 0
// swaps records from file order, 1 swaps them to it, and other values leave them alone. The
// attribute lists outlive any one handler, so they are cleared before each load and again when a
// benchmark ends.
void ConvertRecords(T3dObject* records, int32_t count, int32_t direction) {
    for (int32_t i = 0; i < count; ++i) {
        if (direction == 0) records[i].SwapFromFile();
        if (direction == 1) records[i].SwapToFile();
    }
}

const std::vector<std::string>& Rows() {
    // Read once, on the first call. A file that can't be opened gives an empty list and no error.
    static const std::vector<std::string> rows = [] {
        std::vector<std::string> out;
        std::ifstream in(CAELIX_BENCH_GALAXIES);
        std::string line;
        while (std::getline(in, line)) {
            // getline removes only the line feed, so a CR LF file can leave a carriage return that
            // would end up in the row's last field.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
        }
        return out;
    }();
    return rows;
}

// The text load as the handler runs it.
std::unique_ptr<T3dDataInterface> LoadText(TFastHandleStream& pool) {
    ClearAttributeLists();
    PrepareAttributeLists();
    MakeMorphologicalTypes();
    // Records are gathered before the cells exist, because the cell size needs the greatest
    // distance and the cell count needs the number of records.
    std::vector<T3dObject> records;
    double greatest = 0.0;
    for (const std::string& row : Rows()) {
        T3dObject o;
        // A row that doesn't parse is left out altogether: it affects neither the greatest
        // distance nor the number of cells.
        if (!o.ParseCatalogueRow(row, 75.0, &pool, nullptr, nullptr)) continue;
        greatest = std::max(greatest, o.GetDistance());
        records.push_back(o);
    }
    const int32_t n = CellsPerAxisFor(int32_t(records.size()));
    // The cube reaches the greatest distance on both sides of the origin, so its side is twice
    // that, shared among n cells. A greatest distance of 100 with n = 10 gives cells 20 wide.
    auto data = std::make_unique<T3dDataInterface>(greatest * 2.0 / n, n, 52, 7, -30.0, -5.0, 0.1);
    data->SetRecordConverter(ConvertRecords);
    data->SetCellHook(SortObjectsByMagnitude);
    for (const T3dObject& o : records) {
        const double p[3] = {o.x, o.y, o.z};
        data->AddObject(p, o, o.absoluteMagnitude);
    }
    data->FinishLoading();
    return data;
}

// The handler's own start from the text (rows, names, cells) and from its compiled copy.
struct UserFolder {
    // Points the preferences folder at a temporary directory, so the run doesn't use the user's
    // own, and the data folder at the directory of the catalogue.
    UserFolder() {
        folder = (std::filesystem::temp_directory_path() / "caelix-universe-bench").string() + "/";
        std::filesystem::create_directories(folder);
        SetFolderKindLocation(kPreferencesFolderKind, folder);
        SetFolderKindLocation(kDataFolderKind, std::filesystem::path(CAELIX_BENCH_GALAXIES).parent_path().string() + "/");
    }
    std::string folder;
};

FSSpec CatalogueSpec() {
    // Static, so the folders are redirected once. Both start benchmarks come through here before
    // they make a handler.
    static UserFolder user;
    FSSpec spec;
    PathToFileSpec(CAELIX_BENCH_GALAXIES, spec);
    return spec;
}

void BM_UniverseFromText(benchmark::State& state) {
    const FSSpec spec = CatalogueSpec();
    for (auto _ : state) {
        // Inside the timed loop, as each start must begin with empty lists and not with those the
        // previous iteration filled.
        ClearAttributeLists();
        T3dLayerHandler handler;
        handler.LoadTextCatalogue(spec);
        benchmark::DoNotOptimize(handler.GetDataInterface());
    }
    ClearAttributeLists();
}
BENCHMARK(BM_UniverseFromText)->Unit(benchmark::kMillisecond);

void BM_UniverseFromCompiledCopy(benchmark::State& state) {
    const FSSpec spec = CatalogueSpec();
    // Holds the compiled bytes for the whole benchmark. The handler that writes them lives only in
    // the block below and is gone before timing starts.
    LHandleStream copy;
    {
        ClearAttributeLists();
        T3dLayerHandler handler;
        handler.LoadTextCatalogue(spec);
        handler.WriteCompiled(&copy);
    }
    const Handle h = copy.GetHandle();
    for (auto _ : state) {
        ClearAttributeLists();
        // Reads straight from the memory behind copy's handle, so copy must stay alive and
        // unchanged during the loop. A new stream each time starts again at the first byte.
        LDataStream stream(*h, copy.Size());
        auto handler = T3dLayerHandler::MakeFromCompiled(stream, spec);
        benchmark::DoNotOptimize(handler->GetDataInterface()->GetObjectCount());
    }
    ClearAttributeLists();
}
BENCHMARK(BM_UniverseFromCompiledCopy)->Unit(benchmark::kMillisecond);

class CountCells : public T3dCellVisitor {
public:
    // Only adds up the counts, which keeps drawing costs out of the walk's time.
    void VisitCell(T3dObject*, int32_t count, double) override { objects += count; }
    int64_t objects = 0;
};

void BM_UniverseCellWalk(benchmark::State& state) {
    // Declared before data, so it is destroyed after the records that were parsed with it.
    TFastHandleStream pool(10000);
    auto data = LoadText(pool);
    TLocalizer localizer(nullptr);
    auto projector = MakeProjector(kProjectionFlat, VPoint{768, 1024}, 0.0, 0.0, -1.0, &localizer);
    projector->SetGazeDirection(kFrameSupergalactic, TCartesian(1.0, 0.0, 0.0), true);
    // The third place lies at twice the greatest distance on the negative x axis. The cube ends at
    // one, so the observer is outside it, and the gaze along positive x looks towards it.
    const double places[3][3] = {{0.0, 0.0, 0.0}, {3e7, 0.0, 0.0}, {-2.0 * data->GetGreatestDistance(), 0.0, 0.0}};
    const double* observer = places[state.range(0)];
    CountCells count;
    for (auto _ : state) {
        // Reset for each frame, so the counter reports the objects of one walk and not a running
        // total.
        count.objects = 0;
        data->RunActionOnVisibleCells(*projector, FRect(0.0f, 0.0f, 768.0f, 1024.0f), 896.0, observer, 1e12, count);
        benchmark::DoNotOptimize(count.objects);
    }
    state.counters["objects"] = double(count.objects);
    ClearAttributeLists();
}
BENCHMARK(BM_UniverseCellWalk)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
