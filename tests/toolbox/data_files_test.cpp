/*
 * Exercises the data file calls on real files, in a scratch folder made anew for each test. The
 * fixture turns names into specs and keeps a list of the reference numbers its Open hands out:
 * Close takes a number off the list, and TearDown closes whatever is left. Make and ReadAll each
 * open and close the file themselves, so a test can set up or check contents without holding a
 * reference. These helpers expect noErr, so calls that should be refused go straight to the
 * library functions.
 */
#include "tests/support/test_environment.h"
#include "toolbox/data_files.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <thread>

namespace {

class DataFiles : public testing::Test {
protected:
    void SetUp() override { folder_ = caelix_test::MakeScratchFolder("data"); }
    // A failed ASSERT leaves a test early with its files still open. Closing them here keeps them
    // from being held when the scratch folders are removed at the end of the run.
    void TearDown() override {
        for (FileRefNum ref : open_) CloseDataFile(ref);
    }

    // The result of making the spec goes unchecked, since tests also ask for files, and even
    // folders, that do not exist.
    FSSpec Spec(const std::string& name) const {
        FSSpec spec;
        MakeFileSpecFromPath((folder_ + name).c_str(), &spec);
        return spec;
    }
    // A failed open is reported but does not stop the test, so a test that cannot go on without
    // the file checks for a number above 0 itself. Only such numbers are listed for TearDown.
    FileRefNum Open(const FSSpec& spec, int8_t permission) {
        FileRefNum ref = 0;
        EXPECT_EQ(OpenDataFile(spec, permission, &ref), noErr) << FileSpecPath(spec);
        if (ref > 0) open_.push_back(ref);
        return ref;
    }
    // The number leaves the list even if closing fails, so TearDown does not try it a second time.
    void Close(FileRefNum ref) {
        EXPECT_EQ(CloseDataFile(ref), noErr);
        std::erase(open_, ref);
    }
    // A new file of that name holding text, closed again.
    FSSpec Make(const std::string& name, const std::string& text, OSType type = FourCC("TEXT")) {
        // The name must be new in the test's folder: creating a file that exists gives dupFNErr,
        // which fails the test here.
        FSSpec spec = Spec(name);
        EXPECT_EQ(CreateDataFile(spec, FourCC("vIZE"), type), noErr);
        FileRefNum ref = Open(spec, kReadWritePermission);
        // The count works both ways: the bytes wanted go in, and the bytes actually moved come
        // back.
        int32_t count = int32_t(text.size());
        EXPECT_EQ(WriteDataFile(ref, &count, text.data()), noErr);
        Close(ref);
        return spec;
    }
    std::string ReadAll(const FSSpec& spec) {
        FileRefNum ref = Open(spec, kReadPermission);
        int32_t size = -1;
        EXPECT_EQ(GetDataFileSize(ref, &size), noErr);
        std::string text(size_t(size), '\0');
        // Asks for exactly the file's length, so the read ends with noErr; one byte more would
        // give eofErr. An empty file asks for 0 bytes, which is no error either.
        EXPECT_EQ(ReadDataFile(ref, &size, text.data()), noErr);
        Close(ref);
        return text;
    }

    std::string folder_;
    std::vector<FileRefNum> open_;
};

TEST_F(DataFiles, CreateMakesAnEmptyFileOnceOnly) {
    FSSpec spec = Spec("new.dat");
    ASSERT_EQ(CreateDataFile(spec, FourCC("vIZE"), FourCC("xDAT")), noErr);
    EXPECT_TRUE(FileSpecExists(spec));
    EXPECT_EQ(ReadAll(spec), "");
    EXPECT_EQ(CreateDataFile(spec, FourCC("vIZE"), FourCC("xDAT")), dupFNErr);

    // Creating in a missing folder has a result of its own, dirNFErr, while opening a file there
    // gives plain fnfErr.
    FSSpec nowhere = Spec("no-such-folder/new.dat");
    EXPECT_EQ(CreateDataFile(nowhere, FourCC("vIZE"), FourCC("xDAT")), dirNFErr);
    EXPECT_FALSE(FileSpecExists(nowhere));
}

TEST_F(DataFiles, OpeningWhatIsNotThereIsNoSuchFile) {
    FileRefNum ref = 99;
    EXPECT_EQ(OpenDataFile(Spec("missing.dat"), kReadPermission, &ref), fnfErr);
    EXPECT_EQ(OpenDataFile(Spec("missing-folder/x.dat"), kReadWritePermission, &ref), fnfErr);
    FSSpec folderSpec;
    MakeFileSpecFromPath(folder_.c_str(), &folderSpec);
    EXPECT_EQ(OpenDataFile(folderSpec, kReadPermission, &ref), fnfErr);   // a folder is no file
    FSSpec file = Make("x.dat", "abc");
    // The file exists, so only the permission value can be the reason for these refusals.
    EXPECT_EQ(OpenDataFile(file, 0, &ref), paramErr);
    EXPECT_EQ(OpenDataFile(file, 4, &ref), paramErr);
}

TEST_F(DataFiles, ReadPastTheEndGivesWhatWasThereAndEof) {
    FSSpec spec = Make("text.txt", "hello world");
    FileRefNum ref = Open(spec, kReadPermission);
    ASSERT_GT(ref, 0);
    char buffer[64] = {};
    int32_t count = 5;
    EXPECT_EQ(ReadDataFile(ref, &count, buffer), noErr);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    // Of the 11 bytes 5 are read, so asking for 100 brings the remaining 6 together with eofErr.
    // The next read starts at the end and brings 0.
    count = 100;
    EXPECT_EQ(ReadDataFile(ref, &count, buffer), eofErr);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(std::string(buffer, 6), " world");
    count = 4;
    EXPECT_EQ(ReadDataFile(ref, &count, buffer), eofErr);
    EXPECT_EQ(count, 0);
    count = 0;
    EXPECT_EQ(ReadDataFile(ref, &count, buffer), noErr);   // asking for nothing is no end
    count = -1;
    EXPECT_EQ(ReadDataFile(ref, &count, buffer), paramErr);
}

TEST_F(DataFiles, WritesGrowTheFileAtThePosition) {
    FSSpec spec = Spec("w.dat");
    ASSERT_EQ(CreateDataFile(spec, FourCC("vIZE"), FourCC("xDAT")), noErr);
    FileRefNum ref = Open(spec, kReadWritePermission);
    int32_t count = 10;
    EXPECT_EQ(WriteDataFile(ref, &count, "0123456789"), noErr);
    EXPECT_EQ(count, 10);
    int32_t value = -1;
    EXPECT_EQ(GetDataFilePosition(ref, &value), noErr);
    EXPECT_EQ(value, 10);
    // Four bytes written from position 8 cover 8 to 11, so the file of 10 ends up 12 long.
    EXPECT_EQ(SetDataFilePosition(ref, kFromStart, 8), noErr);
    count = 4;
    EXPECT_EQ(WriteDataFile(ref, &count, "abcd"), noErr);   // overwrites two, adds two
    EXPECT_EQ(GetDataFileSize(ref, &value), noErr);
    EXPECT_EQ(value, 12);
    Close(ref);
    EXPECT_EQ(ReadAll(spec), "01234567abcd");
}

TEST_F(DataFiles, PositionsFromStartEndAndMark) {
    FileRefNum ref = Open(Make("p.dat", "0123456789"), kReadPermission);
    struct Step {
        int16_t mode;
        int32_t offset;
        OSErr result;
        int32_t position;
    };
    // The steps build on each other, as all run on one open file of 10 bytes: 3 from the start, 4
    // on to 7, 2 back to 5. A target before the start gives posErr and leaves the position alone.
    // A target past the end gives eofErr but still moves to the end: the step from 2 to 15 stops
    // at 10. An unknown mode changes nothing.
    const Step steps[] = {
        {kFromStart, 3, noErr, 3},   {kFromMark, 4, noErr, 7},     {kFromMark, -2, noErr, 5},
        {kFromEnd, -1, noErr, 9},    {kFromEnd, 0, noErr, 10},     {kFromStart, -1, posErr, 10},
        {kFromMark, -11, posErr, 10}, {kFromStart, 2, noErr, 2},   {kFromEnd, 5, eofErr, 10},
        {kFromStart, 11, eofErr, 10}, {7, 0, paramErr, 10},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(SetDataFilePosition(ref, s.mode, s.offset), s.result) << s.mode << " " << s.offset;
        int32_t position = -1;
        EXPECT_EQ(GetDataFilePosition(ref, &position), noErr);
        EXPECT_EQ(position, s.position) << s.mode << " " << s.offset;
    }
    char c = 0;
    int32_t count = 1;
    // Three back from the end of 10 is position 7, which holds the digit 7.
    ASSERT_EQ(SetDataFilePosition(ref, kFromEnd, -3), noErr);
    EXPECT_EQ(ReadDataFile(ref, &count, &c), noErr);
    EXPECT_EQ(c, '7');
}

TEST_F(DataFiles, SetSizeCutsOrZeroFillsAndPullsThePositionBack) {
    FSSpec spec = Make("s.dat", "abcdef");
    FileRefNum ref = Open(spec, kReadWritePermission);
    EXPECT_EQ(SetDataFileSize(ref, 9), noErr);
    // Moves to the end at 9 first, so that the cut to 2 leaves the position outside the file and
    // it has to be pulled back.
    EXPECT_EQ(SetDataFilePosition(ref, kFromEnd, 0), noErr);
    int32_t value = 0;
    EXPECT_EQ(GetDataFilePosition(ref, &value), noErr);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(SetDataFileSize(ref, 2), noErr);
    EXPECT_EQ(GetDataFilePosition(ref, &value), noErr);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(SetDataFileSize(ref, -1), paramErr);
    Close(ref);
    EXPECT_EQ(ReadAll(spec), "ab");

    ref = Open(spec, kReadWritePermission);
    EXPECT_EQ(SetDataFileSize(ref, 5), noErr);
    Close(ref);
    // The length is given because a string made from the literal alone would stop at the first
    // zero byte.
    EXPECT_EQ(ReadAll(spec), std::string("ab\0\0\0", 5));
}

TEST_F(DataFiles, ReadOnlyOpensShareAndRefuseWriting) {
    FSSpec spec = Make("share.dat", "shared");
    FileRefNum writer = Open(spec, kReadWritePermission);
    FileRefNum reader1 = Open(spec, kReadPermission);
    FileRefNum reader2 = Open(spec, kReadPermission);
    ASSERT_TRUE(writer > 0 && reader1 > 0 && reader2 > 0);
    EXPECT_NE(reader1, reader2);
    EXPECT_NE(writer, reader1);

    // One open for writing admits further readers but no second writer.
    FileRefNum second = 0;
    EXPECT_EQ(OpenDataFile(spec, kReadWritePermission, &second), opWrErr);
    int32_t count = 3;
    EXPECT_EQ(WriteDataFile(reader1, &count, "xyz"), permErr);
    // A refused write reports 0 bytes moved, not the 3 asked for.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(SetDataFileSize(reader1, 0), permErr);

    // What the writer puts there, the readers see.
    ASSERT_EQ(SetDataFilePosition(writer, kFromEnd, 0), noErr);
    count = 3;
    EXPECT_EQ(WriteDataFile(writer, &count, "!!!"), noErr);
    char buffer[16] = {};
    // Each open has its own position: the writer's move to the end leaves this reader at 0, so it
    // gets all 6 + 3 = 9 bytes, and eofErr because it asked for 16.
    count = 16;
    EXPECT_EQ(ReadDataFile(reader2, &count, buffer), eofErr);
    EXPECT_EQ(std::string(buffer, size_t(count)), "shared!!!");
}

TEST_F(DataFiles, ClosedReferenceNumbersAreRefused) {
    FileRefNum ref = Open(Make("c.dat", "x"), kReadPermission);
    ASSERT_GT(ref, 0);
    Close(ref);
    int32_t value = 1;
    char c;
    EXPECT_EQ(ReadDataFile(ref, &value, &c), rfNumErr);
    // The count went in as 1 and is cleared although the read was refused.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(GetDataFileSize(ref, &value), rfNumErr);
    EXPECT_EQ(SetDataFilePosition(ref, kFromStart, 0), rfNumErr);
    EXPECT_EQ(CloseDataFile(ref), rfNumErr);
    EXPECT_EQ(CloseDataFile(0), rfNumErr);
    EXPECT_EQ(CloseDataFile(-1), rfNumErr);
}

TEST_F(DataFiles, TypeAndCreatorComeBackFromTheHiddenRecord) {
    FSSpec spec = Make("typed.txt", "text", FourCC("TEXT"));
    OSType type = 0, creator = 0;
    EXPECT_EQ(GetFileTypeAndCreator(spec, &type, &creator), noErr);
    EXPECT_EQ(type, FourCC("TEXT"));
    EXPECT_EQ(creator, FourCC("vIZE"));
    // The record is type then creator, big-endian.
    EXPECT_EQ(ReadAll(Spec(std::string("typed.txt") + kFileTypeSideSuffix)), "TEXTvIZE");

    // Setting the type again replaces the existing record, which lies in a file of its own beside
    // the data.
    EXPECT_EQ(SetFileTypeAndCreator(spec, FourCC("xOPT"), FourCC("abcd")), noErr);
    EXPECT_EQ(GetFileTypeAndCreator(spec, &type, &creator), noErr);
    EXPECT_EQ(type, FourCC("xOPT"));
    EXPECT_EQ(creator, FourCC("abcd"));
    EXPECT_EQ(ReadAll(spec), "text");   // the data is untouched
}

TEST_F(DataFiles, TypeOfAFileWithoutRecordOrWithoutFileIsNotFound) {
    FSSpec plain = Make("plain.txt", "p");
    // Removes the record alone, leaving a data file that has none.
    ASSERT_EQ(DeleteFileSpec(Spec(std::string("plain.txt") + kFileTypeSideSuffix)), noErr);
    // Both start at 1, so the zeros below show that a failed lookup clears them.
    OSType type = 1, creator = 1;
    EXPECT_EQ(GetFileTypeAndCreator(plain, &type, &creator), fnfErr);
    EXPECT_EQ(type, 0u);
    EXPECT_EQ(creator, 0u);
    EXPECT_EQ(GetFileTypeAndCreator(Spec("absent"), &type, &creator), fnfErr);
    EXPECT_EQ(SetFileTypeAndCreator(Spec("absent"), FourCC("TEXT"), FourCC("vIZE")), fnfErr);
    // The refused call must not leave a record behind for a file that does not exist.
    EXPECT_FALSE(FileSpecExists(Spec(std::string("absent") + kFileTypeSideSuffix)));
}

TEST_F(DataFiles, DeleteTakesTheTypeRecordAlongAndRefusesOpenFiles) {
    FSSpec spec = Make("gone.dat", "data");
    FSSpec side = Spec(std::string("gone.dat") + kFileTypeSideSuffix);
    // Without this check, finding the record gone at the end would prove nothing.
    ASSERT_TRUE(FileSpecExists(side));
    FileRefNum ref = Open(spec, kReadPermission);
    // Even an open for reading only blocks the delete.
    EXPECT_EQ(DeleteFileSpec(spec), fBsyErr);
    EXPECT_TRUE(FileSpecExists(spec));
    Close(ref);
    EXPECT_EQ(DeleteFileSpec(spec), noErr);
    EXPECT_FALSE(FileSpecExists(spec));
    EXPECT_FALSE(FileSpecExists(side));
    EXPECT_EQ(DeleteFileSpec(spec), fnfErr);
    EXPECT_EQ(DeleteFileSpec(Spec("no-folder/gone.dat")), fnfErr);
}

TEST_F(DataFiles, RenameCarriesTheTypeRecordAndNeverReplaces) {
    FSSpec from = Make("old.dat", "old content", FourCC("xDAT"));
    FSSpec taken = Make("taken.dat", "other", FourCC("TEXT"));
    // The refused rename must leave both files as they were.
    EXPECT_EQ(RenameDataFile(from, taken), dupFNErr);
    EXPECT_EQ(ReadAll(taken), "other");
    EXPECT_EQ(ReadAll(from), "old content");

    // A record left behind by a file deleted by other means must not stick to the newcomer.
    FSSpec to = Spec("new.dat");
    FSSpec staleSide = Make(std::string("new.dat") + kFileTypeSideSuffix, "JUNKJUNK");
    ASSERT_EQ(ReadAll(staleSide), "JUNKJUNK");
    ASSERT_EQ(RenameDataFile(from, to), noErr);
    EXPECT_FALSE(FileSpecExists(from));
    EXPECT_FALSE(FileSpecExists(Spec(std::string("old.dat") + kFileTypeSideSuffix)));
    EXPECT_EQ(ReadAll(to), "old content");
    OSType type = 0, creator = 0;
    EXPECT_EQ(GetFileTypeAndCreator(to, &type, &creator), noErr);
    EXPECT_EQ(type, FourCC("xDAT"));
    EXPECT_EQ(creator, FourCC("vIZE"));
    // The stale record has given way to the one that came with the renamed file.
    EXPECT_EQ(ReadAll(staleSide), "xDATvIZE");

    EXPECT_EQ(RenameDataFile(from, Spec("elsewhere.dat")), fnfErr);
    FileRefNum ref = Open(to, kReadPermission);
    EXPECT_EQ(RenameDataFile(to, Spec("busy.dat")), fBsyErr);
    Close(ref);
}

TEST_F(DataFiles, TwoThreadsWorkOnTheirOwnFilesAtOnce) {
    // Calls the library directly and reports through a flag, because the fixture's Open and Close
    // change the shared list without a lock. Once a step fails, the later ones are skipped.
    auto work = [this](const std::string& name, char fill, bool* ok) {
        FSSpec spec = Spec(name);
        *ok = CreateDataFile(spec, FourCC("vIZE"), FourCC("xDAT")) == noErr;
        FileRefNum ref = 0;
        *ok = *ok && OpenDataFile(spec, kReadWritePermission, &ref) == noErr;
        std::string block(100, fill);
        for (int i = 0; i < 200 && *ok; ++i) {
            // Set afresh each round, since the call writes its own count back. The 200 rounds of
            // 100 bytes make the 20000 checked below.
            int32_t count = 100;
            *ok = WriteDataFile(ref, &count, block.data()) == noErr && count == 100;
        }
        int32_t size = 0;
        *ok = *ok && GetDataFileSize(ref, &size) == noErr && size == 20000;
        *ok = *ok && CloseDataFile(ref) == noErr;
    };
    bool okA = false, okB = false;
    std::thread other(work, "thread-a.dat", 'a', &okA);
    work("thread-b.dat", 'b', &okB);
    // The other thread writes okA and uses the fixture, so it must have ended before either is
    // touched again.
    other.join();
    EXPECT_TRUE(okA);
    EXPECT_TRUE(okB);
    EXPECT_EQ(ReadAll(Spec("thread-a.dat")), std::string(20000, 'a'));
}

}  // namespace
