#pragma once
// The scenery manager: every scenery text file of the scenery folders, each with its horizon
// drawer read at start-up, listed in scan order with their names in the scenery menu (the
// default scenery is found by name but never offered). The shipped folder is scanned first,
// then the user's, where a user copy stands in front of the shipped scenery of its name.
// Sceneries the program writes go to the user's folder.
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/lstring.h"
#include "location/scenery_link.h"
#include "toolbox/file_spec.h"
#include "toolbox/menu_resources.h"

class T3DHorizonDrawer;

constexpr int16_t kSceneryMenuID = 709;
constexpr int16_t kOtherSceneryFilesMenuID = 722;

class TSceneryFile {
public:
    explicit TSceneryFile(const FSSpec& spec) : mSpec(spec) {}
    virtual ~TSceneryFile() = default;
    const FSSpec& GetSpec() const { return mSpec; }
    // The file name up to its first '.'.
    void GetName(LString& out) const;

protected:
    FSSpec mSpec;
};

class TScenery3File : public TSceneryFile {
public:
    // The horizon is read at once (a read error shows its alert).
    explicit TScenery3File(const FSSpec& spec);
    ~TScenery3File() override;
    bool IsLoaded() const;
    T3DHorizonDrawer& GetDrawer() { return *mDrawer; }
    // Takes the other's file and drawer (a user copy standing in for a shipped scenery).
    void Replace(TScenery3File&& other);

private:
    std::unique_ptr<T3DHorizonDrawer> mDrawer;
};

class UScenery : public TSceneryCatalogue {
public:
    // Scans the shipped and the user's scenery folders (those that exist).
    UScenery();
    // Scans the folders given, in order (tests).
    explicit UScenery(const std::vector<std::string>& folders);
    ~UScenery() override;
    UScenery(const UScenery&) = delete;
    UScenery& operator=(const UScenery&) = delete;

    // Appends to the list and, unless it is the default scenery, its name to the menu.
    static void AddFile(std::unique_ptr<TSceneryFile> file, std::vector<std::unique_ptr<TSceneryFile>>& list,
                        MenuResource* menu);
    TScenery3File* FindScenery(const LString& name) const override;
    T3DHorizonDrawer* DrawerOf(TScenery3File* scenery) const override;
    void NameOf(const TScenery3File* scenery, LString& out) const override;

    int32_t CountSceneries() const { return int32_t(mSceneries.size()); }
    TScenery3File* GetScenery(int32_t index) const;   // from 0
    const MenuResource& GetMenu() const { return mMenu; }
    const MenuResource& GetOtherFilesMenu() const { return mOtherMenu; }
    // A file that appeared after the scan: read and listed (a user copy replaces the
    // scenery of its name in place). Null when its horizon did not load.
    TScenery3File* AddSceneryFile(const FSSpec& spec);

private:
    void Scan(const std::vector<std::string>& folders);
    void ScanFolder(const std::string& folder);
    void ScanOtherFiles(const std::vector<std::string>& folders);
    // Files of one folder that share a name are all listed; a later folder's file takes the
    // place of an earlier folder's (the entries before replaceable).
    TScenery3File* AddSceneryFile(const FSSpec& spec, size_t replaceable);

    MenuResource mMenu;
    MenuResource mOtherMenu;
    std::vector<std::unique_ptr<TSceneryFile>> mSceneries;   // all TScenery3File
    std::vector<std::unique_ptr<TSceneryFile>> mOtherFiles;
    size_t mFirstOfFolder = 0;
};

UScenery* GetSceneryManager();
// Installs the manager as the locations' scenery catalogue too (null removes it).
void SetSceneryManager(UScenery* manager);

// The shipped scenery folder and the user's (made when create is set); false when none.
bool ShippedSceneryFolder(std::string& path);
bool UserSceneryFolder(bool create, std::string& path);
// A picture or scenery file by bare name: the user's folder first, then the shipped one.
// 0, or -43 when no such file exists (spec names the user's file then); -43 and spec
// untouched when no folder can be resolved or the name is not a bare file name.
int16_t MakeSceneryFileSpec(const LString& name, FSSpec& spec);
// Before the program quits: each edited scenery asks whether to save its edits. False when
// one of them is still unsaved (the user cancelled, or its save failed): the quit stops.
bool AskToSaveEditedSceneries();
// After the factory files were put back: the user's default scenery is read again, and
// added to the manager when it did not know it.
void RestoreDefaultScenery();
