// TDataBrowser: drawing the rows, their cells and the background below them, and drawing
// single changed cells at once.
#include "framework/controls/appearance_theme.h"
#include "framework/drawing/savers.h"
#include "framework/panes/keyboard_mark.h"
#include "framework/tables/gray_table_view.h"
#include "panels/browser/data_browser.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/win32/region_native.h"

namespace {

// White as 16-bit colour components. DrawCellText applies it after the row's own style, so a
// selected cell's text is white whatever style the row asked for.
constexpr TRGBColor kSelectedText{0xFFFF, 0xFFFF, 0xFFFF};
constexpr int16_t kListTextColour = 22;
constexpr int16_t kListBrush = 10;
constexpr int16_t kSortColumnBrush = 9;
// Starting font id for a cell's text; DrawCellText hands it to AccessCellData along with the
// truncation and the text box before any of them is used.
constexpr uint16_t kViewsFont = 3;

// Half-open test: rectangles that merely share an edge do not meet. A row at 0 to 20 and an update
// area at 20 to 40 fail on 20 < 20, so the row above a damaged strip is not redrawn.
bool Meets(const SImageRect& a, const SImageRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

// Turns the bounds of the damaged region into image coordinates, lets DrawItemList paint the rows
// that meet them, and fills what is left under the last row. The keyboard mark comes last so that
// it lies on top of the rows.
void TDataBrowser::DrawContent() {
    QDRect box;
    {
        // The region is needed just long enough to read its bounds. The copy from
        // CopyLocalDrawRegion is disposed here by hand, while the StRegion goes with the inner
        // block.
        StRegion draw;
        RgnHandle copy = CopyLocalDrawRegion();
        CopyRegion(copy, draw);
        DisposeRegion(copy);
        box = GetRegionBounds(draw);
    }
    StClipRegionSaver clip;
    clip.ClipToIntersection(box);
    StColorSaver colours;
    ThemeSetTextColor(kListTextColour);
    SImageRect update;
    LocalRectToImage(box, update);
    // The top starts at 0 and is moved on by DrawItemList as it passes rows; left and right stay
    // fixed for the whole walk.
    SImageRect position{0, 0, 0, std::min(mImageWidth, update.right)};
    DrawItemList(mRows, position, update);
    // When the walk ran out of rows, the top is the end of the last one, so the strip from there
    // to the update's bottom needs background. With five rows of 20 and an update ending at 300,
    // that is 100 to 300. If the walk stopped below the update area, nothing is left to fill.
    if (position.top < update.bottom) {
        QDRect below;
        ImageRectToLocal(SImageRect{position.top, update.left, update.bottom, update.right}, below);
        DrawRowBackground(below);
    }
    DrawKeyboardMarkOf(*this);
}

// Draws depth first, with the position shared by reference through the recursion so that each
// nested list goes on where its parent row ended. True means that the rows have passed the update
// area and the callers up the chain must stop as well; false means that this list was walked to
// its end.
bool TDataBrowser::DrawItemList(const BrowserRowList& list, SImageRect& position, const SImageRect& update) {
    bool drew = false;
    for (ArrayIndexT i = 1; i <= list.GetCount(); ++i) {
        TDataBrowserItem* row = list.ItemAt(i);
        position.bottom = position.top + RowHeightOf(row);
        if (Meets(position, update)) {
            drew = true;
            QDRect local;
            ImageRectToLocal(position, local);
            // Rows meeting the area are contiguous in display order, so the first miss after a hit
            // ends the walk. Before the first hit a miss just means that the row lies above the
            // area.
            DrawItem(row, local);
        } else if (drew) {
            return true;
        }
        position.top += RowHeightOf(row);
        // While a row animates, its offset is already part of RowHeightOf and stands in for the
        // space of its children, so they are not drawn. A 20 high row with an offset of 15 takes
        // 35 and its children none.
        if (row->GetAnimationOffset() == 0 && row->IsOpen() && row->GetChildren() != nullptr &&
            DrawItemList(*row->GetChildren(), position, update))
            return true;
    }
    return false;
}

// Fills the rectangle with the list's background, then paints the sort column's part of it in a
// second one. It serves both single rows and the empty space below them, so only the horizontal
// extent of the column's cell is used.
void TDataBrowser::DrawRowBackground(const QDRect& rect) {
    StColorSaver colours;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    ThemeSetBackground(kListBrush);
    gdi.FillWithBackground(rect);
    QDRect stripe;
    if (mSortColumn == 0 || !GetColumnCellRect(nullptr, mSortColumn, stripe)) return;
    stripe.top = rect.top;
    stripe.bottom = rect.bottom;
    stripe.left = std::max(stripe.left, rect.left);
    stripe.right = std::min(stripe.right, rect.right);
    // The sort column may lie wholly outside the rectangle; the clamped edges then cross or touch
    // and there is no stripe to fill.
    if (stripe.left >= stripe.right) return;
    ThemeSetBackground(kSortColumnBrush);
    gdi.FillWithBackground(stripe);
}

// Draws one cell in one of two ways: rows that supply text get it drawn here with the theme's text
// box, the others draw the cell themselves.
void TDataBrowser::DrawCellText(TDataBrowserItem* row, const TColumnInfo* column, int16_t selected, bool active,
                                const QDRect& content, bool whiteWhenSelected) {
    LStr255 text;
    int16_t fontId = kViewsFont, truncation = 0;
    QDRect textRect = content;
    // A non-zero result means that there is no text to draw here. The row then gets the untouched
    // content rectangle, not textRect, which was handed to AccessCellData.
    if (row->AccessCellData(column->GetID(), text, fontId, truncation, textRect) != 0) {
        row->DrawCell(column->GetID(), selected, content);
        return;
    }
    // Each cell starts from the list's colour and takes its row's style before its text is
    // drawn, so that one cell's style (a greyed name) is neither late nor left to the next.
    ThemeSetTextColor(kListTextColour);
    // The row's style must come after the list colour and before the selection's white, since each
    // of these steps overrides the one before.
    row->PrepareCellStyle(column->GetID());
    const bool white = whiteWhenSelected && selected != 0;
    if (white) TTavrinGDI::Get().SetDrawColor(&kSelectedText);
    // A cell that runs past the list's visible edge ends there with an ellipsis, not cut off
    // mid-letter by the edge.
    QDRect frame;
    GetFrameRectLocal(frame);
    // The text box ends one inset before the frame's right edge at the latest: in a frame 200 wide
    // with an inset of 7, a cell reaching to 260 has its text cut at 193.
    textRect.right = std::min<int16_t>(textRect.right, int16_t(frame.right - mCellHInset));
    ThemeDrawTextBox(text.PStringPtr(), textRect, uint16_t(fontId), active ? 1 : 8, column->GetJustification(), true,
                     truncation);
    ThemeSetTextColor(kListTextColour);
}

// Paints a row from back to front: background, highlight, disclosure mark and cells, then the
// row's own drawing over its full width. The rectangle is the row's place in local coordinates;
// its left edge is the start of the first column, which may differ from the frame's left after a
// horizontal scroll.
void TDataBrowser::DrawItem(TDataBrowserItem* row, const QDRect& rect) {
    const bool active = ActiveAndVisible() && row->CanHilite();
    QDRect frame;
    GetFrameRectLocal(frame);
    const QDRect whole{rect.top, frame.left, rect.bottom, frame.right};
    DrawRowBackground(whole);
    bool done = false;
    row->DrawRowHilite(whole, active, done);
    // A row that sets done in DrawRowHilite ends the drawing here; neither its cells nor the
    // whole-row call below follow.
    if (done) return;
    const int16_t selected = row == mSelected ? 1 : 0;
    const int16_t depth = row->GetDepth();
    QDRect cell = rect;
    for (ArrayIndexT i = 1; i <= mColumns.GetCount(); ++i) {
        const TColumnInfo* column = mColumns.ItemAt(i);
        cell.right = int16_t(cell.left + column->GetWidth());
        QDRect content = cell;
        row->GetCellContentRect(column, depth, content);
        if (column->GetID() == mOutlineColumn && mOutlineColumn != 0 && row->IsContainer()) {
            // Only the top and left matter on entry; GetDisclosureRect works out the other edges
            // from them.
            QDRect mark{rect.top, rect.left, rect.top, rect.left};
            if (GetDisclosureRect(row, mark)) DrawDisclosureTriangle(mark, row->IsOpen(), false, row, this);
        }
        DrawCellText(row, column, selected, active, content, true);
        cell.left = cell.right;
        // Columns that start beyond the frame cannot be seen, so the rest are skipped.
        if (cell.left > frame.right) break;
    }
    row->DrawCell(kWholeRowColumn, selected, whole);
}

// Brings one column up to date for the rows that report a change in it, either by drawing the
// cells at once or by invalidating their rows. Nothing happens if the view is hidden, cannot be
// focused, or has no such column in sight.
void TDataBrowser::DrawRowOfItem(ColumnID id, bool invalidateOnly) {
    if (!IsVisible() || !EstablishFocus(nullptr)) return;
    QDRect frame;
    GetFrameRectLocal(frame);
    StClipRegionSaver clip;
    clip.ClipToIntersection(frame);
    StColorSaver colours;
    // Left and right are settled once from the column widths: for widths 100 and 50, the second
    // column gets 100 to 150. Top and bottom then move with each row of the walk.
    SImageRect span{0, 0, 0, 0};
    const TColumnInfo* column = nullptr;
    for (ArrayIndexT i = 1; i <= mColumns.GetCount(); ++i) {
        const TColumnInfo* at = mColumns.ItemAt(i);
        span.right = span.left + at->GetWidth();
        if (at->GetID() == id) {
            column = at;
            break;
        }
        span.left = span.right;
    }
    if (column == nullptr) return;
    QDRect local;
    ImageRectToLocal(SImageRect{0, span.left, 1, span.right}, local);
    if (local.right <= frame.left || local.left >= frame.right) return;
    ThemeSetTextColor(kListTextColour);
    // Every shown row in display order, the running top carried along.
    auto walk = [&](auto&& self, const BrowserRowList& list) -> void {
        for (ArrayIndexT i = 1; i <= list.GetCount(); ++i) {
            TDataBrowserItem* row = list.ItemAt(i);
            span.bottom = span.top + RowHeightOf(row);
            if (row->HasCellChanged(id)) {
                if (invalidateOnly) {
                    // Column 0 passes InvalidateItemCell's tests, and that method marks the full
                    // width of the row in any case.
                    InvalidateItemCell(row, nullptr, 0);
                } else {
                    QDRect cell;
                    ImageRectToLocal(span, cell);
                    QDRect content = cell;
                    row->GetCellContentRect(column, 0, content);
                    // The highlight covers one standard row height at most, even where the row is
                    // taller.
                    const QDRect hilite{cell.top, cell.left, int16_t(cell.top + std::min<int32_t>(mRowHeight, cell.bottom - cell.top)),
                                        cell.right};
                    const bool active = ActiveAndVisible() && row->CanHilite();
                    bool done = false;
                    // The background is filled only when the row reports that it painted no
                    // highlight.
                    if (!row->DrawRowHilite(hilite, active, done)) DrawRowBackground(hilite);
                    if (!done) DrawCellText(row, column, row == mSelected ? 1 : 0, active, content, false);
                    DrawKeyboardMarkOf(*this);
                }
            }
            span.top = span.bottom;
            if (row->IsOpen() && row->GetChildren() != nullptr) self(self, *row->GetChildren());
        }
    };
    walk(walk, mRows);
}
