#include "plugins/views/chooser_item.h"

#include "framework/controls/theme_textures.h"
#include "panels/browser/data_browser.h"

namespace {

constexpr uint16_t kActiveState = 1;
constexpr uint16_t kInactiveState = 8;
constexpr int16_t kChooserTextStyle = 1;

}  // namespace

TChooserItem::TChooserItem(std::shared_ptr<TChooserAtom> atom) : TDataBrowserItem(true), mAtom(std::move(atom)) {}

TChooserItem::~TChooserItem() = default;

int32_t TChooserItem::AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                                     QDRect& textRect) {
    if (column != kChooserNameColumn) return TDataBrowserItem::AccessCellData(column, text, fontId, truncation, textRect);
    mAtom->GetTitle(text);
    fontId = kChooserTextStyle;
    textRect.top = int16_t(textRect.top + 1);
    return 0;
}

void TChooserItem::DrawCell(ColumnID column, int16_t selected, const QDRect& rect) {
    if (column != kChooserCheckColumn) {
        TDataBrowserItem::DrawCell(column, selected, rect);
        return;
    }
    TDataBrowser* browser = GetBrowser();
    const int16_t margin = browser != nullptr ? browser->GetCellVInset() : 2;
    const int16_t side = int16_t(GetRowHeight() - 2 * margin);
    const QDRect box{rect.top, rect.left, int16_t(rect.top + side), int16_t(rect.left + side)};
    ThemeButtonDrawInfo info;
    info.state = browser != nullptr && browser->ActiveAndVisible() ? kActiveState : kInactiveState;
    info.value = mAtom->IsChosen() ? 1 : 0;
    ThemeDrawButtonPart(box, kThemeCheckBox, info);
}

bool TChooserItem::GetCellBoolean(ColumnID column) {
    return column == kChooserCheckColumn ? mAtom->IsChosen() : TDataBrowserItem::GetCellBoolean(column);
}

void TChooserItem::SetCellBoolean(ColumnID column, bool value) {
    if (column == kChooserCheckColumn)
        mAtom->SetChosen(value);
    else
        TDataBrowserItem::SetCellBoolean(column, value);
}
