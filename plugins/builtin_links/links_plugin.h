#pragma once
// The built-in links plug-in: the links and notes of sky objects, read from the user's link
// file and the links folder at start and the user's written back at quit; it searches them
// for the find panel, marks linked objects while the sky is drawn and writes a page of links.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "plugins/host/plugin.h"
#include "plugins/links/link_store.h"
#include "plugins/plugin_commands.h"

class TSelection;
class TValueList;

class TSorvelPlugin : public TPlugin {
public:
    explicit TSorvelPlugin(const TValueList* prefs = nullptr);
    // Built on the given files (tests and other data folders).
    TSorvelPlugin(const TValueList* prefs, const std::string& userFile, const std::string& folder,
                  const std::string& backupFile);
    ~TSorvelPlugin() override;

    int32_t DoOperation(int32_t selector, void* param) override;
    void SaveSettings(TValueList& prefs) const;
    bool HandleCommand(int32_t command, void* param) override;
    void GetCommandStatus(int32_t command, bool& enabled, bool& usesMark, uint16_t& mark, unsigned char* name) override;

    // The user's switch and the edition's switch of online links (off in every edition).
    bool IsLinksFeatureOn() const;
    void SetEditionHasOnlineLinks(bool on) { mEditionHasOnlineLinks = on; }
    // The address of the object's page at the online service.
    static std::string MakeLinkURL(const PluginObjectRecord& record);
    static std::string MakeLinkQuery(const PluginObjectRecord& record);
    // Appends the object's web links; a changed one is stored anew first.
    void BuildLinkList(const PluginObjectRecord& record, TBookmarkList& list);
    // The selected object's links; the edition's menus have no links menu to fill.
    void RebuildLinksMenu();
    // 12030: the selection's own web address, when it has one; false for other commands.
    bool OpenObjectWebAddress(int32_t command, TSelection* selection);
    bool HasSelectedObject() const { return mHasSelectedObject; }
    const TBookmarkList* GetSelectedLinks() const { return mSelectedLinks.get(); }

    // The program's links plug-in while it lives, else null.
    static TSorvelPlugin* Get();
    TLinkStore* GetStore() const { return mStore.get(); }
    bool MarksLinkedObjects() const { return mMarkLinked; }
    // The page of links of the front view's searchable layers: 0, or -1 (the file stays).
    int32_t ExportBookmarks(const std::string& path) const;

private:
    void Open(const std::string& userFile, const std::string& folder);
    void HandOverIndicatorColour();
    static uint8_t LinksHookPredicate(PluginFrameRecord* frame);
    static void MarkLinkedObjectHook(PluginHookRecord* record);
    void RememberSelectedObject(const PluginObjectRecord* record);
    void OnContextChoice(PluginMenuChoiceRecord& record);
    // Asks for a file and writes the page there; a failure is said in an alert.
    void ExportBookmarksAsked() const;

    std::unique_ptr<TLinkStore> mStore;
    std::string mBackupFile;
    bool mMarkLinked = false;
    bool mLinksOn = true;
    std::optional<TRGBColor> mIndicatorColour;   // read from the settings, until the manager takes it
    bool mEditionHasOnlineLinks = false;   // the edition's switch; off in every edition
    bool mHasSelectedObject = false;
    PluginObjectRecord mSelectedObject{};
    std::unique_ptr<TBookmarkList> mSelectedLinks;
    std::unique_ptr<TBookmarkList> mContextLinks;   // no context menu offers links yet
};
