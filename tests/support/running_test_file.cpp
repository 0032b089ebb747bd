#include "tests/support/running_test_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace caelix_test {

void RunningTestFile::OnTestStart(const testing::TestInfo& test) {
    // Written whole and closed at once: the process may be killed at any moment after.
    std::ofstream(mPath, std::ios::binary | std::ios::trunc) << test.test_suite_name() << "." << test.name() << "\n";
}

void RunningTestFile::OnTestProgramEnd(const testing::UnitTest&) { std::remove(mPath.c_str()); }

void ListenForRunningTestFile() {
    const char* path = std::getenv("CAELIX_RUNNING_TEST_FILE");
    if (path == nullptr || *path == '\0') return;
    testing::UnitTest::GetInstance()->listeners().Append(new RunningTestFile(path));
}

}  // namespace caelix_test
