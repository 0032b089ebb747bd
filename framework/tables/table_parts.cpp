// The framework's table parts: one cell size, one selected cell, cells in an array.
#include "foundation/containers/variable_array.h"
#include "framework/tables/table_view.h"
#include "toolbox/win32/system_events.h"
#include "foundation/os/windows_os.h"
#include <algorithm>

namespace {
// The tracking step's state while the button is still down.
constexpr uint16_t kMouseStillDown = 5;
}  // namespace

// ---- LTableMonoGeometry ---------------------------------------------------------------------

LTableMonoGeometry::LTableMonoGeometry(LTableView* table, uint16_t colWidth, uint16_t rowHeight)
    : LTableGeometry(table) {
    // Both setters go through ChangeSize, which reads and writes the table's scroll units, so the
    // table's view part must already be constructed when its geometry is made.
    SetColWidth(colWidth, 0, 0);
    SetRowHeight(rowHeight, 0, 0);
}

// Rows and columns count from 1. With columns 50 wide and rows 18 high, the cell in row 2, column
// 3 spans 100 to 150 across and 18 to 36 down. An invalid cell gives an empty rectangle at zero.
void LTableMonoGeometry::GetCellImageBounds(const SCellPos& cell, int32_t& left, int32_t& top, int32_t& right,
                                            int32_t& bottom) const {
    if (!mTable->IsValidCell(cell)) {
        left = top = right = bottom = 0;
        return;
    }
    right = int32_t(mColWidth * cell.col);
    left = right - mColWidth;
    bottom = int32_t(mRowHeight * cell.row);
    top = bottom - mRowHeight;
}

// With rows 18 high, an offset of 17 falls in row 1 and 18 in row 2. There is no upper limit, so a
// point below the last row gives a number past the row count, and the caller has to check it. A
// height of 0 gives row 0 instead of dividing by zero.
uint32_t LTableMonoGeometry::GetRowAtImagePoint(const SImagePoint& point) const {
    return mRowHeight == 0 ? 0 : uint32_t(point.v / int32_t(mRowHeight) + 1);
}

uint32_t LTableMonoGeometry::GetColAtImagePoint(const SImagePoint& point) const {
    return mColWidth == 0 ? 0 : uint32_t(point.h / int32_t(mColWidth) + 1);
}

void LTableMonoGeometry::GetTableImageSize(int32_t& width, int32_t& height) const {
    uint32_t rows, cols;
    mTable->GetTableSize(rows, cols);
    width = int32_t(mColWidth * cols);
    height = int32_t(mRowHeight * rows);
}

// A new size also becomes the view's scroll unit on that axis.
void LTableMonoGeometry::ChangeSize(uint16_t& field, int32_t SImagePoint::*unit, uint16_t size) {
    // An unchanged size stops here, without touching the scroll units or redrawing.
    if (size == field) return;
    field = size;
    SImagePoint units;
    // The current units are fetched first so that the other axis keeps its value; the member
    // pointer chooses h or v.
    mTable->CopyScrollUnits(units);
    units.*unit = size;
    mTable->SetScrollUnits(units);
    mTable->InvalidateFrame();
}

void LTableMonoGeometry::SetRowHeight(uint16_t height, uint32_t, uint32_t) { ChangeSize(mRowHeight, &SImagePoint::v, height); }

void LTableMonoGeometry::SetColWidth(uint16_t width, uint32_t, uint32_t) { ChangeSize(mColWidth, &SImagePoint::h, width); }

// ---- LTableSingleSelector -------------------------------------------------------------------

void LTableSingleSelector::SelectCell(const SCellPos& cell) {
    // Selecting the selected cell again does nothing, so listeners hear of real changes only and
    // TrackDragSelection may call this freely.
    if (cell == mSelected) return;
    const SCellPos old = mSelected;
    // The new selection is stored before any hiliting, so drawing code that asks for the selected
    // cell already gets the new one.
    mSelected = cell;
    mTable->HiliteCell(old, false);
    mTable->HiliteCell(cell, true);
    mTable->OnSelectionChanged();
}

void LTableSingleSelector::UnselectCell(const SCellPos& cell) {
    if (cell.IsNone() || cell != mSelected) return;
    mTable->HiliteCell(cell, false);
    mSelected = SCellPos{};
    mTable->OnSelectionChanged();
}

// OnSelectionChanged is called even when nothing was selected before.
void LTableSingleSelector::UnselectAllCells() {
    const SCellPos old = mSelected;
    mSelected = SCellPos{};
    mTable->HiliteCell(old, false);
    mTable->OnSelectionChanged();
}

// A click on the selected cell leaves it selected unless Shift or Alt is down, which deselects it.
// On any other cell the modifiers make no difference, since only one cell can be selected.
void LTableSingleSelector::SelectOnClick(const SCellPos& cell, const SMouseDownEvent& event) {
    if (cell == mSelected) {
        if ((event.event.modifiers & (kModAlt | kModShift)) != 0) UnselectCell(cell);
        return;
    }
    SelectCell(cell);
}

// Selects the cell under the mouse until the button is released, and returns true only if the
// mouse was never found over another place than the starting cell.
bool LTableSingleSelector::TrackDragSelection(const SCellPos& cell, const SMouseDownEvent&) {
    SelectCell(cell);
    SCellPos current = cell;
    bool stayed = true;
    for (;;) {
        QDPoint point;
        uint16_t state = 0;
        TheOS().TrackMouseStep(mTable, point, state);
        if (state != kMouseStillDown) break;
        mTable->EstablishFocus(nullptr);
        // Replaces the point from the tracking step with the mouse position in the table's local
        // coordinates, which the scrolling and cell lookup below work with.
        mTable->GetLocalMousePoint(point);
        if (mTable->AutoScrollToward(point)) {
            mTable->EstablishFocus(nullptr);
            QDRect frame;
            mTable->GetFrameRectLocal(frame);
            // After an automatic scroll the mouse may lie outside the frame. Clamping picks a cell
            // at the visible edge: in a frame from 0 to 200, a position of 230 becomes 199.
            point.h = std::clamp<int16_t>(point.h, frame.left, int16_t(frame.right - 1));
            point.v = std::clamp<int16_t>(point.v, frame.top, int16_t(frame.bottom - 1));
        }
        SImagePoint image;
        mTable->LocalPointToImage(point, image);
        SCellPos under;
        mTable->FindCellAtImagePoint(image, under);
        if (under == current) continue;
        // Set even when the mouse is over no valid cell, and never set back, so returning to the
        // first cell still counts as having left it. Over an invalid place the last valid cell
        // stays selected.
        stayed = false;
        if (mTable->IsValidCell(under)) {
            SelectCell(under);
            current = under;
        }
    }
    return stayed;
}

namespace {
// A selected position after count were inserted after a place.
void ShiftForInsert(uint32_t& selected, uint32_t count, uint32_t after) {
    // With row 5 selected, inserting 2 after row 3 moves the selection to 7, while inserting after
    // row 5 leaves it. An empty selection has position 0, which is never above after, so it stays
    // empty without a test.
    if (after < selected) selected += count;
}
// False when the selected position went with the removed ones.
bool ShiftForRemove(uint32_t& selected, uint32_t count, uint32_t from) {
    if (from > selected) return true;
    // The removed positions run from from to from + count - 1. Removing 3 from position 2 takes
    // out 2 to 4: a selection at 3 is lost, and one at 7 becomes 4.
    if (from + count - 1 >= selected) return false;
    selected -= count;
    return true;
}
}  // namespace

void LTableSingleSelector::InsertRows(uint32_t count, uint32_t afterRow) { ShiftForInsert(mSelected.row, count, afterRow); }

void LTableSingleSelector::InsertCols(uint32_t count, uint32_t afterCol) { ShiftForInsert(mSelected.col, count, afterCol); }

// When the selected row is removed, the selection becomes empty. Just the stored position changes
// here; there is no hiliting and no call of OnSelectionChanged.
void LTableSingleSelector::RemoveRows(uint32_t count, uint32_t fromRow) {
    if (!mSelected.IsNone() && !ShiftForRemove(mSelected.row, count, fromRow)) mSelected = SCellPos{};
}

void LTableSingleSelector::RemoveCols(uint32_t count, uint32_t fromCol) {
    if (!mSelected.IsNone() && !ShiftForRemove(mSelected.col, count, fromCol)) mSelected = SCellPos{};
}

// ---- LTableArrayStorage ---------------------------------------------------------------------

LTableArrayStorage::LTableArrayStorage(LTableView* table, uint32_t itemSize)
    : LTableStorage(table),
      mArray(itemSize != 0 ? new LArray(itemSize) : new LVariableArray()),
      mOwnsArray(true) {}

// The array is borrowed: the caller keeps ownership and must keep it alive as long as this
// storage. The other constructor makes its own array, of variable-sized items when itemSize is 0.
LTableArrayStorage::LTableArrayStorage(LTableView* table, LArray* array)
    : LTableStorage(table), mArray(array), mOwnsArray(false) {}

LTableArrayStorage::~LTableArrayStorage() {
    if (mOwnsArray) delete mArray;
}

namespace {
// Array positions count from 1, so the initial 0 stands for no item.
uint32_t IndexOf(const LTableView* table, uint32_t row, uint32_t col) {
    uint32_t index = 0;
    table->CellToIndex(SCellPos{row, col}, index);
    return index;
}
}  // namespace

void LTableArrayStorage::SetCellData(const SCellPos& cell, const void* data, uint32_t size) {
    mArray->OverwriteItemsAt(1, IndexOf(mTable, cell.row, cell.col), data, size);
}

// A null buffer asks only for the item's size. Otherwise the item is copied, and a failed copy is
// reported as size 0.
void LTableArrayStorage::GetCellData(const SCellPos& cell, void* buffer, uint32_t& size) const {
    const uint32_t index = IndexOf(mTable, cell.row, cell.col);
    if (buffer == nullptr) {
        size = mArray->ItemSize(index);
        return;
    }
    if (!mArray->CopyItemAtWithSize(index, buffer, size)) size = 0;
}

// When nothing matches, the cell is left as the caller passed it.
bool LTableArrayStorage::FindCellData(SCellPos& cell, const void* data, uint32_t size) const {
    const uint32_t index = mArray->IndexOfItem(data, size);
    if (index == 0) return false;
    mTable->IndexToCell(index, cell);
    return true;
}

void LTableArrayStorage::InsertRows(uint32_t count, uint32_t afterRow, const void* data, uint32_t size) {
    uint32_t rows, cols;
    mTable->GetTableSize(rows, cols);
    // A row's cells lie side by side in the array, so whole rows go in as one run: 2 rows of 3
    // columns are 6 copies, starting where the first cell of row afterRow + 1 belongs.
    mArray->InsertCopiesAt(count * cols, IndexOf(mTable, afterRow + 1, 1), data, size);
}

void LTableArrayStorage::InsertCols(uint32_t count, uint32_t afterCol, const void* data, uint32_t size) {
    uint32_t rows, cols;
    mTable->GetTableSize(rows, cols);
    // A column's cells are spread over the array, so each row gets its own run of count copies.
    for (uint32_t r = 1; r <= rows; ++r) mArray->InsertCopiesAt(count, IndexOf(mTable, r, afterCol + 1), data, size);
}

void LTableArrayStorage::RemoveRows(uint32_t count, uint32_t fromRow) {
    uint32_t rows, cols;
    mTable->GetTableSize(rows, cols);
    // Whole rows are again one run: removing 2 rows of 3 columns takes out 6 items from the first
    // cell of fromRow.
    mArray->RemoveRange(count * cols, IndexOf(mTable, fromRow, 1));
}

void LTableArrayStorage::RemoveCols(uint32_t count, uint32_t fromCol) {
    uint32_t rows, cols;
    mTable->GetTableSize(rows, cols);
    for (uint32_t r = 1; r <= rows; ++r) mArray->RemoveRange(count, IndexOf(mTable, r, fromCol));
}

// Reports the array as a single column whatever the table's shape: 12 items give 12 rows and 1
// column, and an empty array gives 0 by 0.
void LTableArrayStorage::GetStorageSize(uint32_t& rows, uint32_t& cols) const {
    rows = mArray->GetCount();
    cols = rows == 0 ? 0 : 1;
}
