#pragma once
// What several fuzz targets share: the program's start (its resource file, from the host
// tree, with its texts and the keys of its documents and descriptions; its folders) and
// whole files read and written.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/exceptions.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list_text.h"
#include "foundation/os/program_folder.h"
#include "toolbox/resource_files.h"

namespace fuzz_support {

// As at the program's start: its resource file open, memory blocks released freely, and
// its folders (preferences, data, program, working) in a scratch folder of the run, removed
// at its end, so that nothing the code makes there lands in the fuzzer's working folder.
inline void StartProgram() {
    gQuickTimeRunning = true;
    FSSpec spec;
    if (MakeFileSpecFromPath(CAELIX_FUZZ_HOST_TREE "/Win32Data.qtr", &spec) != noErr) std::abort();
    const ResFileRefNum resources = OpenResourceFile(spec, kReadPermission);
    if (resources < 0) std::abort();
    SetProgramResourceFile(resources);
    static const std::filesystem::path folders =
        std::filesystem::temp_directory_path() /
        ("caelix-fuzz-folders-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folders);
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(folders, error);
    });
    for (const int16_t kind : {kPreferencesFolderKind, kDataFolderKind, kProgramFolderKind, kWorkingFolderKind})
        SetFolderKindLocation(kind, (folders / "").string());
}

inline std::vector<unsigned char> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const void* bytes, size_t size) {
    std::ofstream(path, std::ios::binary).write(static_cast<const char*>(bytes), std::streamsize(size));
}

// With CAELIX_FUZZ_WRITE_SEEDS=<folder> set, the target writes its seeds there with the
// program's own writers and the run ends.
template <class WriteSeeds>
void WriteSeedsWhenAsked(WriteSeeds write) {
    if (const char* folder = std::getenv("CAELIX_FUZZ_WRITE_SEEDS")) {
        write(folder);
        std::exit(0);
    }
}

// The value-list text of the fuzzer's bytes, as the program reads a file of it; null when
// the text is refused.
inline std::unique_ptr<TValueList> ReadValueListText(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    LDataStream stream(bytes.data(), int32_t(bytes.size()));
    try {
        return TValueListText::NewFromStream(&stream, false, nullptr, false);
    } catch (const LException&) {
        return nullptr;
    }
}

}  // namespace fuzz_support
