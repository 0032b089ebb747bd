// The floor check over a small tree: an include that reaches a higher floor, or across to
// another library of the same floor, fails it; downward, outside and within a library of
// joined folders pass; the allow-list
// lets a named include pass and fails on a line that no longer happens.
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

class FloorCheck : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories(fs::path(folder_ + name).parent_path());
        std::ofstream(folder_ + name, std::ios::binary) << text;
    }

    // Exit status of the check; its output in output_.
    int Run() {
        const std::string command = std::string("python3 '") + CAELIX_SOURCE_DIR + "/tools/check-floors.py' '" +
                                    folder_ + "' >'" + folder_ + "output' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(folder_ + "output", std::ios::binary);
        output_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void SetUp() override { Write("tools/floors.txt", "# lowest first\nlow\nlow/win\nmid+pair\nside other\n"); }

    std::string folder_ = caelix_test::MakeScratchFolder("check-floors");
    std::string output_;
};

TEST_F(FloorCheck, FailsOnIncludesUpwardAndAcross) {
    struct Case {
        const char* file;
        const char* include;
        int status;
        const char* report;   // expected in the output when failing
    };
    const Case cases[] = {
        {"mid/a.cpp", "low/b.h", 0, ""},
        {"mid/a.cpp", "tests/support/x.h", 0, ""},   // not a floor folder
        {"low/win/a.cpp", "low/b.h", 0, ""},
        {"mid/a.cpp", "pair/b.h", 0, ""},   // one library
        {"pair/a.cpp", "mid/b.h", 0, ""},
        {"low/a.cpp", "pair/b.h", 1, "low/a.cpp:2: includes pair/b.h (low -> pair, up)"},
        {"low/a.cpp", "mid/b.h", 1, "low/a.cpp:2: includes mid/b.h (low -> mid, up)"},
        {"low/a.h", "low/win/ports.h", 1, "low/a.h:2: includes low/win/ports.h (low -> low/win, up)"},
        {"side/a.cpp", "other/b.h", 1, "side/a.cpp:2: includes other/b.h (side -> other, across)"},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder_ + "low");
        fs::remove_all(folder_ + "mid");
        fs::remove_all(folder_ + "side");
        fs::remove_all(folder_ + "pair");
        Write(c.file, std::string("#pragma once\n#include \"") + c.include + "\"\n");
        EXPECT_EQ(Run(), c.status) << c.file << " " << c.include << "\n" << output_;
        if (c.status != 0) EXPECT_NE(output_.find(c.report), std::string::npos) << output_;
    }
}

TEST_F(FloorCheck, TheAllowListOnlyShrinks) {
    Write("low/a.cpp", "#include \"mid/b.h\"\n");
    Write("tools/floors-allowed.txt", "low/a.cpp: mid/b.h\n");
    EXPECT_EQ(Run(), 0) << output_;
    Write("low/a.cpp", "#include \"low/b.h\"\n");   // moved down: the line must go
    EXPECT_EQ(Run(), 1) << output_;
    EXPECT_NE(output_.find("\"low/a.cpp: mid/b.h\" no longer happens"), std::string::npos) << output_;
}

}  // namespace
