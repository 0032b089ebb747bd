// The foreground download with its progress dialog, against the loopback server: the whole
// answer arrives, the kilobytes are shown, and Cancel ends a slow transfer leaving the old
// file and no part file.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/program/download_progress.h"
#include "tests/framework/win32/window_test_fixture.h"
#include "tests/plugins/online/win32/loopback_support.h"

namespace {

// Presses the dialog's Cancel button once the dialog is up (from another thread: the
// dialog's passes run on the test's).
class TCancelPresser {
public:
    TCancelPresser()
        : mThread([this] {
              for (int i = 0; i < 2000 && !mStop; ++i) {
                  HWND dialog = FindWindowA(nullptr, "Download");
                  HWND button = dialog != nullptr ? FindWindowExA(dialog, nullptr, "Button", "Cancel") : nullptr;
                  if (button != nullptr && IsWindowVisible(dialog)) {
                      Sleep(300);   // some of the answer has arrived
                      PostMessageA(button, BM_CLICK, 0, 0);
                      pressed = true;
                      return;
                  }
                  Sleep(10);
              }
          }) {}
    ~TCancelPresser() {
        mStop = true;
        mThread.join();
    }
    std::atomic<bool> pressed{false};

private:
    std::atomic<bool> mStop{false};
    std::thread mThread;
};

class LoopbackProgress : public window_test::WindowFixture {
protected:
    void SetUp() override {
        servers = loopback::FindServers();
        SKIP_WITHOUT_LOOPBACK(servers);
        window_test::WindowFixture::SetUp();
        folder = loopback::ScratchFolder("caelix-progress-test");
    }
    loopback::TServers servers;
    std::string folder;
};

TEST_F(LoopbackProgress, TheWholeAnswerArrivesIntoMemoryOrAFileAndNoDialogStays) {
    std::string bytes = "old";
    ASSERT_TRUE(DownloadWithProgress(servers.Http("/bytes/300000"), nullptr, &bytes));
    ASSERT_EQ(bytes.size(), 300000u);
    EXPECT_EQ(bytes.substr(0, 16), "0123456789abcdef");
    EXPECT_EQ(bytes.substr(299984), std::string("0123456789abcdef"));
    const std::string path = folder + "\\fetched.dat";
    ASSERT_TRUE(DownloadWithProgress(servers.Http("/bytes/20000"), &path, nullptr));
    EXPECT_EQ(loopback::ReadFile(path).size(), 20000u);
    EXPECT_FALSE(loopback::Exists(path + ".part"));
    HWND dialog = FindWindowA(nullptr, "Download");
    EXPECT_TRUE(dialog == nullptr || !IsWindowVisible(dialog));
    // A missing page is no data: the memory block is emptied, the file left.
    bytes = "old";
    EXPECT_FALSE(DownloadWithProgress(servers.Http("/missing"), nullptr, &bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(DownloadWithProgress(servers.Http("/missing"), &path, nullptr));
    EXPECT_EQ(loopback::ReadFile(path).size(), 20000u);
}

TEST_F(LoopbackProgress, CancelEndsASlowTransferAndLeavesTheOldFile) {
    const std::string path = folder + "\\kept.dat";
    loopback::WriteFile(path, "the old contents");
    const DWORD start = GetTickCount();
    bool answered = true;
    {
        TCancelPresser user;
        answered = DownloadWithProgress(servers.Http("/trickle"), &path, nullptr);
        EXPECT_TRUE(user.pressed);
    }
    EXPECT_FALSE(answered);
    EXPECT_LT(GetTickCount() - start, 20000u) << "the trickle would take a minute";
    EXPECT_EQ(loopback::ReadFile(path), "the old contents");
    EXPECT_FALSE(loopback::Exists(path + ".part"));
}

}  // namespace
