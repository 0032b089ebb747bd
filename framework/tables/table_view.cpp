// LTableView: construction, rows and columns, cell arithmetic and the parts.
#include "framework/tables/table_view.h"
#include <algorithm>

// Both constructors leave the counts at 0 and the three parts null, so a table has no cells until
// its parts are set.
LTableView::LTableView(LStream* stream) : LView(stream) {}

LTableView::LTableView(const PaneRecord& pane, const ViewRecord& view) : LView(pane, view) {}

// The parts must have come from new and belong to this table alone; a part that was never set is
// null, which delete ignores.
LTableView::~LTableView() {
    delete mGeometry;
    delete mSelector;
    delete mStorage;
}

// ---- rows and columns ---------------------------------------------------------------------

namespace {
// Cuts a removal to the table: false when it starts past the end.
bool CutRemoval(uint32_t total, uint32_t& count, uint32_t& from) {
    // Tested first so that the unsigned total - from below cannot wrap for a start past the end.
    if (from > total) return false;
    if (from < 1) from = 1;
    // With 10 rows, removing 5 from row 8 is cut to 10 - 8 + 1 = 3, rows 8 to 10.
    if (count > total - from + 1) count = total - from + 1;
    return true;
}
}  // namespace

// Rows and columns change alike; the parts hear of it after the counts have changed.
void LTableView::InsertAlong(bool rows, uint32_t count, uint32_t after, const void* data, uint32_t size,
                             bool refresh) {
    // A reference to the member itself, so the parts already see the new count when they are
    // called below.
    uint32_t& total = rows ? mRows : mCols;
    // A position past the end means append: after 99 in a table of 5 rows becomes after 5.
    if (after > total) after = total;
    total += count;
    if (mStorage != nullptr)
        rows ? mStorage->InsertRows(count, after, data, size) : mStorage->InsertCols(count, after, data, size);
    if (mGeometry != nullptr) rows ? mGeometry->InsertRows(count, after) : mGeometry->InsertCols(count, after);
    if (mSelector != nullptr) rows ? mSelector->InsertRows(count, after) : mSelector->InsertCols(count, after);
    // Has to come before the invalidation, which finds the visible cells by comparing points with
    // the image size. No refresh is asked for here, as the next line marks the changed cells.
    UpdateImageSize(false);
    // Everything from the first new row or column to the table's end has moved or is new. Two rows
    // inserted after row 3 invalidate row 4 and all below it.
    if (refresh) InvalidateCellRange(rows ? SCellPos{after + 1, 1} : SCellPos{1, after + 1}, SCellPos{mRows, mCols});
}

void LTableView::RemoveAlong(bool rows, uint32_t count, uint32_t from, bool refresh) {
    uint32_t& total = rows ? mRows : mCols;
    // Cuts count and from in place; a start past the end returns before any part or count is
    // touched.
    if (!CutRemoval(total, count, from)) return;
    // Must run while the old counts and geometry still stand. If rows 9 and 10 of 10 were removed
    // first, they would no longer be found as cells and their area would not be marked for
    // redrawing.
    if (refresh) InvalidateCellRange(rows ? SCellPos{from, 1} : SCellPos{1, from}, SCellPos{mRows, mCols});
    total -= count;
    if (mGeometry != nullptr) rows ? mGeometry->RemoveRows(count, from) : mGeometry->RemoveCols(count, from);
    if (mStorage != nullptr) rows ? mStorage->RemoveRows(count, from) : mStorage->RemoveCols(count, from);
    if (mSelector != nullptr) rows ? mSelector->RemoveRows(count, from) : mSelector->RemoveCols(count, from);
    UpdateImageSize(refresh);
}

void LTableView::InsertRows(uint32_t count, uint32_t afterRow, const void* data, uint32_t size, bool refresh) {
    InsertAlong(true, count, afterRow, data, size, refresh);
}

void LTableView::InsertCols(uint32_t count, uint32_t afterCol, const void* data, uint32_t size, bool refresh) {
    InsertAlong(false, count, afterCol, data, size, refresh);
}

void LTableView::RemoveRows(uint32_t count, uint32_t fromRow, bool refresh) { RemoveAlong(true, count, fromRow, refresh); }

void LTableView::RemoveAllRows(bool refresh) {
    // Goes through the virtual RemoveRows, so an override of that sees a full removal as well.
    if (mRows > 0) RemoveRows(mRows, 1, refresh);
}

void LTableView::RemoveCols(uint32_t count, uint32_t fromCol, bool refresh) { RemoveAlong(false, count, fromCol, refresh); }

void LTableView::RemoveAllCols(bool refresh) {
    if (mCols > 0) RemoveCols(mCols, 1, refresh);
}

void LTableView::UpdateImageSize(bool refresh) {
    // While mDeferImageSize is set, many changes can be made without resizing the image each time.
    // Clearing the flag does not catch up, so the caller then has to call UpdateImageSize.
    if (mDeferImageSize || mGeometry == nullptr) return;
    int32_t width = 0, height = 0;
    mGeometry->GetTableImageSize(width, height);
    SetImageSize(width, height, refresh);
}

// ---- cell arithmetic ------------------------------------------------------------------------

void LTableView::CellToIndex(const SCellPos& cell, uint32_t& index) const {
    // Indexes count from 1, row by row, and 0 stands for no cell. With 4 columns, cell (3, 2) is
    // (3 - 1) * 4 + 2 = 10. The result depends on mCols, so an index kept across a change of
    // columns names another cell.
    index = cell.IsNone() ? 0 : (cell.row - 1) * mCols + cell.col;
}

void LTableView::IndexToCell(uint32_t index, SCellPos& cell) const {
    // A table without columns would otherwise divide by zero below.
    if (mCols == 0 || index == 0) {
        cell = SCellPos{};
        return;
    }
    // The inverse of CellToIndex: with 4 columns, index 10 gives row 9 / 4 + 1 = 3 and column 9 %
    // 4 + 1 = 2. The row is not checked against mRows, so a large index gives a row past the end.
    cell = SCellPos{(index - 1) / mCols + 1, (index - 1) % mCols + 1};
}

bool LTableView::GetNextCell(SCellPos& cell) const {
    // Starting from no cell gives (1, 1), so a loop can begin with a default SCellPos. The else
    // branch moves the column on as part of its test.
    if (cell.row == 0) {
        cell = SCellPos{1, 1};
    } else if (++cell.col > mCols) {
        cell.col = 1;
        ++cell.row;
    }
    // At the end the cell goes back to (0, 0), so a further call would start over from the first
    // cell.
    if (cell.row > mRows || mCols == 0) {
        cell = SCellPos{};
        return false;
    }
    return true;
}

bool LTableView::GetPreviousCell(SCellPos& cell) const {
    // The mirror of GetNextCell: no cell, or a row past the end, starts from the last cell.
    if (cell.IsNone() || cell.row > mRows) {
        cell = SCellPos{mRows, mCols};
    } else if (cell.col <= 1) {
        --cell.row;
        cell.col = mCols;
    } else {
        // A column past the right edge is pulled back to the last one: with 4 columns, column 9
        // leads to column 4.
        cell.col = std::min(cell.col - 1, mCols);
    }
    // Stepping back from (1, 1) reaches row 0, which ends the walk with no cell.
    if (cell.row == 0) {
        cell = SCellPos{};
        return false;
    }
    return true;
}

SCellPos LTableView::GetFirstSelectedCell() const {
    return mSelector != nullptr ? mSelector->GetFirstSelectedCell() : SCellPos{};
}

bool LTableView::GetNextSelectedCell(SCellPos& cell) const {
    // The search starts after the given cell, not at it, and tests cell by cell to the table's
    // end. On false the cell has been reset to (0, 0).
    while (GetNextCell(cell))
        if (CellIsSelected(cell)) return true;
    return false;
}

bool LTableView::GetPreviousSelectedCell(SCellPos& cell) const {
    while (GetPreviousCell(cell))
        if (CellIsSelected(cell)) return true;
    return false;
}

// ---- geometry ---------------------------------------------------------------------------------

void LTableView::SetGeometry(LTableGeometry* geometry) { mGeometry = geometry; }

void LTableView::GetCellImageBounds(const SCellPos& cell, int32_t& left, int32_t& top, int32_t& right,
                                    int32_t& bottom) const {
    // Cleared first so that the caller gets an empty box when there is no geometry.
    left = top = right = bottom = 0;
    if (mGeometry != nullptr) mGeometry->GetCellImageBounds(cell, left, top, right, bottom);
}

bool LTableView::GetLocalCellRect(const SCellPos& cell, QDRect& rect) const {
    rect = QDRect{};
    if (mGeometry == nullptr || !IsValidCell(cell)) return false;
    int32_t left, top, right, bottom;
    GetCellImageBounds(cell, left, top, right, bottom);
    // Cells outside the frame are turned away here, before their 32-bit image coordinates are
    // narrowed to the 16 bits of a local rectangle. The rectangle stays empty on false.
    if (!ImageRectIntersectsFrame(left, top, right, bottom)) return false;
    QDPoint topLeft;
    ImagePointToLocal(SImagePoint{left, top}, topLeft);
    // Only the top left corner is converted; the size comes from the image. A cell from 100 to 120
    // in the image whose top lands at local 30 ends at 50.
    rect = QDRect{topLeft.v, topLeft.h, int16_t(topLeft.v + int16_t(bottom - top)),
                  int16_t(topLeft.h + int16_t(right - left))};
    return true;
}

bool LTableView::FindCellAtImagePoint(const SImagePoint& point, SCellPos& cell) const {
    cell = SCellPos{};
    if (mGeometry == nullptr) return false;   // no geometry: no cell anywhere
    // Row and column are settled separately, and a miss still leaves useful values: 0 before the
    // table, count + 1 past it. GetCellsInLocalRect clamps these and ClicksAreNear compares them,
    // so they must be filled in even when the result is false.
    if (point.v < 0)
        cell.row = 0;
    else if (point.v >= mImageHeight)
        cell.row = mRows + 1;
    else
        cell.row = mGeometry->GetRowAtImagePoint(point);
    if (point.h < 0)
        cell.col = 0;
    else if (point.h >= mImageWidth)
        cell.col = mCols + 1;
    else
        cell.col = mGeometry->GetColAtImagePoint(point);
    return IsValidCell(cell);
}

SCellPos LTableView::CellAtLocalPoint(QDPoint local) const {
    SImagePoint image;
    LocalPointToImage(local, image);
    SCellPos cell;
    // Unlike FindCellAtImagePoint, a miss gives plain (0, 0) and not a half-valid position.
    return FindCellAtImagePoint(image, cell) ? cell : SCellPos{};
}

uint16_t LTableView::GetRowHeight(uint32_t row) const { return mGeometry ? mGeometry->GetRowHeight(row) : 0; }

void LTableView::SetRowHeight(uint16_t height, uint32_t fromRow, uint32_t toRow) {
    if (mGeometry == nullptr) return;
    mGeometry->SetRowHeight(height, fromRow, toRow);
    UpdateImageSize(true);
}

uint16_t LTableView::GetColWidth(uint32_t col) const { return mGeometry ? mGeometry->GetColWidth(col) : 0; }

void LTableView::SetColWidth(uint16_t width, uint32_t fromCol, uint32_t toCol) {
    if (mGeometry == nullptr) return;
    mGeometry->SetColWidth(width, fromCol, toCol);
    UpdateImageSize(true);
}

void LTableView::GetCellsInLocalRect(const QDRect& rect, SCellPos& topLeft, SCellPos& bottomRight) const {
    SImagePoint image;
    LocalPointToImage(QDPoint{rect.top, rect.left}, image);
    FindCellAtImagePoint(image, topLeft);
    // A corner above or left of the image was given 0 and moves to the first row or column.
    topLeft.row = std::max<uint32_t>(topLeft.row, 1);
    topLeft.col = std::max<uint32_t>(topLeft.col, 1);
    // The rectangle's bottom and right are exclusive, hence the - 1. With rows 20 high and no
    // scrolling, a bottom of 40 tests point 39 and ends at row 2, not row 3.
    LocalPointToImage(QDPoint{int16_t(rect.bottom - 1), int16_t(rect.right - 1)}, image);
    FindCellAtImagePoint(image, bottomRight);
    bottomRight.row = std::min(bottomRight.row, mRows);
    bottomRight.col = std::min(bottomRight.col, mCols);
    // The corners cross when the rectangle misses the cells. Below a table of 5 rows the top is
    // row 6 and the bottom is clamped to 5, so both become no cell; an empty table ends the same
    // way.
    if (topLeft.row > bottomRight.row || topLeft.col > bottomRight.col) topLeft = bottomRight = SCellPos{};
}

bool LTableView::VisibleCellsOf(const QDRect& localRect, SCellPos& topLeft, SCellPos& bottomRight) const {
    if (mGeometry == nullptr) return false;
    GetCellsInLocalRect(localRect, topLeft, bottomRight);
    // One corner is enough to test, as GetCellsInLocalRect clears both together.
    return !topLeft.IsNone();
}

// ---- selection ----------------------------------------------------------------------------------

void LTableView::SetSelector(LTableSelector* selector) { mSelector = selector; }

bool LTableView::CellIsSelected(const SCellPos& cell) const {
    return mSelector != nullptr && mSelector->CellIsSelected(cell);
}

void LTableView::SelectCell(const SCellPos& cell) {
    // (0, 0) clears a single selection; any other cell outside the table is refused.
    if (mSelector != nullptr && AcceptsCell(cell, true)) mSelector->SelectCell(cell);
}

void LTableView::SelectAllCells() {
    if (mSelector != nullptr) mSelector->SelectAllCells();
}

void LTableView::UnselectCell(const SCellPos& cell) {
    if (mSelector != nullptr) mSelector->UnselectCell(cell);
}

void LTableView::UnselectAllCells() {
    if (mSelector != nullptr) mSelector->UnselectAllCells();
}

bool LTableView::SelectOnClick(const SCellPos& cell, const SMouseDownEvent& event) {
    // The result tells OnClick whether to report the click. Without a selector it is still
    // reported; only a drag that left its first cell can hold it back.
    if (mSelector == nullptr) return true;
    if (mDragSelect) return mSelector->TrackDragSelection(cell, event);
    mSelector->SelectOnClick(cell, event);
    return true;
}

void LTableView::OnClick(SMouseDownEvent& event) {
    SImagePoint image;
    LocalPointToImage(event.whereLocal, image);
    SCellPos cell;
    if (FindCellAtImagePoint(image, cell)) {
        // The selector runs first, so OnCellClicked already sees the new selection.
        if (SelectOnClick(cell, event)) OnCellClicked(cell, event);
    } else {
        UnselectAllCells();
    }
}

bool LTableView::ClicksAreNear(QDPoint a, QDPoint b) const {
    // Clicks that are close enough for a plain view must also fall in the same cell here, so two
    // presses on either side of a cell border do not count as near.
    if (!LView::ClicksAreNear(a, b)) return false;
    SImagePoint imageA, imageB;
    LocalPointToImage(a, imageA);
    LocalPointToImage(b, imageB);
    SCellPos cellA, cellB;
    FindCellAtImagePoint(imageA, cellA);
    FindCellAtImagePoint(imageB, cellB);
    return cellA == cellB;
}

// ---- storage ------------------------------------------------------------------------------------

void LTableView::SetStorage(LTableStorage* storage) {
    // Only the pointer is stored and nothing is deleted, so a caller that replaces a storage still
    // has the old one to deal with.
    mStorage = storage;
    if (storage == nullptr) return;
    uint32_t rows = 0, cols = 0;
    storage->GetStorageSize(rows, cols);
    // The counts are replaced by the storage's, not added to. Set the geometry before the storage:
    // only a geometry already in place is told of these rows and columns, and SetGeometry does not
    // make up for it.
    mRows = rows;
    if (rows != 0 && mGeometry != nullptr) mGeometry->InsertRows(rows, 0);
    mCols = cols;
    if (cols != 0 && mGeometry != nullptr) mGeometry->InsertCols(cols, 0);
    // Also an empty storage: the layout's image size would keep an empty list scrollable.
    UpdateImageSize(false);
}

void LTableView::SetCellData(const SCellPos& cell, const void* data, uint32_t size) {
    if (mStorage != nullptr && IsValidCell(cell)) mStorage->SetCellData(cell, data, size);
}

void LTableView::GetCellData(const SCellPos& cell, void* buffer, uint32_t& size) const {
    if (mStorage == nullptr || !IsValidCell(cell)) {
        // No data is reported as size 0, and the buffer is left alone.
        size = 0;
        return;
    }
    mStorage->GetCellData(cell, buffer, size);
}

bool LTableView::FindCellData(SCellPos& cell, const void* data, uint32_t size) const {
    // The cell is passed on unchecked, unlike in SetCellData and GetCellData.
    return mStorage != nullptr && mStorage->FindCellData(cell, data, size);
}
