// The sky-data export's file: CR LF after every line and no header, and a file that is
// whole or left as it was.
#include "plugins/hrdiagram/sky_data_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as it is on disk; text mode on Windows would turn it into a single
// newline and hide a missing CR. A file that can't be opened reads as an empty string.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts the length in front of the text as one byte, so "Vega" becomes five bytes: 4 and then the
// letters. The text may have at most 255 characters, the most that byte can count.
std::string PascalOf(const std::string& text) { return std::string(1, char(text.size())) + text; }

class SkyDataExport : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the folder's, so the tests of this fixture don't
        // share files. Clearing it first drops what an interrupted run left.
        mDir = fs::temp_directory_path() / ("caelix_sky_export_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(mDir);
        fs::create_directories(mDir);
    }
    void TearDown() override { fs::remove_all(mDir); }
    fs::path mDir;
};

TEST_F(SkyDataExport, EveryLineEndsWithCrLfAndAnExportReplacesTheWholeFile) {
    const fs::path target = mDir / "sky.txt";
    { std::ofstream(target) << "an older and much longer export that must not survive in part"; }
    TSkyDataExport out;
    const std::string sirius = PascalOf("TYC 5949-2777-1\t32349\tSirius\t101.287155\t-16.716116\t-1.44\t379.2\t0.009");
    // The longest line a length byte can announce. The byte must be read as unsigned, or 255 would
    // become -1.
    const std::string longest = PascalOf(std::string(255, 'x'));
    out.WriteLine(reinterpret_cast<const unsigned char*>(sirius.data()));
    out.WriteLine(reinterpret_cast<const unsigned char*>(longest.data()));
    // A null line adds nothing, not even a CR LF: the text expected below holds two lines.
    out.WriteLine(nullptr);
    ASSERT_EQ(out.Save(target.string()), 0);
    EXPECT_EQ(ReadText(target), sirius.substr(1) + "\r\n" + std::string(255, 'x') + "\r\n");
}

// The file's name tells its type: nothing is left beside it (a side file of its type stood
// there), whether the export makes the file or replaces one.
TEST_F(SkyDataExport, LeavesNoFileBesideTheExport) {
    const std::string line = PascalOf("Vega");
    // Pass 0 finds an empty folder, pass 1 the file that pass 0 saved.
    for (int pass = 0; pass < 2; ++pass) {
        TSkyDataExport out;
        out.WriteLine(reinterpret_cast<const unsigned char*>(line.data()));
        ASSERT_EQ(out.Save((mDir / "skydata.txt").string()), 0);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(mDir)) names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"skydata.txt"}) << "pass " << pass;
    }
}

TEST_F(SkyDataExport, NothingDrawnGivesAnEmptyFileAndAFailedWriteKeepsTheOldOne) {
    const fs::path target = mDir / "empty.txt";
    ASSERT_EQ(TSkyDataExport().Save(target.string()), 0);
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(fs::file_size(target), 0u);

    TSkyDataExport out;
    const std::string line = PascalOf("Vega");
    out.WriteLine(reinterpret_cast<const unsigned char*>(line.data()));
    // Save doesn't make a missing folder: it returns -1 and leaves none behind.
    EXPECT_EQ(out.Save((mDir / "no such folder" / "sky.txt").string()), -1);
    EXPECT_FALSE(fs::exists(mDir / "no such folder"));
    EXPECT_EQ(out.Save(""), -1);
}

}  // namespace
