/*
 * Sends the check and name columns of a row to its shared atom and leaves other columns to the
 * base item. No state is copied here, so a row shows what the atom holds when it is asked.
 */
#include "plugins/views/chooser_item.h"

#include "panels/browser/browser_checkbox.h"

namespace {

constexpr int16_t kChooserTextStyle = 1;

}  // namespace

TChooserItem::TChooserItem(std::shared_ptr<TChooserAtom> atom) : TDataBrowserItem(true), mAtom(std::move(atom)) {}

TChooserItem::~TChooserItem() = default;

int32_t TChooserItem::AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                                     QDRect& textRect) {
    if (column != kChooserNameColumn) return TDataBrowserItem::AccessCellData(column, text, fontId, truncation, textRect);
    mAtom->GetTitle(text);
    fontId = kChooserTextStyle;
    // Lowers only the top edge; the other sides stay as the caller passed them.
    textRect.top = int16_t(textRect.top + 1);
    return 0;
}

void TChooserItem::DrawCell(ColumnID column, int16_t selected, const QDRect& rect) {
    if (column != kChooserCheckColumn) {
        TDataBrowserItem::DrawCell(column, selected, rect);
        return;
    }
    DrawRowCheckbox(*this, rect, mAtom->IsChosen());
}

bool TChooserItem::GetCellBoolean(ColumnID column) {
    return column == kChooserCheckColumn ? mAtom->IsChosen() : TDataBrowserItem::GetCellBoolean(column);
}

void TChooserItem::SetCellBoolean(ColumnID column, bool value) {
    // Writes straight into the shared atom, so other holders of it see the change without being
    // told.
    if (column == kChooserCheckColumn)
        mAtom->SetChosen(value);
    else
        TDataBrowserItem::SetCellBoolean(column, value);
}
