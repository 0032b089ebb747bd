#pragma once
// The program's string lists that a fuzz target reads, put into a resource file of its own
// in the temporary folder (removed at exit), which becomes the program's resource file.
#include "foundation/os/program_folder.h"
#include "toolbox/resource_files.h"
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// A list's items by number; the numbers left out are empty.
using FuzzStringItems = std::vector<std::pair<int, std::string>>;

inline std::vector<uint8_t> FuzzStringListData(const FuzzStringItems& items) {
    int count = 0;
    for (const auto& item : items) count = std::max(count, item.first);
    std::vector<uint8_t> data = {uint8_t(count >> 8), uint8_t(count)};
    for (int index = 1; index <= count; ++index) {
        std::string text;
        for (const auto& item : items)
            if (item.first == index) text = item.second;
        data.push_back(uint8_t(text.size()));
        data.insert(data.end(), text.begin(), text.end());
    }
    return data;
}

inline void InstallFuzzStringLists(const char* tag, const std::vector<std::pair<int16_t, FuzzStringItems>>& lists) {
    static std::string path;
    path = (std::filesystem::temp_directory_path() /
            ("caelix-" + std::string(tag) + "-" +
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
        const std::vector<uint8_t> data = FuzzStringListData(items);
        if (AddResource(FourCC("STR#"), id, nullptr, data.data(), int32_t(data.size())) != noErr) std::abort();
    }
    CloseResourceFile(writer);
    const ResFileRefNum reader = OpenResourceFile(spec, kReadPermission);
    if (reader < 0) std::abort();
    SetProgramResourceFile(reader);
}
