/*
 * Supplies a row's default behaviour: questions about selection, cell rectangles, height and
 * columns go to its browser, with a fixed answer or no action while it has none. News arrives as
 * messages through ReceiveNotification; SetOpen sends them to the row and its direct children,
 * while removal works down through the children's own children. A self-owned row deletes itself at
 * the end of its removal, so a caller must not touch it afterwards.
 */
#include "panels/browser/browser_item.h"

#include "framework/controls/appearance_theme.h"
#include "framework/drawing/savers.h"
#include "panels/browser/data_browser.h"
#include "render/port/tavrin_gdi.h"

TDataBrowserItem::TDataBrowserItem(bool selfOwned) : mSelfOwned(selfOwned) {}

// Frees the list object alone; letting the child rows go is the work of kRowRemoved, which empties
// the list.
TDataBrowserItem::~TDataBrowserItem() { delete mChildren; }

bool TDataBrowserItem::IsSelected() const { return mBrowser != nullptr && mBrowser->IsItemSelected(this); }

bool TDataBrowserItem::FillSelection(TRGBColor& colour, bool active) {
    if (!IsSelected()) return false;
    StPenColorSaver saver;
    // The theme's colour is found by setting it on the port and reading it back; the saver then
    // restores the pen colour that was there.
    ThemeSetFillColour(active ? -3 : -4);
    TTavrinGDI::Get().GetDrawColor(colour);
    return true;
}

bool TDataBrowserItem::DrawRowHilite(const QDRect& rect, bool active, bool& done) {
    done = false;
    TRGBColor colour;
    if (!FillSelection(colour, active)) return false;
    StPenColorSaver saver;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetDrawColor(&colour);
    gdi.FillRectNoOutline(FRect(QDRect{int16_t(rect.top + 1), rect.left, rect.bottom, rect.right}));
    return true;
}

void TDataBrowserItem::GetCellContentRect(const TColumnInfo* column, int16_t depth, QDRect& rect) {
    if (mBrowser != nullptr) mBrowser->GetCellContentRect(this, column, depth, rect);
}

void TDataBrowserItem::SendToChildren(int32_t message) {
    if (mChildren == nullptr) return;
    for (ArrayIndexT i = 1; i <= mChildren->GetCount(); ++i) mChildren->ItemAt(i)->ReceiveNotification(message);
}

void TDataBrowserItem::ReceiveNotification(int32_t message) {
    if (message != kRowRemoved) return;
    if (mBrowser != nullptr && mBrowser->GetHotRow() == this) mBrowser->ForgetHotRow();
    if (mChildren != nullptr) {
        // Each child leaves the list before it hears of its removal, since it may delete itself in
        // that call. It is deselected first, while it still exists.
        TDataBrowserItem* child = nullptr;
        while (mChildren->RemoveLast(child)) {
            if (mBrowser != nullptr) mBrowser->DeselectItem(child);
            child->ReceiveNotification(kRowRemoved);
        }
    }
    if (mSelfOwned) delete this;
}

void TDataBrowserItem::Invalidate(ColumnID column) {
    if (mBrowser != nullptr) mBrowser->InvalidateItemCell(this, mParent, column);
}

void TDataBrowserItem::ScrollIntoView(ColumnID column, bool toTop) {
    if (mBrowser != nullptr) mBrowser->ScrollItemIntoView(this, column, toTop);
}

void TDataBrowserItem::Activate(QDPoint) {
    mActive = true;
    if (RedrawOnActivate()) Invalidate(0);
}

void TDataBrowserItem::Deactivate() {
    mActive = false;
    if (RedrawOnActivate()) Invalidate(0);
}

int16_t TDataBrowserItem::GetRowHeight() const { return mBrowser != nullptr ? mBrowser->GetRowHeight() : 20; }

bool TDataBrowserItem::IsCheckboxColumn(ColumnID column) const {
    const TColumnInfo* info = mBrowser != nullptr ? mBrowser->FindColumn(column) : nullptr;
    return info != nullptr && info->IsCheckbox();
}

int16_t TDataBrowserItem::GetDepth() const {
    int16_t depth = 0;
    for (const TDataBrowserItem* p = mParent; p != nullptr; p = p->mParent) ++depth;
    return depth;
}

void TDataBrowserItem::SetOpen(bool open) {
    if (!IsContainer() || IsOpen() == open) return;
    mOpen = open;
    // mOpen has already changed, so a handler that asks IsOpen gets the new state.
    ReceiveNotification(open ? kRowOpened : kRowClosed);
    SendToChildren(open ? kRowParentOpened : kRowParentClosed);
    if (mBrowser == nullptr) return;
    // Opening a deep row can raise the shown depth, but closing one does not lower it;
    // RecomputeShownDepth sets it afresh from the tree.
    if (GetDepth() > mBrowser->GetShownDepth()) {
        mBrowser->SetShownDepth(GetDepth());
        mBrowser->RedrawWithHeader();
    }
    mBrowser->AdjustImageSize(false);
    mBrowser->InvalidateFrame();
}
