#pragma once
// TDataBrowser: the one list and outline view of the program. A scrolling view whose image
// is a table: rows top to bottom in display order (depth first through open containers),
// columns left to right. It keeps at most one selected row, an optional sort by one column
// through a comparator, an optional outline column with disclosure marks and indentation,
// and can defer its updates while many rows are added. The browser never owns its rows;
// self-owned rows delete themselves when told they were removed.
#include "foundation/containers/comparator.h"
#include "framework/views/view.h"
#include "panels/browser/browser_item.h"
#include "panels/browser/column_info.h"

class TColumnHeaderView;
class TDataBrowser;

// Orders rows for a browser; items of the row lists are row pointers.
class TDataBrowserItemComparator : public LComparator {
public:
    int32_t Order(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const final;
    int32_t OrderAgainstKey(const void* item, uint32_t size, const void* key) const final;

    // Negative, zero or positive as a goes before, with or after b (or the key).
    virtual int32_t CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const = 0;
    virtual int32_t CompareRowToKey(const TDataBrowserItem* row, const void* key) const { return 1; }

    TDataBrowser* GetBrowser() const { return mBrowser; }
    void SetBrowser(TDataBrowser* browser) { mBrowser = browser; }

private:
    TDataBrowser* mBrowser = nullptr;
};

inline constexpr ColumnID kWholeRowColumn = 0x454E5449;   // 'ENTI'
inline constexpr PaneIDT kColumnHeaderPaneID = 0x436F6C48;   // 'ColH'
inline constexpr PaneIDT kColumnHeaderHolderID = 1711;

class TDataBrowser : public LView {
public:
    TDataBrowser(const PaneRecord& pane, const ViewRecord& view);
    explicit TDataBrowser(LStream* stream);
    ~TDataBrowser() override;

    // ---- overrides of LView and LPane ----
    void OnRightMouseDown(SMouseDownEvent& event) override;
    void OnClick(SMouseDownEvent& event) override;
    void PointerLeft() override;
    void PointerMovedInside(QDPoint windowPoint, const ToolboxEventRecord& event) override;
    void DrawContent() override;
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    // The header's columns move with a horizontal scroll of the rows.
    void ScrollImageBy(int32_t dh, int32_t dv, bool refresh) override;
    void OnCreationComplete() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- the browser's own virtual operations, in slot order ----
    virtual void ClearSelection() { SelectItem(nullptr); }
    virtual void SelectFirstItem();
    virtual void SelectItem(TDataBrowserItem* row);
    virtual void DeselectItem(TDataBrowserItem* row);
    virtual bool IsItemSelected(const TDataBrowserItem* row) const { return row != nullptr && row == mSelected; }
    virtual void RemoveSelectedItem();
    virtual TDataBrowserItem* GetItemAt(const void* key);
    virtual void RemoveAllItems();
    virtual void RemoveAllColumns();
    virtual void DrawRowBackground(const QDRect& rect);
    virtual void DrawItem(TDataBrowserItem* row, const QDRect& rect);
    virtual bool DrawItemList(const BrowserRowList& list, SImageRect& position, const SImageRect& updateArea);
    virtual bool GetDisclosureRect(const TDataBrowserItem* row, QDRect& rect);
    virtual void SetAuxiliaryFlag(bool) {}
    virtual void RedrawColumn(ColumnID column);
    virtual void InvalidateItemCell(TDataBrowserItem* row, TDataBrowserItem* parent, ColumnID column);
    virtual void ScrollItemIntoView(TDataBrowserItem* row, ColumnID column, bool toTop);
    virtual void ScrollImageTo(int32_t top, int32_t left);
    virtual void AddItem(TDataBrowserItem* row, TDataBrowserItem* parent) { AddItemAt(row, parent, kIndexLast); }
    virtual void AddItemAt(TDataBrowserItem* row, TDataBrowserItem* parent, ArrayIndexT index);
    virtual uint32_t CountItems(int32_t state, bool recurse) const;
    virtual void RemoveItem(TDataBrowserItem* row);
    virtual void AdjustImageSize(bool refresh);

    // ---- columns and set-up ----
    void AddColumn(TColumnInfo* column, bool makeHeader);
    TColumnInfo* FindColumn(ColumnID id) const;
    bool IsKnownColumn(ColumnID id) const { return id == 0 || FindColumn(id) != nullptr; }
    const TArray<TColumnInfo*>& GetColumns() const { return mColumns; }
    void SetComparator(TDataBrowserItemComparator* comparator, bool owned);
    TDataBrowserItemComparator* GetComparator() const { return mComparator; }
    void SetSortColumn(ColumnID id);
    void SetSortDescending(bool descending);
    void ResortTree(BrowserRowList& list);
    void SetOutlineColumn(ColumnID id);
    void RedrawWithHeader();
    void SetUpdatesDeferred(bool defer);

    // ---- rows and selection ----
    void SelectLastItem();
    void SelectItemAtIndex(uint32_t index);
    uint32_t GetSelectedIndex() const { return IndexOfItem(mSelected); }
    uint32_t IndexOfItem(const TDataBrowserItem* row) const;
    uint32_t CountRows(const BrowserRowList& list, bool recurse) const;
    TDataBrowserItem* GetSelectedItem() const { return mSelected; }
    const BrowserRowList& GetRows() const { return mRows; }
    TDataBrowserItem* RowAt(uint32_t index) const { return mRows.ItemAt(index); }

    // ---- geometry and hit tests (image coordinates are 32-bit, local 16-bit) ----
    int32_t RowHeightOf(const TDataBrowserItem* row) const;
    int32_t TotalHeight(const BrowserRowList& list) const;
    int16_t MaxOpenDepth(const BrowserRowList& list) const;
    int32_t ImageWidth() const;
    bool GetItemImageRect(const TDataBrowserItem* row, SImageRect& rect) const;
    bool GetItemRect(const TDataBrowserItem* row, QDRect& rect) const;
    bool GetColumnCellRect(const TDataBrowserItem* row, ColumnID id, QDRect& rect);
    void GetCellContentRect(TDataBrowserItem* row, const TColumnInfo* column, int16_t depth, QDRect& rect);
    TDataBrowserItem* ItemAtPoint(const SImagePoint& point, const BrowserRowList& list, SImageRect& position) const;
    TDataBrowserItem* ItemAtImagePoint(const SImagePoint& point) const;
    TColumnInfo* ColumnAtLocalH(QDPoint point) const;
    TColumnInfo* ColumnAtPointInRow(const TDataBrowserItem* row, QDPoint point, QDRect& cellRect) const;

    // ---- drawing rows and cells ----
    void DrawRowOfItem(ColumnID column, bool invalidateOnly);
    void ToggleContainer(TDataBrowserItem* row);

    // ---- settings ----
    bool GetClickSelects() const { return mClickSelects; }
    void SetClickSelects(bool on) { mClickSelects = on; }
    void SetDeleteAllowed(bool on) { mDeleteAllowed = on; }
    bool GetDeleteAllowed() const { return mDeleteAllowed; }
    bool IsDescending() const { return mDescending; }
    ColumnID GetSortColumn() const { return mSortColumn; }
    ColumnID GetOutlineColumn() const { return mOutlineColumn; }
    void SetVariableRows(bool on) { mVariableRows = on; }
    int16_t GetRowHeight() const { return mRowHeight; }
    void SetRowHeight(int16_t height) { mRowHeight = height; }
    int16_t GetCellHInset() const { return mCellHInset; }
    int16_t GetCellVInset() const { return mCellVInset; }
    int16_t GetIndentPerLevel() const { return mIndentPerLevel; }
    int16_t GetShownDepth() const { return mShownDepth; }
    void SetShownDepth(int16_t depth) { mShownDepth = depth; }
    bool OutlineWidens() const { return mOutlineWidens; }
    void SetOutlineWidens(bool on) { mOutlineWidens = on; }
    TColumnHeaderView* GetHeader() const { return mHeader; }
    // The header is going first (its holder was deleted before the browser).
    void ForgetHeader() { mHeader = nullptr; }
    void SetAnimateDisclosure(bool on) { mAnimateDisclosure = on; }
    TDataBrowserItem* GetHotRow() const { return mHotRow; }
    void ForgetHotRow() { mHotRow = nullptr; }
    void SetResizeOnWidthChange(bool on) { mResizeOnWidthChange = on; }
    bool UpdatesDeferred() const { return mUpdatesDeferred; }

    // Polls the mouse while its button is down: the local point, and false once it is up.
    // Tests and drags share this one seam.
    bool PollMouse(QDPoint& localPoint);

private:
    void InitFields();
    void MakeHeader();
    void RemoveRowsOf(BrowserRowList& list);
    bool RemoveFromList(BrowserRowList& list, TDataBrowserItem* row, bool anyList);
    void RecomputeShownDepth();
    void DrawCellText(TDataBrowserItem* row, const TColumnInfo* column, int16_t selected, bool active,
                      const QDRect& content, bool whiteWhenSelected);
    void DragCheckbox(TDataBrowserItem* row, ColumnID column);
    void AnimateDisclosure(TDataBrowserItem* row, bool opening, int32_t closedHeight);

    bool mClickSelects = true;
    bool mDeleteAllowed = false;
    TDataBrowserItem* mSelected = nullptr;
    bool mDescending = false;
    ColumnID mSortColumn = 0;
    TDataBrowserItemComparator* mComparator = nullptr;
    bool mOwnsComparator = false;
    BrowserRowList mRows;
    bool mVariableRows = false;
    int16_t mRowHeight = 20;
    int16_t mCellHInset = 7;
    int16_t mCellVInset = 2;
    int16_t mIndentPerLevel = 11;
    int16_t mShownDepth = 0;
    bool mOutlineWidens = true;
    TColumnHeaderView* mHeader = nullptr;
    TArray<TColumnInfo*> mColumns;
    ColumnID mOutlineColumn = 0;
    int32_t mDisclosureWidth = 9;
    int32_t mDisclosureHeight = 9;
    bool mAnimateDisclosure = false;
    TDataBrowserItem* mHotRow = nullptr;
    bool mResizeOnWidthChange = false;
    bool mUpdatesDeferred = false;
};
