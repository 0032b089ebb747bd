// TDataBrowser: clicks that select rows, disclosure marks that open and close containers
// (animated on request), checkbox cells toggled and dragged down their column, context
// clicks and the row under the pointer.
#include "framework/commander/commander.h"
#include "framework/controls/appearance_theme.h"
#include "framework/drawing/savers.h"
#include "panels/browser/data_browser.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/win32/system_events.h"

namespace {

constexpr uint16_t kCommandModifier = 0x0100;
constexpr uint16_t kShiftModifier = 0x0200;
// Pixels by which the opening or closing gap changes from one drawn frame to the next.
constexpr int32_t kDisclosureStep = 15;

}  // namespace

bool TDataBrowser::PollMouse(QDPoint& localPoint) {
    if (!IsMouseButtonStillDown()) return false;
    GetLocalMousePoint(localPoint);
    return true;
}

// Sorts a click by precedence: empty space, disclosure mark, double click, then the cell, and last
// the selection. Each earlier case returns, so a click on a mark neither selects the row nor
// counts as a double click on it.
void TDataBrowser::OnClick(SMouseDownEvent& event) {
    // A browser that takes keys (a navigable one) takes them from a click in it on, also
    // when it was the target already while a field of its window held the keyboard.
    if (auto* commander = dynamic_cast<LCommander*>(this)) {
        if (LCommander::GetTarget() == commander)
            commander->FocusNativeWindow();
        else
            LCommander::ChangeTarget(commander);
    }
    const QDPoint point = event.whereLocal;
    SImagePoint image;
    LocalPointToImage(point, image);
    TDataBrowserItem* row = ItemAtImagePoint(image);
    if (row == nullptr) {
        // A click that hits no row clears the selection, unless clicks do not select in this
        // browser.
        if (mClickSelects) SelectItem(nullptr);
        return;
    }
    if (row->IsContainer()) {
        QDRect place, mark;
        GetItemRect(row, place);
        mark = QDRect{place.top, place.left, place.top, place.left};
        if (GetDisclosureRect(row, mark) && PointInRect(point, mark)) {
            ToggleContainer(row);
            return;
        }
    }
    // The second click only notifies the row; cell handling and selection belong to the first.
    if (GetClickCount() >= 2) {
        row->ReceiveNotification(kRowDoubleClicked);
        return;
    }
    EstablishFocus(nullptr);
    // The cell's answer decides about the selection: -1 means that the click was used up and the
    // selection stays as it is. A click beside the columns keeps the 1 and selects.
    int32_t result = 1;
    QDRect cell;
    if (const TColumnInfo* column = ColumnAtPointInRow(row, point, cell)) {
        if (row->IsCheckboxColumn(column->GetID())) {
            // Clears the count so that a quick second click on a checkbox toggles it again instead
            // of ending in the double-click branch above.
            ResetClickCount();
            DragCheckbox(row, column->GetID());
            result = -1;
        } else {
            QDRect content = cell;
            row->GetCellContentRect(column, row->GetDepth(), content);
            result = row->ClickCell(column->GetID(), content, point, uint16_t(event.event.modifiers));
        }
    }
    if (!mClickSelects || result == -1) return;
    if (row != mSelected)
        SelectItem(row);
    else if ((event.event.modifiers & (kCommandModifier | kShiftModifier)) != 0)
        SelectItem(nullptr);
}

// Flips the open state before notifying the row, so its handlers already see the new state.
// Updates stay deferred through the notifications and the animation, and the whole frame is
// invalidated at the end because every row below may have moved.
void TDataBrowser::ToggleContainer(TDataBrowserItem* row) {
    EstablishFocus(nullptr);
    SetUpdatesDeferred(true);
    const bool opening = !row->IsOpen();
    int32_t closedHeight = 0;
    if (!opening) {
        closedHeight = row->mChildren != nullptr ? TotalHeight(*row->mChildren) : 0;
        row->mOpen = false;
        row->ReceiveNotification(kRowClosed);
        // On closing, the children are told before the animation; on opening, they are told only
        // after it.
        row->SendToChildren(kRowParentClosed);
    } else {
        row->mOpen = true;
        row->ReceiveNotification(kRowOpened);
    }
    RecomputeShownDepth();
    // The last top-level row has no rows below it to slide, so its change is shown without
    // animation.
    const bool last = mRows.GetCount() > 0 && mRows.ItemAt(mRows.GetCount()) == row;
    if (mAnimateDisclosure && !last) AnimateDisclosure(row, opening, closedHeight);
    if (opening) row->SendToChildren(kRowParentOpened);
    SetUpdatesDeferred(false);
    InvalidateFrame();
}

// Draws the pane repeatedly with a growing or shrinking offset on the row, which RowHeightOf turns
// into a gap that moves the rows below. For a height of 60, opening draws 15, 30 and 45, and
// closing the same in reverse; a height of 15 or less draws no steps.
void TDataBrowser::AnimateDisclosure(TDataBrowserItem* row, bool opening, int32_t closedHeight) {
    auto drawAt = [&](int32_t offset) {
        row->mAnimationOffset = int16_t(offset);
        DrawPane(nullptr, true, true);
    };
    if (!opening) {
        for (int32_t offset = closedHeight - kDisclosureStep; offset > 0; offset -= kDisclosureStep) drawAt(offset);
    } else if (row->CountChildren() > 0) {
        const int32_t h = TotalHeight(*row->mChildren);
        for (int32_t offset = kDisclosureStep; offset < h; offset += kDisclosureStep) drawAt(offset);
    }
    // The offset must return to 0, since drawing and WalkTo do not enter the children of a row
    // while it is non-zero.
    row->mAnimationOffset = 0;
}

// Toggles the pressed cell, then gives that same new value to the cells the pointer crosses until
// the button is up. Rows are set, not toggled, so going back over one does not flip it again.
void TDataBrowser::DragCheckbox(TDataBrowserItem* row, ColumnID column) {
    const bool value = !row->GetCellBoolean(column);
    row->SetCellBoolean(column, value);
    row->Invalidate(column);
    DrawPane(nullptr, true, true);
    SImageRect current;
    GetItemImageRect(row, current);
    QDPoint point;
    while (PollMouse(point)) {
        SImagePoint image;
        LocalPointToImage(point, image);
        // While the pointer stays within the row last handled there is nothing to do.
        if (image.h >= current.left && image.h < current.right && image.v >= current.top && image.v < current.bottom)
            continue;
        const TColumnInfo* over = ColumnAtLocalH(point);
        // Only movement within the starting column counts; straying sideways changes nothing, and
        // the drag resumes on return.
        if (over == nullptr || over->GetID() != column) continue;
        TDataBrowserItem* passed = ItemAtImagePoint(image);
        // Done before the null test on purpose: for no row it empties the rectangle, so the next
        // poll is looked up afresh.
        GetItemImageRect(passed, current);
        if (passed == nullptr || passed->GetCellBoolean(column) == value) continue;
        passed->SetCellBoolean(column, value);
        passed->Invalidate(column);
        QDRect local;
        // Draws the row within the loop, so the change shows while the button is still held.
        if (EstablishFocus(nullptr) && GetItemRect(passed, local)) {
            StColorSaver colours;
            // The same number as kListTextColour in the drawing code.
            ThemeSetTextColor(22);
            DrawItem(passed, local);
        }
    }
}

// Passes the click to the row under the pointer and leaves the selection alone; a click on no row
// does nothing.
void TDataBrowser::OnRightMouseDown(SMouseDownEvent& event) {
    SImagePoint image;
    LocalPointToImage(event.whereLocal, image);
    if (TDataBrowserItem* row = ItemAtImagePoint(image)) row->Click(event.whereLocal, uint16_t(event.event.modifiers));
}

// Keeps mHotRow as the row under the pointer. Moves within it are passed on as tracking; a change
// deactivates the old row before it activates the new one.
void TDataBrowser::PointerMovedInside(QDPoint windowPoint, const ToolboxEventRecord&) {
    if (!IsEnabled() || !IsVisible() || !IsActive()) return;
    QDPoint local = windowPoint;
    WindowPointToLocal(local);
    SImagePoint image;
    LocalPointToImage(local, image);
    TDataBrowserItem* row = ItemAtImagePoint(image);
    // A row that cannot be highlighted is treated as empty space, so moving onto it also
    // deactivates the previous hot row.
    if (row != nullptr && !row->CanHilite()) row = nullptr;
    if (row == mHotRow) {
        if (row != nullptr) row->TrackPointer(local);
        return;
    }
    if (mHotRow != nullptr) mHotRow->Deactivate();
    if (row != nullptr) row->Activate(local);
    mHotRow = row;
}

// Clearing mHotRow keeps the row from being deactivated twice and lets it activate again when the
// pointer returns.
void TDataBrowser::PointerLeft() {
    if (mHotRow != nullptr) mHotRow->Deactivate();
    mHotRow = nullptr;
}
