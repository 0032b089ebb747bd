#pragma once
// The stand-in gateway (server_gateway.exe beside the test program) run as its own process
// while this one keeps making idle passes, so the image server can serve it; bounded.
#include "foundation/messaging/periodical.h"
#include "tests/framework/win32/window_test_support.h"
#include <windows.h>
#include <chrono>
#include <filesystem>
#include <string>

namespace server_test {

inline std::string GatewayPath() {
    char path[MAX_PATH] = {0};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return (std::filesystem::path(path).parent_path() / "server_gateway.exe").string();
}

// The gateway's exit code; 0xFFFF when it did not start, 99 when it outlived the bound.
// The bound is generous: on a busy machine a new Wine process alone can take many seconds
// to start, and the run ends as soon as the gateway does.
inline DWORD RunGatewayWhileIdling(const std::string& arguments, int seconds = 60) {
    std::string command = "\"" + GatewayPath() + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 0xFFFF;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT && std::chrono::steady_clock::now() < deadline) {
        LPeriodical::RunIdlers(nullptr);
        caelix_test::PumpPending();
        Sleep(1);
    }
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process.hProcess, 99);
    DWORD exitCode = 0xFFFF;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

}  // namespace server_test
