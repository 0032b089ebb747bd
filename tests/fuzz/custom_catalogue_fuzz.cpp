// The custom catalogue converter and the data files it builds, over arbitrary bytes. Input
// that begins with the data file's kind byte is a data file; any other is a source text,
// which the converter turns into a data file. Every data file is then read as the program
// reads a custom catalogue: its header, every cell of its chunks and every object's texts.
// A file the converter built must hold every data line of its source as one object, and the
// build must leave no file but its own behind.
//
// CAELIX_FUZZ_WRITE_SEEDS=<folder> writes the seeds and ends: sources cut from the program's
// own catalogue source (the NGC and IC objects), and the data file the converter builds
// from one of them.
#include "foundation/core/exceptions.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/text_lines.h"
#include "layers/custom/custom_di.h"
#include "layers/custom/custom_record.h"
#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"
#include "stars/chunks/bitmap_chunker.h"
#include "stars/chunks/custom_header.h"
#include "stars/converters/converter_feedback.h"
#include "stars/converters/custom_converter.h"
#include "tests/fuzz/fuzz_support.h"
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using fuzz_support::FileBytes;
using fuzz_support::WriteFile;

fs::path gFolder;   // the converter's output folder

std::set<fs::path> Entries(const fs::path& folder) {
    std::set<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder)) entries.insert(entry.path());
    return entries;
}

// Every record of every cell, as the program's cell walk hands them out.
class TCollect : public TChunkAction {
public:
    void RunCell(const unsigned char* first, uint32_t byteSize, TChunkedLayer*) override {
        if (byteSize % kCustomObjectSize != 0) std::abort();
        for (uint32_t at = 0; at < byteSize; at += kCustomObjectSize) records.push_back(first + at);
    }
    std::vector<const unsigned char*> records;
};

// Reads the data file as the program does; the number of objects its cells hold (-1 when
// it is not a custom catalogue the program would load).
int64_t ReadCatalogue(const fs::path& path) {
    FSSpec spec;
    if (PathToFileSpec(path.string().c_str(), spec) != noErr) std::abort();
    auto file = std::make_unique<LFileStream>(spec);
    file->OpenData(1);
    std::unique_ptr<CustomHeader> header;
    try {
        header = std::make_unique<CustomHeader>(*file);
    } catch (const LException&) {
        return -1;
    }
    if (header->fileKind != kCustomCatalogueKind) return -1;
    TCustomDI di(std::move(file), *header, path.string());
    di.BeginPass();
    TGridTables tables;
    di.GetTables(tables);
    TChunker chunker(4, di.GetColumns(), di.GetRows(), &tables, &di);
    chunker.WantAll();
    TCollect collect;
    di.RunChunkAction(nullptr, &chunker, &collect);
    LStr255 text;
    for (const unsigned char* bytes : collect.records) {
        const CustomObjectRecord& record = CustomObjectRecord::At(bytes);
        di.GetName(record, text);
        di.GetEntryText(record, text);
        (void)di.MakeSelection(bytes);
    }
    // The find panel's two searches: by a name, and by a designation of the first kind.
    TSelectionList results;
    LStr255 query;
    query.AssignRaw("M 1", 3);
    TSearchQuery byName(query, kMatchBeginsWith, kAllCategories, 100);
    di.SearchByName(byName, results, nullptr);
    LStr255 prefix(di.GetPrefix(0));
    prefix.Append("1", 1);
    TSearchQuery byNumber(prefix, kMatchBeginsWith, kAllCategories, 100);
    di.SearchByIdentifier(byNumber, results, nullptr);
    return int64_t(collect.records.size());
}

// The data lines of a source, counted as the converter reads them; -1 when its header
// does not read.
int64_t DataLines(const uint8_t* data, size_t size) {
    std::vector<unsigned char> bytes(data, data + size);
    LDataStream source(bytes.data(), int32_t(bytes.size()));
    try {
        int32_t line = 0;
        TCustomDescription description(source);
        description.ReadHeader(line);
        int64_t lines = 0;
        LStr255 text;
        while (ReadDataLine(source, text, nullptr)) ++lines;
        return lines;
    } catch (const LException&) {
        return -1;
    }
}

// The source's data file at target; false when the converter refused the source.
bool Convert(const uint8_t* data, size_t size, const fs::path& target) {
    std::vector<unsigned char> bytes(data, data + size);
    LDataStream source(bytes.data(), int32_t(bytes.size()));
    std::ofstream(target, std::ios::binary);   // a file spec is made only for an existing file
    FSSpec spec;
    if (PathToFileSpec(target.string().c_str(), spec) != noErr) std::abort();
    std::string temporary;
    bool built = false;
    {
        TCustomConverter converter(source);
        converter.SetShowProgress(false);
        temporary = converter.TemporaryPath();
        built = converter.HasInput() && converter.Convert(&spec);
    }
    if (!temporary.empty() && fs::exists(temporary)) std::abort();   // the sorted text goes with the converter
    return built;
}

void WriteSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    std::ifstream in(CAELIX_FUZZ_HOST_TREE "/data/ngc-ic-catalogue.txt", std::ios::binary);
    std::vector<std::string> header, objects;
    for (std::string line; std::getline(in, line);) (line.starts_with("#") ? header : objects).push_back(line + "\n");
    if (objects.empty()) std::abort();
    auto source = [&](size_t step, size_t count) {
        std::string text;
        for (const std::string& line : header) text += line;
        for (size_t i = 0; i < objects.size() && count > 0; i += step, --count) text += objects[i];
        return text;
    };
    const std::string first = source(1, 30), spread = source(objects.size() / 40, 40);
    WriteFile(folder / "first_objects.txt", first.data(), first.size());
    WriteFile(folder / "whole_sky.txt", spread.data(), spread.size());
    if (!Convert(reinterpret_cast<const uint8_t*>(spread.data()), spread.size(), folder / "whole_sky.dat"))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartProgram();
    SetConverterMessageProc([](const LString&, const LString&) {});
    SetCatalogueMessageSink([](const std::string&) {});
    gFolder = fs::temp_directory_path() /
              ("caelix-custom-fuzz-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(gFolder);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(gFolder, ec);
    });
    fuzz_support::WriteSeedsWhenAsked([](const char* folder) { WriteSeeds(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 18)) return 0;
    const fs::path file = gFolder / "Catalogue.dat";
    if (size > 0 && data[0] == kCustomCatalogueKind) {
        WriteFile(file, data, size);
        (void)ReadCatalogue(file);
        return 0;
    }
    const bool built = Convert(data, size, file);
    // A build puts its file in the target's place, or leaves the target as it was (empty).
    if (Entries(gFolder) != std::set<fs::path>{file}) std::abort();
    if (!built) {
        if (fs::file_size(file) != 0) std::abort();
        return 0;
    }
    if (ReadCatalogue(file) != DataLines(data, size)) std::abort();
    return 0;
}
