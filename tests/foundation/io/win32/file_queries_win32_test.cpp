// A file that another program holds open without sharing still has a date and a size.
#include "foundation/io/temp_files.h"
#include "tests/support/test_environment.h"
#include <fstream>
#include <gtest/gtest.h>
#include <windows.h>

TEST(FileQueriesWin32Test, BusyFileIsNotMissing) {
    const std::string path = caelix_test::MakeScratchFolder("busyfile") + "busy.txt";
    { std::ofstream(path, std::ios::binary) << "twelve bytes"; }
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FSSpec spec;
    MakeFileSpecFromPath(path.c_str(), &spec);
    uint32_t low = 0, high = 0;
    EXPECT_EQ(GetFileSpecSize(spec, low, high), noErr);
    EXPECT_EQ(low, 12u);
    DateTimeRecord date;
    EXPECT_EQ(GetFileModDate(spec, date), noErr);
    EXPECT_GE(date.year, 2020);
    CloseHandle(h);
}
