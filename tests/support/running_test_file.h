#pragma once
// A file that names the test running now, so that a test part that hangs, runs out of its
// time or dies can say which test it was in (tools/test-part.sh prints it). The file holds
// the running test's full name from its start on and goes when the tests end normally:
// nothing is printed for a part that ends, so its output is as long as without it.
#include <gtest/gtest.h>
#include <string>

namespace caelix_test {

class RunningTestFile : public testing::EmptyTestEventListener {
public:
    explicit RunningTestFile(std::string path) : mPath(std::move(path)) {}
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestProgramEnd(const testing::UnitTest&) override;

private:
    std::string mPath;
};

// Appends the recorder of the file CAELIX_RUNNING_TEST_FILE names, when it is set.
void ListenForRunningTestFile();

}  // namespace caelix_test
