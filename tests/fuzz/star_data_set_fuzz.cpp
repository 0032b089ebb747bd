// A star data set's description and one of its chunk files over arbitrary bytes (the
// description, a zero byte, the chunk file), read as the program's start reads the catalogue
// folder. The chunk file is put in a cell's place, then fetched again through the download
// queue. Nothing may be written outside the catalogue folder: the folder around it stays as
// it was, and whatever is made inside it has names that are plain files on every system the
// program runs on (a device name would be the device, not a file in the folder).
//
// CAELIX_FUZZ_WRITE_SEEDS=<folder> writes the seeds (with the program's own writers) and ends.
#include "foundation/geometry/angle_functions.h"
#include "foundation/io/device_names.h"
#include "foundation/io/file_stream.h"
#include "foundation/values/value_list_text.h"
#include "plugins/online/background_downloads.h"
#include "scene/layers/handler_list.h"
#include "stars/catalogues/usno_chunked_di.h"
#include "stars/layer/catalogue_folder.h"
#include "stars/catalogues/usno_star_record.h"
#include "stars/layer/star_handler.h"
#include "stars/options/star_options.h"
#include "tests/fuzz/fuzz_support.h"
#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using fuzz_support::FileBytes;
using fuzz_support::WriteFile;

class TKeptWorker : public TDownloadWorker {
public:
    bool Post(TBackgroundDownloadItem*) override { return true; }
};

struct Fixture {
    fs::path around;      // holds the catalogue folder and a file of somebody else's
    fs::path catalogue;   // ends in a separator
    std::unique_ptr<TBackgroundDownloads> queue;
};
Fixture* gFixture = nullptr;

// Every entry below the folder, with a regular file's bytes.
std::map<std::string, std::vector<unsigned char>> Tree(const fs::path& folder, const fs::path& skipped) {
    std::map<std::string, std::vector<unsigned char>> tree;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->path() == skipped) {
            it.disable_recursion_pending();
            continue;
        }
        tree[it->path().string()] = it->is_regular_file() ? FileBytes(it->path()) : std::vector<unsigned char>{};
    }
    return tree;
}

// A path the program made must lie inside the catalogue folder, and each of its names there
// must name a file or folder on every system.
void CheckInside(const fs::path& path) {
    const fs::path inside = fs::weakly_canonical(path).lexically_relative(fs::weakly_canonical(gFixture->catalogue));
    if (inside.empty() || *inside.begin() == "..") std::abort();
    for (const fs::path& part : inside)
        if (IsDeviceFileName(part.string())) std::abort();
}

void CheckCatalogueFolder() {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(gFixture->catalogue, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        CheckInside(it->path());
}

// The cells a visit takes: the corners of the grid and a few inside it.
std::vector<std::pair<int32_t, int32_t>> Cells(const TFileChunkedDI& di) {
    const int32_t rows = di.GetRows(), columns = di.GetColumns();
    return {{0, 0}, {columns - 1, rows - 1}, {columns / 2, rows / 2},
            {columns / 3, rows / 5}, {-1, 0}, {columns, rows}};
}

void Visit(TFileChunkedDI& di) {
    for (const auto& [column, row] : Cells(di)) {
        uint32_t size = 0;
        (void)di.GetChunkData(column, row, di.ClockSeconds(), size);
    }
}

void WriteSeeds(const std::string& folder) {
    fs::create_directories(folder);
    const fs::path scratch = gFixture->catalogue / "seed.txt";
    struct Seed {
        const char* file;
        const char* name;
        int16_t rows, columns;
        bool cache;
        size_t stars;
    };
    for (const Seed& s : {Seed{"cache", "USNO-A2_0", 18, 36, true, 3}, Seed{"own", "Pleiades", 180, 360, false, 1},
                          Seed{"small_grid", "a", 1, 1, true, 0}}) {
        ChunkedHeader header;
        header.fileKind = 12;
        header.layout = kLayoutMetaChunked;
        header.firstLevel = 0;
        header.lastLevel = 2200;
        header.rows = s.rows;
        header.columns = s.columns;
        TValueList values(nullptr);
        header.WriteText(values);
        LStr255 text;
        text.AssignRaw(s.name, std::strlen(s.name));
        values.SetString(kDataSetKeysListID, 1, text, false);
        values.SetBoolean(kDataSetKeysListID, 4, s.cache, false);
        std::ofstream(scratch, std::ios::binary);
        FSSpec spec;
        if (PathToFileSpec(scratch.string().c_str(), spec) != noErr) std::abort();
        if (TValueListText::WriteToFile(values, &spec) != noErr) std::abort();
        std::vector<unsigned char> bytes = FileBytes(scratch);
        bytes.push_back(0);
        // Stars of the middle cell, brightest first.
        const double cellWidth = 2.0 * kAnglePi / s.columns, cellHeight = kAnglePi / s.rows;
        for (size_t i = 0; i < s.stars; ++i) {
            unsigned char record[kUSNOFileRecordSize];
            USNOFileRecordFromPosition((s.columns / 2 + 0.2 + 0.2 * double(i)) * cellWidth,
                                       (s.rows / 2 + 0.5) * cellHeight - kAnglePi / 2.0, uint32_t(28029 + 7008 * i),
                                       record);
            bytes.insert(bytes.end(), record, record + kUSNOFileRecordSize);
        }
        WriteFile(fs::path(folder) / s.file, bytes.data(), bytes.size());
    }
    fs::remove(scratch);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartProgram();
    SetCatalogueMessageSink([](const std::string&) {});
    gFixture = new Fixture;
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    gFixture->around = fs::temp_directory_path() / ("caelix-datasets-fuzz-" + std::to_string(stamp));
    gFixture->catalogue = gFixture->around / "Star Data Sets" / "";
    fs::create_directories(gFixture->catalogue);
    const std::string theirs = "somebody else's file";
    WriteFile(gFixture->around / "theirs.txt", theirs.data(), theirs.size());
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(gFixture->around, ec);
    });
    gFixture->queue = std::make_unique<TBackgroundDownloads>(std::make_unique<TKeptWorker>());
    SetBackgroundDownloads(gFixture->queue.get());
    fuzz_support::WriteSeedsWhenAsked([](const char* folder) { WriteSeeds(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    Fixture& f = *gFixture;
    const auto around = Tree(f.around, f.catalogue.parent_path());
    std::error_code ec;
    fs::remove_all(f.catalogue, ec);
    fs::create_directories(f.catalogue);
    const uint8_t* end = data + size;
    const uint8_t* split = std::find(data, end, uint8_t(0));
    WriteFile(f.catalogue / "Data Set.txt", data, size_t(split - data));
    const std::vector<unsigned char> chunk(split == end ? end : split + 1, end);
    {
        TLHList list;
        SetAutomaticStarDownloads(false);
        LoadFileChunkedCatalogues(list, f.catalogue.string());
        auto* stars = static_cast<TStarLH*>(list.FindHandler(kStarLayerKind));
        for (size_t i = 0; stars != nullptr && i < stars->CountCatalogues(); ++i) {
            auto* di = dynamic_cast<TFileChunkedDI*>(stars->GetCatalogue(i));
            if (di == nullptr) continue;
            // The chunk file in one cell's place; the others are fetched.
            const auto [column, row] = Cells(*di)[2];
            const std::string path = di->ChunkFilePath(column, row);
            if (!path.empty()) {
                CheckInside(path);
                WriteFile(path, chunk.data(), chunk.size());
            }
            Visit(*di);
            SetAutomaticStarDownloads(true);
            Visit(*di);
            while (TBackgroundDownloadItem* request = f.queue->InFlight()) {
                CheckInside(request->path);
                WriteFile(request->path, chunk.data(), chunk.size());
                request->result = kDownloadDone;
                f.queue->OnDownloadDone(request);
            }
            SetAutomaticStarDownloads(false);
            Visit(*di);
            CheckCatalogueFolder();
            di->DeleteChunkFiles();
        }
    }
    CheckCatalogueFolder();
    if (Tree(f.around, f.catalogue.parent_path()) != around) std::abort();
    return 0;
}
