// The running test's name in its file: there from the test's start, gone when the tests end.
#include "tests/support/running_test_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/test_environment.h"

TEST(RunningTestFile, NamesTheRunningTestUntilTheTestsEnd) {
    const std::string path = caelix_test::MakeScratchFolder("running-test") + "running.txt";
    std::ofstream(path) << "a much longer name of a test that ran before this one\n";
    caelix_test::RunningTestFile file(path);
    testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    file.OnTestStart(*tests.current_test_info());
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "RunningTestFile.NamesTheRunningTestUntilTheTestsEnd\n");
    in.close();
    file.OnTestProgramEnd(tests);
    EXPECT_FALSE(std::filesystem::exists(path));
}
