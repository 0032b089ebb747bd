#pragma once
#include <gtest/gtest.h>
#include <string>

namespace caelix_test {

// Folder of the test executable, ending with a separator.
const std::string& ProgramFolder();
// The built-in solar-system data file the build puts next to the test executable.
const std::string& BuiltInPlanetsPath();
// A fresh empty scratch folder for one test (removed at exit), ending with a separator.
std::string MakeScratchFolder(const char* tag);
// A file's bytes as they lie on disk; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

class ProgramEnvironment : public testing::Environment {
public:
    explicit ProgramEnvironment(const char* argv0);
    void SetUp() override;
    void TearDown() override;
};

}  // namespace caelix_test
