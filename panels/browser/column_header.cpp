/*
 * Lays header buttons over the browser's columns, shifted by its horizontal scroll, and turns the
 * pointer's place into a part code that ColumnForPart turns back into a column. TrackPart notes
 * where a drag starts, OnPartTracking shows the button pressed or resizes the column as the mouse
 * moves, and OnPartClicked changes the sorting. Header and browser point at each other, and
 * whichever goes first clears the other's pointer. The frame attachment is separate and just
 * outlines a rectangle.
 */
#include "panels/browser/column_header.h"

#include "framework/controls/appearance_theme.h"
#include "framework/controls/gray_ramp.h"
#include "framework/controls/theme_textures.h"
#include "framework/drawing/savers.h"
#include "panels/browser/data_browser.h"
#include "render/port/tavrin_gdi.h"

TColumnHeaderView::TColumnHeaderView(const PaneRecord& pane, TDataBrowser* browser)
    : LControl(pane, pane.paneID, 0, 0, 0), mBrowser(browser) {}

TColumnHeaderView::~TColumnHeaderView() {
    if (mBrowser != nullptr) mBrowser->ForgetHeader();
}

TColumnInfo* TColumnHeaderView::ColumnForPart(int16_t part) const {
    if (mBrowser == nullptr || part < kHeaderResizeParts) return nullptr;
    // Part 401 gives 401 - 399 = column 2, and part 102 gives 102 - 99 = column 3. A number past
    // the last column gives null, so callers must check.
    const int32_t number = part >= kHeaderBodyParts ? part - (kHeaderBodyParts - 1) : part - (kHeaderResizeParts - 1);
    const auto& columns = mBrowser->GetColumns();
    return number >= 1 && uint32_t(number) <= columns.GetCount() ? columns.ItemAt(ArrayIndexT(number)) : nullptr;
}

int16_t TColumnHeaderView::ScrolledLeftBy() const {
    if (mBrowser == nullptr) return 0;
    QDPoint origin{0, 0};
    mBrowser->ImagePointToLocal(SImagePoint{0, 0}, origin);
    QDRect frame;
    mBrowser->GetFrameRectLocal(frame);
    // With the image scrolled 30 pixels to the left its origin lies at frame.left - 30, so the
    // result is 30.
    return int16_t(frame.left - origin.h);
}

int16_t TColumnHeaderView::PartAtPoint(QDPoint point) {
    if (mBrowser == nullptr) return 0;
    QDRect r;
    GetFrameRectLocal(r);
    r.left = int16_t(r.left - ScrolledLeftBy());
    const auto& columns = mBrowser->GetColumns();
    for (ArrayIndexT i = 1; i <= columns.GetCount(); ++i) {
        const TColumnInfo* column = columns.ItemAt(i);
        // The rectangle reaches 5 pixels into the next column. With a first column 100 wide
        // starting at 0 it ends at 105 and the body below ends at 95, so a point at 98 or 102
        // resizes column 1. The left column is tested first and wins the shared strip.
        r.right = int16_t(r.left + column->GetWidth() + kHeaderEdgeZone);
        if (!PointInRect(point, r)) {
            r.left = int16_t(r.left + column->GetWidth());
            continue;
        }
        QDRect body = r;
        body.right = int16_t(body.right - 2 * kHeaderEdgeZone);
        // A fixed column has no resize zone: a point near its right edge counts as its body, or as
        // no part when the column cannot be sorted.
        if (!column->IsFixed() && !PointInRect(point, body)) return int16_t(kHeaderResizeParts - 1 + i);
        return column->IsSortable() ? int16_t(kHeaderBodyParts - 1 + i) : 0;
    }
    return 0;
}

int32_t TColumnHeaderView::ResizeCursorFor(const TColumnInfo* column) const {
    if (column == nullptr || column->IsFixed()) return 0;
    if (column->GetWidth() == column->GetMinWidth()) return 16;
    if (column->GetWidth() == column->GetMaxWidth()) return 15;
    return 17;
}

void TColumnHeaderView::SetCursorId(int32_t id) {
    mLastCursor = id;
    ThemeSetCursor(id);
}

void TColumnHeaderView::SetPaneCursor(QDPoint point, const ToolboxEventRecord&, RgnHandle) {
    // PartAtPoint works in local coordinates, so the point must be converted before the test.
    WindowPointToLocal(point);
    const int16_t part = PartAtPoint(point);
    const bool resize = part >= kHeaderResizeParts && part < kHeaderBodyParts;
    SetCursorId(resize ? ResizeCursorFor(ColumnForPart(part)) : 0);
}

void TColumnHeaderView::OnClick(SMouseDownEvent& event) {
    if (!EstablishFocus(nullptr)) return;
    StClipRegionSaver clip;
    QDRect revealed;
    // Tracking draws straight to the port, so drawing is clipped to the part of the header that is
    // revealed; the saver restores the clip after the base class has handled the click.
    if (GetRevealedFrameRect(revealed)) {
        WindowRectToLocal(revealed);
        clip.ClipToIntersection(revealed);
    }
    LControl::OnClick(event);
}

bool TColumnHeaderView::TrackPart(int16_t part, QDPoint localStart, uint32_t modifiers) {
    // The start point and width are stored before the base class takes over, because
    // OnPartTracking measures the drag from them.
    mTrackStart = localStart;
    if (part >= kHeaderResizeParts && part < kHeaderBodyParts)
        if (const TColumnInfo* column = ColumnForPart(part)) mTrackStartWidth = column->GetWidth();
    return LControl::TrackPart(part, localStart, modifiers);
}

void TColumnHeaderView::OnPartTracking(int16_t part, bool inside, bool wasInside) {
    TColumnInfo* column = ColumnForPart(part);
    if (column == nullptr || mBrowser == nullptr) return;
    if (part >= kHeaderBodyParts) {
        // Redraws just when the pointer crosses the button's edge, not on each mouse movement.
        if (inside != wasInside)
            DrawColumnHeader(column, inside, column->GetID() == mBrowser->GetSortColumn(), mBrowser->IsDescending());
        return;
    }
    EstablishFocus(nullptr);
    QDPoint p;
    GetLocalMousePoint(p);
    // The width is counted from the start of the drag, not from the last step, so limits leave no
    // error behind. Starting at 100 with a maximum of 120, a move of 30 gives 130, cut to 120;
    // going back to a move of 10 gives 110.
    int32_t w = mTrackStartWidth + (p.h - mTrackStart.h);
    int32_t cursor = 17;
    if (w > column->GetMaxWidth()) {
        w = column->GetMaxWidth();
        cursor = 15;
    } else if (w < column->GetMinWidth()) {
        w = column->GetMinWidth();
        cursor = 16;
    }
    SetCursorId(cursor);
    if (w == column->GetWidth()) return;
    column->SetWidth(int16_t(w));
    // Both views are drawn at once so that header and cells stay in line during the drag, without
    // waiting for an update.
    DrawPane(nullptr, true, true);
    mBrowser->DrawPane(nullptr, true, true);
}

void TColumnHeaderView::OnPartClicked(int16_t part) {
    // A resize part yields null here, so a finished drag never sorts. A column that is not null
    // also proves that mBrowser is set, as ColumnForPart gives null without one.
    const TColumnInfo* column = part >= kHeaderBodyParts ? ColumnForPart(part) : nullptr;
    if (column == nullptr) return;
    if (column->GetID() == mBrowser->GetSortColumn())
        mBrowser->SetSortDescending(!mBrowser->IsDescending());
    else
        mBrowser->SetSortColumn(column->GetID());
    InvalidateFrame();
    mBrowser->InvalidateFrame();
}

// For a null column the answer is the space right of the last column: widths of 100 and 80 in a
// frame from 0 to 300 give 180 to 300. The result is false when nothing is left to draw there, or
// when the column starts beyond the frame's right edge.
bool TColumnHeaderView::GetColumnHeaderRect(const TColumnInfo* column, QDRect& rect) {
    QDRect f;
    GetFrameRectLocal(f);
    int16_t left = int16_t(f.left - ScrolledLeftBy());
    if (mBrowser != nullptr && column != nullptr) {
        const auto& columns = mBrowser->GetColumns();
        for (ArrayIndexT i = 1; i <= columns.GetCount(); ++i) {
            const TColumnInfo* at = columns.ItemAt(i);
            if (at == column) {
                rect = QDRect{f.top, left, f.bottom, int16_t(left + at->GetWidth())};
                return left <= f.right;
            }
            left = int16_t(left + at->GetWidth());
        }
    } else if (mBrowser != nullptr) {
        const auto& columns = mBrowser->GetColumns();
        for (ArrayIndexT i = 1; i <= columns.GetCount(); ++i) left = int16_t(left + columns.ItemAt(i)->GetWidth());
    }
    if (left >= f.right) return false;
    rect = QDRect{f.top, left, f.bottom, f.right};
    return true;
}

int16_t TColumnHeaderView::ThemeState() const { return ActiveAndVisible() ? 1 : 8; }

void TColumnHeaderView::DrawColumnHeader(const TColumnInfo* column, bool pressed, bool isSortColumn,
                                         bool descending) {
    QDRect r;
    if (!GetColumnHeaderRect(column, r)) return;
    ThemeButtonDrawInfo info;
    // A pressed button adds 2 to the base state, so an active header goes from 1 to 3.
    info.state = ThemeState() + (pressed ? 2 : 0);
    info.value = isSortColumn ? 1 : 0;
    info.adornment = isSortColumn && descending ? kThemeAdornmentAltMark : 0;
    ThemeDrawButtonPart(r, kThemeBarButton, info);
    if (column == nullptr || mBrowser == nullptr) return;
    QDRect t{int16_t(r.top + mBrowser->GetCellVInset() + 1), int16_t(r.left + mBrowser->GetCellHInset()),
             int16_t(r.bottom - mBrowser->GetCellVInset()), int16_t(r.right - mBrowser->GetCellHInset())};
    // The sort column's title ends 10 pixels sooner than other titles, on top of the cell inset.
    if (isSortColumn) t.right = int16_t(t.right - 10);
    ThemeDrawTextBox(column->GetTitle().PStringPtr(), t, 1, 1, column->GetJustification(), true, 0);
}

void TColumnHeaderView::DrawContent() {
    StColorSaver colours;
    ThemeSetTextColor(22);
    if (mBrowser != nullptr) {
        const auto& columns = mBrowser->GetColumns();
        for (ArrayIndexT i = 1; i <= columns.GetCount(); ++i) {
            const TColumnInfo* column = columns.ItemAt(i);
            DrawColumnHeader(column, false, column->GetID() == mBrowser->GetSortColumn(), mBrowser->IsDescending());
        }
    }
    DrawColumnHeader(nullptr, false, false, false);   // the filler right of the last column
}

// ---- the frame attachment ----------------------------------------------------------------------

TDataBrowserFrameAttachment::TDataBrowserFrameAttachment(bool, TDataBrowser* browser)
    : LAttachment(msg_DrawOrPrint, true), mBrowser(browser) {}

void TDataBrowserFrameAttachment::Perform(int32_t, void* parameter) {
    // The parameter must point to the frame rectangle; it is read without a check, and the outline
    // lies 9 pixels inside it on each side.
    const QDRect& frame = *static_cast<const QDRect*>(parameter);
    StPenColorSaver saver;
    TRGBColor grey;
    GetGrayRampColour(grey, 8);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetDrawColor(&grey);
    gdi.OutlineRect(FRect(QDRect{int16_t(frame.top + 9), int16_t(frame.left + 9), int16_t(frame.bottom - 9),
                                 int16_t(frame.right - 9)}));
}
