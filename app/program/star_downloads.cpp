/*
 * Owns the process's one download queue and turns the star download commands into changes of the
 * automatic switch, redraws and dropped requests. The queue is published through
 * SetBackgroundDownloads, and the commands look it up there, so they cope with its absence. A
 * request the worker announces goes to the frame window together with FinishDownload, which hands
 * the finished request back to the queue.
 */
#include "app/program/star_downloads.h"

#include <memory>

#include "app/app_commands.h"
#include "foundation/io/find_data_file.h"
#include "foundation/os/frame_window.h"
#include "framework/commander/commander.h"
#include "framework/winproc/online_services.h"
#include "plugins/online/background_downloads.h"
#include "plugins/online/url_worker.h"
#include "scene/pane/scene.h"
#include "stars/catalogues/usno_chunked_di.h"
#include "stars/layer/catalogue_folder.h"

namespace {

std::unique_ptr<TBackgroundDownloads> gQueue;

// The cast holds because AnnounceDownload registers this function together with a
// TBackgroundDownloadItem.
void FinishDownload(DownloadRequest request) {
    if (TBackgroundDownloads* queue = GetBackgroundDownloads())
        queue->OnDownloadDone(static_cast<TBackgroundDownloadItem*>(request));
}

// The frame window completes only the request it was told of.
void AnnounceDownload(TBackgroundDownloadItem* request) { SetDownloadInFlight(request, FinishDownload); }

}  // namespace

void StartBackgroundDownloads() {
    if (gQueue) return;
    gQueue = std::make_unique<TBackgroundDownloads>(MakeURLWorker(gFrameWindow, AnnounceDownload));
    SetBackgroundDownloads(gQueue.get());
}

void StopBackgroundDownloads() {
    if (!gQueue) return;
    // The published pointer and the request in flight are cleared before the queue is destroyed,
    // so a late completion finds no queue to call.
    SetBackgroundDownloads(nullptr);
    SetDownloadInFlight(nullptr, nullptr);
    gQueue.reset();
}

void LoadStarDataSets(TLHList& list) {
    std::string folder;
    const std::string name = CatalogueFolderName();
    LStr255 item;
    item.AssignRaw(name.data(), name.size());
    if (ResolveFolderKind(kDataFolderKind, item, true, folder)) LoadFileChunkedCatalogues(list, folder);
}

bool HandleStarDownloadCommand(int32_t command) {
    if (command == cmd_AutomaticStarDownloads) {
        SetAutomaticStarDownloads(!AutomaticStarDownloads());
        if (AutomaticStarDownloads()) TScene::RedrawAllScenes(false);
        return true;
    }
    if (command == cmd_StopDownloads) {
        SetAutomaticStarDownloads(false);
        if (TBackgroundDownloads* downloads = GetBackgroundDownloads()) downloads->DropWaitingRequests();
        return true;
    }
    if (command == cmd_DownloadStarsNow) {
        const bool was = AutomaticStarDownloads();
        SetAutomaticStarDownloads(true);
        TScene::RedrawAllScenes(true);
        // The requests have to be made inside the redraw, because the earlier setting is back
        // right after it: a switch that was off goes on, then off again.
        SetAutomaticStarDownloads(was);
        return true;
    }
    return false;
}

bool GetStarDownloadCommandStatus(int32_t command, bool& enabled, bool& usesMark, uint16_t& mark) {
    if (command == cmd_StopDownloads) {
        const TBackgroundDownloads* downloads = GetBackgroundDownloads();
        enabled = downloads != nullptr && downloads->Count() > 0;
        usesMark = false;
        mark = 0;
        return true;
    }
    if (command != cmd_AutomaticStarDownloads && command != cmd_DownloadStarsNow) return false;
    enabled = GetBackgroundDownloads() != nullptr;
    usesMark = command == cmd_AutomaticStarDownloads;
    // With the switch on, the automatic command gets kCheckMark, while cmd_DownloadStarsNow gets
    // usesMark false and mark 0.
    mark = usesMark && AutomaticStarDownloads() ? kCheckMark : 0;
    return true;
}
