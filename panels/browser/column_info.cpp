/*
 * Keeps a column's stored width apart from the indentation that the outline column shows on top of
 * it, so that callers deal in visible widths.
 */
#include "panels/browser/column_info.h"

#include "panels/browser/data_browser.h"

TColumnInfo::TColumnInfo(ColumnID id, const LString& title, int16_t minWidth, int16_t maxWidth, int16_t width,
                         bool sortable, int16_t justification, bool checkbox, bool spansDisabled)
    : mID(id), mSpansDisabled(spansDisabled), mMinWidth(minWidth), mMaxWidth(maxWidth), mSortable(sortable),
      mJustification(justification), mCheckbox(checkbox), mWidth(width) {
    mTitle.Assign(title);
}

int16_t TColumnInfo::OutlineExtra() const {
    if (mBrowser == nullptr || !mBrowser->OutlineWidens() || mBrowser->GetOutlineColumn() != mID) return 0;
    // An indent of 16 at shown depth 2 adds 32: a stored 100 reads as 132, and SetWidth(150)
    // stores 118.
    return int16_t(mBrowser->GetIndentPerLevel() * mBrowser->GetShownDepth());
}

int16_t TColumnInfo::GetWidth() const { return int16_t(mWidth + OutlineExtra()); }

void TColumnInfo::SetWidth(int16_t width) {
    const int16_t stored = int16_t(width - OutlineExtra());
    if (stored == mWidth) return;
    mWidth = stored;
    if (mBrowser == nullptr) return;
    mBrowser->AdjustImageSize(false);
    mBrowser->InvalidateFrame();
}
