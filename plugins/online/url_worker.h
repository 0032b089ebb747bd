#pragma once
// The download worker thread: fetches one URL at a time into a file and posts the request
// back to a window of the user-interface thread (message WM_USER+58, the request as wParam),
// whose procedure hands it to the queue. Windows only.
#include <cstdint>
#include <memory>

#include "plugins/online/background_downloads.h"

constexpr uint32_t kDownloadDoneMessage = 0x400 + 58;
constexpr uint32_t kDownloadRequestMessage = 0x400 + 59;
constexpr uint32_t kDownloadQuitMessage = 0x400 + 60;

// Called on the user-interface thread for each request handed to the worker, before it runs
// (the frame window accepts only the request it was told of).
using TDownloadAnnounce = void (*)(TBackgroundDownloadItem* request);

// The worker that posts its results to the window; null when no thread can be started.
std::unique_ptr<TDownloadWorker> MakeURLWorker(void* window, TDownloadAnnounce announce);
