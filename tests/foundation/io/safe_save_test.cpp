// Safe saves leave nothing beside the file they write: the temporary file is named after its
// target, so one that a killed save left is taken over by the next save instead of piling up,
// and a save without a file type writes no type record.
#include "foundation/io/file_replace.h"
#include "foundation/io/safe_save.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/support/test_environment.h"
#include "toolbox/data_files.h"
#include <gtest/gtest.h>
#include <set>
#include <string>

using io_test::Bytes;
using io_test::ReadFileBytes;
using io_test::SpecOf;
using io_test::WriteFileBytes;

namespace {

class SafeSave : public testing::Test {
protected:
    void SetUp() override { folder_ = caelix_test::MakeScratchFolder("safe-save"); }
    void TearDown() override { caelix_io::FailNthReplaceForTesting(0); }
    std::string Path(const std::string& name) const { return folder_ + name; }
    std::set<std::string> Names() const { return io_test::FolderNames(folder_); }
    OSErr Save(const std::string& name, const Bytes& bytes, OSType type = 0, OSType creator = 0) {
        return SaveFileSafely(SpecOf(Path(name)), bytes.data(), int32_t(bytes.size()), creator, type);
    }

    std::string folder_;
    const Bytes old_ = {'o', 'l', 'd'};
    const Bytes new_ = {'n', 'e', 'w', '!'};
};

TEST_F(SafeSave, ATypeRecordIsWrittenOnlyWhenATypeIsGiven) {
    struct Case {
        const char* name;
        OSType type;
        std::set<std::string> names;
    };
    const Case cases[] = {
        {"Night.cxf", 0, {"Night.cxf"}},
        {"Sky.jpg", 0, {"Sky.jpg"}},
        {"Data", FourCC("xDAT"), {"Data", std::string("Data") + kFileTypeSideSuffix}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ASSERT_EQ(Save(c.name, new_, c.type, c.type != 0 ? FourCC("Cxlx") : 0), noErr) << c.name;
        ASSERT_EQ(Save(c.name, old_, c.type, c.type != 0 ? FourCC("Cxlx") : 0), noErr) << c.name;
        EXPECT_EQ(Names(), c.names) << c.name;
        EXPECT_EQ(ReadFileBytes(Path(c.name)), old_) << c.name;
    }
}

TEST_F(SafeSave, TheTemporaryFileIsNamedAfterItsTarget) {
    std::string scratch;
    ASSERT_EQ(caelix_io::MakeUniqueFileNear(Path("notes.cxf"), scratch), noErr);
    EXPECT_EQ(scratch, caelix_io::ScratchPathFor(Path("notes.cxf")));
    EXPECT_EQ(Names(), (std::set<std::string>{std::string("notes.cxf") + caelix_io::kScratchSuffix}));
}

TEST_F(SafeSave, WhatKilledSavesLeftIsTakenOverByTheNextSave) {
    WriteFileBytes(Path("notes.cxf"), old_);
    // Each kill leaves the temporary file half written; the next save takes it over.
    for (int kill = 0; kill < 40; ++kill) {
        WriteFileBytes(caelix_io::ScratchPathFor(Path("notes.cxf")), Bytes(size_t(kill + 1), 'x'));
        ASSERT_EQ(Save("notes.cxf", new_), noErr) << kill;
        EXPECT_EQ(Names(), std::set<std::string>{"notes.cxf"}) << kill;
    }
    EXPECT_EQ(ReadFileBytes(Path("notes.cxf")), new_);
}

TEST_F(SafeSave, AFailedSaveLeavesNoTemporaryFile) {
    WriteFileBytes(Path("notes.cxf"), old_);
    caelix_io::FailNthReplaceForTesting(1, 1);
    EXPECT_NE(Save("notes.cxf", new_), noErr);
    EXPECT_EQ(Names(), std::set<std::string>{"notes.cxf"});
    EXPECT_EQ(ReadFileBytes(Path("notes.cxf")), old_);
}

}  // namespace
