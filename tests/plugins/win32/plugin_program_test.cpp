// The program itself, started as its own process, loading modules built apart from it that
// bind to its exports through the import library, as any outside plug-in does: the tests'
// module, and the SDK's sample.
#include "framework/app/single_instance.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <windows.h>

namespace {

namespace fs = std::filesystem;

// The program with its resource file and data copied into a folder of their own, with the
// module in its plug-ins folder; the copy is started and, if still running at the end, ended.
class ProgramCopy {
public:
    ProgramCopy(const char* module, const char* installedAs) {
        const fs::path built = fs::path(caelix_test::ProgramFolder()) / ".." / "app";
        mFolder = fs::temp_directory_path() / ("caelix-import-plugin-" + std::to_string(GetCurrentProcessId()));
        fs::remove_all(mFolder);
        fs::copy(built, mFolder, fs::copy_options::recursive);
        fs::create_directories(mFolder / "Plug-ins");
        fs::copy_file(fs::path(caelix_test::ProgramFolder()) / module, mFolder / "Plug-ins" / installedAs);
    }
    ~ProgramCopy() {
        if (mInfo.hProcess != nullptr) {
            if (WaitForSingleObject(mInfo.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(mInfo.hProcess, 99);
            WaitForSingleObject(mInfo.hProcess, 10000);
            CloseHandle(mInfo.hProcess);
        }
        std::error_code ignored;
        fs::remove_all(mFolder, ignored);
    }
    bool Start() {
        SetEnvironmentVariableA("CAELIX_QUIET_START", "1");
        std::string line = "\"" + (mFolder / "Caelix.exe").string() + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, mFolder.string().c_str(), &startup,
                            &mInfo))
            return false;
        CloseHandle(mInfo.hThread);
        return true;
    }
    // The module's lines once it has written its last one; empty when it did not in time.
    // Until the file is there, a command may be posted to the program's frame window every 3 s
    // (no more often: the idle timer that answers it comes only while the queue is empty).
    std::map<std::string, std::string> WaitForResults(const char* name, int seconds, UINT command = 0) {
        const fs::path file = mFolder / "Plug-ins" / name;
        for (int i = 0; i < seconds * 10; ++i) {
            if (command != 0 && i % 30 == 10 && !fs::exists(file)) PostCommand(command);
            std::ifstream in(file);
            std::map<std::string, std::string> lines;
            std::string line;
            bool ended = false;
            while (std::getline(in, line)) {
                const size_t space = line.find(' ');
                lines[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
                ended = ended || line == "end";
            }
            if (ended) return lines;
            if (WaitForSingleObject(mInfo.hProcess, 100) == WAIT_OBJECT_0) break;
        }
        return {};
    }
    const fs::path& Folder() const { return mFolder; }

private:
    void PostCommand(UINT command) const {
        HWND frame = nullptr;
        while ((frame = FindWindowExA(nullptr, frame, kFrameClassName, nullptr)) != nullptr) {
            DWORD process = 0;
            GetWindowThreadProcessId(frame, &process);
            if (process == mInfo.dwProcessId) PostMessageA(frame, WM_COMMAND, command, 0);
        }
    }

    fs::path mFolder;
    PROCESS_INFORMATION mInfo{};
};

TEST(PluginProgram, AModuleBuiltApartDrivesTheRunningProgramThroughItsExports) {
    ProgramCopy program("import_plugin.dll", "import.plug");
    ASSERT_TRUE(program.Start());
    std::map<std::string, std::string> results = program.WaitForResults("import_results.txt", 90);
    ASSERT_FALSE(results.empty()) << "the module wrote nothing";
    const std::map<std::string, std::string> expected = {
        {"flow", "0"},   // a guarded call, allowed from the idle call
        {"settime", "0"},
        {"gettime", "0 2451545.000000"},
        {"civil", "0 2000 1 1 12 0 0"},
        {"convert", "0 90.000"},
        {"skydata", "0"},
        {"goto", "0"},
        {"planet", "0 Mars"},
        {"nobody", "-9"},
        {"new", "0 1"},
        {"list", "0 2"},
        {"close", "0"},
        {"stale", "-6"},
        {"quit", "-3"},
    };
    for (const auto& [call, answer] : expected) EXPECT_EQ(results[call], answer) << call;
    // One line per object the front view drew, each ended by CR LF, and no header.
    std::ifstream sky(program.Folder() / "sky.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(sky)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    size_t lines = 0;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        EXPECT_EQ(text[at - 1], '\r') << "line " << lines;
        ++lines;
    }
    EXPECT_GT(lines, 100u);
    // Polaris, as the catalogue gives it: HIP 11767, V 1.96, parallax 7.6 mas, B-V 0.636.
    const size_t polaris = text.find("\t11767\tPolaris\t");
    ASSERT_NE(polaris, std::string::npos);
    const std::string line = text.substr(polaris, text.find('\r', polaris) - polaris);
    EXPECT_NE(line.find("\t1.96\t7.6\t0.636\t"), std::string::npos) << line;
    // The changed document would ask to be saved at quit: the copy is ended instead.
}

TEST(PluginProgram, TheSampleReportsTheTimePlaceAndSelectionFromItsCommand) {
    ProgramCopy program("Sample.plug", "Sample.plug");
    ASSERT_TRUE(program.Start());
    // The only module: number 1, so its Go command is 5652. The report comes from the idle
    // call after the command, where the call-backs answer.
    std::map<std::string, std::string> report = program.WaitForResults("sample_report.txt", 90, 5652);
    ASSERT_FALSE(report.empty()) << "the sample wrote nothing";
    EXPECT_EQ(report["time"].substr(0, 2), "0 ") << report["time"];
    EXPECT_EQ(report["place"].substr(0, 2), "0 ") << report["place"];
    // Nothing is selected in a new document.
    EXPECT_EQ(report["selection"].substr(0, 3), "-12") << report["selection"];
    // The sample marked the view's centre in the frames drawn so far.
    EXPECT_EQ(report["annotations"], "1");
}

}  // namespace
