#pragma once
// The background download queue: requests are queued and completed on the user-interface
// thread, one transfer at a time runs on a worker. Every request ends in exactly one call of
// its completion (0 done, -43 failed, -47 dropped because more than ten were waiting), unless
// its owner cancels it first: an owner that dies takes its requests with it.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

constexpr int32_t kDownloadDone = 0;
constexpr int32_t kDownloadFailed = -43;
constexpr int32_t kDownloadDropped = -47;
constexpr size_t kDownloadsKeptWaiting = 10;

class TInfoLineDrawer;

using TDownloadCompletion = void (*)(int32_t result, void* reference);

struct TBackgroundDownloadItem {
    std::string url;
    std::string path;
    TDownloadCompletion completion = nullptr;
    void* reference = nullptr;
    const void* owner = nullptr;   // whose requests these are, for cancelling
    uint64_t maxBytes = 0;         // a longer transfer fails; 0: no limit
    int32_t result = 0;            // written by the worker
    bool cancelled = false;        // the owner went away while it was in flight
};

// Runs one transfer at a time and hands each request back on the user-interface thread
// (through TBackgroundDownloads::OnDownloadDone). False when it cannot take the request.
class TDownloadWorker {
public:
    virtual ~TDownloadWorker() = default;
    virtual bool Post(TBackgroundDownloadItem* request) = 0;
};

class TBackgroundDownloads {
public:
    explicit TBackgroundDownloads(std::unique_ptr<TDownloadWorker> worker);
    ~TBackgroundDownloads();

    // Queues a request and starts it when nothing runs; true while a transfer runs.
    bool QueueBackgroundDownload(const std::string& url, const std::string& path, TDownloadCompletion completion,
                                 void* reference, const void* owner = nullptr, uint64_t maxBytes = 0);
    // The worker's hand-back of the request in flight; anything else is ignored.
    void OnDownloadDone(TBackgroundDownloadItem* request);
    // Forgets the owner's requests without calling their completions; one in flight is
    // finished quietly when it comes back.
    void CancelRequestsOf(const void* owner);
    // Ends every request that waits with a drop (-47), so its owner may ask again later;
    // the one in flight finishes. The number dropped.
    size_t DropWaitingRequests();

    bool IsBusy() const { return mBusy; }
    size_t Count() const { return mQueue.size(); }
    bool LastDownloadSucceeded() const { return mLastSucceeded; }
    TBackgroundDownloadItem* InFlight() const { return mBusy ? mQueue.front().get() : nullptr; }

private:
    void StartNextDownload();

    std::unique_ptr<TDownloadWorker> mWorker;
    std::deque<std::unique_ptr<TBackgroundDownloadItem>> mQueue;   // front: oldest, in flight when busy
    bool mBusy = false;
    bool mLastSucceeded = false;
};

// The program's queue (null when there is none: nothing is downloaded).
TBackgroundDownloads* GetBackgroundDownloads();
// Installs a queue and returns the previous one (tests put it back).
TBackgroundDownloads* SetBackgroundDownloads(TBackgroundDownloads* downloads);

// The information overlay's line of the queue (string list 10067 item 10, "@1" the number of
// requests, the running one included): nothing while the queue is empty, nor before the
// run's first finished download or after a failed one.
void DrawQueueStatusLine(const TBackgroundDownloads& downloads, TInfoLineDrawer& overlay);
