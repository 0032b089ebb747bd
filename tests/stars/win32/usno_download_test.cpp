// Star data-set chunks fetched through WinInet on the download worker from a loopback HTTP
// server of the test's own: a chunk asked for on one frame is drawn on a later one, a refused
// or missing chunk ends empty, and an answer over the size cap is cut off and removed.
// Sockets first: the server header brings winsock2 before windows.h.
#include "stars/win32/loopback_server.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "plugins/online/background_downloads.h"
#include "plugins/online/url_worker.h"
#include "stars/catalogues/usno_chunked_di.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "stars/star_test_support.h"
#include "stars/usno_test_support.h"
#include "support/test_environment.h"

namespace {

using namespace usno_test;

// A window procedure is a plain function and can't reach the fixture, so the queue is handed to it
// through this pointer. SetUp fills it and TearDown clears it.
TBackgroundDownloads* gQueue = nullptr;

// Turns the worker's completion message into a call to OnDownloadDone, with the finished item's
// pointer carried in wParam. It runs inside DispatchMessageA on the test's own thread, so a
// download counts as done only when the test pumps messages.
LRESULT CALLBACK DoneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kDownloadDoneMessage && gQueue != nullptr) {
        gQueue->OnDownloadDone(reinterpret_cast<TBackgroundDownloadItem*>(wParam));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class USNODownloads : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASSA type{};
        type.lpfnWndProc = DoneWindowProc;
        type.hInstance = GetModuleHandleA(nullptr);
        type.lpszClassName = "CaelixTestDownloadsWindow";
        // The class is not unregistered between tests, so in the second test of one process this
        // call fails because the name is taken. CreateWindowA then finds the earlier registration,
        // and its result is the one checked.
        RegisterClassA(&type);
        window = CreateWindowA(type.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, type.hInstance, nullptr);
        ASSERT_NE(window, nullptr);
        // The window must exist first, because its handle is what the worker is given for its
        // messages.
        std::unique_ptr<TDownloadWorker> worker = MakeURLWorker(window, nullptr);
        ASSERT_NE(worker, nullptr);
        queue = std::make_unique<TBackgroundDownloads>(std::move(worker));
        gQueue = queue.get();
        previous = SetBackgroundDownloads(queue.get());
        // The placeholders give way to the set's name and the chunk's file name: column 5, row 6
        // of Pleiades is asked for as /sets/Pleiades/Pleiades_5_6.dat, the path the tests put on
        // the server.
        SetChunkURLTemplate("http://127.0.0.1:" + std::to_string(server.Port()) + "/sets/_dir_/_fn_");
        SetAutomaticStarDownloads(true);
        folder = caelix_test::MakeScratchFolder("usno-downloads");
    }
    // The handler owns its data sets and goes while the queue still exists. The window goes after
    // the queue and its worker, which were built on its handle.
    void TearDown() override {
        SetAutomaticStarDownloads(false);
        SetChunkURLTemplate("");
        SetBackgroundDownloads(previous);
        handler.reset();
        queue.reset();
        gQueue = nullptr;
        // TearDown runs even when an assertion in SetUp has failed, so the window may be null
        // here.
        if (window != nullptr) DestroyWindow(window);
    }
    // Dispatches messages until the queue is idle (at most 20 s).
    void PumpUntilIdle() {
        const DWORD start = GetTickCount();
        // The unsigned subtraction gives the right elapsed time even if the tick count wraps to
        // zero during the wait.
        while (queue->IsBusy() && GetTickCount() - start < 20000) {
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
            Sleep(5);
        }
        EXPECT_FALSE(queue->IsBusy());
    }
    TStarFrame Frame(star_test::TTestProjection& projection) {
        TStarFrame frame;
        frame.projection = &projection;
        frame.canvas = &canvas;
        frame.view = projection.View();
        frame.levelLimit = 650;
        frame.sizeReference = 650;
        return frame;
    }

    TLoopbackServer server;
    HWND window = nullptr;
    std::unique_ptr<TBackgroundDownloads> queue;
    TBackgroundDownloads* previous = nullptr;
    std::string folder;
    std::unique_ptr<TStarLH> handler = std::make_unique<TStarLH>();
    star_test::TRecordingCanvas canvas;
};

TEST_F(USNODownloads, AChunkAskedForOnOneFrameIsDrawnOnALaterOne) {
    server.Put("/sets/Pleiades/Pleiades_5_6.dat", ChunkBytes(Pleiades()));
    auto owned = std::make_unique<TUSNOChunkedDI>(folder, "Pleiades", DataSetHeader(), true);
    // Kept for the state checks below. The handler takes ownership on the next line, so the
    // pointer is valid until TearDown resets the handler.
    TUSNOChunkedDI* di = owned.get();
    handler->AddDI(std::move(owned));
    TStarLayer layer(nullptr, handler.get());
    star_test::TTestProjection projection(56.75, 24.1, 3, 600, 600);
    layer.DrawFrame(Frame(projection), false);
    EXPECT_TRUE(canvas.discs.empty());
    EXPECT_EQ(di->GetSlotState(kPleiadesColumn, kPleiadesRow), kChunkRequested);
    PumpUntilIdle();
    // A finished download doesn't load the stars. It puts the slot back to not tried, with the
    // file now on disk, and the next frame reads it from there.
    EXPECT_EQ(di->GetSlotState(kPleiadesColumn, kPleiadesRow), kChunkNotTried);
    EXPECT_TRUE(std::filesystem::exists(di->ChunkFilePath(kPleiadesColumn, kPleiadesRow)));
    layer.DrawFrame(Frame(projection), false);
    // The count rules out missing and extra discs, and the loop then checks that a disc lies
    // within one pixel of each star on both axes.
    ASSERT_EQ(canvas.discs.size(), Pleiades().size());
    for (const TFixtureStar& star : Pleiades()) {
        FPoint p;
        projection.ProjectFromFrame(4, star_test::Direction(star.ra, star.dec), p);
        const bool drawn = std::any_of(canvas.discs.begin(), canvas.discs.end(), [&](const star_test::TDrawnDisc& d) {
            return std::fabs(d.point.h - p.h) < 1.0 && std::fabs(d.point.v - p.v) < 1.0;
        });
        EXPECT_TRUE(drawn) << star.name;
    }
}

TEST_F(USNODownloads, RefusedAndMissingChunksEndEmptyAndAreNotAskedAgain) {
    server.Put("/sets/Pleiades/Pleiades_1_1.dat", std::vector<unsigned char>(25, 7));   // not whole records
    TUSNOChunkedDI di(folder, "Pleiades", DataSetHeader(), true);
    uint32_t size = 0;
    // Called for the request it queues, not for its result.
    di.GetChunkData(1, 1, 0.0, size);
    di.GetChunkData(2, 1, 0.0, size);   // the server has no such file
    PumpUntilIdle();
    EXPECT_EQ(server.Requests(), 2);
    for (int32_t column : {1, 2}) {
        EXPECT_EQ(di.GetSlotState(column, 1), kChunkDownloadFailed) << column;
        EXPECT_EQ(di.GetChunkData(column, 1, 0.0, size), nullptr);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder + "Pleiades"),
                            std::filesystem::directory_iterator()),
              1);   // only the marker
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(USNODownloads, AnAnswerOverTheSizeCapFailsAndLeavesNoFile) {
    server.Put("/big", std::vector<unsigned char>(100000, 1));
    server.Put("/small", std::vector<unsigned char>(100, 1));
    // Static, so that the lambda can use it without a capture. It outlives the test, hence the
    // clear for a repeated run in the same process.
    static std::vector<int32_t> results;
    results.clear();
    auto done = [](int32_t result, void*) { results.push_back(result); };
    const std::string base = "http://127.0.0.1:" + std::to_string(server.Port());
    // The last argument is the cap in bytes: 100000 is over 65536 and must fail, while 100 is
    // under it and must arrive whole. The small download also shows that the queue carries on
    // after a failure.
    queue->QueueBackgroundDownload(base + "/big", folder + "big.part", done, nullptr, nullptr, 65536);
    queue->QueueBackgroundDownload(base + "/small", folder + "small.part", done, nullptr, nullptr, 65536);
    PumpUntilIdle();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], kDownloadFailed);
    EXPECT_EQ(results[1], kDownloadDone);
    EXPECT_FALSE(std::filesystem::exists(folder + "big.part"));
    EXPECT_EQ(std::filesystem::file_size(folder + "small.part"), 100u);
}

}  // namespace
