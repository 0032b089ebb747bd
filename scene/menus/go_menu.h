#pragma once
// The Go menu: the saved views (documents and view-option files) of the program's Go
// folder, one sub-menu per sub-folder. File names carry the order ("2_Orion.txt") and the
// text; the same name rule and order serve the program's other folder-based menus.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/containers/comparator.h"
#include "foundation/core/lstring.h"
#include "scene/scene_commands.h"
#include "toolbox/file_spec.h"

class LMenu;
class TFastHandleStream;
class TSituation;

// The text of name without its order prefix and without the part from its first '('
// (which goes to suffix); order is the prefix, or the largest value without one.
void ParseGoMenuItemName(LString& name, LString& suffix, int32_t& order);

struct TTranslationItem {
    int32_t command = 0;
    FSSpec file;
    OSType fileType = 0;
};

struct TGoMenuOrderingItem {
    int32_t order = 0;
    int32_t command = 0;   // 0 for a folder
    LStr255 text;
    bool isSubMenu = false;
    LMenu* subMenu = nullptr;
};

// Orders pointers to ordering items by their order, as signed values.
class TGoComparator : public LComparator {
public:
    int32_t Order(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const override;
    static TGoComparator& Get();
};
// Whether `a` stands before `b` in a Go listing (the comparator's order).
bool GoEntryPrecedes(const TGoMenuOrderingItem& a, const TGoMenuOrderingItem& b);

// What a Go command needs of the document it loads into.
class TGoMenuDocument {
public:
    virtual ~TGoMenuDocument() = default;
    virtual TSituation& GetSituation() = 0;
    // The whole document, rewound, for undo.
    virtual std::unique_ptr<TFastHandleStream> TakeSnapshot() = 0;
    // Puts a snapshot back when the read failed half-way.
    virtual void RestoreSnapshot(TFastHandleStream& snapshot) = 0;
    // The scene's selection announced and the situation's cleared.
    virtual void ClearSelection() = 0;
    // Reads the file into the document; a failure is thrown.
    virtual void ReadDocumentFile(const FSSpec& file) = 0;
    // The undoable step of the whole document.
    virtual void PostDocumentUndo(std::unique_ptr<TFastHandleStream> snapshot, int16_t textItem) = 0;
};

// Whether a file of that type is an entry of a Go folder (a document or a view-option file).
bool IsGoFileType(OSType type);
// The entry's title and order from its file name (without its extension).
void GoEntryText(const LString& fileName, TGoMenuOrderingItem& item);
// Loads the entry's document or applies its option file, as one undoable step. A document
// that fails to read is put back as it was and the failure is thrown; nothing is posted.
void ApplyGoEntry(const TTranslationItem& record, TGoMenuDocument& document);

// The document that shows a situation, as a Go entry sees it (null without one); the
// program installs the maker.
using TGoMenuDocumentMaker = std::unique_ptr<TGoMenuDocument> (*)(TSituation& situation);
std::unique_ptr<TGoMenuDocument> MakeGoMenuDocument(TSituation& situation);

class TGoMenu {
public:
    TGoMenu();
    ~TGoMenu();
    TGoMenu(const TGoMenu&) = delete;
    TGoMenu& operator=(const TGoMenu&) = delete;

    // Fills the current bar's Go menu from the Go folder; without the folder the menu keeps
    // its placeholder, an empty folder removes the menu.
    void BuildGoMenu();
    // Lists the folder into the menu (sub-folders as sub-menus) from its first item on.
    void FillMenu(LMenu& menu, const std::string& folder);
    // Loads the entry's document or applies its option file, as one undoable step.
    void HandleCommand(int32_t command, TGoMenuDocument& document);

    const std::vector<TTranslationItem>& GetRecords() const { return mRecords; }

private:
    void FillMenuAt(LMenu& menu, const std::string& folder, int depth, std::vector<std::string>& listed);
    int32_t NextCommand();

    std::vector<TTranslationItem> mRecords;
    std::vector<std::unique_ptr<LMenu>> mLooseMenus;
};

// The program's Go menu, once built (the scene record's).
TGoMenu* GetGoMenu();
// The menu-bar menu titled like the Go menu, or null.
LMenu* FindGoMenuInBar();
// The command counter (for tests: it is never reset otherwise).
void ResetGoCommandCounter();
