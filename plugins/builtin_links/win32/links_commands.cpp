// The links plug-in's commands and the selected object whose links they offer.
#include <string>

#include "framework/files/file_dialog.h"
#include "framework/windows/alert.h"
#include "framework/windows/dialog_box.h"
#include "framework/windows/not_opened_alert.h"
#include "plugins/bridge/plugin_ids.h"
#include "plugins/builtin_links/links_plugin.h"
#include "plugins/online/netscape.h"
#include "plugins/online/object_links.h"
#include "plugins/online/online_string_lists.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_links.h"
#include "scene/situation/situation.h"
#include "toolbox/file_spec.h"

namespace {

// Positions in the string list kLinkTextsListID, as are the two below.
constexpr int16_t kPageNameItem = 25, kPagePromptItem = 26;
constexpr int16_t kPageFailedItem = 38, kPageFailedMoreItem = 39;

// Null when the scene has gone since the record was made, so callers must test the result.
TScene* SceneOf(const PluginObjectRecord& record) {
    return static_cast<TScene*>(GetPluginIds().Find(record.scene, TPluginIdKind::kScene));
}

TSelection* SelectionOf(const PluginObjectRecord& record) {
    return static_cast<TSelection*>(GetPluginIds().Find(record.selection, TPluginIdKind::kSelection));
}

// A Pascal string has its length in byte 0 and its text from byte 1: 3, 'M', '4', '2' gives "M42".
std::string Text(const CxStr255& text) { return std::string(reinterpret_cast<const char*>(&text[1]), text[0]); }

// Joins what the live selection tells with what the record carries. The key, the name and the
// layer kind are set last, so the record's values stand whatever the selection gave. When the
// selection has gone, those three alone are filled and a page can still be asked for.
TObjectLinkValues LinkValuesOf(const PluginObjectRecord& record) {
    TObjectLinkValues values;
    if (TSelection* selection = SelectionOf(record)) {
        // Where the object stands only from the front scene's observer.
        TScene* front = TScene::GetCurrentScene();
        values = ObjectLinkValuesOf(*selection, front != nullptr ? front->GetSituation() : nullptr);
    }
    values.lookupKey = record.lookupKey;
    values.name = Text(record.listName);
    values.layerKind = record.layerKind;
    return values;
}

void OpenLinkPage(const std::string& address) {
    if (!UNetscape::OpenURL(address)) TellNotOpened(NotOpenedKind::kWebPage, address);
}

}  // namespace

bool TSorvelPlugin::IsLinksFeatureOn() const { return mLinksOn && mEditionHasOnlineLinks; }

std::string TSorvelPlugin::MakeLinkURL(const PluginObjectRecord& record) { return MakeObjectLinkURL(LinkValuesOf(record)); }

std::string TSorvelPlugin::MakeLinkQuery(const PluginObjectRecord& record) {
    return MakeObjectLinkQuery(LinkValuesOf(record));
}

// Keeps the object only when it is a sky object and the sole selection of its scene: with two
// selected the count is 2, so nothing is remembered and the link list is dropped. The record is
// copied, since menu commands use it long after this call.
void TSorvelPlugin::RememberSelectedObject(const PluginObjectRecord* record) {
    if (!mStore) return;
    mHasSelectedObject = false;
    if (record != nullptr && record->isSkyObject != 0) {
        TScene* scene = SceneOf(*record);
        TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
        mHasSelectedObject = situation != nullptr && situation->GetSelectionList().GetCount() == 1;
    }
    if (mHasSelectedObject) mSelectedObject = *record;
    // Runs in both cases, so a list from the previous object never outlives its selection.
    RebuildLinksMenu();
}

void TSorvelPlugin::RebuildLinksMenu() {
    if (!mStore) return;
    // Dropped before the test below, so a null list means that no object is selected, while an
    // empty one means an object without links.
    mSelectedLinks.reset();
    if (!mHasSelectedObject) return;
    mSelectedLinks = std::make_unique<TBookmarkList>();
    BuildLinkList(mSelectedObject, *mSelectedLinks);
}

void TSorvelPlugin::BuildLinkList(const PluginObjectRecord& record, TBookmarkList& list) {
    if (mStore) mStore->BuildLinkList(uint32_t(record.lookupKey), list);
}

bool TSorvelPlugin::OpenObjectWebAddress(int32_t command, TSelection* selection) {
    // No kind of object gives a web address of its own yet: the command opens nothing.
    (void)selection;
    return command == cmd_ObjectWebAddress;
}

// Sets handled only for the choices it knows; any other returns early and leaves the record as it
// came.
void TSorvelPlugin::OnContextChoice(PluginMenuChoiceRecord& record) {
    const int32_t choice = record.command;
    if (choice == cmd_ObjectWebAddress) {
        OpenObjectWebAddress(choice, SelectionOf(record.object));
    } else if (choice == cmd_ObjectOnlinePage) {
        OpenLinkPage(MakeLinkURL(record.object));
    } else if (choice >= cmd_FirstObjectLink && choice <= cmd_LastObjectLink) {
        if (mContextLinks) {
            // The choice's distance from the first link command is the index in the list: first +
            // 2 opens the entry at index 2. The list serves one choice and is then dropped.
            if (TEnclosure* link = mContextLinks->GetAt(choice - cmd_FirstObjectLink)) link->Open();
            mContextLinks.reset();
        }
    } else {
        return;
    }
    record.handled = 1;
}

void TSorvelPlugin::GetCommandStatus(int32_t command, bool& enabled, bool& usesMark, uint16_t&, unsigned char*) {
    // Both start as false, so each early return and each unknown command leaves the item disabled
    // and without a mark.
    usesMark = false;
    enabled = false;
    // Not while a dialog of the program is the active window.
    if (FetchActiveModelessDialog() != nullptr) return;
    if (command >= cmd_FirstObjectLink && command <= cmd_LastObjectLink - 1) {
        enabled = true;
        return;
    }
    std::string address, title;
    switch (command) {
        case cmd_AttachPageLink:
            // The clipboard is looked at only when no browser is open. The address and title it
            // fills are not used here; only the answer counts.
            enabled = IsLinksFeatureOn() && mHasSelectedObject &&
                      (UNetscape::IsBrowserOpen() || UNetscape::GetClipboardURL(address, title));
            break;
        case cmd_ObjectLinks:
            enabled = IsLinksFeatureOn() && mHasSelectedObject && mSelectedLinks && mSelectedLinks->GetCount() > 0;
            break;
        // Needs a selected object but neither the links switch nor a filled link list, unlike the
        // case above.
        case cmd_OnlineInfo:
            enabled = mHasSelectedObject;
            break;
        case cmd_ExportBookmarks:
            enabled = true;
            break;
        case cmd_ActivateBrowser: {
            TInternetConnector* connector = UNetscape::GetConnector();
            enabled = connector != nullptr && connector->IsReady();
            break;
        }
        default:
            break;
    }
}

// True means that the command belongs to this plug-in, not that something opened: a link number
// without a list or an entry still gives true. False leaves the command to others.
bool TSorvelPlugin::HandleCommand(int32_t command, void*) {
    if (command >= cmd_FirstObjectLink && command <= cmd_LastObjectLink) {
        if (mSelectedLinks)
            if (TEnclosure* link = mSelectedLinks->GetAt(command - cmd_FirstObjectLink)) link->Open();
        return true;
    }
    switch (command) {
        case cmd_OnlineInfo:
            if (mHasSelectedObject) OpenLinkPage(MakeLinkURL(mSelectedObject));
            return true;
        case cmd_ExportBookmarks:
            ExportBookmarksAsked();
            return true;
        case cmd_ActivateBrowser:
            UNetscape::ActivateBrowser();
            return true;
        case cmd_ObjectWebAddress: {
            // The remembered record holds an id, not a pointer, so the selection is looked up anew
            // and is null once it has gone.
            TSelection* selection = mHasSelectedObject ? SelectionOf(mSelectedObject) : nullptr;
            return OpenObjectWebAddress(command, selection);
        }
        default:
            return false;
    }
}

void TSorvelPlugin::ExportBookmarksAsked() const {
    FileDialogRecord dialog;
    dialog.SetFilterForType(kTextFileType);
    dialog.SetTitle(LStr255(kLinkTextsListID, kPagePromptItem));
    FSSpec spec{};
    LStr255 name;
    // Cancelling writes nothing and shows no alert; the alert below is for a failed write.
    if (!dialog.AskSave(spec, name, LStr255(kLinkTextsListID, kPageNameItem), nullptr)) return;
    if (ExportBookmarks(FileSpecPath(spec)) != 0)
        ShowListNoteAlert(kLinkTextsListID, kPageFailedItem, kPageFailedMoreItem);
}
