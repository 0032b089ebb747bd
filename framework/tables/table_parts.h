/*
 * Splits a table's work behind three abstract bases and gives one concrete class for each: cells
 * of one size, a selection of at most one cell, and data held in an array. The view calls its
 * parts through the bases, naming cells by row and column, and a part can reach back through the
 * table pointer it was built with. When rows or columns come or go, all three get the same insert
 * or remove call, which lets sizes, selection and data stay in line with the table's counts.
 */
#pragma once
// The three parts a table view delegates to: a geometry that places cells in the image, a
// selector that remembers the selected cells, and a storage that keeps each cell's data.
// Each part points back at its table without owning it; the table owns its parts.
#include "framework/panes/pane_types.h"
#include <cstdint>
#include <memory>

class LArray;
class LTableView;
struct SImagePoint;

// Rows and columns count from 1; (0, 0) is no cell. Ordered row-major.
struct SCellPos {
    // Both start at 0, so assigning SCellPos{} turns a cell back into no cell.
    uint32_t row = 0;
    uint32_t col = 0;
    bool operator==(const SCellPos&) const = default;
    // Both numbers must be 0. A hit test above column 3 gives (0, 3), which is not none and still
    // not a cell of the table, so this test cannot stand in for LTableView::IsValidCell.
    bool IsNone() const { return row == 0 && col == 0; }
};

class LTableGeometry {
public:
    explicit LTableGeometry(LTableView* table) : mTable(table) {}
    // The table deletes its parts through base pointers, so the destructor has to be virtual here
    // and in the other two bases.
    virtual ~LTableGeometry() = default;
    LTableGeometry(const LTableGeometry&) = delete;
    LTableGeometry& operator=(const LTableGeometry&) = delete;

    // Right and bottom are exclusive edges: the table takes right - left as the cell's width and
    // bottom - top as its height.
    virtual void GetCellImageBounds(const SCellPos& cell, int32_t& left, int32_t& top, int32_t& right,
                                    int32_t& bottom) const = 0;
    // LTableView::FindCellAtImagePoint calls this only for a v from 0 up to, but not including,
    // the image height; it settles points above and below by itself and checks the row it gets
    // against the count.
    virtual uint32_t GetRowAtImagePoint(const SImagePoint& point) const = 0;
    virtual uint32_t GetColAtImagePoint(const SImagePoint& point) const = 0;
    virtual void GetTableImageSize(int32_t& width, int32_t& height) const = 0;
    virtual uint16_t GetRowHeight(uint32_t row) const = 0;
    // The table passes the range on unchecked and recomputes the image size after the call.
    virtual void SetRowHeight(uint16_t height, uint32_t fromRow, uint32_t toRow) = 0;
    virtual uint16_t GetColWidth(uint32_t col) const = 0;
    virtual void SetColWidth(uint16_t width, uint32_t fromCol, uint32_t toCol) = 0;
    // These four do nothing by default, which suits a geometry that keeps no state per row or
    // column; one that does must override them.
    virtual void InsertRows(uint32_t count, uint32_t afterRow) {}
    virtual void InsertCols(uint32_t count, uint32_t afterCol) {}
    virtual void RemoveRows(uint32_t count, uint32_t fromRow) {}
    virtual void RemoveCols(uint32_t count, uint32_t fromCol) {}

protected:
    LTableView* mTable;
};

// Every cell the same size; the view scrolls by one cell.
class LTableMonoGeometry : public LTableGeometry {
public:
    LTableMonoGeometry(LTableView* table, uint16_t colWidth, uint16_t rowHeight);

    void GetCellImageBounds(const SCellPos& cell, int32_t& left, int32_t& top, int32_t& right,
                            int32_t& bottom) const override;
    uint32_t GetRowAtImagePoint(const SImagePoint& point) const override;
    uint32_t GetColAtImagePoint(const SImagePoint& point) const override;
    void GetTableImageSize(int32_t& width, int32_t& height) const override;
    // The row is ignored, so a row outside the table gets the common height too.
    uint16_t GetRowHeight(uint32_t) const override { return mRowHeight; }
    void SetRowHeight(uint16_t height, uint32_t fromRow, uint32_t toRow) override;
    uint16_t GetColWidth(uint32_t) const override { return mColWidth; }
    void SetColWidth(uint16_t width, uint32_t fromCol, uint32_t toCol) override;

private:
    // Takes the size field and the matching SImagePoint member as arguments, so that one routine
    // can serve either axis.
    void ChangeSize(uint16_t& field, int32_t SImagePoint::*unit, uint16_t size);

    uint16_t mColWidth = 0;
    uint16_t mRowHeight = 0;
};

class LTableSelector {
public:
    explicit LTableSelector(LTableView* table) : mTable(table) {}
    virtual ~LTableSelector() = default;
    LTableSelector(const LTableSelector&) = delete;
    LTableSelector& operator=(const LTableSelector&) = delete;

    // The table's walks over the selected cells ask this for each cell they step on, so a slow
    // answer slows drawing and hiliting.
    virtual bool CellIsSelected(const SCellPos& cell) const = 0;
    virtual SCellPos GetFirstSelectedCell() const = 0;
    virtual uint32_t GetSelectedRow() const = 0;
    // Coming from LTableView::SelectCell, the cell is one of the table's or (0, 0); UnselectCell
    // gets its cell unchecked.
    virtual void SelectCell(const SCellPos& cell) = 0;
    virtual void SelectAllCells() = 0;
    virtual void UnselectCell(const SCellPos& cell) = 0;
    virtual void UnselectAllCells() = 0;
    virtual void SelectOnClick(const SCellPos& cell, const SMouseDownEvent& event) = 0;
    // True when the press never left the first cell.
    virtual bool TrackDragSelection(const SCellPos& cell, const SMouseDownEvent& event) = 0;
    // Pure, unlike the geometry's versions: a selector must decide what becomes of its cells when
    // rows or columns shift under them.
    virtual void InsertRows(uint32_t count, uint32_t afterRow) = 0;
    virtual void InsertCols(uint32_t count, uint32_t afterCol) = 0;
    virtual void RemoveRows(uint32_t count, uint32_t fromRow) = 0;
    virtual void RemoveCols(uint32_t count, uint32_t fromCol) = 0;

protected:
    LTableView* mTable;
};

// At most one selected cell.
class LTableSingleSelector : public LTableSelector {
public:
    explicit LTableSingleSelector(LTableView* table) : LTableSelector(table) {}

    // An empty selection is stored as (0, 0), so without the IsNone test asking for no cell would
    // answer true.
    bool CellIsSelected(const SCellPos& cell) const override { return !cell.IsNone() && cell == mSelected; }
    SCellPos GetFirstSelectedCell() const override { return mSelected; }
    // Gives 0, which is no row, while nothing is selected.
    uint32_t GetSelectedRow() const override { return mSelected.row; }
    void SelectCell(const SCellPos& cell) override;
    void SelectAllCells() override {}
    void UnselectCell(const SCellPos& cell) override;
    void UnselectAllCells() override;
    void SelectOnClick(const SCellPos& cell, const SMouseDownEvent& event) override;
    bool TrackDragSelection(const SCellPos& cell, const SMouseDownEvent& event) override;
    void InsertRows(uint32_t count, uint32_t afterRow) override;
    void InsertCols(uint32_t count, uint32_t afterCol) override;
    void RemoveRows(uint32_t count, uint32_t fromRow) override;
    void RemoveCols(uint32_t count, uint32_t fromCol) override;

private:
    // (0, 0) while nothing is selected.
    SCellPos mSelected;
};

class LTableStorage {
public:
    explicit LTableStorage(LTableView* table) : mTable(table) {}
    virtual ~LTableStorage() = default;
    LTableStorage(const LTableStorage&) = delete;
    LTableStorage& operator=(const LTableStorage&) = delete;

    virtual void SetCellData(const SCellPos& cell, const void* data, uint32_t size) = 0;
    // With a null buffer only the size is given.
    virtual void GetCellData(const SCellPos& cell, void* buffer, uint32_t& size) const = 0;
    virtual bool FindCellData(SCellPos& cell, const void* data, uint32_t size) const = 0;
    virtual void InsertRows(uint32_t count, uint32_t afterRow, const void* data, uint32_t size) = 0;
    virtual void InsertCols(uint32_t count, uint32_t afterCol, const void* data, uint32_t size) = 0;
    virtual void RemoveRows(uint32_t count, uint32_t fromRow) = 0;
    virtual void RemoveCols(uint32_t count, uint32_t fromCol) = 0;
    // LTableView::SetStorage takes the table's row and column counts from here.
    virtual void GetStorageSize(uint32_t& rows, uint32_t& cols) const = 0;

protected:
    LTableView* mTable;
};

// One array item per cell, in cell-index order.
class LTableArrayStorage : public LTableStorage {
public:
    // A new array of that item size (0: items of their own sizes), owned.
    LTableArrayStorage(LTableView* table, uint32_t itemSize);
    // The caller's array, not owned.
    LTableArrayStorage(LTableView* table, LArray* array);
    ~LTableArrayStorage() override;

    void SetCellData(const SCellPos& cell, const void* data, uint32_t size) override;
    void GetCellData(const SCellPos& cell, void* buffer, uint32_t& size) const override;
    bool FindCellData(SCellPos& cell, const void* data, uint32_t size) const override;
    void InsertRows(uint32_t count, uint32_t afterRow, const void* data, uint32_t size) override;
    void InsertCols(uint32_t count, uint32_t afterCol, const void* data, uint32_t size) override;
    void RemoveRows(uint32_t count, uint32_t fromRow) override;
    void RemoveCols(uint32_t count, uint32_t fromCol) override;
    void GetStorageSize(uint32_t& rows, uint32_t& cols) const override;

    // Changes made straight to the array do not reach the table's counts or its other parts.
    LArray* GetArray() const { return mArray; }

private:
    LArray* mArray;
    // Tells the two constructors apart later, since the pointer alone does not show whose array it
    // is.
    bool mOwnsArray;
};
