#pragma once
// The built-in links plug-in: the links and notes of sky objects, read from the user's link
// file and the links folder at start and the user's written back at quit; it searches them
// for the find panel, marks linked objects while the sky is drawn and writes a page of links.
#include <cstdint>
#include <memory>
#include <string>

#include "plugins/host/plugin.h"
#include "plugins/links/link_store.h"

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

    // The program's links plug-in while it lives, else null.
    static TSorvelPlugin* Get();
    TLinkStore* GetStore() const { return mStore.get(); }
    bool MarksLinkedObjects() const { return mMarkLinked; }
    // The page of links of the front view's searchable layers: 0, or -1 (the file stays).
    int32_t ExportBookmarks(const std::string& path) const;

private:
    void Open(const std::string& userFile, const std::string& folder);
    static uint8_t LinksHookPredicate(PluginFrameRecord* frame);
    static void MarkLinkedObjectHook(PluginHookRecord* record);

    std::unique_ptr<TLinkStore> mStore;
    std::string mBackupFile;
    bool mMarkLinked = false;
    bool mLinksOn = true;
};
