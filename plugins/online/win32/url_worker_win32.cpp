#include "plugins/online/url_worker.h"

#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

namespace {

constexpr DWORD kPollMilliseconds = 20;
constexpr int kPollLimit = 3000;             // 60 s
constexpr DWORD kPieceMilliseconds = 15000;  // each connect, send and receive

// What the two threads share. The thread keeps its own reference, so a worker that
// outlives its owner at quit still finds it.
struct TWorkerShared {
    std::mutex lock;
    TBackgroundDownloadItem* slot = nullptr;   // handed over, taken by the worker
    bool stop = false;                         // set once: nothing is touched or posted after it
    HWND window = nullptr;
};

// The request as the worker runs it: its own copies, so that nothing of the queue's is
// read while the transfer runs.
struct TJob {
    TBackgroundDownloadItem* request = nullptr;
    std::string url, path;
    uint64_t maxBytes = 0;
};

bool Stopped(TWorkerShared& shared) {
    std::lock_guard<std::mutex> hold(shared.lock);
    return shared.stop;
}

// Whether the server answered with success; other schemes than HTTP have no status.
bool AnsweredSuccess(HINTERNET url) {
    DWORD status = 0, length = sizeof status;
    if (!HttpQueryInfoA(url, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &length, nullptr))
        return GetLastError() == ERROR_INTERNET_INCORRECT_HANDLE_TYPE;
    return status >= 200 && status < 300;
}

// The whole body into "<path>.part", renamed over the path once complete; at most maxBytes
// (0: any length). False on any failure, an answer that is not a success, a longer body or
// a stop; then no part file is left and the path is untouched.
bool FetchToFile(HINTERNET session, const TJob& job, TWorkerShared& shared) {
    if (session == nullptr) return false;
    HINTERNET url = InternetOpenUrlA(session, job.url.c_str(), nullptr, 0,
                                     INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI |
                                         INTERNET_FLAG_NO_COOKIES,
                                     0);
    if (url == nullptr) return false;
    const std::string part = job.path + ".part";
    bool ok = AnsweredSuccess(url);
    FILE* out = ok ? std::fopen(part.c_str(), "wb") : nullptr;
    if (out == nullptr) ok = false;
    uint64_t total = 0;
    char buffer[16384];
    while (ok) {
        if (Stopped(shared)) {
            ok = false;
            break;
        }
        // Asking what has arrived first keeps each read short, so a stop is seen between
        // pieces even when the server trickles.
        DWORD ready = 0, got = 0;
        if (!InternetQueryDataAvailable(url, &ready, 0, 0)) ok = false;
        else if (!InternetReadFile(url, buffer, ready == 0 ? 1 : std::min<DWORD>(ready, sizeof buffer), &got))
            ok = false;
        else if (got == 0) break;
        else {
            total += got;
            if (job.maxBytes != 0 && total > job.maxBytes) ok = false;
            else if (std::fwrite(buffer, 1, got, out) != got) ok = false;
        }
    }
    if (out != nullptr && std::fclose(out) != 0) ok = false;
    InternetCloseHandle(url);
    if (ok) ok = MoveFileExA(part.c_str(), job.path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
    if (!ok && out != nullptr) DeleteFileA(part.c_str());
    return ok;
}

HINTERNET OpenSession() {
    HINTERNET session = InternetOpenA("Caelix", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (session == nullptr) return nullptr;
    DWORD piece = kPieceMilliseconds;
    for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
        InternetSetOptionA(session, option, &piece, sizeof piece);
    return session;
}

struct TStart {
    std::shared_ptr<TWorkerShared> shared;
    HANDLE ready;   // set once the thread's message queue exists
};

DWORD WINAPI DownloadThreadProc(LPVOID argument) {
    std::shared_ptr<TWorkerShared> shared;
    {
        auto* start = static_cast<TStart*>(argument);
        shared = start->shared;
        MSG peek;
        PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE);   // makes the queue, so no post is lost
        SetEvent(start->ready);                             // start is the creator's: not touched after this
    }
    HINTERNET session = OpenSession();
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == kDownloadQuitMessage) break;
        if (message.message != kDownloadRequestMessage) continue;
        // The message only wakes the worker: what to fetch comes from the slot.
        TJob job;
        {
            std::lock_guard<std::mutex> hold(shared->lock);
            if (shared->stop) break;
            if (shared->slot == nullptr) continue;
            job.request = shared->slot;
            shared->slot = nullptr;
            job.url = job.request->url;
            job.path = job.request->path;
            job.maxBytes = job.request->maxBytes;
        }
        const int32_t result = FetchToFile(session, job, *shared) ? kDownloadDone : kDownloadFailed;
        std::lock_guard<std::mutex> hold(shared->lock);
        if (shared->stop) break;   // the queue may be gone
        job.request->result = result;
        PostMessageA(shared->window, kDownloadDoneMessage, WPARAM(job.request), 0);
    }
    if (session != nullptr) InternetCloseHandle(session);
    return 0;
}

class TAsyncURLToFile : public TDownloadWorker {
public:
    TAsyncURLToFile(HWND window, TDownloadAnnounce announce)
        : mShared(std::make_shared<TWorkerShared>()), mAnnounce(announce) {
        mShared->window = window;
        TStart start{mShared, CreateEventA(nullptr, TRUE, FALSE, nullptr)};
        if (start.ready == nullptr) return;
        mThread = CreateThread(nullptr, 0, DownloadThreadProc, &start, 0, &mThreadId);
        if (mThread == nullptr) mThreadId = 0;
        else WaitForSingleObject(start.ready, INFINITE);
        CloseHandle(start.ready);
    }
    // The transfer in flight stops at its next piece; its completion never runs. A worker
    // still held up by the network after the limit is left to end by itself: it touches
    // nothing of the queue's any more.
    ~TAsyncURLToFile() override {
        if (mThread == nullptr) return;
        {
            std::lock_guard<std::mutex> hold(mShared->lock);
            mShared->stop = true;
            mShared->slot = nullptr;
        }
        PostThreadMessageA(mThreadId, kDownloadQuitMessage, 0, 0);
        for (int polls = 0; IsRunning() && polls < kPollLimit; ++polls) Sleep(kPollMilliseconds);
        CloseHandle(mThread);
    }
    bool IsRunning() const { return mThread != nullptr && WaitForSingleObject(mThread, 0) == WAIT_TIMEOUT; }

    bool Post(TBackgroundDownloadItem* request) override {
        if (mThread == nullptr || request == nullptr) return false;
        {
            std::lock_guard<std::mutex> hold(mShared->lock);
            mShared->slot = request;
        }
        if (mAnnounce != nullptr) mAnnounce(request);
        if (PostThreadMessageA(mThreadId, kDownloadRequestMessage, 0, 0) != 0) return true;
        std::lock_guard<std::mutex> hold(mShared->lock);
        mShared->slot = nullptr;
        if (mAnnounce != nullptr) mAnnounce(nullptr);
        return false;
    }

private:
    std::shared_ptr<TWorkerShared> mShared;
    TDownloadAnnounce mAnnounce;
    HANDLE mThread = nullptr;
    DWORD mThreadId = 0;
};

}  // namespace

std::unique_ptr<TDownloadWorker> MakeURLWorker(void* window, TDownloadAnnounce announce) {
    auto worker = std::make_unique<TAsyncURLToFile>(static_cast<HWND>(window), announce);
    if (!worker->IsRunning()) return nullptr;
    return worker;
}
