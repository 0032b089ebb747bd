// A save ended at any moment by a kill leaves the file whole under its own name: the old
// version or the new one, never neither and never a mix.
#include "foundation/io/safe_save.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

using io_test::Bytes;
using io_test::ReadFileBytes;
using io_test::SpecOf;
using io_test::WriteFileBytes;

namespace {

constexpr char kTargetVariable[] = "CAELIX_KILLED_SAVE_TARGET";
constexpr size_t kVersionSize = 1 << 20;

// Every byte of a version tells which it is: a file of two versions is not whole.
Bytes Version(int n) { return Bytes(kVersionSize, static_cast<unsigned char>('A' + n % 26)); }

bool IsWhole(const Bytes& bytes) {
    return bytes.size() == kVersionSize && std::all_of(bytes.begin(), bytes.end(), [&](auto b) { return b == bytes[0]; });
}

uint64_t WriteTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32 | data.ftLastWriteTime.dwLowDateTime;
}

// The saving side, which the test below starts as a process of its own: it saves one
// version after another until it is killed.
TEST(KilledSave, DISABLED_SavesUntilKilled) {
    const char* target = std::getenv(kTargetVariable);
    if (target == nullptr) GTEST_SKIP() << "started by KilledSave.EveryKilledSaveLeavesTheFileWhole";
    for (int n = 1;; ++n) {
        const Bytes bytes = Version(n);
        SaveFileSafely(SpecOf(target), bytes.data(), int32_t(bytes.size()), FourCC("vIZE"), FourCC("xDOC"));
    }
}

TEST(KilledSave, EveryKilledSaveLeavesTheFileWhole) {
    const std::string target = caelix_test::MakeScratchFolder("killed-save") + "Night.cxf";
    WriteFileBytes(target, Version(0));
    char program[MAX_PATH] = {0};
    ASSERT_GT(GetModuleFileNameA(nullptr, program, MAX_PATH), 0u);
    ASSERT_TRUE(SetEnvironmentVariableA(kTargetVariable, target.c_str()));
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> delay(0, 120);
    for (int kill = 0; kill < 30; ++kill) {
        std::string command = std::string("\"") + program +
                              "\" --gtest_filter=KilledSave.DISABLED_SavesUntilKilled --gtest_also_run_disabled_tests";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                                   &startup, &process));
        // Killed at some moment after its saves began.
        const uint64_t before = WriteTime(target);
        for (int i = 0; i < 1000 && WriteTime(target) == before; ++i) Sleep(20);
        Sleep(DWORD(delay(random)));
        TerminateProcess(process.hProcess, 9);
        WaitForSingleObject(process.hProcess, 10000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        const Bytes after = ReadFileBytes(target);
        ASSERT_TRUE(IsWhole(after)) << "kill " << kill << " left " << after.size() << " bytes under the file's name";
    }
    SetEnvironmentVariableA(kTargetVariable, nullptr);
}

}  // namespace
