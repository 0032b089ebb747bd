// Test entry: makes the program folder and the compiled resource file available the
// way the program's start does, then runs every test.
#include "tests/support/running_test_file.h"
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new caelix_test::ProgramEnvironment(argv[0]));
    caelix_test::ListenForRunningTestFile();
    return RUN_ALL_TESTS();
}
