// TDataBrowser: row and image heights, rectangles of rows, cells and disclosure marks, hit
// tests, invalidation and scrolling.
#include "panels/browser/data_browser.h"

#include <algorithm>

// The animation offset is added for both fixed and variable rows, so everything that sums heights
// through this method, such as drawing, hit tests and WalkTo, moves the rows below an animating
// container by the same amount.
int32_t TDataBrowser::RowHeightOf(const TDataBrowserItem* row) const {
    return (mVariableRows ? row->GetRowHeight() : mRowHeight) + row->GetAnimationOffset();
}

int32_t TDataBrowser::TotalHeight(const BrowserRowList& list) const {
    if (!mVariableRows) return int32_t(list.GetCount()) * mRowHeight;
    int32_t height = 0;
    for (ArrayIndexT i = 1; i <= list.GetCount(); ++i) {
        const TDataBrowserItem* row = list.ItemAt(i);
        height += RowHeightOf(row);
        // An animating row's offset already stands for its children's space; adding their height
        // too would count it twice.
        if (row->IsOpen() && row->GetChildren() != nullptr && row->GetAnimationOffset() == 0)
            height += TotalHeight(*row->GetChildren());
    }
    return height;
}

// Counts nested open levels below this list: 0 when no container is open, 1 for an open container
// with only closed rows in it, 2 if one of those is open too. An open container whose child list
// is empty still counts as a level.
int16_t TDataBrowser::MaxOpenDepth(const BrowserRowList& list) const {
    int16_t depth = 0;
    for (ArrayIndexT i = 1; i <= list.GetCount(); ++i) {
        const TDataBrowserItem* row = list.ItemAt(i);
        if (row->IsOpen() && row->GetChildren() != nullptr)
            depth = std::max<int16_t>(depth, int16_t(1 + MaxOpenDepth(*row->GetChildren())));
    }
    return depth;
}

// Computed afresh from the column widths; the row rectangles in this code use mImageWidth instead.
int32_t TDataBrowser::ImageWidth() const {
    int32_t width = 0;
    for (ArrayIndexT i = 1; i <= mColumns.GetCount(); ++i) width += mColumns.ItemAt(i)->GetWidth();
    return width;
}

namespace {

// Walks the shown rows (not into animating containers) until the row; top runs on.
bool WalkTo(const TDataBrowser& browser, const BrowserRowList& list, const TDataBrowserItem* row, int32_t& top) {
    for (ArrayIndexT i = 1; i <= list.GetCount(); ++i) {
        const TDataBrowserItem* at = list.ItemAt(i);
        // The row is found before its own height is added, so top is left at its upper edge. With
        // rows of 20, the first child of an open second row is reached at 40.
        if (at == row) return true;
        top += browser.RowHeightOf(at);
        if (at->IsOpen() && at->GetChildren() != nullptr && at->GetAnimationOffset() == 0 &&
            WalkTo(browser, *at->GetChildren(), row, top))
            return true;
    }
    return false;
}

}  // namespace

// Finds the row by walking from the top, so the cost grows with the rows shown above it. A null
// row, or one inside a closed or animating container, gives an empty rectangle and false.
bool TDataBrowser::GetItemImageRect(const TDataBrowserItem* row, SImageRect& rect) const {
    int32_t top = 0;
    if (row == nullptr || !WalkTo(*this, mRows, row, top)) {
        rect = SImageRect{};
        return false;
    }
    rect = SImageRect{top, 0, top + RowHeightOf(row), mImageWidth};
    return true;
}

// Succeeds only for rows that meet the visible frame. Image positions are 32-bit and local ones
// 16-bit, so rows far out of view are turned away before the conversion. Callers such as
// InvalidateItemCell use the false result to skip rows that are out of sight.
bool TDataBrowser::GetItemRect(const TDataBrowserItem* row, QDRect& rect) const {
    SImageRect image;
    if (!GetItemImageRect(row, image) || !ImageRectIntersectsFrame(image.left, image.top, image.right, image.bottom)) {
        rect = QDRect{};
        return false;
    }
    QDPoint topLeft;
    ImagePointToLocal(SImagePoint{image.left, image.top}, topLeft);
    rect = QDRect{topLeft.v, topLeft.h, int16_t(topLeft.v + (image.bottom - image.top)),
                  int16_t(topLeft.h + (image.right - image.left))};
    return true;
}

// Starts from the row's rectangle, or the frame's when there is no row, and moves the left edge on
// by each column's width until the id matches. True says that the column exists, not that the row
// is in view; an unknown id leaves the rectangle altered and gives false.
bool TDataBrowser::GetColumnCellRect(const TDataBrowserItem* row, ColumnID id, QDRect& rect) {
    if (row != nullptr)
        GetItemRect(row, rect);
    else
        GetFrameRectLocal(rect);
    for (ArrayIndexT i = 1; i <= mColumns.GetCount(); ++i) {
        const TColumnInfo* column = mColumns.ItemAt(i);
        if (column->GetID() == id) {
            rect.right = int16_t(rect.left + column->GetWidth());
            return true;
        }
        rect.left = int16_t(rect.left + column->GetWidth());
    }
    return false;
}

// Shrinks a cell to the area for its content. In the outline column it also leaves room for the
// mark and the indentation: with the default values a row at depth 2 starts 7 + 9 + 22 = 38 in
// from the cell's left.
void TDataBrowser::GetCellContentRect(TDataBrowserItem* row, const TColumnInfo* column, int16_t depth, QDRect& rect) {
    rect.left = int16_t(rect.left + mCellHInset);
    if (column != nullptr && column->GetID() == mOutlineColumn && mOutlineColumn != 0) {
        rect.left = int16_t(rect.left + mDisclosureWidth + mIndentPerLevel * depth);
        // Top-level rows in a first column move in by 7 more. GetDisclosureRect shifts the mark by
        // the same 7, so the two numbers must change together or mark and text drift apart.
        if (depth == 0 && column->IsFirst()) rect.left = int16_t(rect.left + 7);
    }
    rect.right = int16_t(rect.right - mCellHInset);
    rect.top = int16_t(rect.top + mCellVInset);
    rect.bottom = int16_t(rect.bottom - mCellVInset);
    // The rest applies only to columns whose content may run on over disabled cells to their
    // right.
    if (column == nullptr || !column->SpansDisabled() || row == nullptr) return;
    const ArrayIndexT at = mColumns.FetchIndexOf(const_cast<TColumnInfo*>(column));
    // Widens the content across each following disabled cell and stops at the first enabled one.
    // If the next columns are 50 and 60 wide and only the first is disabled, the right edge gains
    // 50. A column not in the list gains nothing.
    for (ArrayIndexT i = at + 1; at != kIndexNone && i <= mColumns.GetCount(); ++i) {
        const TColumnInfo* next = mColumns.ItemAt(i);
        if (row->IsCellEnabled(next->GetID())) break;
        rect.right = int16_t(rect.right + next->GetWidth());
    }
}

// Reads only the top and left of the rectangle, taken as the row's corner, and replaces it with
// the mark's place. False means that no outline column is set or found; the bottom has been
// changed by then.
bool TDataBrowser::GetDisclosureRect(const TDataBrowserItem* row, QDRect& rect) {
    rect.bottom = int16_t(rect.top + mRowHeight);
    int16_t left = rect.left;
    for (ArrayIndexT i = 1; i <= mColumns.GetCount(); ++i) {
        const TColumnInfo* column = mColumns.ItemAt(i);
        if (column->GetID() != mOutlineColumn || mOutlineColumn == 0) {
            left = int16_t(left + column->GetWidth());
            continue;
        }
        const int16_t depth = row->GetDepth();
        rect.left = int16_t(left + mIndentPerLevel * depth);
        rect.right = int16_t(rect.left + mDisclosureWidth);
        // Centres the mark in one standard row height, not in the row's actual height, so it stays
        // put while the row is tall or animating. With a row height of 20 and a mark of 9, (20 -
        // 9) / 2 gives 5 pixels above it.
        rect.top = int16_t(rect.top + ((rect.bottom - rect.top) - mDisclosureHeight) / 2);
        rect.bottom = int16_t(rect.top + mDisclosureHeight);
        if (depth == 0 && column->IsFirst()) {
            rect.left = int16_t(rect.left + 7);
            rect.right = int16_t(rect.right + 7);
        }
        return true;
    }
    return false;
}

// Depth-first search with a running position, in the same display order as the drawing. The caller
// sets the left, right and starting top; a point outside that left and right hits no row.
TDataBrowserItem* TDataBrowser::ItemAtPoint(const SImagePoint& point, const BrowserRowList& list,
                                            SImageRect& position) const {
    SImageRect frame;
    QDRect local;
    const_cast<TDataBrowser*>(this)->GetFrameRectLocal(local);
    LocalRectToImage(local, frame);
    for (ArrayIndexT i = 1; i <= list.GetCount(); ++i) {
        TDataBrowserItem* row = list.ItemAt(i);
        position.bottom = position.top + RowHeightOf(row);
        if (point.h >= position.left && point.h < position.right && point.v >= position.top &&
            point.v < position.bottom)
            return row;
        position.top = position.bottom;
        if (row->IsOpen() && row->GetChildren() != nullptr)
            if (TDataBrowserItem* found = ItemAtPoint(point, *row->GetChildren(), position)) return found;
        // A point at or below the frame's bottom ends the search once this row and its open
        // children have missed, so a drag past the edge does not run through all the rows out of
        // view.
        if (point.v >= frame.bottom) return nullptr;
    }
    return nullptr;
}

TDataBrowserItem* TDataBrowser::ItemAtImagePoint(const SImagePoint& point) const {
    SImageRect position{0, 0, 0, mImageWidth};
    return ItemAtPoint(point, mRows, position);
}

// Looks at the horizontal position alone, so it also answers for points above or below the rows.
// The image origin in local coordinates brings in the scroll. A column owns its right edge but not
// its left: with columns of 100 and 50 from 0, a point at 100 is in the first.
TColumnInfo* TDataBrowser::ColumnAtLocalH(QDPoint point) const {
    QDPoint origin;
    ImagePointToLocal(SImagePoint{0, 0}, origin);
    int32_t left = origin.h;
    for (ArrayIndexT i = 1; i <= mColumns.GetCount(); ++i) {
        TColumnInfo* column = mColumns.ItemAt(i);
        const int32_t right = left + column->GetWidth();
        if (left < point.h && point.h <= right) return column;
        left = right;
    }
    return nullptr;
}

// On a hit, cellRect is left as the full cell of the returned column, which OnClick goes on to
// use. For a row out of view GetItemRect gives an empty rectangle, whose height of zero lets no
// point match, so the result is null.
TColumnInfo* TDataBrowser::ColumnAtPointInRow(const TDataBrowserItem* row, QDPoint point, QDRect& cellRect) const {
    GetItemRect(row, cellRect);
    for (ArrayIndexT i = 1; i <= mColumns.GetCount(); ++i) {
        TColumnInfo* column = mColumns.ItemAt(i);
        cellRect.right = int16_t(cellRect.left + column->GetWidth());
        if (point.h >= cellRect.left && point.h < cellRect.right && point.v >= cellRect.top &&
            point.v < cellRect.bottom)
            return column;
        cellRect.left = cellRect.right;
    }
    return nullptr;
}

// Invalidates the whole row whichever column is named; the column only decides whether to act at
// all. Columns 1, 4 and unknown ids do nothing, while 0 is accepted.
void TDataBrowser::InvalidateItemCell(TDataBrowserItem* row, TDataBrowserItem*, ColumnID column) {
    if (column == 1 || column == 4 || !IsKnownColumn(column) || !IsVisible()) return;
    QDRect rect;
    if (!GetItemRect(row, rect)) return;
    // A row's background and selection are drawn across the frame, past its columns.
    QDRect frame;
    GetFrameRectLocal(frame);
    rect.left = std::min(rect.left, frame.left);
    rect.right = std::max(rect.right, frame.right);
    // InvalidateWindowRect takes window coordinates, so the conversion has to follow the widening,
    // which is done in local ones.
    LocalRectToWindow(rect);
    InvalidateWindowRect(rect);
}

// Invalidates the whole frame, not just the column's strip.
void TDataBrowser::RedrawColumn(ColumnID column) {
    if (IsKnownColumn(column)) InvalidateFrame();
}

void TDataBrowser::ScrollItemIntoView(TDataBrowserItem* row, ColumnID column, bool toTop) {
    SImageRect r;
    if (!IsKnownColumn(column) || !GetItemImageRect(row, r)) return;
    QDRect local;
    GetFrameRectLocal(local);
    SImageRect f;
    LocalRectToImage(local, f);
    // Both corners in view means that the row is fully visible and nothing moves. The right and
    // bottom edges are exclusive, hence the 1 taken off to test the last pixel inside.
    if (ImagePointIsInFrame(r.left, r.top) && ImagePointIsInFrame(r.right - 1, r.bottom - 1)) return;
    int32_t dh = 0;
    if (r.right > f.right) dh = r.right - f.right;
    // The left edge wins when the row is wider than the frame: if bringing in the right edge would
    // push the left one out, the scroll aligns the left instead.
    if (r.left - dh < f.left) dh = r.left - f.left;
    int32_t dv = 0;
    // With toTop the first value would take the row just above the frame, and the next line then
    // corrects it to align the top. For a frame of 0 to 100 and a row at 120 to 140, dv goes from
    // 140 to 120; without toTop it is 40, which just brings the bottom in.
    if (r.bottom > f.bottom) dv = toTop ? r.bottom - f.top : r.bottom - f.bottom;
    if (r.top - dv < f.top) dv = r.top - f.top;
    ScrollImageBy(dh, dv, true);
}

// Takes the top first, while ScrollToPosition is given the left first.
void TDataBrowser::ScrollImageTo(int32_t top, int32_t left) { ScrollToPosition(left, top, true); }
