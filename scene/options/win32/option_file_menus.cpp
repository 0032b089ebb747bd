// The view-option files' dialogs, the saved-options submenu and the alert of a file that
// cannot be applied.
#include <string>

#include "foundation/io/program_folders.h"
#include "foundation/os/file_types.h"
#include "framework/commander/commander.h"
#include "framework/files/file_dialog.h"
#include "framework/files/file_finder.h"
#include "framework/framework_string_lists.h"
#include "framework/menus/menu.h"
#include "framework/menus/menu_bar.h"
#include "framework/windows/alert.h"
#include "location/location_string_lists.h"
#include "scene/options/option_file_menus.h"
#include "scene/options/options_manager.h"
#include "scene/scene_commands.h"

namespace {

constexpr int16_t kSaveTitleItem = 3;
constexpr int16_t kSaveNameItem = 4;
constexpr int16_t kBusyFileItem = 5;
constexpr int16_t kDamagedFileItem = 6;
constexpr int16_t kMakeDefaultsItem = 19;
constexpr int16_t kMakeDefaultsExplanationItem = 20;
constexpr OSType kOptionsType = FourCC("xOPT");
constexpr OSType kDocumentType = FourCC("xDOC");
// The end command is excluded: the last file gets the command just before it.
constexpr int32_t kSavedFilesMax = cmd_SavedOptionsEnd - cmd_FirstSavedOptions;

// The submenu that starts with the default-options item, in the current menu bar.
LMenu* FindSavedOptionsMenu() {
    LMenuBar* bar = LMenuBar::GetCurrent();
    if (bar == nullptr) return nullptr;
    // The walk starts from null and moves through the bar's menus. The submenu is known by two of
    // its commands, not by its title or place; position 0 means the command is absent.
    for (LMenu* menu = nullptr; bar->NextMenu(menu);)
        if (menu->PositionOfCommand(cmd_DefaultOptions) != 0 && menu->PositionOfCommand(cmd_ApplyOtherOptions) != 0)
            return menu;
    return nullptr;
}

}  // namespace

void ReportOptionFileFailure(int32_t code) {
    // A file that is not there is passed over in silence.
    if (code == fnfErr) return;
    LCommander* application = GetApplicationCommander();
    // No alert appears while the application commander is missing or off duty.
    if (application == nullptr || !application->IsOnDuty()) return;
    ShowAlertDialog(0, kProgramMessagesListID,
                    LStr255(kProgramMessagesListID, code == -49 ? kBusyFileItem : kDamagedFileItem), LStr255(),
                    kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}

bool ConfirmSaveDefaultOptions() {
    // Any answer other than OK counts as a refusal.
    return ShowAlertDialog(0, kProgramMessagesListID, LStr255(kProgramMessagesListID, kMakeDefaultsItem),
                           LStr255(kProgramMessagesListID, kMakeDefaultsExplanationItem), kAlertKeepTitle,
                           kAlertKeepTitle, kAlertHideButton) == kAlertAnswerOK;
}

int16_t SavedOptionsMenuItemCount() {
    const LMenu* menu = FindSavedOptionsMenu();
    // Counts every item, the fixed ones included; 0 also stands for no such submenu.
    return menu != nullptr ? int16_t(menu->ItemCount()) : 0;
}

void UOptions::SaveFileAs() {
    std::string folder;
    if (!ResolveOptionsFolder(true, folder)) return;
    FileDialogRecord dialog;
    dialog.SetFilterForType(kOptionsType);
    dialog.SetTitle(LStr255(kDataFoldersListID, kSaveTitleItem));
    dialog.SetInitialFolder(0, 0, LStr255(folder.c_str()));
    FSSpec spec;
    LStr255 name;
    // Nothing is written unless the dialog is confirmed.
    if (dialog.AskSave(spec, name, LStr255(kDataFoldersListID, kSaveNameItem), nullptr)) WriteOptionsFile(spec, 2);
}

bool UOptions::ChooseAndApplyFile() {
    std::string folder;
    if (!ResolveOptionsFolder(true, folder)) return false;
    FileDialogRecord dialog;
    dialog.SetFilterForType(kDocumentType);
    dialog.SetInitialFolder(0, 0, LStr255(folder.c_str()));
    FSSpec spec;
    LStr255 name;
    // Cancelling gives the same false as a file that could not be applied.
    if (!dialog.AskOpen(spec, name)) return false;
    return ApplyFile(spec, true);
}

void UOptions::RebuildOptionFilesMenu() {
    LMenu* menu = FindSavedOptionsMenu();
    if (menu == nullptr) return;
    // The last two items are fixed and stay. The loop goes upwards from the one above them and
    // deletes until it meets the default-options item, so earlier positions do not shift and n
    // ends on that item.
    int16_t n = int16_t(menu->ItemCount() - 2);
    if (n <= 0) return;
    while (n > 0 && menu->CommandAtPosition(n) != cmd_DefaultOptions) menu->DeleteItemAt(n--);
    mSavedFiles.clear();
    std::string folder;
    // By now the old items and their files are gone, so without a folder the submenu keeps just
    // its fixed items.
    if (!ResolveOptionsFolder(false, folder)) return;
    TFileFinder finder;
    FSSpec spec;
    bool isFolder = false;
    const LStr255 folderPath(folder.c_str());
    for (int16_t index = 1; finder.FindNext(&index, 0, 0, folderPath, spec, false, isFolder); ++index) {
        bool usable = true;
        if (isFolder || GetFileTypeFromName(spec, &usable) != kOptionsType || !usable) continue;
        // Stops before a command would reach the end of the range kept for saved files.
        if (int32_t(mSavedFiles.size()) >= kSavedFilesMax) break;
        LStr255 text;
        GetSpecName(spec, text, true);
        mSavedFiles.push_back(spec);
        // The command's offset is the file's index in mSavedFiles, so the third file gets
        // cmd_FirstSavedOptions + 2. The list and the items must therefore grow together.
        menu->AddCommandItem(text, cmd_FirstSavedOptions + int32_t(mSavedFiles.size()) - 1, n);
        ++n;
    }
    // With the default item at position 1, n has grown past 1 only if a file was added. The
    // separator goes in after that item, and the next rebuild deletes it along with the files.
    if (n > 1) menu->AddCommandItem(LStr255("-"), 0, 1, true);
}

