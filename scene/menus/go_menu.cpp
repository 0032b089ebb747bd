/*
 * Turns a folder tree into menu entries and carries out the entry the user picks. BuildGoMenu
 * finds the menu in the current bar and resolves the folder; FillMenuAt then walks it recursively,
 * numbering each usable file and keeping a record of its command, file and type. HandleCommand
 * looks the command up in those records, and ApplyGoEntry applies the file with an undo step.
 * Command numbers come from one counter shared by all TGoMenu objects, so a second menu continues
 * where the first stopped.
 */
#include "scene/menus/go_menu.h"
#include "scene/scene_services.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/program_folders.h"
#include "foundation/os/file_types.h"
#include "foundation/time/time_step.h"
#include "foundation/values/translator.h"
#include "framework/files/file_finder.h"
#include "framework/menus/menu.h"
#include "framework/menus/menu_bar.h"
#include "scene/options/options_action.h"
#include "scene/options/options_manager.h"
#include "scene/situation/situation.h"
#include "ephemeris/dynamic/dynamic_planet.h"

namespace {

constexpr int16_t kGoFolderItem = 5;
constexpr int16_t kTranslationContextItem = 19;
constexpr int16_t kOptionsUndoText = 49;
constexpr int16_t kDocumentUndoText = 58;
// Shortcuts may lead back up the tree: deeper folders are not listed.
constexpr int kMaxFolderDepth = 8;
const char kGoMenuTitle[] = "&Go";

int32_t gCommandCounter = cmd_FirstGoEntry;

// Folder identity by its path, separators and letter case ignored, so that a shortcut
// back to a folder being listed is recognised.
std::string FolderKey(std::string path) {
    while (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    // "C:/Go/Stars/" becomes "c:\go\stars". The cast matters because std::tolower is undefined for
    // negative char values, which accented letters can give.
    for (char& c : path) c = c == '/' ? '\\' : char(std::tolower(static_cast<unsigned char>(c)));
    return path;
}

// Cuts at the first dot for files, while folders keep their dots. "2_Orion.txt" becomes "2_Orion",
// then order 2 and text "Orion". The suffix is dropped, and the plain name stands in when there is
// no translator or no translation.
void MenuText(const LString& fileName, bool cutAtDot, TGoMenuOrderingItem& item) {
    LStr255 name(fileName);
    if (cutAtDot) {
        const unsigned char* text = name.TextPtr();
        const auto* dot = static_cast<const unsigned char*>(std::memchr(text, '.', name.Length()));
        if (dot != nullptr) name.AssignRaw(text, uint8_t(dot - text));
    }
    LStr255 suffix;
    ParseGoMenuItemName(name, suffix, item.order);
    const TLanguageTranslator* translator = GetGeneralTranslator();
    if (translator == nullptr ||
        !translator->Translate(LStr255(kValueListWordsListID, kTranslationContextItem), name, item.text))
        item.text.Assign(name);
}

}  // namespace

bool IsGoFileType(OSType type) {
    return type == FourCC("TEXT") || type == FourCC("xDOC") || type == FourCC("xOPT");
}

// The comparator expects pointers to item pointers, hence the two local pointers whose addresses
// are passed.
bool GoEntryPrecedes(const TGoMenuOrderingItem& a, const TGoMenuOrderingItem& b) {
    const TGoMenuOrderingItem* pa = &a;
    const TGoMenuOrderingItem* pb = &b;
    return TGoComparator::Get().Order(&pa, &pb, sizeof pa, sizeof pb) < 0;
}

void GoEntryText(const LString& fileName, TGoMenuOrderingItem& item) { MenuText(fileName, true, item); }

std::unique_ptr<TGoMenuDocument> MakeGoMenuDocument(TSituation& situation) {
    const auto maker = SceneServices().goMenuDocument;
    return maker != nullptr ? maker(situation) : nullptr;
}

TGoMenu::TGoMenu() = default;
// Defined here because mLooseMenus needs the complete LMenu type to delete its menus; the header
// only declares it.
TGoMenu::~TGoMenu() = default;

int32_t TGoMenu::NextCommand() { return gCommandCounter++; }

void TGoMenu::FillMenu(LMenu& menu, const std::string& folder) {
    std::vector<std::string> listed;
    FillMenuAt(menu, folder, 0, listed);
}

// The list holds the chain of folders from the root down to this one, not every folder seen. A
// folder reached through two separate branches is therefore listed twice, but one that leads back
// to its own ancestor is skipped.
void TGoMenu::FillMenuAt(LMenu& menu, const std::string& folder, int depth, std::vector<std::string>& listed) {
    listed.push_back(FolderKey(folder));
    std::vector<std::unique_ptr<TGoMenuOrderingItem>> items;
    TFileFinder finder;
    FSSpec spec;
    bool isFolder = false;
    const LStr255 folderPath(folder.c_str());
    for (int16_t index = 1; finder.FindNext(&index, 0, 0, folderPath, spec, true, isFolder); ++index) {
        if (gCommandCounter > cmd_LastGoEntry) break;   // no further command would reach us
        try {
            LStr255 name;
            GetSpecName(spec, name, false);
            auto item = std::make_unique<TGoMenuOrderingItem>();
            if (isFolder) {
                std::string path = FileSpecPath(spec);
                // The root has depth 0, so folders down to depth 7 are listed and an eighth level
                // below the root is left out.
                if (depth + 1 >= kMaxFolderDepth ||
                    std::find(listed.begin(), listed.end(), FolderKey(path)) != listed.end())
                    continue;
                MenuText(name, false, *item);
                HMENU popup = CreatePopupMenu();
                if (popup == nullptr) ThrowLException(kNilPointerCode);
                auto* sub = new LMenu(popup, menu.GetMenuHandle(), 0);
                // The bar owns the menus it holds; without one the Go menu keeps them.
                if (LMenuBar* bar = LMenuBar::GetCurrent())
                    bar->AddMenuToBar(sub, -1);
                else
                    mLooseMenus.emplace_back(sub);
                item->isSubMenu = true;
                item->subMenu = sub;
                // The separator is added for the listing below; FolderKey strips it again, so both
                // spellings of a path compare equal.
                if (path.back() != '\\' && path.back() != '/') path += '\\';
                FillMenuAt(*sub, path, depth + 1, listed);
            } else {
                bool usable = true;
                const OSType type = GetFileTypeFromName(spec, &usable);
                if (!usable || !IsGoFileType(type)) continue;
                // A number is taken only once the file is accepted, so skipped files use none.
                // Numbers follow the order in which files are found, not the sorted order of the
                // menu.
                item->command = NextCommand();
                mRecords.push_back(TTranslationItem{item->command, spec, type});
                MenuText(name, true, *item);
            }
            items.push_back(std::move(item));
        } catch (const LException&) {
            // That entry is skipped; the listing goes on.
        }
    }
    listed.pop_back();
    // Sorting has to be stable so that entries with equal order stay as found. Names without a
    // number carry the largest order and so come last.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return GoEntryPrecedes(*a, *b); });
    for (const auto& item : items) {
        const int16_t end = menu.ItemCount();
        // A file named "3_-.txt" ends up with the text "-" and is added with command 0, so
        // choosing by command never reaches its record.
        if (item->text.Length() == 1 && item->text[1] == '-')
            menu.AddCommandItem(item->text, 0, end, true);
        else if (item->isSubMenu) {
            (void)NextCommand();
            // The number just taken is attached to nothing, but the sub-menu still counts against
            // the range that ends at cmd_LastGoEntry.
            menu.AddSubMenuItem(item->text, 0, end, *item->subMenu);
        } else
            menu.AddCommandItem(item->text, item->command, end);
    }
}

LMenu* FindGoMenuInBar() {
    LMenuBar* bar = LMenuBar::GetCurrent();
    return bar != nullptr ? bar->FindTopLevelMenu(kGoMenuTitle) : nullptr;
}

void TGoMenu::BuildGoMenu() {
    LMenu* menu = FindGoMenuInBar();
    if (menu == nullptr) return;
    std::string folder;
    if (!ResolveNamedFolder(1, kFolderNamesListID, kGoFolderItem, false, folder)) return;
    FillMenu(*menu, folder);
    // FillMenu adds behind the existing items, so the placeholder is still item 1 here.
    menu->DeleteItemAt(1);   // the menu's placeholder
    if (menu->ItemCount() == 0) {
        LMenuBar* bar = LMenuBar::GetCurrent();
        // RemoveMenu detaches the popup from the bar without destroying it; the menu object is
        // deleted separately below.
        RemoveMenu(bar->GetBarHandle(), UINT(menu->GetPositionInParent()), MF_BYPOSITION);
        bar->DeleteMenuFromBar(menu);
        delete menu;
        DrawMenuBar(nullptr);
    }
}

// A command without a record is ignored, so numbers used up by sub-menus do nothing.
void TGoMenu::HandleCommand(int32_t command, TGoMenuDocument& document) {
    const auto record = std::find_if(mRecords.begin(), mRecords.end(), [&](const TTranslationItem& r) {
        return r.command == command && IsGoFileType(r.fileType);
    });
    if (record != mRecords.end()) ApplyGoEntry(*record, document);
}

void ApplyGoEntry(const TTranslationItem& record, TGoMenuDocument& document) {
    if (!IsGoFileType(record.fileType)) return;
    TSituation& situation = document.GetSituation();
    UOptions* options = UOptions::Get();
    if (record.fileType == FourCC("xOPT")) {
        if (options == nullptr) return;
        // Taken before the file is applied, since undo needs the earlier state.
        auto snapshot = options->SnapshotSituation(situation);
        // A file that cannot be applied leaves the view and the undo history alone.
        if (!options->ApplyFile(record.file, true)) return;
        options->LoadDefaultOptionFiles(0);
        options->ApplyToSituation(situation, true);
        situation.SubmitUndoableAction(new TOptionsAction(std::move(snapshot), &situation, kOptionsUndoText));
        return;
    }
    // Must precede the try block: the steps inside change the situation even before the file is
    // read, and any failure among them is undone from this snapshot.
    auto snapshot = document.TakeSnapshot();
    try {
        if (TDynamicPlanet* root = situation.GetRoot()) {
            root->SetShowLabel(false, true, kAllBodyGroups);
            root->SetShowOrbit(false, true, kAllBodyGroups);
            root->SetShowPath(false, true, kAllBodyGroups);
        }
        document.ClearSelection();
        document.ReadDocumentFile(record.file);
        if (options != nullptr) {
            options->CaptureFromSituation(situation);
            options->LoadDefaultOptionFiles(0);
            options->ApplyToSituation(situation, true);
        }
    } catch (...) {
        // The document goes back to what it showed before; the caller reports the error.
        snapshot->Seek(0, kStreamFromStart);
        document.RestoreSnapshot(*snapshot);
        throw;
    }
    // Reached only after a complete load. Until then the snapshot must stay here, because the
    // catch block needs it.
    document.PostDocumentUndo(std::move(snapshot), kDocumentUndoText);
}

TGoMenu* GetGoMenu() { return SceneServices().goMenu; }
void ResetGoCommandCounter() { gCommandCounter = cmd_FirstGoEntry; }
