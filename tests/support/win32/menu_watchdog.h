#pragma once
// Ends any menu loop still running after a few seconds, so that a test that opens a real
// popup menu cannot hang when the keys it posted do not close it.
#include <windows.h>
#include <atomic>
#include <thread>

namespace caelix_test {

class MenuWatchdog {
public:
    explicit MenuWatchdog(HWND owner)
        : mThread([this, owner] {
              for (int i = 0; i < 50 && !mDone; ++i) Sleep(100);
              if (!mDone) PostMessageA(owner, WM_CANCELMODE, 0, 0);
          }) {}
    ~MenuWatchdog() {
        mDone = true;
        mThread.join();
    }
    MenuWatchdog(const MenuWatchdog&) = delete;
    MenuWatchdog& operator=(const MenuWatchdog&) = delete;

private:
    std::atomic<bool> mDone{false};
    std::thread mThread;
};

}  // namespace caelix_test
