#include "tests/support/test_environment.h"
#include "app/preferences/preference_settings.h"
#include "app/product/product.h"
#include "foundation/os/program_folder.h"
#include "toolbox/resource_files.h"
#include <cstdio>
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace caelix_test {
namespace {
// Test shards start together and may share a random seed: the process tells them apart.
unsigned long ProcessNumber() {
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(getpid());
#endif
}

std::string gFolder;
std::string gProgramPath;
std::vector<std::filesystem::path> gScratch;
ResFileRefNum gProgramResources = -1;
}

const std::string& ProgramFolder() { return gFolder; }

const std::string& BuiltInPlanetsPath() {
    static const std::string path = gFolder + "Planets";
    return path;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string MakeScratchFolder(const char* tag) {
    namespace fs = std::filesystem;
    static int counter = 0;
    fs::path p = fs::temp_directory_path() /
                 ("caelix-test-" + std::to_string(ProcessNumber()) + "-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  std::to_string(++counter) + "-" + tag);
    std::error_code ec;
    fs::remove_all(p, ec);
    fs::create_directories(p);
    gScratch.push_back(p);
    std::string s = p.string();
    s.push_back(char(fs::path::preferred_separator));
    return s;
}

ProgramEnvironment::ProgramEnvironment(const char* argv0) {
    namespace fs = std::filesystem;
    fs::path exe = fs::absolute(fs::path(argv0));
    gProgramPath = exe.string();
    gFolder = exe.parent_path().string();
    gFolder.push_back(char(fs::path::preferred_separator));
}

void ProgramEnvironment::SetUp() {
    // As at the program's start: memory blocks are released only while the media layer runs.
    gQuickTimeRunning = true;
    // The program's folder is the data folder, wherever the tests are started from: left
    // empty, the data folder's files would be looked up in the current folder.
    SetApplicationFolderFromProgramPath(gProgramPath.c_str());
    InstallProgramFoundations();
    FSSpec spec;
    std::string path = gFolder + "Win32Data.qtr";
    // Tests that need interface texts fail on their own when the file is missing.
    if (MakeFileSpecFromPath(path.c_str(), &spec) == noErr)
        gProgramResources = OpenResourceFile(spec, kReadPermission);
    if (gProgramResources < 0)
        std::fprintf(stderr, "warning: cannot open %s (%d)\n", path.c_str(), int(LastResourceError()));
    else
        SetProgramResourceFile(gProgramResources);
}

void ProgramEnvironment::TearDown() {
    if (gProgramResources >= 0) CloseResourceFile(gProgramResources);
    gQuickTimeRunning = false;
    std::error_code ec;
    for (auto& p : gScratch) std::filesystem::remove_all(p, ec);
}

}  // namespace caelix_test
