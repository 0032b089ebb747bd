// The compiler as the build runs it: exit status, messages and the file it leaves.
#include "tests/support/test_environment.h"
#include "toolbox/resource_map.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

class ResourceCompilerToolTest : public testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so without the compiler the tests
    // count as skipped, not failed.
    void SetUp() override {
        tool_ = caelix_test::ProgramFolder() + "../tools/caelix_rescomp";
        if (!std::filesystem::exists(tool_)) GTEST_SKIP() << "no compiler at " << tool_;
    }

    void Write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the compiler starts.
        std::ofstream(folder_ + name, std::ios::binary) << text;
    }

    std::string Read(const std::string& name) {
        std::ifstream in(folder_ + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Runs inside the scratch folder, so plain file names work in the arguments and appear
    // unchanged in the messages. Each run overwrites the messages file. A shell that did not exit
    // normally gives -1, which never equals a real exit status.
    int Run(const std::string& arguments) {
        std::string command = "cd '" + folder_ + "' && '" + tool_ + "' " + arguments + " 2>messages";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string folder_ = caelix_test::MakeScratchFolder("rescomp-tool");
    std::string tool_;
};

TEST_F(ResourceCompilerToolTest, WritesTheSameFileEveryRun) {
    Write("a.txt", "STR# 5\n1 one\n");
    Write("b.txt", "TrAn 128 identity\nPICT 1030 testcard 16 12\n");
    ASSERT_EQ(Run("-o first.qtr a.txt b.txt"), 0) << Read("messages");
    // The inputs are given in reverse order, so equal files also show that the order of arguments
    // does not matter.
    ASSERT_EQ(Run("-o second.qtr b.txt a.txt"), 0) << Read("messages");
    std::string first = Read("first.qtr");
    EXPECT_EQ(first, Read("second.qtr"));
    ResourceMap map;
    ASSERT_EQ(ResourceMap::Parse(std::span(reinterpret_cast<const uint8_t*>(first.data()), first.size()), map), noErr);
    EXPECT_EQ(map.Entries().size(), 3u);
}

TEST_F(ResourceCompilerToolTest, ErrorsExitNonZeroAndLeaveNoFile) {
    Write("good.txt", "STR# 5\n1 one\n");
    Write("bad.txt", "STR# 6\n1 fine\n2 \\q\nSTR# 5\n");
    // Both faults in bad.txt are expected from this one run, so the compiler must read on after
    // the first error. The valid good.txt does not earn a partial output.
    EXPECT_NE(Run("-o out.qtr good.txt bad.txt"), 0);
    std::string messages = Read("messages");
    EXPECT_NE(messages.find("bad.txt:3: unknown escape \\q"), std::string::npos) << messages;
    EXPECT_NE(messages.find("bad.txt:4: duplicate 'STR#' 5 (first at good.txt:1)"), std::string::npos) << messages;
    EXPECT_FALSE(std::filesystem::exists(folder_ + "out.qtr"));
    EXPECT_NE(Run("-o out.qtr missing.txt"), 0);
    EXPECT_NE(Read("messages").find("missing.txt: cannot read"), std::string::npos);
}

}  // namespace
