/*
 * Runs the links plug-in from start to quit and answers the host's selectors. The constructor
 * opens the link store and then reads the settings, DoOperation serves the host from the store,
 * and the destructor writes the user's links back. The hooks are static and get no object, so they
 * find the plug-in through gLinks. When the store cannot be opened the plug-in still lives, but
 * its link operations do nothing.
 */
#include "plugins/builtin_links/links_plugin.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/foundation_string_lists.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "foundation/values/value_list.h"
#include "framework/windows/alert.h"
#include "plugins/bridge/plugin_hooks.h"
#include "plugins/host/plugin_manager.h"
#include "plugins/host/plugin_window.h"
#include "plugins/online/online_string_lists.h"
#include "scene/layers/layer.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "toolbox/file_spec.h"

namespace {

// Set by the first instance and cleared by that same one, so a second instance, such as one built
// on other files, neither replaces it nor clears it. Not owned.
TSorvelPlugin* gLinks = nullptr;

constexpr int16_t kFolderItem = 1, kUserFileItem = 2, kBackupItem = 31;
constexpr int16_t kMovedAsideItem = 36, kMovedAsideMoreItem = 37;
constexpr int16_t kLinksOnKey = 21, kMarkLinkedKey = 22, kIndicatorColourKey = 23;

constexpr int32_t kFindNextLink = 19;
// The search record of the find panel: the text, the found flag, the object's name.
constexpr size_t kSearchFound = 256, kSearchName = 257, kSearchCleared = 514;

std::string DataFolderFile(int16_t item) {
    FSSpec spec{};
    const int16_t err = FindProductDataFolder(LStr255(kLinkTextsListID, item), spec);
    // -43 is the Toolbox's file-not-found result. It counts as success because the user's file and
    // the backup need not exist yet and their path is still wanted. Any other error gives an empty
    // path.
    return err == 0 || err == -43 ? FileSpecPath(spec) : std::string();
}

std::string LinksFolder() {
    std::string path;
    return ResolveNamedFolder(kDataFolderKind, kLinkTextsListID, kFolderItem, true, path) ? path : std::string();
}

}  // namespace

TSorvelPlugin::TSorvelPlugin(const TValueList* prefs)
    : TSorvelPlugin(prefs, DataFolderFile(kUserFileItem), LinksFolder(), DataFolderFile(kBackupItem)) {}

TSorvelPlugin::TSorvelPlugin(const TValueList* prefs, const std::string& userFile, const std::string& folder,
                             const std::string& backupFile)
    : mBackupFile(backupFile) {
    if (gLinks == nullptr) gLinks = this;
    Open(userFile, folder);
    if (prefs != nullptr) {
        prefs->GetBoolean(kMorePreferenceKeysListID, kLinksOnKey, mLinksOn);
        prefs->GetBoolean(kMorePreferenceKeysListID, kMarkLinkedKey, mMarkLinked);
        TRGBColor colour;
        // Kept only when the settings hold a colour, so an absent one does not override the
        // manager's own.
        if (prefs->GetRGBColor(kMorePreferenceKeysListID, kIndicatorColourKey, colour)) mIndicatorColour = colour;
    }
    HandOverIndicatorColour();
}

// The plug-in manager's colour is kept here: the manager may not exist yet when the settings
// are read, so the colour is handed over once it does (at the latest when it opens this one).
void TSorvelPlugin::HandOverIndicatorColour() {
    UPlugins* manager = UPlugins::Get();
    // Called from the constructor and again at kSelOpen; while there is no manager the colour
    // simply waits.
    if (manager == nullptr || !mIndicatorColour) return;
    manager->SetIndicatorColour(*mIndicatorColour);
    // Handed over once: with the colour gone, a later call cannot overwrite one the manager has
    // been given since.
    mIndicatorColour.reset();
}

void TSorvelPlugin::Open(const std::string& userFile, const std::string& folder) {
    if (userFile.empty()) return;   // no data folder: no links this run
    mStore = std::make_unique<TLinkStore>(userFile, folder);
    if (mStore->GetUserFileState() == TLinkStore::TUserFile::kMovedAside)
        ShowAlertDialog(0, kLinkTextsListID, LStr255(kLinkTextsListID, kMovedAsideItem),
                        LStr255(kLinkTextsListID, kMovedAsideMoreItem), kAlertKeepTitle, kAlertHideButton,
                        kAlertHideButton);
    // A store that did not open is dropped, so everywhere else a non-null mStore means an open
    // one. This comes after the alert, which still needs the store's state.
    if (!mStore->IsOpen()) mStore.reset();
}

// The order matters: the links are written while the store exists, then the store goes, and gLinks
// is cleared last. An empty backup path skips the write, so such an instance leaves the user's
// file alone.
TSorvelPlugin::~TSorvelPlugin() {
    // A failed write leaves the user's file and its backup as they were.
    if (mStore && !mBackupFile.empty() && !mStore->WriteBack(mBackupFile))
        std::fprintf(stderr, "links: the link file could not be written back; the previous one stays\n");
    mStore.reset();
    DoOperation(kSelUnload, nullptr);
    if (gLinks == this) gLinks = nullptr;
}

TSorvelPlugin* TSorvelPlugin::Get() { return gLinks; }

// The manager's colour is the current one and is preferred. Without a manager the colour still
// waiting here is saved, so a run in which it was never handed over does not lose it; with
// neither, no colour is written.
void TSorvelPlugin::SaveSettings(TValueList& prefs) const {
    prefs.SetBoolean(kMorePreferenceKeysListID, kLinksOnKey, mLinksOn, false);
    prefs.SetBoolean(kMorePreferenceKeysListID, kMarkLinkedKey, mMarkLinked, false);
    if (const UPlugins* manager = UPlugins::Get())
        prefs.SetRGBColor(kMorePreferenceKeysListID, kIndicatorColourKey, manager->GetIndicatorColour(), false);
    else if (mIndicatorColour)
        prefs.SetRGBColor(kMorePreferenceKeysListID, kIndicatorColourKey, *mIndicatorColour, false);
}

int32_t TSorvelPlugin::DoOperation(int32_t selector, void* param) {
    // Comes before the store test, so the colour reaches the manager even in a run without links.
    if (selector == kSelOpen) HandOverIndicatorColour();
    // Past this line mStore is known to be there, and the cases below use it without a test.
    if (selector == kSelUnload || !mStore) return 0;
    switch (selector) {
        case kSelOpen:
            if (auto* info = static_cast<PluginInfoRecord*>(param)) {
                info->loadPermission = 1;
                info->wantsIdle = 0;
                info->wantsWindow = 0;
                info->layerOrder = 0;
            }
            break;
        case kSelRegisterHooks:
            if (auto* record = static_cast<PluginHookRegistration*>(param)) {
                record->hook = &TSorvelPlugin::MarkLinkedObjectHook;
                record->predicate = &TSorvelPlugin::LinksHookPredicate;
            }
            break;
        case kFindNextLink:
            if (auto* record = static_cast<unsigned char*>(param)) {
                LStr255 name;
                // Without a hit the record stays untouched, so the caller must clear the found
                // flag before it asks.
                if (mStore->FindNextLink(LStr255(record), name)) {
                    // Copies the length byte and the text: a name of 5 letters fills bytes 257 to
                    // 262. The longest, 255 letters, ends at 512, just short of the byte at 514.
                    std::memcpy(record + kSearchName, name.PStringPtr(), size_t(name.Length()) + 1);
                    record[kSearchCleared] = 0;
                    record[kSearchFound] = 1;
                }
            }
            break;
        case kSelFindPanelSearch:
            // Starts the search over, so the next kFindNextLink begins from the first link again.
            mStore->ResetSearch();
            break;
        case kSelSelectionChanged:
            RememberSelectedObject(static_cast<const PluginObjectRecord*>(param));
            break;
        case kSelContextChoice:
            if (auto* record = static_cast<PluginMenuChoiceRecord*>(param)) OnContextChoice(*record);
            break;
        default:
            break;
    }
    return 0;
}

// Asks for the hook when the user's setting is on or while the hook tables report the key down.
// The manager is tested first because the key's state comes through it.
uint8_t TSorvelPlugin::LinksHookPredicate(PluginFrameRecord*) {
    TSorvelPlugin* self = gLinks;
    if (self == nullptr || !self->mStore || UPlugins::Get() == nullptr) return 0;
    return self->mMarkLinked || UPlugins::Get()->GetHookTables().KeyDown() ? 1 : 0;
}

void TSorvelPlugin::MarkLinkedObjectHook(PluginHookRecord* record) {
    TSorvelPlugin* self = gLinks;
    // Only ever sets the flag: an object without links keeps whatever value the record came with.
    if (self != nullptr && self->mStore && record != nullptr && self->mStore->HasLinks(record->layerValue24))
        record->previouslyHandled = 1;
}

// Without a scene the layer list is empty, and the store is still asked to write the page; only a
// missing store gives -1 here.
int32_t TSorvelPlugin::ExportBookmarks(const std::string& path) const {
    if (!mStore) return -1;
    std::vector<TLinkPageLayer> layers;
    if (TScene* scene = TScene::GetCurrentScene(); scene != nullptr && scene->GetSituation() != nullptr) {
        TSituation* situation = scene->GetSituation();
        for (int32_t i = 0; i < situation->CountLayers(); ++i) {
            TLayer* layer = situation->GetLayer(i);
            if (layer == nullptr || !layer->IsSearchable()) continue;
            TLinkPageLayer entry;
            entry.kind = uint32_t(layer->GetKindId());
            // A layer without a handler is still listed, with the name its fresh entry started
            // with.
            if (layer->GetHandler() != nullptr) layer->GetHandler()->GetName(entry.name);
            layers.push_back(entry);
        }
    }
    return mStore->ExportPage(path, layers);
}
