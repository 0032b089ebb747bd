/*
 * Scans the shipped folder and then the user's, reads files of type 'TEXT' as sceneries with their
 * drawers, and keeps them in mSceneries beside a menu of their names; other files go to a second
 * list. Names decide identity: a scenery from a later folder takes over the object that already
 * bears its name, so TScenery3File pointers survive a replacement. The manager must be installed
 * with SetSceneryManager before AskToSaveEditedSceneries and RestoreDefaultScenery, which reach it
 * through gManager, have sceneries to work on.
 */
#include "horizon/scenery/scenery_manager.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "foundation/foundation_string_lists.h"
#include "foundation/io/file_utilities.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "horizon/horizon_drawer.h"
#include "horizon/panorama/panorama.h"
#include "horizon/scenery/scenery_text.h"
#include "location/location_string_lists.h"
#include "scene/layers/handler_list.h"

namespace {

// Item of kFolderNamesListID, the file name. kDefaultSceneryItem has the same number but belongs
// to kSceneryTextsListID and gives the scenery name, so the two are not interchangeable.
constexpr int16_t kDefaultSceneryFileItem = 8;

UScenery* gManager = nullptr;

bool SameName(const LString& a, const LString& b) {
    return a.Length() == b.Length() && std::memcmp(a.TextPtr(), b.TextPtr(), a.Length()) == 0;
}

bool IsDefaultName(const LString& name) { return SameName(name, LStr255(kSceneryTextsListID, kDefaultSceneryItem)); }

MenuResource LoadMenu(int16_t id) {
    std::unique_ptr<MenuResource> menu = FetchMenuResource(id);
    if (menu) return *menu;
    MenuResource empty;
    empty.id = id;
    return empty;
}

// The folder's regular files in name order (the scan order of every run).
std::vector<std::filesystem::path> FolderFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder), ec);
    if (ec) return files;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    // Directory iteration has no defined order; sorting settles which of two files sharing a name
    // comes first, and so which one FindScenery returns.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// ---- scenery files ----

void TSceneryFile::GetName(LString& out) const {
    char name[256];
    if (FileSpecToNativeText(mSpec, name, sizeof name, kSpecNameOnly) != noErr) name[0] = 0;
    const char* dot = std::strchr(name, '.');
    // Cut at the first dot, so "Alps.old.txt" is named "Alps"; a failed conversion leaves an empty
    // name.
    out.AssignRaw(name, dot != nullptr ? size_t(dot - name) : std::strlen(name));
}

TScenery3File::TScenery3File(const FSSpec& spec) : TSceneryFile(spec), mDrawer(std::make_unique<T3DHorizonDrawer>(spec)) {}

TScenery3File::~TScenery3File() = default;

bool TScenery3File::IsLoaded() const { return mDrawer->IsLoaded(); }

void TScenery3File::Replace(TScenery3File&& other) {
    // The previous drawer is destroyed here, so references to it from GetDrawer or DrawerOf end,
    // while pointers to this object stay good. The other object is left without a drawer and must
    // not be asked IsLoaded afterwards.
    mSpec = other.mSpec;
    mDrawer = std::move(other.mDrawer);
}

// ---- the manager ----

UScenery::UScenery() {
    std::vector<std::string> folders;
    std::string path;
    // Order matters: the user's folder comes second so that its files can take over shipped
    // entries.
    if (ShippedSceneryFolder(path)) folders.push_back(path);
    if (UserSceneryFolder(false, path)) folders.push_back(path);
    Scan(folders);
}

UScenery::UScenery(const std::vector<std::string>& folders) { Scan(folders); }

UScenery::~UScenery() {
    // A manager that is not the installed one must leave the global and the catalogue alone.
    if (gManager == this) SetSceneryManager(nullptr);
}

void UScenery::Scan(const std::vector<std::string>& folders) {
    mMenu = LoadMenu(kSceneryMenuID);
    // Counts the items the resource brings along. If just the default scenery is found, AddFile
    // adds no item, the count does not grow and the placeholder stays.
    const size_t placeholders = mMenu.items.size();
    for (const std::string& folder : folders) ScanFolder(folder);
    // The placeholder goes once a scenery is offered.
    if (mMenu.items.size() > placeholders && placeholders > 0)
        mMenu.items.erase(mMenu.items.begin(), mMenu.items.begin() + std::ptrdiff_t(placeholders));
    ScanOtherFiles(folders);
}

void UScenery::ScanFolder(const std::string& folder) {
    // Entries below this index come from earlier folders and may be replaced. With three shipped
    // sceneries the user's folder starts at 3, so its files are matched against entries 0 to 2 and
    // not against those this folder has appended.
    mFirstOfFolder = mSceneries.size();
    for (const std::filesystem::path& path : FolderFiles(folder)) {
        FSSpec spec;
        if (PathToFileSpec(path.string().c_str(), spec) != noErr) continue;
        try {
            if (FileTypeOf(spec, path) == 'TEXT') AddSceneryFile(spec, mFirstOfFolder);
        } catch (...) {
            // One entry's failure ends that entry only.
        }
    }
}

void UScenery::ScanOtherFiles(const std::vector<std::string>& folders) {
    mOtherMenu = LoadMenu(kOtherSceneryFilesMenuID);
    mOtherMenu.items.clear();
    mOtherFiles.clear();
    for (const std::string& folder : folders)
        for (const std::filesystem::path& path : FolderFiles(folder)) {
            FSSpec spec;
            if (PathToFileSpec(path.string().c_str(), spec) != noErr) continue;
            const OSType type = FileTypeOf(spec, path);
            if (type != 'TEXT' && type != 'xSCN') AddFile(std::make_unique<TSceneryFile>(spec), mOtherFiles, &mOtherMenu);
        }
}

void UScenery::AddFile(std::unique_ptr<TSceneryFile> file, std::vector<std::unique_ptr<TSceneryFile>>& list,
                       MenuResource* menu) {
    // The name is read before the move, after which file is null. The default scenery enters the
    // list without a menu item, so a menu position is no index into the list; look sceneries up by
    // name.
    LStr255 name;
    file->GetName(name);
    list.push_back(std::move(file));
    if (menu != nullptr && !IsDefaultName(name)) AppendMenuItemText(*menu, ToStdString(name));
}

TScenery3File* UScenery::AddSceneryFile(const FSSpec& spec) { return AddSceneryFile(spec, mSceneries.size()); }

TScenery3File* UScenery::AddSceneryFile(const FSSpec& spec, size_t replaceable) {
    auto scenery = std::make_unique<TScenery3File>(spec);
    // Tested before the name search: a user copy that fails to load leaves the shipped entry
    // untouched.
    if (!scenery->IsLoaded()) return nullptr;
    LStr255 name;
    scenery->GetName(name);
    TScenery3File* added = scenery.get();
    for (size_t i = 0; i < replaceable; ++i) {
        auto& entry = mSceneries[i];
        LStr255 other;
        entry->GetName(other);
        if (SameName(name, other)) {
            // The user's copy takes the shipped scenery's place; locations keep pointing at
            // the old object, so it takes over the new drawer's content in place.
            auto* old = static_cast<TScenery3File*>(entry.get());
            // The menu needs no change, because the name is the same.
            old->Replace(std::move(*scenery));
            return old;
        }
    }
    AddFile(std::move(scenery), mSceneries, &mMenu);
    return added;
}

TScenery3File* UScenery::FindScenery(const LString& name) const {
    for (const auto& entry : mSceneries) {
        LStr255 other;
        entry->GetName(other);
        if (SameName(name, other)) return static_cast<TScenery3File*>(entry.get());
    }
    return nullptr;
}

T3DHorizonDrawer* UScenery::DrawerOf(TScenery3File* scenery) const { return scenery != nullptr ? &scenery->GetDrawer() : nullptr; }

void UScenery::NameOf(const TScenery3File* scenery, LString& out) const {
    if (scenery != nullptr)
        scenery->GetName(out);
    else
        out.AssignRaw("", 0);
}

TScenery3File* UScenery::GetScenery(int32_t index) const {
    return index >= 0 && index < CountSceneries() ? static_cast<TScenery3File*>(mSceneries[size_t(index)].get()) : nullptr;
}

UScenery* GetSceneryManager() { return gManager; }

void SetSceneryManager(UScenery* manager) {
    gManager = manager;
    SetSceneryCatalogue(manager);
}

// ---- folders ----

bool ShippedSceneryFolder(std::string& path) {
    return ResolveNamedFolder(kDataFolderKind, kSceneryTextsListID, kSceneryFolderItem, false, path);
}

bool UserSceneryFolder(bool create, std::string& path) {
    return ResolveNamedFolder(kPreferencesFolderKind, kSceneryTextsListID, kSceneryFolderItem, create, path);
}

int16_t MakeSceneryFileSpec(const LString& name, FSSpec& spec) {
    if (!IsBarePictureName(name)) return fnfErr;
    std::string user;
    std::string shipped;
    FSSpec userSpec;
    // A missing user file still gives a usable spec, so just bdNamErr rules the user's folder out.
    // That spec is returned together with fnfErr when neither folder has the file.
    const bool hasUser = UserSceneryFolder(true, user) && MakeSpecInFolder(user, name, userSpec) != bdNamErr;
    if (hasUser && FileSpecExists(userSpec)) {
        spec = userSpec;
        return noErr;
    }
    FSSpec shippedSpec;
    if (ShippedSceneryFolder(shipped) && MakeSpecInFolder(shipped, name, shippedSpec) == noErr) {
        spec = shippedSpec;
        return noErr;
    }
    if (hasUser) spec = userSpec;
    return fnfErr;
}

bool AskToSaveEditedSceneries() {
    if (gManager == nullptr) return true;
    // Stops at the first refusal; the sceneries after it are then not asked.
    for (int32_t i = 0; i < gManager->CountSceneries(); ++i)
        if (!gManager->GetScenery(i)->GetDrawer().AskSaveChanges()) return false;
    return true;
}

void RestoreDefaultScenery() {
    const LStr255 fileName(kFolderNamesListID, kDefaultSceneryFileItem);
    std::string user;
    FSSpec target;
    if (gManager == nullptr || !UserSceneryFolder(false, user) || MakeSpecInFolder(user, fileName, target) != noErr) return;
    if (TScenery3File* scenery = gManager->FindScenery(LStr255(kSceneryTextsListID, kDefaultSceneryItem))) {
        // ReadFile reads whatever file the drawer holds, so the target is set first. Reading
        // replaces the drawer's elements, unsaved edits included.
        scenery->GetDrawer().SetFile(target);
        scenery->GetDrawer().ReadFile();
        return;
    }
    // A first run copied the file after the scan: it is known from now on, not only from
    // the next start.
    gManager->AddSceneryFile(target);
}
