/*
 * Checks how data files behave on Windows: a bare drive prefix ends the folder part, the type
 * record lies in a hidden side file, and an open file is shared according to its permission. The
 * tests act through the toolbox's file functions. They then look at the outcome with plain Win32
 * calls, reading attributes or trying a second open while the first is still held.
 */
#include "tests/support/test_environment.h"
#include "toolbox/data_files.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <string>

namespace {

FSSpec SpecOf(const std::string& path) {
    FSSpec spec;
    MakeFileSpecFromPath(path.c_str(), &spec);
    return spec;
}

std::string Part(const char* path, FileSpecTextPart part) {
    char buffer[300];
    EXPECT_EQ(FileSpecToNativeText(SpecOf(path), buffer, sizeof buffer, part), noErr);
    return buffer;
}

// Whether another program could open the file with that access.
bool OthersCanOpen(const std::string& path, DWORD access) {
    // The probe itself shares both reading and writing, so a sharing refusal comes from the mode
    // of the handle already open. OPEN_EXISTING keeps it from creating a missing file.
    HANDLE h = CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

TEST(DataFilesWin32, DrivePrefixEndsTheFolder) {
    EXPECT_EQ(Part("C:notes.txt", kSpecNameOnly), "notes.txt");
    EXPECT_EQ(Part("C:notes.txt", kSpecFolderOnly), "C:");
    EXPECT_EQ(Part("D:", kSpecNameOnly), "");
}

TEST(DataFilesWin32, TypeRecordIsHiddenAndSurvivesRewriting) {
    std::string folder = caelix_test::MakeScratchFolder("hidden");
    FSSpec spec = SpecOf(folder + "typed.dat");
    ASSERT_EQ(CreateDataFile(spec, FourCC("vIZE"), FourCC("xDAT")), noErr);
    DWORD attributes = GetFileAttributesA((folder + "typed.dat" + kFileTypeSideSuffix).c_str());
    // This has to come first: INVALID_FILE_ATTRIBUTES has all its bits set, so a missing side file
    // would pass the hidden check below.
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_FALSE(GetFileAttributesA((folder + "typed.dat").c_str()) & FILE_ATTRIBUTE_HIDDEN);
    // Replacing a hidden file fails unless the new one is asked hidden too.
    EXPECT_EQ(SetFileTypeAndCreator(spec, FourCC("TEXT"), FourCC("vIZE")), noErr);
    OSType type = 0, creator = 0;
    EXPECT_EQ(GetFileTypeAndCreator(spec, &type, &creator), noErr);
    EXPECT_EQ(type, FourCC("TEXT"));
}

TEST(DataFilesWin32, ReadOnlyOpensLetOthersWriteAndWritersLetOthersOnlyRead) {
    std::string folder = caelix_test::MakeScratchFolder("share");
    std::string path = folder + "shared.dat";
    FSSpec spec = SpecOf(path);
    ASSERT_EQ(CreateDataFile(spec, FourCC("vIZE"), FourCC("xDAT")), noErr);

    FileRefNum reader = 0;
    ASSERT_EQ(OpenDataFile(spec, kReadPermission, &reader), noErr);
    EXPECT_TRUE(OthersCanOpen(path, GENERIC_READ | GENERIC_WRITE));
    // The reader is closed before the writer opens, so the second half tests the writer's sharing
    // alone.
    EXPECT_EQ(CloseDataFile(reader), noErr);

    FileRefNum writer = 0;
    ASSERT_EQ(OpenDataFile(spec, kReadWritePermission, &writer), noErr);
    EXPECT_TRUE(OthersCanOpen(path, GENERIC_READ));
    EXPECT_FALSE(OthersCanOpen(path, GENERIC_WRITE));
    EXPECT_EQ(CloseDataFile(writer), noErr);
}

}  // namespace
