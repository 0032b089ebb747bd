/*
 * Checks a file of records keyed by type and id: its exact byte layout, its saving, and its
 * behaviour on damage and failed writes. WriteEntry hands out a memory stream that holds the
 * pending record; Save, or the destructor when changes remain, writes header, directory and
 * records to a temporary and exchanges it with the real file. FindEntry answers from the pending
 * stream if there is one and from the file otherwise. Tests therefore use inner scopes to force
 * the save before they look at the disk, and compare against bytes captured beforehand.
 */
#include "foundation/core/exceptions.h"
#include "foundation/io/file_replace.h"
#include "foundation/io/keyed_data_file.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/support/test_environment.h"
#include "toolbox/problem_log.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <set>

using io_test::Bytes;
using io_test::ReadFileBytes;
using io_test::SpecOf;
using io_test::WriteFileBytes;

namespace {

constexpr uint32_t kPrefs = FourCC("gPRF");

class KeyedFile : public testing::Test {
protected:
    void SetUp() override {
        folder_ = caelix_test::MakeScratchFolder("keyed");
        path_ = folder_ + "Prefs";
        spec_ = SpecOf(path_);
    }
    void TearDown() override {
        // The injected failures outlive the test object, so both are disarmed here; otherwise a
        // later save could fail for no visible reason.
        caelix_io::FailNthCopyForTesting(0);
        caelix_io::FailNthReplaceForTesting(0);
    }
    std::set<std::string> Names() const { return io_test::FolderNames(folder_); }
    // A file with records ('gPRF', 1) = "one" and ('gPRF', 2) = "second", made by the class.
    Bytes MakeTwoRecords() {
        {
            // There is no explicit Save: leaving the scope runs the destructor, which writes the
            // file that is then read back.
            TKeyedDataFile file(spec_);
            file.WriteEntry(kPrefs, 1)->WriteOrThrow("one", 3);
            file.WriteEntry(kPrefs, 2)->WriteOrThrow("second", 6);
        }
        return ReadFileBytes(path_);
    }
    // Reads a record wherever it currently lives, in a pending memory stream or in the file, so
    // tests can use it before and after a save.
    std::string Record(TKeyedDataFile& file, int32_t id) {
        int32_t offset = 0, size = 0;
        LStream* s = file.FindEntry(kPrefs, id, offset, size);
        if (!s) return "<none>";
        // A pending record reports kWholeStream in place of a size, so the length is taken from
        // the stream itself.
        if (size == kWholeStream) size = s->Size() - offset;
        std::string text(std::size_t(size), '\0');
        // The marker may be anywhere, for a pending record just after the last write, so the seek
        // cannot be left out.
        s->Seek(offset, kStreamFromStart);
        s->ReadOrThrow(text.data(), size);
        return text;
    }

    std::string folder_, path_;
    FSSpec spec_;
};

TEST_F(KeyedFile, OneRecordMakesTheSixtyByteFile) {
    {
        TKeyedDataFile file(spec_);
        EXPECT_EQ(file.Count(), 0);
        LStream* record = file.WriteEntry(kPrefs, 134);
        ASSERT_NE(record, nullptr);
        record->WriteOrThrow(Bytes(12, 0).data(), 12);
    }
    // The header takes 20 bytes: magic, version 1, two spare longs and the count 1. The entry
    // takes 28: type, id 0x86 = 134, offset 0x30 = 48 = 20 + 28, size 12, then 12 spare bytes.
    Bytes expected = {0x0B, 0xD1, 0x6A, 0x6D, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                      0x67, 0x50, 0x52, 0x46, 0, 0, 0, 0x86, 0, 0, 0, 0x30, 0, 0, 0, 0x0C};
    // The 36 bytes listed grow to 60 with zeros: 12 for the rest of the entry and 12 for the
    // record.
    expected.resize(60, 0);
    EXPECT_EQ(ReadFileBytes(path_), expected);
    EXPECT_EQ(Names(), std::set<std::string>({"Prefs", "Prefs" + std::string(kFileTypeSideSuffix)}));
    OSType type = 0, creator = 0;
    EXPECT_EQ(GetFileTypeAndCreator(spec_, &type, &creator), noErr);
    EXPECT_EQ(type, FourCC("xDAt"));
    EXPECT_EQ(creator, FourCC("vIZE"));

    TKeyedDataFile again(spec_);
    // Starting from -1 makes the 0 read from the file distinguishable from an untouched variable.
    int32_t value = -1;
    EXPECT_TRUE(again.ReadLong(kPrefs, 134, value));
    EXPECT_EQ(value, 0);
}

TEST_F(KeyedFile, ANewFileIsAnEmptyHeader) {
    { TKeyedDataFile file(spec_); }
    EXPECT_EQ(ReadFileBytes(path_), (Bytes{0x0B, 0xD1, 0x6A, 0x6D, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(KeyedFile, UnmodifiedFilesStayByteForByte) {
    Bytes before = MakeTwoRecords();
    {
        TKeyedDataFile file(spec_);
        // Looking up and reading a record must not mark the file as modified, or closing it would
        // rewrite it.
        EXPECT_EQ(Record(file, 2), "second");
    }
    EXPECT_EQ(ReadFileBytes(path_), before);
    EXPECT_EQ(Names().count("Prefs.temp"), 0u);
}

TEST_F(KeyedFile, VersionZeroHeadersAreReadAndRewrittenAsVersionOne) {
    // magic, version 0, one spare, count 1; the entry; the record at 44.
    Bytes old = {0x0B, 0xD1, 0x6A, 0x6D, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                 0x67, 0x50, 0x52, 0x46, 0, 0, 0, 5, 0, 0, 0, 44, 0, 0, 0, 4};
    // The old header is 16 bytes, so one 28-byte entry ends at 44, where the record starts.
    old.resize(44, 0);
    old.insert(old.end(), {0xCA, 0xFE, 0xBA, 0xBE});
    WriteFileBytes(path_, old);
    {
        TKeyedDataFile file(spec_);
        // The version reported is the one found on disk; it becomes 1 in the file when the change
        // is saved.
        EXPECT_EQ(file.Version(), 0);
        int32_t value = 0;
        EXPECT_TRUE(file.ReadLong(kPrefs, 5, value));
        EXPECT_EQ(uint32_t(value), 0xCAFEBABEu);
        file.WriteEntry(kPrefs, 6)->WriteLong(7);
    }
    Bytes now = ReadFileBytes(path_);
    ASSERT_EQ(now.size(), 20u + 2 * 28 + 8);
    EXPECT_EQ(now[7], 1);                                   // version 1
    // The header grows by 4 and the added entry by 28, so the old record moves from 44 to 44 + 32
    // = 76. Its offset field sits at 20 + 8 = 28.
    EXPECT_EQ(Bytes(now.begin() + 28, now.begin() + 32), (Bytes{0, 0, 0, 76}));   // shifted by 4 (+28)
    EXPECT_EQ(Bytes(now.begin() + 76, now.begin() + 80), (Bytes{0xCA, 0xFE, 0xBA, 0xBE}));
    EXPECT_EQ(Bytes(now.begin() + 80, now.end()), (Bytes{0, 0, 0, 7}));
}

TEST_F(KeyedFile, RewritingARecordKeepsOrderAndOnlyTheLastContent) {
    MakeTwoRecords();
    {
        TKeyedDataFile file(spec_);
        auto* first = dynamic_cast<TFastHandleStream*>(file.WriteEntry(kPrefs, 1));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->BlockSize(), 20);   // 3 + 10, clamped
        first->WriteOrThrow("lost", 4);
        // A second WriteEntry for the same key replaces the pending stream, so "lost" does not
        // reach the file. The pointer in first is not used after this.
        auto* second = dynamic_cast<TFastHandleStream*>(file.WriteEntry(kPrefs, 1));
        EXPECT_EQ(second->BlockSize(), 510);
        second->WriteOrThrow("kept!", 5);
        int32_t offset = -1, size = 0;
        // While a record is pending, the lookup returns its memory stream with offset 0, not its
        // place in the file.
        EXPECT_EQ(file.FindEntry(kPrefs, 1, offset, size), second);
        EXPECT_EQ(offset, 0);
        EXPECT_EQ(size, kWholeStream);
        file.WriteEntry(kPrefs, 3)->WriteOrThrow("new", 3);
        // The pending new record already counts, before anything is saved.
        EXPECT_EQ(file.Count(), 3);
    }
    TKeyedDataFile file(spec_);
    EXPECT_EQ(Record(file, 1), "kept!");
    EXPECT_EQ(Record(file, 2), "second");
    EXPECT_EQ(Record(file, 3), "new");
    Bytes bytes = ReadFileBytes(path_);
    // The id is the second long of an entry, so its low byte is at 7 within each 28-byte step.
    EXPECT_EQ(bytes[20 + 7], 1);        // directory order: 1, 2, 3
    EXPECT_EQ(bytes[20 + 28 + 7], 2);
    EXPECT_EQ(bytes[20 + 56 + 7], 3);
    EXPECT_EQ(bytes.size(), 20u + 3 * 28 + 5 + 6 + 3);
}

TEST_F(KeyedFile, ReadLongNeedsFourBytes) {
    {
        TKeyedDataFile file(spec_);
        file.WriteEntry(kPrefs, 1)->WriteOrThrow("abc", 3);
        int32_t value = 99;
        // A record that is too short and a record that does not exist both give false and leave
        // value alone, so a caller can preset a default.
        EXPECT_FALSE(file.ReadLong(kPrefs, 1, value));
        EXPECT_FALSE(file.ReadLong(kPrefs, 9, value));
        EXPECT_EQ(value, 99);
    }
    TKeyedDataFile file(spec_);
    int32_t value = 99;
    // The same rule, now for a record read from disk and not from a pending stream.
    EXPECT_FALSE(file.ReadLong(kPrefs, 1, value));
    int32_t offset = 1, size = 1;
    EXPECT_EQ(file.FindEntry(kPrefs, 2, offset, size), nullptr);
    // A failed lookup clears both outputs, so the 1s set above do not survive.
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(size, 0);
}

TEST_F(KeyedFile, WrongMagicMeansNoRecords) {
    // 20 bytes, as long as a real header, with 9 where the count would be. The count is not
    // believed unless the magic matches.
    WriteFileBytes(path_, {'h', 'e', 'l', 'l', 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9});
    TKeyedDataFile file(spec_);
    EXPECT_EQ(file.Count(), 0);
}

TEST_F(KeyedFile, AStaleTemporaryIsNotReused) {
    Bytes junk(5000, 0xEE);
    // Longer than the 85 bytes that will be saved, so any reuse of the old file without cutting it
    // would show in the size.
    WriteFileBytes(path_ + ".temp", junk);
    Bytes expected = MakeTwoRecords();
    EXPECT_EQ(expected.size(), 20u + 2 * 28 + 9);
    EXPECT_EQ(Names().count("Prefs.temp"), 0u);
}

TEST_F(KeyedFile, DamagedDirectoriesAreErrors) {
    Bytes good = MakeTwoRecords();
    struct Case {
        const char* what;
        std::size_t at;
        Bytes patch;
        std::size_t cutTo;
    };
    // The good file has 85 bytes: the directory ends at 76 and the records take 9. Three entries
    // would need 20 + 84 = 104 bytes. The second record starts at 79, so size 7 ends at 86, one
    // past the end. A cut at 50 falls inside the second entry, which spans 48 to 76.
    const Case cases[] = {
        {"count past the file", 16, {0x7F, 0xFF, 0xFF, 0xFF}, 0},
        {"count one too many", 16, {0, 0, 0, 3}, 0},
        {"offset past the end", 28, {0, 0, 1, 0}, 0},
        {"negative size", 32, {0xFF, 0xFF, 0xFF, 0xFF}, 0},
        {"size past the end", 20 + 28 + 12, {0, 0, 0, 7}, 0},
        {"truncated records", 0, {}, good.size() - 1},
        {"truncated directory", 0, {}, 50},
    };
    for (const Case& c : cases) {
        Bytes bad = good;
        std::copy(c.patch.begin(), c.patch.end(), bad.begin() + std::ptrdiff_t(c.at));
        // A cutTo of 0 means the length is kept; those cases damage bytes only.
        if (c.cutTo) bad.resize(c.cutTo);
        WriteFileBytes(path_, bad);
        try {
            // The directory is checked in the constructor, so a damaged file does not yield an
            // object whose later save could overwrite it.
            TKeyedDataFile file(spec_);
            ADD_FAILURE() << c.what;
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), eofErr) << c.what;
        }
        EXPECT_EQ(ReadFileBytes(path_), bad) << c.what;   // left as it was
    }
}

TEST_F(KeyedFile, FailedSavesAreReportedAndKeepTheChanges) {
    Bytes before = MakeTwoRecords();
    struct Case {
        const char* what;
        int copy, replace;
        bool blockTemporary;
        int32_t expected;   // 0: any failure
    };
    const Case cases[] = {
        {"exchange copy fails", 1, 0, false, ioErr},
        {"exchange swap fails", 0, 1, false, ioErr},
        {"second swap fails", 0, 2, false, ioErr},
        {"temporary cannot be made", 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        // A directory under the temporary's name keeps a file from being created there.
        if (c.blockTemporary) std::filesystem::create_directory(path_ + ".temp");
        TKeyedDataFile file(spec_);
        file.WriteEntry(kPrefs, 2)->WriteOrThrow("changed", 7);
        // Armed after the object is built and changed, so the counts begin with the calls made by
        // Save.
        caelix_io::FailNthCopyForTesting(c.copy);
        caelix_io::FailNthReplaceForTesting(c.replace);
        const int32_t err = file.Save();
        if (c.expected) {
            EXPECT_EQ(err, c.expected) << c.what;
        }
        EXPECT_NE(err, noErr) << c.what;
        // The blocking directory has to go before the names are counted, and before the retry
        // further down needs that name.
        if (c.blockTemporary) std::filesystem::remove(path_ + ".temp");
        EXPECT_EQ(ReadFileBytes(path_), before) << c.what;
        EXPECT_EQ(Names().size(), 2u) << c.what;   // the file and its type record, no temporary
        // Nothing was lost: the object still reads its changes and saves them once it can.
        EXPECT_TRUE(file.IsModified()) << c.what;
        EXPECT_EQ(Record(file, 1), "one") << c.what;
        EXPECT_EQ(Record(file, 2), "changed") << c.what;
        caelix_io::FailNthCopyForTesting(0);
        caelix_io::FailNthReplaceForTesting(0);
        ASSERT_EQ(file.Save(), noErr) << c.what;
        EXPECT_EQ(Record(file, 2), "changed") << c.what;
        // Writing the old text back gives the same layout byte for byte, which is what lets the
        // next case compare with before again.
        file.WriteEntry(kPrefs, 2)->WriteOrThrow("second", 6);   // back to the start for the next case
        ASSERT_EQ(file.Save(), noErr) << c.what;
    }
    EXPECT_EQ(ReadFileBytes(path_), before);
}

TEST_F(KeyedFile, SavedRecordsAreReadOnFromTheFile) {
    MakeTwoRecords();
    TKeyedDataFile file(spec_);
    file.WriteEntry(kPrefs, 1)->WriteOrThrow("first", 5);
    file.WriteEntry(kPrefs, 3)->WriteOrThrow("third", 5);
    ASSERT_EQ(file.Save(), noErr);
    EXPECT_FALSE(file.IsModified());
    int32_t offset = 0, size = 0;
    // After a save the pending streams are gone and the file object, itself a stream, serves the
    // records.
    EXPECT_EQ(file.FindEntry(kPrefs, 3, offset, size), &file);
    // The third record follows the header, three entries, "first" (5) and "second" (6): 20 + 84 +
    // 11 = 115.
    EXPECT_EQ(offset, 20 + 3 * 28 + 5 + 6);
    EXPECT_EQ(size, 5);
    EXPECT_EQ(Record(file, 1), "first");
    EXPECT_EQ(Record(file, 2), "second");
    EXPECT_EQ(Record(file, 3), "third");
    // A second save in the same life starts from what the first one wrote.
    file.WriteEntry(kPrefs, 2)->WriteOrThrow("2nd", 3);
    ASSERT_EQ(file.Save(), noErr);
    const Bytes saved = ReadFileBytes(path_);
    EXPECT_EQ(saved.size(), 20u + 3 * 28 + 5 + 3 + 5);
    TKeyedDataFile other(spec_);
    EXPECT_EQ(Record(other, 2), "2nd");
    EXPECT_EQ(Record(other, 3), "third");
}

TEST_F(KeyedFile, ADestructorThatCannotSaveSaysSo) {
    Bytes before = MakeTwoRecords();
    std::vector<std::string> logged;
    // The sink is global and refers to a local vector, so the previous one must be put back before
    // the test ends.
    ProblemSink previous = SetProblemSink([&](std::string_view line) { logged.emplace_back(line); });
    {
        TKeyedDataFile file(spec_);
        file.WriteEntry(kPrefs, 2)->WriteOrThrow("changed", 7);
        // Armed as the last step, so the first replace it meets is the one in the destructor's
        // save.
        caelix_io::FailNthReplaceForTesting(1);
    }
    {
        TKeyedDataFile file(spec_);   // unchanged, and saved files are not saved again
        file.WriteEntry(kPrefs, 2)->WriteOrThrow("saved", 5);
        ASSERT_EQ(file.Save(), noErr);
        // The armed failure would be logged if the destructor saved again. The single line
        // expected below shows that it does not.
        caelix_io::FailNthReplaceForTesting(1);
    }
    SetProblemSink(previous);
    EXPECT_NE(ReadFileBytes(path_), before);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(path_), std::string::npos) << logged[0];
    // The message carries the path and the numeric code; -36 is ioErr.
    EXPECT_NE(logged[0].find("not saved (error -36)"), std::string::npos) << logged[0];
}

TEST_F(KeyedFile, ARecordWithAFailedWriteIsNotSaved) {
    Bytes before = MakeTwoRecords();
    std::vector<std::string> logged;
    ProblemSink previous = SetProblemSink([&](std::string_view line) { logged.emplace_back(line); });
    {
        TKeyedDataFile file(spec_);
        LStream* record = file.WriteEntry(kPrefs, 2);
        // This write succeeds, yet the record must not be saved with just this part, because a
        // later write to the same stream fails.
        record->WriteOrThrow("changed", 7);
        // More than the memory layer gives: the write is cut, and the stream notes it.
        std::vector<char> bytes(1000, 'x');
        EXPECT_THROW(record->WriteOrThrow(bytes.data(), (1 << 30) + 10), LException);
        EXPECT_EQ(record->WriteError(), memFullErr);
        // Save picks up the error the stream remembered and returns that code, leaving the file
        // alone.
        EXPECT_EQ(file.Save(), memFullErr);
    }
    SetProblemSink(previous);
    EXPECT_EQ(ReadFileBytes(path_), before);
    // The object is destroyed with its change unsaved, and that is reported once.
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
