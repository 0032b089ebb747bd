#pragma once
// LTableView: a view showing rows by columns of cells. Where the cells lie, which are
// selected and what they hold is left to its geometry, selector and storage; the view adds
// hit testing, drawing of the cells being drawn, hiliting, invalidation, scrolling a cell
// into view and the click that selects. Cells from outside (messages, stored documents)
// are checked against the counts, and a table without a geometry has no cells to offer.
#include "framework/tables/table_parts.h"
#include "framework/views/view.h"

class LTableView : public LView {
public:
    explicit LTableView(LStream* stream);
    LTableView(const PaneRecord& pane, const ViewRecord& view);
    ~LTableView() override;

    // ---- overrides of LPane ----
    void OnClick(SMouseDownEvent& event) override;
    bool ClicksAreNear(QDPoint a, QDPoint b) const override;
    void DrawContent() override;
    void OnActivate() override;
    void OnDeactivate() override;

    // ---- the table's own virtual operations ----
    virtual void InsertRows(uint32_t count, uint32_t afterRow, const void* data, uint32_t size, bool refresh);
    virtual void InsertCols(uint32_t count, uint32_t afterCol, const void* data, uint32_t size, bool refresh);
    virtual void RemoveRows(uint32_t count, uint32_t fromRow, bool refresh);
    virtual void RemoveAllRows(bool refresh);
    virtual void RemoveCols(uint32_t count, uint32_t fromCol, bool refresh);
    virtual void RemoveAllCols(bool refresh);
    virtual void UpdateImageSize(bool refresh);
    virtual void CellToIndex(const SCellPos& cell, uint32_t& index) const;
    virtual void IndexToCell(uint32_t index, SCellPos& cell) const;
    virtual bool GetNextCell(SCellPos& cell) const;
    virtual SCellPos GetFirstSelectedCell() const;
    virtual bool GetNextSelectedCell(SCellPos& cell) const;
    virtual bool GetPreviousCell(SCellPos& cell) const;
    virtual bool GetPreviousSelectedCell(SCellPos& cell) const;
    virtual void ScrollCellIntoView(const SCellPos& cell);
    virtual void SetGeometry(LTableGeometry* geometry);
    virtual void GetCellImageBounds(const SCellPos& cell, int32_t& left, int32_t& top, int32_t& right,
                                    int32_t& bottom) const;
    virtual bool GetLocalCellRect(const SCellPos& cell, QDRect& rect) const;
    virtual bool FindCellAtImagePoint(const SImagePoint& point, SCellPos& cell) const;
    virtual uint16_t GetRowHeight(uint32_t row) const;
    virtual void SetRowHeight(uint16_t height, uint32_t fromRow, uint32_t toRow);
    virtual uint16_t GetColWidth(uint32_t col) const;
    virtual void SetColWidth(uint16_t width, uint32_t fromCol, uint32_t toCol);
    virtual void GetCellsInLocalRect(const QDRect& rect, SCellPos& topLeft, SCellPos& bottomRight) const;
    virtual void SetSelector(LTableSelector* selector);
    virtual bool CellIsSelected(const SCellPos& cell) const;
    virtual void SelectCell(const SCellPos& cell);
    virtual void SelectAllCells();
    virtual void UnselectCell(const SCellPos& cell);
    virtual void UnselectAllCells();
    virtual bool SelectOnClick(const SCellPos& cell, const SMouseDownEvent& event);
    virtual void HiliteSelection(bool active, bool hilite);
    virtual void HiliteCell(const SCellPos& cell, bool hilite);
    virtual void OnSelectionChanged() {}
    // Paints the part of the box that no cell covers (a table that takes keys).
    void ClearPastCells(const QDRect& box);
    virtual void SetStorage(LTableStorage* storage);
    virtual void SetCellData(const SCellPos& cell, const void* data, uint32_t size);
    virtual void GetCellData(const SCellPos& cell, void* buffer, uint32_t& size) const;
    virtual bool FindCellData(SCellPos& cell, const void* data, uint32_t size) const;
    virtual void InvalidateCell(const SCellPos& cell);
    virtual void InvalidateCellRange(const SCellPos& topLeft, const SCellPos& bottomRight);
    virtual void BuildHiliteRegion(RgnHandle region);
    virtual void DrawActiveHilite(const SCellPos& cell, bool hilite);
    virtual void DrawInactiveHilite(const SCellPos& cell, bool hilite);
    virtual void OnCellClicked(const SCellPos& cell, const SMouseDownEvent& event) {}
    virtual void DrawCell(const SCellPos& cell, const QDRect& rect) {}

    // ---- non-virtual operations ----
    void GetTableSize(uint32_t& rows, uint32_t& cols) const {
        rows = mRows;
        cols = mCols;
    }
    bool IsValidRow(uint32_t row) const { return row != 0 && row <= mRows; }
    bool IsValidCol(uint32_t col) const { return col != 0 && col <= mCols; }
    bool IsValidCell(const SCellPos& cell) const { return IsValidRow(cell.row) && IsValidCol(cell.col); }
    bool IsCellBefore(const SCellPos& a, const SCellPos& b) const {
        return a.row < b.row || (a.row == b.row && a.col < b.col);
    }
    LTableGeometry* GetGeometry() const { return mGeometry; }
    LTableSelector* GetSelector() const { return mSelector; }
    LTableStorage* GetStorage() const { return mStorage; }
    void SetDragSelect(bool on) { mDragSelect = on; }
    bool GetDragSelect() const { return mDragSelect; }
    void SetHiliteByCell(bool on) { mHiliteByCell = on; }
    bool GetHiliteByCell() const { return mHiliteByCell; }
    void SetDeferImageSize(bool on) { mDeferImageSize = on; }
    void SetTextStyleID(int16_t id) { mTextStyleID = id; }
    int16_t GetTextStyleID() const { return mTextStyleID; }
    // The cell under a local point, (0, 0) outside the table.
    SCellPos CellAtLocalPoint(QDPoint local) const;

protected:
    // Rows when rows is set, else columns.
    void InsertAlong(bool rows, uint32_t count, uint32_t after, const void* data, uint32_t size, bool refresh);
    void RemoveAlong(bool rows, uint32_t count, uint32_t from, bool refresh);
    // The visible cells of a local rectangle that the walk of the selected cells covers;
    // false when none.
    bool VisibleCellsOf(const QDRect& localRect, SCellPos& topLeft, SCellPos& bottomRight) const;
    // Calls each selected cell between the two corners, row-major.
    template <class Call>
    void ForEachSelectedCellIn(const SCellPos& topLeft, const SCellPos& bottomRight, Call call);
    // Whether a cell argument may be handed on: a cell of the table or, where allowed, no cell.
    bool AcceptsCell(const SCellPos& cell, bool noneAllowed) const {
        return IsValidCell(cell) || (noneAllowed && cell.IsNone());
    }

    uint32_t mRows = 0;
    uint32_t mCols = 0;
    LTableGeometry* mGeometry = nullptr;
    LTableSelector* mSelector = nullptr;
    LTableStorage* mStorage = nullptr;
    bool mDragSelect = false;
    bool mHiliteByCell = false;
    bool mDeferImageSize = false;
    int16_t mTextStyleID = 0;
};

template <class Call>
void LTableView::ForEachSelectedCellIn(const SCellPos& topLeft, const SCellPos& bottomRight, Call call) {
    SCellPos cell = topLeft;
    GetPreviousCell(cell);
    while (GetNextSelectedCell(cell)) {
        call(cell);
        if (!IsCellBefore(cell, bottomRight)) break;
    }
}
