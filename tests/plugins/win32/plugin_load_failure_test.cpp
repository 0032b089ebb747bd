// A module the system does not load is told with why, from the loader's own error: a file that
// is no module, a start-up that fails or crashes, a file that cannot be read.
#include "plugins/host/plugin_load_failure.h"

#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Loads the file and returns the host's explanation of the failure, or "loaded" when it succeeds,
// which matches none of the expected reasons.
std::string ReasonForLoading(const std::string& path) {
    // Widens byte by byte, which is right for plain ASCII paths only.
    const std::wstring wide(path.begin(), path.end());
    // Dependencies are looked for in the module's own folder and in System32. The first of these
    // flags requires a full path.
    HMODULE module = LoadLibraryExW(wide.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Read straight after the load, before another system call can replace it; it means something
    // only if module is null.
    const DWORD error = GetLastError();
    if (module != nullptr) {
        FreeLibrary(module);
        return "loaded";
    }
    const LStr255 reason = ModuleLoadFailureReason(error);
    return std::string(reinterpret_cast<const char*>(reason.TextPtr()), reason.Length());
}

TEST(PluginLoadFailure, TheLoadersErrorSaysWhy) {
    const std::string folder = caelix_test::MakeScratchFolder("plugin_load_failure");
    // The stream is a temporary and closes at the end of the statement, so the load meets a
    // readable file.
    std::ofstream(folder + "notes.plug") << "Notes on my plug-ins, not a module at all.\n";
    for (const char* as : {"failstart.plug", "crashstart.plug"})
        std::filesystem::copy_file(caelix_test::ProgramFolder() + "probe_plugin.dll", folder + as);
    const std::string held = folder + "held.plug";
    std::filesystem::copy_file(caelix_test::ProgramFolder() + "probe_plugin.dll", held);
    // Share mode 0 keeps every other opener out, the loader included. The handle must stay open
    // until the cases have run.
    HANDLE holder = CreateFileA(held.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const std::string startFailed = "Its own start-up code failed or crashed when the system loaded it.";
    const struct {
        const char* name;
        std::string reason;
    } cases[] = {
        {"notes.plug", "It is not a plug-in module: the file is no program library of Windows."},
        {"failstart.plug", startFailed},
        {"crashstart.plug", startFailed},
        {"held.plug", "Another program is using the file. Close it there, then try again."},
    };
    for (const auto& c : cases) EXPECT_EQ(ReasonForLoading(folder + c.name), c.reason) << c.name;
    CloseHandle(holder);
}

TEST(PluginLoadFailure, AnErrorOfNoKnownCauseIsToldByItsNumber) {
    // ERROR_INVALID_ORDINAL is 182, a loader error without a sentence of its own.
    const LStr255 reason = ModuleLoadFailureReason(ERROR_INVALID_ORDINAL);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reason.TextPtr()), reason.Length()),
              "The system refused to load it (error 182).");
}

}  // namespace
