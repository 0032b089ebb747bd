#include "plugins/online/url_worker.h"

#include <windows.h>
#include <wininet.h>

#include <cstdio>

namespace {

constexpr DWORD kPollMilliseconds = 20;
constexpr int kPollLimit = 3000;   // 60 s

// The whole body into the file, at most maxBytes of it (0: any length); false on any failure,
// an answer other than 200 for HTTP, or a longer body. A failed file is removed.
bool FetchToFile(HINTERNET session, const TBackgroundDownloadItem& request) {
    if (session == nullptr) return false;
    HINTERNET url = InternetOpenUrlA(session, request.url.c_str(), nullptr, 0,
                                     INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI |
                                         INTERNET_FLAG_NO_COOKIES,
                                     0);
    if (url == nullptr) return false;
    bool ok = true;
    DWORD status = 0, length = sizeof status;
    if (HttpQueryInfoA(url, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &length, nullptr) &&
        status != 200)
        ok = false;
    FILE* out = ok ? std::fopen(request.path.c_str(), "wb") : nullptr;
    if (out == nullptr) ok = false;
    uint64_t total = 0;
    char buffer[16384];
    while (ok) {
        DWORD got = 0;
        if (!InternetReadFile(url, buffer, sizeof buffer, &got)) ok = false;
        else if (got == 0) break;
        else {
            total += got;
            if (request.maxBytes != 0 && total > request.maxBytes) ok = false;
            else if (std::fwrite(buffer, 1, got, out) != got) ok = false;
        }
    }
    if (out != nullptr && std::fclose(out) != 0) ok = false;
    InternetCloseHandle(url);
    if (!ok && out != nullptr) std::remove(request.path.c_str());
    return ok;
}

struct TStart {
    HWND window;
    HANDLE ready;   // set once the thread's message queue exists
};

DWORD WINAPI DownloadThreadProc(LPVOID argument) {
    auto* start = static_cast<TStart*>(argument);
    const HWND window = start->window;
    MSG peek;
    PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE);   // makes the queue, so no post is lost
    SetEvent(start->ready);                             // start is the creator's: not touched after this
    HINTERNET session = InternetOpenA("Caelix", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == kDownloadQuitMessage) break;
        if (message.message != kDownloadRequestMessage) continue;
        auto* request = reinterpret_cast<TBackgroundDownloadItem*>(message.wParam);
        request->result = FetchToFile(session, *request) ? kDownloadDone : kDownloadFailed;
        PostMessageA(window, kDownloadDoneMessage, WPARAM(request), 0);
    }
    if (session != nullptr) InternetCloseHandle(session);
    return 0;
}

class TAsyncURLToFile : public TDownloadWorker {
public:
    TAsyncURLToFile(HWND window, TDownloadAnnounce announce) : mAnnounce(announce) {
        TStart start{window, CreateEventA(nullptr, TRUE, FALSE, nullptr)};
        if (start.ready == nullptr) return;
        mThread = CreateThread(nullptr, 0, DownloadThreadProc, &start, 0, &mThreadId);
        if (mThread == nullptr) mThreadId = 0;
        else WaitForSingleObject(start.ready, INFINITE);
        CloseHandle(start.ready);
    }
    ~TAsyncURLToFile() override {
        if (mThread == nullptr) return;
        PostThreadMessageA(mThreadId, kDownloadQuitMessage, 0, 0);
        for (int polls = 0; IsRunning() && polls < kPollLimit; ++polls) Sleep(kPollMilliseconds);
        if (IsRunning()) TerminateThread(mThread, 1);
        CloseHandle(mThread);
    }
    bool IsRunning() const { return mThread != nullptr && WaitForSingleObject(mThread, 0) == WAIT_TIMEOUT; }

    bool Post(TBackgroundDownloadItem* request) override {
        if (mThread == nullptr) return false;
        if (mAnnounce != nullptr) mAnnounce(request);
        return PostThreadMessageA(mThreadId, kDownloadRequestMessage, WPARAM(request), 0) != 0;
    }

private:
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
