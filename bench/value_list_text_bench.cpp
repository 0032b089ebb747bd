// Settings and documents as value-list text files: a file of 10,000 pairs written in
// place of the old one and read back sorted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/product/product.h"
#include "foundation/foundation_services.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list_text.h"
#include "foundation/os/program_folder.h"
#include "toolbox/resource_files.h"

namespace {

// Times saving and loading a list of kPairs settings as a text file in a temporary folder. Both
// benchmarks use one Fixture, made on the first call of Shared(), which installs the resource
// words and services and fills the list. Writing saves that list over the same file each time, and
// reading parses the file into a new list. The fixture's destructor removes the folder when the
// program ends.
constexpr int kPairs = 10000;
namespace fs = std::filesystem;

// The words of the text form, as the program's resource file holds them.
void InstallWords(const fs::path& folder) {
    // The order matters: strings in a STR# resource are looked up by their position.
    const char* items[] = {"entry", "<!-- Caelix value list -->", "<values>", "</values>", "key=", "value=",
                           "<!-- Written by Caelix -->", "", "", "", "", "", "Caelix_Program",
                           "Caelix_ProductCode", "Caelix_CharacterSet", "Windows", "Macintosh"};
    // A STR# resource starts with a two-byte big-endian count. The high byte is fixed at 0, so the
    // 17 items give 0, 17 and the list can't pass 255.
    std::vector<uint8_t> data = {0, uint8_t(std::size(items))};
    for (const std::string text : items) {
        // Each string is stored as a length byte and its characters: "entry" becomes 5 and then
        // five letters. An item must therefore stay within 255 bytes.
        data.push_back(uint8_t(text.size()));
        data.insert(data.end(), text.begin(), text.end());
    }
    const std::string path = (folder / "Words.qtr").string();
    FSSpec spec;
    MakeFileSpecFromPath(path.c_str(), &spec);
    CreateResourceFile(spec, FourCC("vIZE"), FourCC("rsrc"));
    const ResFileRefNum writer = OpenResourceFile(spec, kReadWritePermission);
    AddResource(FourCC("STR#"), kValueListWordsListID, nullptr, data.data(), int32_t(data.size()));
    // Closed before the file is opened again, so that the reader finds the finished resource.
    CloseResourceFile(writer);
    SetProgramResourceFile(OpenResourceFile(spec, kReadPermission));
}

struct Fixture {
    fs::path folder;
    FSSpec file;
    std::unique_ptr<TValueList> list;

    Fixture() {
        gQuickTimeRunning = true;
        folder = fs::temp_directory_path() / ("caelix-vltext-bench-" + std::to_string(std::rand()));
        fs::create_directories(folder);
        InstallWords(folder);
        InstallFoundationServices(TFoundationServices{nullptr, FindProductIdentity});
        TProduct::Get();
        MakeFileSpecFromPath((folder / "Settings.txt").string().c_str(), &file);
        list = std::make_unique<TValueList>(nullptr);
        for (int i = 0; i < kPairs; ++i) {
            // The running number keeps every key unique. Pair 250 becomes Group2_Key250 with the
            // value "1979750" of pair 250 after the word value, its quotation marks included, so
            // the text form has to carry quotes inside a value.
            const std::string key = "Group" + std::to_string(i / 100) + "_Key" + std::to_string(i);
            const std::string value = "value \"" + std::to_string(i * 7919) + "\" of pair " + std::to_string(i);
            list->SetString(LStr255(key.c_str()), LStr255(value.c_str()), false);
        }
    }
    ~Fixture() {
        // The overload with an error code doesn't throw when a file can't be removed, which would
        // end the program if it happened in a destructor.
        std::error_code error;
        fs::remove_all(folder, error);
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void WriteValueListFile(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        if (TValueListText::WriteToFile(*f.list, &f.file) != noErr) state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(WriteValueListFile)->Unit(benchmark::kMillisecond);

void ReadValueListFile(benchmark::State& state) {
    Fixture& f = Shared();
    // Writes the file itself, so this benchmark also works when it is run without the write
    // benchmark.
    if (TValueListText::WriteToFile(*f.list, &f.file) != noErr) state.SkipWithError("write failed");
    for (auto _ : state) {
        auto list = TValueListText::CreateFromFile(&f.file, true);
        // A list that comes back with fewer than kPairs pairs counts as a failed read, not as a
        // fast one.
        if (!list || list->CountPairs() < kPairs) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(list.get());
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(ReadValueListFile)->Unit(benchmark::kMillisecond);

}  // namespace
