// TDataBrowser: construction, columns, the row tree, selection, sorting and deferral.
#include "panels/browser/data_browser.h"

#include "framework/controls/appearance_theme.h"
#include "framework/views/scroller_view.h"
#include "panels/browser/column_header.h"

// ---- the comparator ----------------------------------------------------------------------------

int32_t TDataBrowserItemComparator::Order(const void* a, const void* b, uint32_t, uint32_t) const {
    // The list passes the address of its element, and the element is itself a row pointer, hence
    // the cast to a pointer to a pointer.
    return CompareRows(*static_cast<TDataBrowserItem* const*>(a), *static_cast<TDataBrowserItem* const*>(b));
}

int32_t TDataBrowserItemComparator::OrderAgainstKey(const void* item, uint32_t, const void* key) const {
    return CompareRowToKey(*static_cast<TDataBrowserItem* const*>(item), key);
}

// ---- construction ----------------------------------------------------------------------------

TDataBrowser::TDataBrowser(const PaneRecord& pane, const ViewRecord& view) : LView(pane, view) { InitFields(); }

TDataBrowser::TDataBrowser(LStream* stream) : LView(stream) { InitFields(); }

void TDataBrowser::InitFields() {
    ThemeGetMetric(22, mDisclosureWidth);
    ThemeGetMetric(17, mDisclosureHeight);
}

TDataBrowser::~TDataBrowser() {
    // Rows still here go as RemoveAllItems sends them: self-owned ones delete themselves
    // instead of outliving the browser with a pointer to it.
    RemoveRowsOf(mRows);
    mHotRow = nullptr;
    // The header is a pane of its own and may outlive the browser, so it must drop its pointer.
    if (mHeader != nullptr) mHeader->ForgetBrowser();
    // Columns and comparator go after the rows, so that a row's handler can still look up a column
    // while it is being removed.
    for (ArrayIndexT i = 1; i <= mColumns.GetCount(); ++i) delete mColumns.ItemAt(i);
    mColumns.RemoveItemsAt(mColumns.GetCount(), 1);
    if (mOwnsComparator) delete mComparator;
}

// The framework's windows send keys to the target commander, never to dialog navigation,
// so there is no modeless-dialog flag to clear here.
void TDataBrowser::OnCreationComplete() { LView::OnCreationComplete(); }

void TDataBrowser::OnActivate() {
    // Rows look different in an active and an inactive browser, as FillSelection shows, so each
    // change of state repaints the frame.
    InvalidateFrame();
    LView::OnActivate();
}
void TDataBrowser::OnDeactivate() {
    InvalidateFrame();
    LView::OnDeactivate();
}
void TDataBrowser::OnEnable() {
    InvalidateFrame();
    LView::OnEnable();
}
void TDataBrowser::OnDisable() {
    InvalidateFrame();
    LView::OnDisable();
}

// ---- columns ----------------------------------------------------------------------------------

TColumnInfo* TDataBrowser::FindColumn(ColumnID id) const {
    for (ArrayIndexT i = 1; i <= mColumns.GetCount(); ++i)
        if (TColumnInfo* column = mColumns.ItemAt(i); column->GetID() == id) return column;
    return nullptr;
}

void TDataBrowser::AddColumn(TColumnInfo* column, bool makeHeader) {
    column->SetBrowser(this);
    // The header is made once at most. If MakeHeader found no outer view, mHeader is still null
    // and the next call that asks for a header tries again.
    if (makeHeader && mHeader == nullptr) MakeHeader();
    if (FindColumn(column->GetID()) != nullptr) return;
    if (mColumns.GetCount() == 0) column->SetFirst(true);
    mColumns.AddItem(column);
    AdjustImageSize(false);
    RedrawWithHeader();
}

void TDataBrowser::MakeHeader() {
    int32_t height = 21;
    ThemeGetMetric(20, height);
    // Inside a scroller, the scroller is what makes room, so that the header stands above it and
    // does not scroll with the rows.
    LPane* enclosing = dynamic_cast<LScrollerView*>(GetSuperView()) != nullptr ? static_cast<LPane*>(GetSuperView())
                                                                                : static_cast<LPane*>(this);
    LView* outer = enclosing->GetSuperView();
    if (outer == nullptr) return;
    int32_t left = 0, top = 0;
    // The place is read before the frame shrinks, because the header takes over the top strip that
    // is given up. It is then converted to the outer view's image coordinates, in which the new
    // pane is placed.
    enclosing->CopyFrameLocation(left, top);
    int16_t width = 0, enclosingHeight = 0;
    enclosing->CopyFrameSize(width, enclosingHeight);
    QDPoint at{int16_t(top), int16_t(left)};
    outer->WindowPointToLocal(at);
    SImagePoint image;
    outer->LocalPointToImage(at, image);
    // Shrinking and then moving down by the same height keeps the bottom edge where it was: a pane
    // 300 tall at 40 with a header of 21 becomes 279 tall at 61.
    enclosing->GrowFrameBy(0, int16_t(-height), true);
    enclosing->ShiftFrameBy(0, height, true);

    uint8_t anchors[4];
    enclosing->GetEdgeAnchors(anchors[0], anchors[1], anchors[2], anchors[3]);
    PaneRecord pane;
    pane.paneID = kColumnHeaderHolderID;
    pane.width = width;
    pane.height = int16_t(height);
    pane.visible = 1;
    pane.enabled = 1;
    pane.bindings[0] = anchors[0];
    pane.bindings[1] = anchors[1];
    pane.bindings[2] = anchors[2];
    pane.bindings[3] = 0;
    pane.left = image.h;
    pane.top = image.v;
    pane.superViewID = -1;
    ViewRecord view;
    view.scrollUnits[0] = view.scrollUnits[1] = 1;
    // New panes attach to the default superview, so it is set to the outer view for the holder and
    // to the holder for the header. It must be put back, or panes created later would land in the
    // holder.
    LView* saved = GetDefaultSuperView();
    SetDefaultSuperView(outer);
    auto* holder = new LView(pane, view);
    SetDefaultSuperView(holder);
    pane.paneID = kColumnHeaderPaneID;
    // The record is used again for the header, which fills the holder from its top left corner.
    pane.left = pane.top = 0;
    mHeader = new TColumnHeaderView(pane, this);
    SetDefaultSuperView(saved);
    holder->CompleteCreation();
    mHeader->CompleteCreation();
}

void TDataBrowser::RemoveAllColumns() {
    for (ArrayIndexT i = 1; i <= mColumns.GetCount(); ++i) delete mColumns.ItemAt(i);
    mColumns.RemoveItemsAt(mColumns.GetCount(), 1);
    RedrawWithHeader();
}

void TDataBrowser::RedrawWithHeader() {
    InvalidateFrame();
    if (mHeader != nullptr) mHeader->InvalidateFrame();
}

void TDataBrowser::SetOutlineColumn(ColumnID id) {
    mOutlineColumn = id;
    // Id 0 means no outline, and then no depth is shown.
    mShownDepth = id == 0 ? 0 : MaxOpenDepth(mRows);
    RedrawWithHeader();
}

// ---- adding and removing rows ------------------------------------------------------------------

void TDataBrowser::AddItemAt(TDataBrowserItem* row, TDataBrowserItem* parent, ArrayIndexT index) {
    if (row == nullptr) return;
    row->mParent = parent;
    row->SetBrowser(this);
    // A row arrives closed, even if it was open when it was last in a tree.
    row->mOpen = false;
    BrowserRowList* list = &mRows;
    if (parent != nullptr) {
        // The child list is made with the first child. It shares the browser's comparator without
        // owning it, since the browser deletes that itself.
        if (parent->mChildren == nullptr) {
            parent->mChildren = new BrowserRowList;
            if (mComparator != nullptr) {
                parent->mChildren->ReplaceComparator(mComparator, false);
                parent->mChildren->SetSortedFlag(true);
            }
        }
        list = parent->mChildren;
    }
    list->InsertItemsAt(1, index, row);
    AdjustImageSize(false);
    InvalidateFrame();
    // The row hears of its arrival last, when parent, browser and list are already in place for
    // its handler to use.
    row->ReceiveNotification(kRowAdded);
}

bool TDataBrowser::RemoveFromList(BrowserRowList& list, TDataBrowserItem* row, bool) {
    const ArrayIndexT at = list.FetchIndexOf(row);
    if (at == kIndexNone) return false;
    // The row is deselected while it surely exists and leaves the list before kRowRemoved, which
    // may delete it. After that call the pointer must not be used.
    DeselectItem(row);
    list.RemoveItemsAt(1, at);
    if (mHotRow == row) mHotRow = nullptr;
    row->ReceiveNotification(kRowRemoved);
    return true;
}

void TDataBrowser::RemoveItem(TDataBrowserItem* row) {
    // A row that belongs to another browser, or to none, is left alone.
    if (row == nullptr || row->mBrowser != this) return;
    // Wherever the row lies, open container or closed: an owner that deletes it after the
    // call must not leave its pointer in a child list.
    BrowserRowList* list = row->mParent != nullptr ? row->mParent->mChildren : &mRows;
    if (list == nullptr || !RemoveFromList(*list, row, true)) return;
    AdjustImageSize(false);
    InvalidateFrame();
}

void TDataBrowser::RemoveRowsOf(BrowserRowList& list) {
    TDataBrowserItem* row = nullptr;
    // The list is asked again on each round and the row is already off it, so a row that deletes
    // itself leaves no pointer behind. Its children follow through its own ReceiveNotification.
    while (list.RemoveLast(row)) {
        DeselectItem(row);
        if (mHotRow == row) mHotRow = nullptr;
        row->ReceiveNotification(kRowRemoved);
    }
}

void TDataBrowser::RemoveAllItems() {
    RemoveRowsOf(mRows);
    AdjustImageSize(false);
    InvalidateFrame();
}

void TDataBrowser::RemoveSelectedItem() {
    if (mDeleteAllowed && mSelected != nullptr) RemoveItem(mSelected);
}

uint32_t TDataBrowser::CountRows(const BrowserRowList& list, bool recurse) const {
    uint32_t count = list.GetCount();
    if (!recurse) return count;
    for (ArrayIndexT i = 1; i <= list.GetCount(); ++i) {
        const TDataBrowserItem* row = list.ItemAt(i);
        // Children of a closed row are not counted: three top rows, the first open with two closed
        // children, make 5.
        if (row->IsOpen() && row->mChildren != nullptr) count += CountRows(*row->mChildren, true);
    }
    return count;
}

uint32_t TDataBrowser::CountItems(int32_t state, bool recurse) const {
    // State 1 asks for selected rows, and there is one at most. States 0 and 2 give 0, and other
    // values count the rows, going into open ones only when there is an outline column.
    switch (state) {
        case 0:
        case 2: return 0;
        case 1: return mSelected != nullptr ? 1 : 0;
        default: return CountRows(mRows, recurse && mOutlineColumn != 0);
    }
}

// ---- selection ----------------------------------------------------------------------------------

void TDataBrowser::SelectItem(TDataBrowserItem* row) {
    // Selecting the selected row sends no messages; selecting null just clears the selection.
    if (row == mSelected) return;
    DeselectItem(mSelected);
    if (row == nullptr) return;
    // mSelected is set before the message, so that IsSelected is already true in the handler.
    mSelected = row;
    row->ReceiveNotification(kRowSelected);
    InvalidateItemCell(row, nullptr, 0);
}

void TDataBrowser::DeselectItem(TDataBrowserItem* row) {
    if (row == nullptr || row != mSelected) return;
    // Cleared before the message, so a handler sees the row as unselected and a nested call
    // returns at once. The row is used again after the message, so its handler must not delete it.
    mSelected = nullptr;
    row->ReceiveNotification(kRowDeselected);
    InvalidateItemCell(row, nullptr, 0);
}

void TDataBrowser::SelectFirstItem() {
    if (mRows.GetCount() > 0) SelectItem(mRows.ItemAt(1));
}

void TDataBrowser::SelectLastItem() {
    // This is the last top-level row, even when it is open and shows children below it.
    if (mRows.GetCount() > 0) SelectItem(mRows.ItemAt(mRows.GetCount()));
}

void TDataBrowser::SelectItemAtIndex(uint32_t index) {
    // The index counts top-level rows, which match the shown rows only without an outline.
    if (mOutlineColumn != 0) return;
    // Deselecting first means that an index naming the selected row sends both messages again, and
    // an index out of range leaves nothing selected.
    DeselectItem(mSelected);
    SelectItem(index >= 1 && index <= mRows.GetCount() ? mRows.ItemAt(index) : nullptr);
}

namespace {

// Counts shown rows up to the row; true once it was met.
bool CountUpTo(const BrowserRowList& list, const TDataBrowserItem* row, uint32_t& count) {
    for (ArrayIndexT i = 1; i <= list.GetCount(); ++i) {
        const TDataBrowserItem* at = list.ItemAt(i);
        // The count runs on through the nested calls: with A open over A1 and A2 and followed by
        // B, B gets 4.
        ++count;
        if (at == row) return true;
        if (at->IsOpen() && at->GetChildren() != nullptr && CountUpTo(*at->GetChildren(), row, count)) return true;
    }
    return false;
}

}  // namespace

uint32_t TDataBrowser::IndexOfItem(const TDataBrowserItem* row) const {
    if (row == nullptr) return 0;
    uint32_t count = 0;
    // When the row is not met, the count is the number of rows passed, so it is dropped for 0. A
    // row below a closed parent also gives 0.
    return CountUpTo(mRows, row, count) ? count : 0;
}

// ---- sorting ----------------------------------------------------------------------------------

void TDataBrowser::SetComparator(TDataBrowserItemComparator* comparator, bool owned) {
    // Passing the present comparator again must not delete it; the call then just changes who owns
    // it.
    if (mOwnsComparator && comparator != mComparator) delete mComparator;
    mComparator = comparator;
    mOwnsComparator = owned;
    if (comparator == nullptr) return;
    comparator->SetBrowser(this);
    mRows.ReplaceComparator(comparator, false);
    mRows.SetSortedFlag(true);
}

void TDataBrowser::SetSortColumn(ColumnID id) {
    const TColumnInfo* column = FindColumn(id);
    // An unknown or unsortable column leaves the present sorting as it is.
    if (column == nullptr || !column->IsSortable()) return;
    // Set before the sort, so that a comparator that asks its browser for the sort column gets the
    // new one.
    mSortColumn = id;
    ResortTree(mRows);
    if (mSelected != nullptr) mSelected->ScrollIntoView(id, true);
    RedrawWithHeader();
}

void TDataBrowser::SetSortDescending(bool descending) {
    mDescending = descending;
    ResortTree(mRows);
    InvalidateFrame();
}

void TDataBrowser::ResortTree(BrowserRowList& list) {
    // Without a comparator there is no order to apply, and the rows stay as they were inserted.
    if (mComparator == nullptr) return;
    list.Resort();
    for (ArrayIndexT i = 1; i <= list.GetCount(); ++i) {
        TDataBrowserItem* row = list.ItemAt(i);
        if (row->IsOpen() && row->mChildren != nullptr) ResortTree(*row->mChildren);
    }
}

TDataBrowserItem* TDataBrowser::GetItemAt(const void* key) {
    // The search needs a sorted list, so while updates are deferred with a comparator set, the
    // answer is null.
    if (mComparator == nullptr || !mRows.IsSorted() || mRows.GetCount() == 0) return nullptr;
    // The row found need not equal the key: among 10, 20 and 30, the key 25 would go in at 3 and
    // finds 30, while 35 lies past the end and gives null. Among 10, 20, 20 and 20, a search that
    // stops at 3 steps back to 2.
    ArrayIndexT at = mRows.SortedInsertIndexForKey(key);
    // The search stops at any row equal to the key: the first of them is the one found.
    while (at > 1 && at <= mRows.GetCount() && mComparator->CompareRowToKey(mRows.ItemAt(at - 1), key) == 0) --at;
    return at >= 1 && at <= mRows.GetCount() ? mRows.ItemAt(at) : nullptr;
}

void TDataBrowser::RecomputeShownDepth() {
    const int16_t depth = MaxOpenDepth(mRows);
    if (depth == mShownDepth) return;
    mShownDepth = depth;
    RedrawWithHeader();
}

void TDataBrowser::SetUpdatesDeferred(bool defer) {
    // Deferral does not nest: however many calls turned it on, one call turns it off.
    if (defer == mUpdatesDeferred) return;
    mUpdatesDeferred = defer;
    if (defer) {
        // With the sorted flag off, rows added in bulk are not sorted one by one; setting the flag
        // again at the end brings the order back.
        if (mComparator != nullptr) mRows.SetSortedFlag(false);
        return;
    }
    // The depth comes first, because the outline column's width depends on it. AdjustImageSize
    // would do nothing if mUpdatesDeferred were still set here.
    RecomputeShownDepth();
    AdjustImageSize(false);
    if (mComparator != nullptr) mRows.SetSortedFlag(true);
}

void TDataBrowser::AdjustImageSize(bool refresh) {
    if (mUpdatesDeferred) return;
    int32_t height = TotalHeight(mRows);
    // Rows of one height that overflow the frame get room below the last for the rest of a
    // frame's row, so that scrolled to the end the first row shown is whole.
    int16_t frameWidth = 0, frameHeight = 0;
    CopyFrameSize(frameWidth, frameHeight);
    // With rows of 20 in a frame of 210, 15 rows make 300 and the remainder 10 is added. The
    // furthest scroll is then 310 - 210 = 100, the top of row 6, where 90 would cut through row 5.
    if (!mVariableRows && mRowHeight > 0 && height > frameHeight) height += frameHeight % mRowHeight;
    SetImageSize(ImageWidth(), height, refresh);
}

void TDataBrowser::ScrollImageBy(int32_t dh, int32_t dv, bool refresh) {
    LView::ScrollImageBy(dh, dv, refresh);
    // The header takes its column positions from the horizontal scroll, so vertical scrolling
    // leaves it alone.
    if (dh != 0 && mHeader != nullptr) mHeader->InvalidateFrame();
}

void TDataBrowser::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    LView::GrowFrameBy(dw, dh, refresh);
    // The frame's height affects the room added below the last row, so a change of height always
    // leads to a new image size; a change of width alone does so only on request.
    if (dh == 0 && !mResizeOnWidthChange) return;
    AdjustImageSize(refresh);
    InvalidateFrame();
}
