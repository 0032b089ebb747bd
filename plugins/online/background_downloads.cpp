/*
 * Runs downloads one at a time from a queue. While mBusy is true the front item is lent to the
 * worker and must stay in the queue, because the worker holds its bare pointer. OnDownloadDone
 * takes the item back, reports its result and starts the next one. Cancelling and dropping work
 * around the lent item.
 */
#include "plugins/online/background_downloads.h"

#include "foundation/core/lstring.h"
#include "foundation/time/info_lines.h"
#include "plugins/online/online_string_lists.h"
#include "plugins/online/plugins_online_services.h"

namespace {
// Not owned: setting another one frees nothing and hands the previous pointer back to the caller.
TBackgroundDownloads* gDownloads = nullptr;

void Redraw() {
    if (const auto redraw = PluginsOnlineServices().redrawAfterDownload) redraw();
}
}  // namespace

TBackgroundDownloads* GetBackgroundDownloads() { return gDownloads; }

TBackgroundDownloads* SetBackgroundDownloads(TBackgroundDownloads* downloads) {
    TBackgroundDownloads* previous = gDownloads;
    gDownloads = downloads;
    return previous;
}

TBackgroundDownloads::TBackgroundDownloads(std::unique_ptr<TDownloadWorker> worker) : mWorker(std::move(worker)) {}

TBackgroundDownloads::~TBackgroundDownloads() {
    // The worker goes first so that nothing is handed back into a freed queue; a request it
    // still holds stays with the queue's storage until then.
    mWorker.reset();
}

// True means that a download is under way, perhaps an earlier one. If the worker refuses the
// request, its completion has already run with kDownloadFailed when this returns.
bool TBackgroundDownloads::QueueBackgroundDownload(const std::string& url, const std::string& path,
                                                   TDownloadCompletion completion, void* reference,
                                                   const void* owner, uint64_t maxBytes) {
    auto item = std::make_unique<TBackgroundDownloadItem>();
    item->url = url;
    item->path = path;
    item->completion = completion;
    item->reference = reference;
    item->owner = owner;
    item->maxBytes = maxBytes;
    mQueue.push_back(std::move(item));
    if (!mBusy) StartNextDownload();
    return mBusy;
}

// Call only while mBusy is false, since items taken from the front here must not be with the
// worker. Loops until the worker accepts a request or the queue is empty.
void TBackgroundDownloads::StartNextDownload() {
    while (true) {
        if (mQueue.empty()) {
            Redraw();
            return;
        }
        // The oldest requests give way: with a limit of 3 and 5 queued, the first two are dropped
        // and the third is posted.
        while (mQueue.size() > kDownloadsKeptWaiting) {
            std::unique_ptr<TBackgroundDownloadItem> dropped = std::move(mQueue.front());
            mQueue.pop_front();
            if (dropped->completion != nullptr) dropped->completion(kDownloadDropped, dropped->reference);
        }
        mBusy = true;
        if (mWorker != nullptr && mWorker->Post(mQueue.front().get())) return;
        // A request the worker cannot take fails at once rather than waiting for ever.
        std::unique_ptr<TBackgroundDownloadItem> failed = std::move(mQueue.front());
        mQueue.pop_front();
        mBusy = false;
        mLastSucceeded = false;
        if (failed->completion != nullptr) failed->completion(kDownloadFailed, failed->reference);
    }
}

// Anything but the lent front item is ignored. A cancelled request skips its completion but still
// frees the worker for the next one.
void TBackgroundDownloads::OnDownloadDone(TBackgroundDownloadItem* request) {
    if (request == nullptr || !mBusy || mQueue.empty() || mQueue.front().get() != request) return;
    if (!request->cancelled && request->completion != nullptr) request->completion(request->result, request->reference);
    // Copied first, because pop_front frees the request.
    const int32_t result = request->result;
    mQueue.pop_front();
    mBusy = false;
    mLastSucceeded = result == kDownloadDone;
    if (mLastSucceeded) Redraw();
    StartNextDownload();
}

// Goes from back to front so that an erase does not shift the items still to be visited. Erased
// requests get no completion call, and a null owner matches nothing.
void TBackgroundDownloads::CancelRequestsOf(const void* owner) {
    if (owner == nullptr) return;
    for (size_t i = mQueue.size(); i-- > 0;) {
        if (mQueue[i]->owner != owner) continue;
        if (i == 0 && mBusy) mQueue[i]->cancelled = true;   // the worker holds it: finished when it returns
        else mQueue.erase(mQueue.begin() + std::ptrdiff_t(i));
    }
}

void DrawQueueStatusLine(const TBackgroundDownloads& downloads, TInfoLineDrawer& overlay) {
    constexpr int16_t kQueueStatusItem = 10;
    if (downloads.Count() == 0 || !downloads.LastDownloadSucceeded()) return;
    LStr255 line, count;
    line.AssignStringListItem(kWebSearchListID, kQueueStatusItem);
    count.AppendLong(int32_t(downloads.Count()));
    ReplaceFirstMarker(line, "@1", count);
    overlay.DrawTextLine(line);
}

// Leaves only the item the worker holds. Taking from the back and pushing to the front keeps the
// order: with A lent and B, C waiting, B is told first, then C, and the result is 2.
size_t TBackgroundDownloads::DropWaitingRequests() {
    const size_t keep = mBusy ? 1 : 0;
    std::deque<std::unique_ptr<TBackgroundDownloadItem>> waiting;
    while (mQueue.size() > keep) {
        waiting.push_front(std::move(mQueue.back()));
        mQueue.pop_back();
    }
    // Completions run after the queue is settled: one may queue again.
    for (auto& dropped : waiting)
        if (dropped->completion != nullptr) dropped->completion(kDownloadDropped, dropped->reference);
    return waiting.size();
}
