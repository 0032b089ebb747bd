// The nutation table generator as the build runs it: a hand-made series whose rows do not
// fit the table's 16-bit entries must fail the build, however large the number.
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

class NutationTableScript : public testing::Test {
protected:
    // A valid series: the Omega term, then 105 copies of an ordinary row.
    std::string Series(const std::string& lastRow) const {
        std::string text = "l\tlp\tF\tD\tOm\tdpsi\tdpsi_rate\tdeps\tdeps_rate\n"
                           "0\t0\t0\t0\t1\t-171996\t-174.2\t92025\t8.9\n";
        for (int i = 0; i < 104; ++i) text += "0\t0\t2\t-2\t2\t-13187\t-1.6\t5736\t-3.1\n";
        return text + lastRow + "\n";
    }

    // The script's exit status over the text; output receives the table or the messages.
    int Run(const std::string& text, std::string& output) {
        std::ofstream(folder_ + "series.tsv", std::ios::binary) << text;
        std::filesystem::remove(folder_ + "table.inc");
        std::string command = std::string("'") + CAELIX_CMAKE_COMMAND + "' -DINPUT='" + folder_ +
                              "series.tsv' -DOUTPUT='" + folder_ + "table.inc' -P '" + CAELIX_NUTATION_SCRIPT +
                              "' >'" + folder_ + "messages' 2>&1";
        int status = std::system(command.c_str());
        bool made = std::filesystem::exists(folder_ + "table.inc");
        std::ifstream in(folder_ + (made ? "table.inc" : "messages"), std::ios::binary);
        output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!made) {   // cmake wraps its messages: one blank for each run of blanks and line ends
            std::string flat;
            for (char c : output) {
                bool blank = c == ' ' || c == '\n';
                if (!blank || flat.empty() || flat.back() != ' ') flat.push_back(blank ? ' ' : c);
            }
            output = flat;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string folder_ = caelix_test::MakeScratchFolder("nutation-script");
};

TEST_F(NutationTableScript, RowsThatFitBecomeTableRows) {
    std::string table;
    ASSERT_EQ(Run(Series("1\t-1\t0\t2\t0\t3276\t3276.7\t-32768\t-3276.8"), table), 0) << table;
    EXPECT_NE(table.find("    {0, 0, 2, -2, 2, -13187, -16, 5736, -31},\n"), std::string::npos);
    EXPECT_NE(table.find("    {1, -1, 0, 2, 0, 3276, 32767, -32768, -32768},\n"), std::string::npos);
    std::string padded;
    ASSERT_EQ(Run(Series("010\t0\t0\t0\t0\t00012\t-0007.0\t0\t0"), padded), 0) << padded;
    // No leading zero reaches the table, where it would make an octal number.
    EXPECT_NE(padded.find("    {10, 0, 0, 0, 0, 12, -70, 0, 0},\n"), std::string::npos) << padded;
}

TEST_F(NutationTableScript, RowsThatDoNotFitFailTheBuild) {
    const char* rows[] = {
        "0\t0\t0\t0\t0\t32768\t0\t0\t0",                     // just past a coefficient's range
        "0\t0\t0\t0\t0\t0\t3276.8\t0\t0",                    // a rate past it once scaled
        "0\t0\t0\t0\t0\t0\t-3276.9\t0\t0",
        "0\t0\t0\t0\t0\t0\t1844674407370955162\t0\t0",       // wraps to 4 in 64-bit arithmetic
        "0\t0\t0\t0\t0\t18446744073709551616\t0\t0\t0",      // wraps to 0
        "0\t0\t0\t0\t0\t0\t0\t-9223372036854775809\t0",
        "0\t0\t0\t0\t0\t0\t0\t0\t99999999999999999999.9",
        "40000\t0\t0\t0\t0\t0\t0\t0\t0",                     // a multiplier
        "0\t0\t0\t0\t18446744073709551617\t0\t0\t0\t0",
    };
    for (const char* row : rows) {
        std::string messages;
        EXPECT_NE(Run(Series(row), messages), 0) << row;
        EXPECT_NE(messages.find("series.tsv:107: '"), std::string::npos) << row << "\n" << messages;
        EXPECT_NE(messages.find("does not fit a 16-bit table entry"), std::string::npos) << row << "\n" << messages;
    }
}

}  // namespace
