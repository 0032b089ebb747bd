// LTableView: drawing the cells, hiliting the selection, invalidating cells and scrolling
// a cell into view.
#include "framework/drawing/savers.h"
#include "framework/drawing/text_traits.h"
#include "framework/commander/commander.h"
#include "framework/panes/keyboard_mark.h"
#include "framework/tables/table_view.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/win32/region_native.h"

namespace {

// Turns the pixels of a local region over, black on white.
void InvertLocalRegion(RgnHandle region) {
    StPenColorSaver saver;
    saver.SetBlackOnWhite();
    // InvertRgn flips the pixels, so a second call with the same region restores them. Without a
    // current device context nothing is drawn.
    if (HDC dc = TTavrinGDI::Get().CurrentDC()) InvertRgn(dc, NativeRegion(region));
}

// Turns over the one-pixel outline of a local region: the region less the points whose
// four neighbours all lie in it.
void InvertOutlineOf(RgnHandle region) {
    StRegion inner, moved;
    // Starts as the whole region and is cut down by each shifted copy, until only points with all
    // four neighbours inside are left. A region of 5 by 4 leaves 3 by 2, so the outline is 20 - 6
    // = 14 points.
    CopyRegion(region, inner);
    const int16_t steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : steps) {
        // Copied afresh for each step, because OffsetRegion moves the region in place and the
        // shifts would add up.
        CopyRegion(region, moved);
        OffsetRegion(moved, step[0], step[1]);
        IntersectRegion(inner, moved, inner);
    }
    StRegion outline;
    DiffRegion(region, inner, outline);
    InvertLocalRegion(outline);
}

}  // namespace

void LTableView::DrawContent() {
    if (mGeometry == nullptr) return;
    ApplyTextStyleById(mTextStyleID);
    QDRect box;
    {
        StRegion draw;
        RgnHandle copy = CopyLocalDrawRegion();
        CopyRegion(copy, draw);
        DisposeRegion(copy);
        // Only the bounding box is used from here on, so cells between separate pieces of the draw
        // region are drawn too. The copied region is this method's to dispose of.
        box = GetRegionBounds(draw);
    }
    ClearPastCells(box);
    SCellPos topLeft, bottomRight;
    // A table with no cell in the box still draws its keyboard mark.
    if (!VisibleCellsOf(box, topLeft, bottomRight)) return DrawKeyboardMarkOf(*this);
    for (uint32_t row = topLeft.row; row <= bottomRight.row; ++row) {
        for (uint32_t col = topLeft.col; col <= bottomRight.col; ++col) {
            const SCellPos cell{row, col};
            QDRect rect;
            GetLocalCellRect(cell, rect);
            DrawCell(cell, rect);
        }
    }
    // Must follow the cells: the hilite inverts the pixels they have just painted, and a cell
    // drawn later would cover it.
    HiliteSelection(ActiveAndVisible(), true);
    DrawKeyboardMarkOf(*this);
}

// A table that takes keys paints the part of its frame its cells leave, below and right of
// them: the keyboard mark drawn there must go again with the keys.
void LTableView::ClearPastCells(const QDRect& box) {
    QDRect frame;
    // Being an LCommander is what marks a table as one that takes keys; other tables paint nothing
    // here.
    if (dynamic_cast<LCommander*>(this) == nullptr || !GetFrameRectLocal(frame)) return;
    QDRect image;
    ImageRectToLocal(SImageRect{0, 0, mImageHeight, mImageWidth}, image);
    // The max handles an image scrolled off above the frame. In a frame from 0 to 200, an image
    // ending at 60 leaves the strip 60 to 200, and one ending at -20 leaves the whole frame. The
    // two strips overlap at the bottom right, where the background is simply filled twice.
    const QDRect below{std::max(image.bottom, frame.top), frame.left, frame.bottom, frame.right};
    const QDRect right{frame.top, std::max(image.right, frame.left), frame.bottom, frame.right};
    for (const QDRect& part : {below, right})
        if (const QDRect shown = part.Intersection(box); !shown.IsEmpty()) FillBackground(shown);
}

void LTableView::HiliteSelection(bool active, bool hilite) {
    if (mGeometry == nullptr) return;
    // Cell by cell, the virtual draw methods run, so a subclass can give its cells their own look.
    // Otherwise the selected cells are joined into one region, and the inactive outline runs
    // around adjoining cells as a group instead of around each one.
    if (mHiliteByCell) {
        QDRect frame;
        GetFrameRectLocal(frame);
        SCellPos topLeft, bottomRight;
        if (!VisibleCellsOf(frame, topLeft, bottomRight)) return;
        ForEachSelectedCellIn(topLeft, bottomRight, [&](const SCellPos& cell) {
            if (active)
                DrawActiveHilite(cell, hilite);
            else
                DrawInactiveHilite(cell, hilite);
        });
        return;
    }
    if (!PrepareToDraw(false)) return;
    StRegion region;
    BuildHiliteRegion(region);
    // Both looks turn over what they touch, so drawing one twice takes it away.
    if (active)
        InvertLocalRegion(region);
    else
        InvertOutlineOf(region);
}

void LTableView::BuildHiliteRegion(RgnHandle region) {
    // Emptied first, so the caller gets an empty region when nothing is revealed or no cell is
    // visible.
    SetEmptyRegion(region);
    if (mRevealedRect.IsEmpty()) return;
    QDPoint topLeftPoint{mRevealedRect.top, mRevealedRect.left};
    QDPoint bottomRightPoint{mRevealedRect.bottom, mRevealedRect.right};
    // mRevealedRect is in window coordinates, while the cell search works in local ones.
    WindowPointToLocal(topLeftPoint);
    WindowPointToLocal(bottomRightPoint);
    const QDRect local{topLeftPoint.v, topLeftPoint.h, bottomRightPoint.v, bottomRightPoint.h};
    SCellPos topLeft, bottomRight;
    if (!VisibleCellsOf(local, topLeft, bottomRight)) return;
    StRegion cellRegion;
    ForEachSelectedCellIn(topLeft, bottomRight, [&](const SCellPos& cell) {
        QDRect rect;
        // Returns from the lambda only: this cell is skipped and the walk goes on.
        if (!GetLocalCellRect(cell, rect)) return;
        SetRegionToRect(cellRegion, rect);
        UnionRegion(region, cellRegion, region);
    });
}

void LTableView::HiliteCell(const SCellPos& cell, bool hilite) {
    // Takes the look from the view's present state, whereas HiliteSelection is told which look to
    // use.
    if (ActiveAndVisible())
        DrawActiveHilite(cell, hilite);
    else
        DrawInactiveHilite(cell, hilite);
}

// The flag is unused because showing and removing are the same inversion. Calls must therefore
// come in pairs for a given cell; an extra one flips the look back.
void LTableView::DrawActiveHilite(const SCellPos& cell, bool) {
    QDRect rect;
    if (!GetLocalCellRect(cell, rect) || !PrepareToDraw(false)) return;
    StRegion cellRegion(rect);
    InvertLocalRegion(cellRegion);
}

void LTableView::DrawInactiveHilite(const SCellPos& cell, bool) {
    QDRect rect;
    if (!GetLocalCellRect(cell, rect) || !PrepareToDraw(false)) return;
    StRegion cellRegion(rect);
    InvertOutlineOf(cellRegion);
}

void LTableView::OnActivate() {
    // Takes the inactive outline away by inverting it again, then inverts the cells in full. This
    // works only if the outline on screen belongs to the same selection; OnDeactivate does the
    // reverse.
    HiliteSelection(false, false);
    HiliteSelection(true, true);
}

void LTableView::OnDeactivate() {
    HiliteSelection(true, false);
    HiliteSelection(false, true);
}

// ---- invalidation and scrolling ---------------------------------------------------------------

void LTableView::InvalidateCell(const SCellPos& cell) {
    QDRect rect;
    // A cell outside the frame has nothing on screen to redraw.
    if (!GetLocalCellRect(cell, rect) || !IsVisible()) return;
    QDPoint topLeft{rect.top, rect.left}, bottomRight{rect.bottom, rect.right};
    LocalPointToWindow(topLeft);
    LocalPointToWindow(bottomRight);
    InvalidateWindowRect(QDRect{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h}, false);
}

void LTableView::InvalidateCellRange(const SCellPos& from, const SCellPos& to) {
    if (!IsVisible() || mRevealedRect.IsEmpty()) return;
    QDPoint a{mRevealedRect.top, mRevealedRect.left}, b{mRevealedRect.bottom, mRevealedRect.right};
    WindowPointToLocal(a);
    WindowPointToLocal(b);
    SCellPos topLeft, bottomRight;
    if (!VisibleCellsOf(QDRect{a.v, a.h, b.v, b.h}, topLeft, bottomRight)) return;
    // Keeps the overlap of the visible and the requested cells: with rows 5 to 12 visible and 10
    // to 20 requested, rows 10 to 12 remain. If none are left, the corners cross and the method
    // returns.
    topLeft.row = std::max(topLeft.row, from.row);
    topLeft.col = std::max(topLeft.col, from.col);
    bottomRight.row = std::min(bottomRight.row, to.row);
    bottomRight.col = std::min(bottomRight.col, to.col);
    if (topLeft.row > bottomRight.row || topLeft.col > bottomRight.col) return;
    QDRect first, last;
    GetLocalCellRect(topLeft, first);
    GetLocalCellRect(bottomRight, last);
    QDPoint tl{first.top, first.left}, br{last.bottom, last.right};
    LocalPointToWindow(tl);
    LocalPointToWindow(br);
    // The corner cells may be only partly revealed, so the area is cut back to the revealed part.
    const QDRect area = QDRect{tl.v, tl.h, br.v, br.h}.Intersection(mRevealedRect);
    if (!area.IsEmpty()) InvalidateWindowRect(area, false);
}

void LTableView::ScrollCellIntoView(const SCellPos& cell) {
    if (mGeometry == nullptr || !IsValidCell(cell)) return;
    int32_t left, top, right, bottom;
    GetCellImageBounds(cell, left, top, right, bottom);
    // A cell that already shows in full does not move the view.
    if (ImagePointIsInFrame(left, top) && ImagePointIsInFrame(right, bottom)) return;
    QDRect frame;
    GetFrameRectLocal(frame);
    SImagePoint frameTopLeft, frameBottomRight;
    LocalPointToImage(QDPoint{frame.top, frame.left}, frameTopLeft);
    LocalPointToImage(QDPoint{frame.bottom, frame.right}, frameBottomRight);
    int32_t dh = 0, dv = 0;
    if (right > frameBottomRight.h) dh = right - frameBottomRight.h;
    // Comes after the right-edge test so that the left edge wins when the cell is wider than the
    // frame. With a frame from 0 to 100 and a cell from 150 to 300, dh is first 200, which would
    // put the left edge at -50, so it becomes 150. The vertical pair favours the top in the same
    // way.
    if (left - dh < frameTopLeft.h) dh = left - frameTopLeft.h;
    if (bottom > frameBottomRight.v) dv = bottom - frameBottomRight.v;
    if (top - dv < frameTopLeft.v) dv = top - frameTopLeft.v;
    ScrollPinnedImageBy(dh, dv, true);
}
