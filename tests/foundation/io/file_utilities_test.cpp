/*
 * Checks the operations that swap, copy, rename and partly load files, with the stress on what is
 * left on disk when a step fails. Every test starts with two files, a and b, of different content,
 * and most end by comparing contents and the folder's name list, so a leftover temporary shows up
 * as an extra name. Failures are injected through counters in caelix_io that make a chosen copy or
 * replace call fail. Those counters live outside the fixture and must be cleared after each test.
 */
#include "foundation/core/exceptions.h"
#include "foundation/io/file_replace.h"
#include "foundation/io/file_utilities.h"
#include "foundation/os/program_folder.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

using io_test::Bytes;
using io_test::ReadFileBytes;
using io_test::SpecOf;
using io_test::WriteFileBytes;

namespace {

class FileUtilities : public testing::Test {
protected:
    void SetUp() override {
        folder_ = caelix_test::MakeScratchFolder("utilities");
        WriteFileBytes(Path("a"), a_);
        WriteFileBytes(Path("b"), b_);
    }
    void TearDown() override {
        // Zero disarms the injection. Without this, a failure armed but not reached in one test
        // could strike in the next.
        caelix_io::FailNthCopyForTesting(0);
        caelix_io::FailNthReplaceForTesting(0);
    }
    std::string Path(const std::string& name) const { return folder_ + name; }
    std::set<std::string> Names() const { return io_test::FolderNames(folder_); }
    // Whether some file of the folder holds exactly these bytes.
    bool SomeFileHolds(const Bytes& bytes) const {
        for (const std::string& name : Names())
            if (ReadFileBytes(Path(name)) == bytes) return true;
        return false;
    }

    std::string folder_;
    // The contents differ in length as well as in bytes, so a swap that failed to shorten or
    // lengthen a file would be noticed.
    const Bytes a_ = {'A', 'A', 'A', 1, 2, 3};
    const Bytes b_ = {'B', 'B'};
    const std::set<std::string> both_ = {"a", "b"};
};

TEST_F(FileUtilities, ExchangeSwapsContentsAndLeavesNothingBehind) {
    EXPECT_EQ(ExchangeFiles(SpecOf(Path("a")), SpecOf(Path("b"))), noErr);
    EXPECT_EQ(ReadFileBytes(Path("a")), b_);
    EXPECT_EQ(ReadFileBytes(Path("b")), a_);
    EXPECT_EQ(Names(), both_);
}

TEST_F(FileUtilities, ExchangeWithAMissingFileChangesNothing) {
    EXPECT_EQ(ExchangeFiles(SpecOf(Path("none")), SpecOf(Path("b"))), fnfErr);
    EXPECT_EQ(ExchangeFiles(SpecOf(Path("a")), SpecOf(Path("none"))), fnfErr);
    EXPECT_EQ(ReadFileBytes(Path("a")), a_);
    EXPECT_EQ(ReadFileBytes(Path("b")), b_);
    EXPECT_EQ(Names(), both_);
}

TEST_F(FileUtilities, ExchangeThatFailsAtAnyStepKeepsBothContents) {
    struct Case {
        const char* what;
        // copy and replace name the call that fails, counted from 1, with 0 for none; replaceTimes
        // is how many replace calls in a row fail from there.
        int copy, replace, replaceTimes;
    };
    const Case cases[] = {
        {"first copy", 1, 0, 0},
        {"second copy", 2, 0, 0},
        {"first swap", 0, 1, 1},
        {"second swap (a restored)", 0, 2, 1},
    };
    // The cases share the same two files, so each one relies on the previous exchange having left
    // both as they were.
    for (const Case& c : cases) {
        caelix_io::FailNthCopyForTesting(c.copy);
        // In the last case the second replace fails once. The first has already changed a, and the
        // third call, which puts a back, is allowed to succeed.
        caelix_io::FailNthReplaceForTesting(c.replace, c.replaceTimes);
        EXPECT_EQ(ExchangeFiles(SpecOf(Path("a")), SpecOf(Path("b"))), ioErr) << c.what;   // the injected cause
        EXPECT_EQ(ReadFileBytes(Path("a")), a_) << c.what;
        EXPECT_EQ(ReadFileBytes(Path("b")), b_) << c.what;
        EXPECT_EQ(Names(), both_) << c.what;
    }
}

TEST_F(FileUtilities, ExchangeThatCannotRestoreKeepsTheOnlyCopy) {
    caelix_io::FailNthReplaceForTesting(2, 2);   // the second swap and the restoring swap
    EXPECT_EQ(ExchangeFiles(SpecOf(Path("a")), SpecOf(Path("b"))), ioErr);
    // b was not yet replaced when the second swap failed, so it keeps its own content. Nothing is
    // claimed about a, because its restoration failed too.
    EXPECT_EQ(ReadFileBytes(Path("b")), b_);
    EXPECT_TRUE(SomeFileHolds(a_));   // a's former content survives in a file next to b
}

TEST_F(FileUtilities, ExchangeOfBareNamesUsesTheProgramFolder) {
    char saved[200];
    // The program folder is global state, so it is saved here and put back below. The check in
    // between is a non-fatal EXPECT, so the restoring line runs even when the exchange fails.
    std::memcpy(saved, ApplicationFolderPath, sizeof saved);
    std::strcpy(ApplicationFolderPath, folder_.c_str());
    FSSpec a, b;
    // The name is a Pascal string: element 0 holds the length and the characters follow.
    a.name[0] = 1, a.name[1] = 'a';
    b.name[0] = 1, b.name[1] = 'b';
    EXPECT_EQ(ExchangeFiles(a, b), noErr);
    std::memcpy(ApplicationFolderPath, saved, sizeof saved);
    EXPECT_EQ(ReadFileBytes(Path("a")), b_);
}

TEST_F(FileUtilities, CopyReplacesTheDestination) {
    EXPECT_EQ(CopyFileSpec(SpecOf(Path("a")), SpecOf(Path("b"))), noErr);
    EXPECT_EQ(ReadFileBytes(Path("b")), a_);
    EXPECT_EQ(CopyFileSpec(SpecOf(Path("a")), SpecOf(Path("new"))), noErr);
    EXPECT_EQ(ReadFileBytes(Path("new")), a_);
    EXPECT_EQ(Names(), (std::set<std::string>{"a", "b", "new"}));
}

TEST_F(FileUtilities, FailedCopiesKeepTheDestination) {
    // A missing source, a failed copy and a failed replace all come back as wPrErr, so callers
    // cannot tell the causes apart by the code.
    EXPECT_EQ(CopyFileSpec(SpecOf(Path("none")), SpecOf(Path("b"))), wPrErr);
    caelix_io::FailNthCopyForTesting(1);
    EXPECT_EQ(CopyFileSpec(SpecOf(Path("a")), SpecOf(Path("b"))), wPrErr);
    caelix_io::FailNthReplaceForTesting(1);
    EXPECT_EQ(CopyFileSpec(SpecOf(Path("a")), SpecOf(Path("b"))), wPrErr);
    EXPECT_EQ(ReadFileBytes(Path("b")), b_);
    EXPECT_EQ(Names(), both_);
}

TEST_F(FileUtilities, RenameReportsItsResult) {
    LStr255 name;
    name.AssignRaw("c", 1);
    // A null spec is refused with false and not dereferenced.
    EXPECT_FALSE(RenameFileSpec(nullptr, name));
    FSSpec a = SpecOf(Path("a"));
    EXPECT_TRUE(RenameFileSpec(&a, name));
    EXPECT_EQ(ReadFileBytes(Path("c")), a_);
    EXPECT_EQ(Names(), (std::set<std::string>{"b", "c"}));

    // A name that is taken: nothing moves, and the call says so.
    FSSpec c = SpecOf(Path("c"));
    name.AssignRaw("b", 1);
    EXPECT_FALSE(RenameFileSpec(&c, name));
    EXPECT_EQ(ReadFileBytes(Path("b")), b_);
    EXPECT_EQ(ReadFileBytes(Path("c")), a_);
}

TEST_F(FileUtilities, FileBlockReadsOnce) {
    LFile file(SpecOf(Path("a")));
    file.OpenData(kReadPermission);
    // Offset 2 and size 3 select bytes 2 to 4 of A, A, A, 1, 2, 3, which are 'A', 1, 2.
    FileBlock block(file, 2, 3);
    bool loaded = false;
    block.Load(loaded);
    EXPECT_TRUE(loaded);
    ASSERT_NE(block.GetHandle(), nullptr);
    EXPECT_EQ(Bytes(*block.GetHandle(), *block.GetHandle() + 3), (Bytes{'A', 1, 2}));
    Handle first = block.GetHandle();
    file.CloseData();   // a second read would now fail
    block.Load(loaded);
    EXPECT_TRUE(loaded);
    // The same handle shows that the second Load kept the block it had.
    EXPECT_EQ(block.GetHandle(), first);
}

TEST_F(FileUtilities, FileBlockPastTheEndFailsWithoutAllocating) {
    LFile file(SpecOf(Path("a")));
    file.OpenData(kReadPermission);
    // The file has 6 bytes. 4 + 3 = 7 runs one past the end, offset 7 lies outside even with size
    // 0, and the huge size must be refused before memory is requested for it.
    for (auto [offset, size] : {std::pair{4, 3}, std::pair{7, 0}, std::pair{0, 0x7FFFFFFF}}) {
        FileBlock block(file, offset, size);
        bool loaded = true;
        try {
            block.Load(loaded);
            ADD_FAILURE() << offset;
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), eofErr);
        }
        EXPECT_EQ(block.GetHandle(), nullptr);
    }
}

}  // namespace
