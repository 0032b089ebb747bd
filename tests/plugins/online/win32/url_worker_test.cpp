// The download worker against the loopback server: a file arrives whole or not at all, an
// error page is no data, and quitting during a slow transfer neither waits for it nor
// leaves a part file.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "plugins/online/url_worker.h"
#include "tests/plugins/online/win32/loopback_support.h"

namespace {

TBackgroundDownloads* gQueue = nullptr;
std::vector<int32_t> gResults;

void Record(int32_t result, void*) { gResults.push_back(result); }

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kDownloadDoneMessage) {
        if (gQueue != nullptr) gQueue->OnDownloadDone(reinterpret_cast<TBackgroundDownloadItem*>(wParam));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class LoopbackWorker : public testing::Test {
protected:
    void SetUp() override {
        servers = loopback::FindServers();
        SKIP_WITHOUT_LOOPBACK(servers);
        WNDCLASSA type{};
        type.lpfnWndProc = FrameProc;
        type.hInstance = GetModuleHandleA(nullptr);
        type.lpszClassName = "LoopbackWorkerFrame";
        RegisterClassA(&type);
        window = CreateWindowA("LoopbackWorkerFrame", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        folder = loopback::ScratchFolder("caelix-worker-test");
        gResults.clear();
        queue = std::make_unique<TBackgroundDownloads>(MakeURLWorker(window, nullptr));
        gQueue = queue.get();
    }
    void TearDown() override {
        gQueue = nullptr;
        queue.reset();
        if (window != nullptr) DestroyWindow(window);
        UnregisterClassA("LoopbackWorkerFrame", GetModuleHandleA(nullptr));
    }
    bool WaitForResults(size_t count) {
        return loopback::PumpUntil([&] { return gResults.size() >= count; });
    }

    loopback::TServers servers;
    HWND window = nullptr;
    std::string folder;
    std::unique_ptr<TBackgroundDownloads> queue;
};

TEST_F(LoopbackWorker, AFileArrivesWholeUnderItsNameWithNoPartFileLeft) {
    const std::string target = folder + "\\bytes.dat";
    queue->QueueBackgroundDownload(servers.Http("/bytes/50000"), target, Record, nullptr);
    ASSERT_TRUE(WaitForResults(1));
    EXPECT_EQ(gResults[0], kDownloadDone);
    const std::string bytes = loopback::ReadFile(target);
    ASSERT_EQ(bytes.size(), 50000u);
    EXPECT_EQ(bytes.substr(16, 16), "0123456789abcdef");
    EXPECT_FALSE(loopback::Exists(target + ".part"));
    EXPECT_TRUE(queue->LastDownloadSucceeded());
}

// An error page is not data: the old file stays as it was.
TEST_F(LoopbackWorker, AMissingFileFailsAndLeavesTheOldFileAlone) {
    const std::string target = folder + "\\kept.dat";
    loopback::WriteFile(target, "old contents");
    queue->QueueBackgroundDownload(servers.Http("/missing"), target, Record, nullptr);
    queue->QueueBackgroundDownload(servers.Http("/missing"), folder + "\\new.dat", Record, nullptr);
    ASSERT_TRUE(WaitForResults(2));
    EXPECT_EQ(gResults[0], kDownloadFailed);
    EXPECT_EQ(gResults[1], kDownloadFailed);
    EXPECT_EQ(loopback::ReadFile(target), "old contents");
    EXPECT_FALSE(loopback::Exists(folder + "\\new.dat"));
    EXPECT_FALSE(loopback::Exists(target + ".part"));
    EXPECT_FALSE(queue->LastDownloadSucceeded());
}

TEST_F(LoopbackWorker, QuittingDuringASlowTransferStopsItWithoutACompletionOrPartFile) {
    const std::string target = folder + "\\slow.dat";
    queue->QueueBackgroundDownload(servers.Http("/trickle"), target, Record, nullptr);
    // The part file is open: the body is arriving.
    ASSERT_TRUE(loopback::PumpUntil([&] { return loopback::Exists(target + ".part"); }));
    Sleep(500);
    const auto start = std::chrono::steady_clock::now();
    gQueue = nullptr;
    queue.reset();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 20.0);   // one piece's time-out at most, not the whole transfer
    loopback::PumpUntil([] { return false; }, 300);   // a late hand-back would come now
    EXPECT_TRUE(gResults.empty());
    EXPECT_FALSE(loopback::Exists(target + ".part"));
    EXPECT_FALSE(loopback::Exists(target));
}

}  // namespace
