#pragma once
// A resource file of its own for a fuzz target whose reader looks its words up in string
// lists: made in the temporary folder, made the program's resource file, removed at exit.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/lstring.h"
#include "toolbox/file_spec.h"
#include "toolbox/resource_files.h"

namespace fuzz_support {

// Items 1, 2, ... of one list; an empty text leaves its item empty.
using StringListItems = std::vector<std::string>;

inline std::vector<uint8_t> StringListData(const StringListItems& items) {
    std::vector<uint8_t> data = {uint8_t(items.size() >> 8), uint8_t(items.size())};
    for (const std::string& text : items) {
        data.push_back(uint8_t(text.size()));
        data.insert(data.end(), text.begin(), text.end());
    }
    return data;
}

inline void InstallStringLists(const char* name, const std::vector<std::pair<int16_t, StringListItems>>& lists) {
    static std::string path;
    path = (std::filesystem::temp_directory_path() /
            (std::string("caelix-") + name + "-" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".qtr"))
               .string();
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove(path, error);
        std::filesystem::remove(path + ".#TYP", error);
    });
    FSSpec spec;
    MakeFileSpecFromPath(path.c_str(), &spec);
    if (CreateResourceFile(spec, FourCC("vIZE"), FourCC("rsrc")) != noErr) std::abort();
    const ResFileRefNum writer = OpenResourceFile(spec, kReadWritePermission);
    if (writer < 0) std::abort();
    for (const auto& [id, items] : lists) {
        const std::vector<uint8_t> data = StringListData(items);
        if (AddResource(FourCC("STR#"), id, nullptr, data.data(), int32_t(data.size())) != noErr) std::abort();
    }
    CloseResourceFile(writer);
    const ResFileRefNum reader = OpenResourceFile(spec, kReadPermission);
    if (reader < 0) std::abort();
    SetProgramResourceFile(reader);
}

}  // namespace fuzz_support
