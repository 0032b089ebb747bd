#pragma once
// TSelectionBrowser ('DBRw'): a data browser of sky objects, one TSelectionItem row each.
// It keeps a second list of its rows in name order for the type-ahead, follows time, place
// and selection changes of what its owner attaches it to, and re-sorts lazily.
#include "foundation/messaging/broadcaster.h"
#include "panels/browser/data_browser.h"

class TScene;
class TSelectionItem;
class TSelection;

inline constexpr uint32_t kSelectionBrowserClassID = 0x44425277;   // 'DBRw'

// Column ids of the selection rows.
inline constexpr ColumnID kColumnName = 0x4E616D65;        // 'Name'
inline constexpr ColumnID kColumnAltitude = 0x416C7441;    // 'AltA'
inline constexpr ColumnID kColumnDistance = 0x44697374;    // 'Dist'
inline constexpr ColumnID kColumnType = 0x54797065;        // 'Type'
inline constexpr ColumnID kColumnCatalogue = 0x44617442;   // 'DatB'
inline constexpr ColumnID kColumnInfo = 0x496E666F;        // 'Info'
inline constexpr ColumnID kColumnSelected = 0x53656C65;    // 'Sele'
inline constexpr ColumnID kColumnPopup = 0x43706F70;       // 'Cpop'
inline constexpr ColumnID kColumnOrbit = 0x4F726269;       // 'Orbi'
inline constexpr ColumnID kColumnChar = 0x43686172;        // 'Char'

// Orders selection rows by the browser's sort column (or, by name, always by name
// ascending); ties fall back to a fixed order of the two rows.
class TSelectionItemComparator : public TDataBrowserItemComparator {
public:
    explicit TSelectionItemComparator(bool byName) : mByName(byName) {}
    int32_t CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const override;
    // The key is a typed text (a Pascal string).
    int32_t CompareRowToKey(const TDataBrowserItem* row, const void* key) const override;

    ColumnID GetSortColumn() const;
    bool IsDescending() const;

private:
    bool mByName;
};

class TSelectionBrowser : public TDataBrowser, public LListener {
public:
    explicit TSelectionBrowser(LStream* stream);
    ~TSelectionBrowser() override;

    void OnCreationComplete() override;
    void DrawContent() override;
    void AddItemAt(TDataBrowserItem* row, TDataBrowserItem* parent, ArrayIndexT index) override;
    // The key is the typed text: the first row by name that is not below it.
    TDataBrowserItem* GetItemAt(const void* key) override;
    void ReceiveMessage(TMessage* message) override;

    // The scene the rows go to on a double click; its owner sets it.
    void SetScene(TScene* scene) { mScene = scene; }
    TScene* GetScene() const { return mScene; }
    void ForgetNamedRow(TDataBrowserItem* row);
    void SetResortPending() { mResortPending = true; }

private:
    void RedrawTimedCells();

    BrowserRowList mNameList;   // the rows again, in name order; not owned
    TSelectionItemComparator mNameComparator{true};
    bool mResortPending = false;
    TScene* mScene = nullptr;   // not owned
};

// The application's automatic refresh of the information panel and the selection
// browsers while time flows (on by default).
bool GetAutomaticRefresh();
void SetAutomaticRefresh(bool on);

// The application's zoom preference, shown by the find panel's 'Zoom' box (on by default).
bool GetZoomToFoundObjects();
void SetZoomToFoundObjects(bool on);

// The undo text (list 11000) of going to a found object.
inline constexpr int16_t kGoToFoundObjectUndoText = 8;

// Selects the object, makes it the situation's selection and turns the view to it, as one
// undoable step; animated when the go-to animation preference is on. Takes the object.
void GoToFoundObject(TScene* scene, TSelection* object);
