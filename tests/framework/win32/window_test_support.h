#pragma once
// Real windows for the framework's tests: the classes registered once, windows made and
// destroyed per test, and a pump that never blocks.
#include "framework/app/program_entry.h"
#include "framework/winproc/window_registry.h"
#include <windows.h>

namespace caelix_test {

inline void EnsureFrameworkClasses() {
    static bool done = false;
    if (!done) {
        RegisterFrameworkWindowClasses(GetModuleHandleA(nullptr));
        done = true;
    }
}

// Handles every message already waiting; never waits for one.
inline void PumpPending() {
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Handles messages as they come for the time given (milliseconds).
inline void PumpFor(DWORD milliseconds) {
    const DWORD end = GetTickCount() + milliseconds;
    while (int32_t(GetTickCount() - end) < 0) {
        PumpPending();
        Sleep(10);
    }
}

// A hidden window of a framework class, destroyed with the holder.
class TestWindow {
public:
    explicit TestWindow(const char* className, bool registerAsFramework = false) {
        EnsureFrameworkClasses();
        mWindow = CreateWindowExA(0, className, "Test window", WS_OVERLAPPEDWINDOW, 10, 10, 200, 150, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
        if (registerAsFramework) RegisterFrameworkWindow(mWindow);
    }
    ~TestWindow() {
        UnregisterFrameworkWindow(mWindow);
        if (IsWindow(mWindow)) DestroyWindow(mWindow);
        PumpPending();
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    HWND Get() const { return mWindow; }

private:
    HWND mWindow = nullptr;
};

// The process's current folder, put back when the object goes: the system's file dialogs
// move it to the folder the user chose, and data folders named relative to it would follow.
class KeepCurrentFolder {
public:
    KeepCurrentFolder() { mKept = GetCurrentDirectoryA(MAX_PATH, mPath) != 0; }
    ~KeepCurrentFolder() {
        if (mKept) SetCurrentDirectoryA(mPath);
    }
    KeepCurrentFolder(const KeepCurrentFolder&) = delete;
    KeepCurrentFolder& operator=(const KeepCurrentFolder&) = delete;

private:
    char mPath[MAX_PATH] = {};
    bool mKept = false;
};

}  // namespace caelix_test
