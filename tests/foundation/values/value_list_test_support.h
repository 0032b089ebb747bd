/*
 * Builds string-list data and puts resources into a throwaway resource file that stays open for as
 * long as its object lives. A test creates the object, loads what it needs from the resources, and
 * lets the end of the scope close the file.
 */
#pragma once
// A scratch resource file opened on top of the chain, for string lists and character
// tables of the value-list tests.
#include "tests/support/test_environment.h"
#include "toolbox/resource_files.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace caelix_test {

inline std::vector<uint8_t> StringListData(const std::vector<std::string>& items) {
    // The count takes two bytes, high byte first, and a length takes one, so an item may have at
    // most 255 bytes: {"ab", ""} gives 0, 2, 2, a, b, 0.
    std::vector<uint8_t> data = {uint8_t(items.size() >> 8), uint8_t(items.size())};
    for (const std::string& s : items) {
        data.push_back(uint8_t(s.size()));
        data.insert(data.end(), s.begin(), s.end());
    }
    return data;
}

class ScratchResourceFile {
public:
    struct Resource {
        OSType type;
        int16_t id;
        std::vector<uint8_t> data;
    };

    ScratchResourceFile(const char* tag, const std::vector<Resource>& resources) {
        std::string path = MakeScratchFolder(tag) + "Scratch.qtr";
        FSSpec spec;
        MakeFileSpecFromPath(path.c_str(), &spec);
        EXPECT_EQ(CreateResourceFile(spec, FourCC("vIZE"), FourCC("rsrc")), noErr);
        ResFileRefNum writer = OpenResourceFile(spec, kReadWritePermission);
        EXPECT_GE(writer, 0);
        for (const Resource& r : resources)
            EXPECT_EQ(AddResource(r.type, r.id, nullptr, r.data.data(), int32_t(r.data.size())), noErr);
        // The writer is closed first; the read-only opening that follows is the one the object
        // keeps and closes in its destructor.
        CloseResourceFile(writer);
        mRefNum = OpenResourceFile(spec, kReadPermission);
        EXPECT_GE(mRefNum, 0);
    }
    ~ScratchResourceFile() {
        if (mRefNum >= 0) CloseResourceFile(mRefNum);
    }
    ScratchResourceFile(const ScratchResourceFile&) = delete;
    ScratchResourceFile& operator=(const ScratchResourceFile&) = delete;

private:
    ResFileRefNum mRefNum = -1;
};

}  // namespace caelix_test
