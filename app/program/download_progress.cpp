/*
 * Runs one download in the foreground while a small dialog shows how far it has come. The transfer
 * code calls back into a pass function between reads, and that function both keeps the dialog
 * alive and tells the transfer whether to go on. Bytes go to memory when a block is given and
 * otherwise to the file.
 */
#include "app/program/download_progress.h"

#include "foundation/core/lstring.h"
#include "framework/app/application.h"
#include "framework/framework_messages.h"
#include "framework/panes/pane.h"
#include "framework/windows/dialog_handler.h"
#include "framework/windows/window.h"
#include "plugins/online/online_string_lists.h"
#include "plugins/online/transfers.h"
#include "toolbox/result_codes.h"

namespace {

constexpr int16_t kLayout = 3094;
constexpr int16_t kCaptionItem = 65;
constexpr uint32_t kReadSize = 10000;
constexpr int kPassesPerRead = 4;

void SetText(LPane* pane, const std::string& text) {
    if (pane != nullptr) pane->SetCaption(LStr255(text.c_str()));
}

}  // namespace

bool DownloadWithProgress(const std::string& url, const std::string* path, std::string* memory) {
    // Without an open session or a destination it fails before a dialog appears.
    if (!IsOnlineSessionOpen() || (path == nullptr && memory == nullptr)) return false;
    StDialogHandler handler(kLayout, gApplication);
    handler.SetSleepTicks(0);   // the reads set the pace
    LWindow* dialog = handler.GetDialog();
    LPane* caption = dialog->FindPaneWithId(PaneIDT(FourCC("FCap")));
    LPane* name = dialog->FindPaneWithId(PaneIDT(FourCC("FNam")));
    LPane* done = dialog->FindPaneWithId(PaneIDT(FourCC("PDon")));
    if (caption != nullptr && name != nullptr) {
        caption->SetCaption(LStr255(kLinkTextsListID, kCaptionItem));
        // With no separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
        // shown; "a/b.jpg" shows "b.jpg".
        const std::string shown = path == nullptr ? std::string() : path->substr(path->find_last_of("\\/") + 1);
        SetText(name, shown);
        if (path == nullptr) {
            caption->HidePane();
            name->HidePane();
        }
    }
    SetText(done, "0");
    dialog->ShowPane();
    uint64_t shownKilobytes = 0;
    // Between reads the dialog runs a few passes: Cancel ends the transfer.
    const TTransferPass pass = [&](uint64_t total) {
        for (int i = 0; i < kPassesPerRead; ++i)
            if (handler.RunOnce() == msg_Cancel) return false;
        // The text is set only when the whole kilobyte count changes: 10000 bytes show 9, and
        // 10100 leave it alone.
        if (total / 1024 != shownKilobytes) {
            shownKilobytes = total / 1024;
            SetText(done, std::to_string(shownKilobytes));
        }
        return true;
    };
    if (memory != nullptr) {
        if (DownloadToMemory(url, *memory, pass, kReadSize)) return true;
        // A failed or cancelled transfer may leave part of the data, so the caller gets an empty
        // block.
        memory->clear();
        return false;
    }
    return DownloadIntoFile(url, *path, pass);
}
