/*
 * Lists the files of the graph folder that the Go menu can use and gives each a command number, so
 * that a menu choice leads back to its file. The constructor fills two parallel collections:
 * entries, which are sorted for the menu, and records, which FindRecord searches by command.
 * GetGraphFileList builds the one shared list on first use and returns it from then on.
 */
#include "planner/graphs/win32/graph_files.h"

#include <algorithm>

#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "foundation/os/file_types.h"
#include "foundation/os/spec_names.h"
#include "framework/files/file_finder.h"

namespace {

constexpr int16_t kGraphFolderItem = 16;
// A menu item's command travels in 16 bits: a folder of more files lists no further.
constexpr int32_t kLastCommand = 0xFFFF;

std::unique_ptr<TGraphFileList> gGraphFiles;

}  // namespace

TGraphFileList::TGraphFileList(const std::string& folder, int32_t firstCommand) {
    int32_t command = firstCommand;
    TFileFinder finder;
    FSSpec spec;
    bool isFolder = false;
    const LStr255 folderPath(folder.c_str());
    for (int16_t index = 1; finder.FindNext(&index, 0, 0, folderPath, spec, false, isFolder); ++index) {
        if (command > kLastCommand) break;
        if (isFolder) continue;
        try {
            bool usable = true;
            const OSType type = GetFileTypeFromName(spec, &usable);
            // Skipped files come before the number is taken, so they use up no command.
            if (!usable || !IsGoFileType(type)) continue;
            LStr255 name;
            GetSpecName(spec, name, false);
            TGoMenuOrderingItem item;
            // The number is fixed before sorting and travels with the entry, so menu order has no
            // influence on which file a command opens.
            item.command = command++;
            GoEntryText(name, item);
            mRecords.push_back(TTranslationItem{item.command, spec, type});
            mEntries.push_back(item);
        } catch (const LException&) {
            // That file is left out; the listing goes on.
        }
    }
    // Entries that compare equal keep the order in which the folder was read.
    std::stable_sort(mEntries.begin(), mEntries.end(), GoEntryPrecedes);
}

const TTranslationItem* TGraphFileList::FindRecord(int32_t command) const {
    const auto found =
        std::find_if(mRecords.begin(), mRecords.end(), [&](const TTranslationItem& r) { return r.command == command; });
    return found != mRecords.end() ? &*found : nullptr;
}

const TGraphFileList* GetGraphFileList() {
    if (gGraphFiles != nullptr) return gGraphFiles.get();
    // Without its name the data folder itself would be listed.
    if (LStr255(kFolderNamesListID, kGraphFolderItem).Length() == 0) return nullptr;
    std::string folder;
    // A failed lookup stores nothing, so a later call tries again.
    if (!ResolveNamedFolder(kDataFolderKind, kFolderNamesListID, kGraphFolderItem, false, folder)) return nullptr;
    gGraphFiles = std::make_unique<TGraphFileList>(folder, cmd_FirstGraphFile);
    return gGraphFiles.get();
}

void ResetGraphFileListForTesting() { gGraphFiles.reset(); }
