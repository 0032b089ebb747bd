/*
 * Draws and manages the rows that name the graphed objects. Each row keeps a link to the graph
 * pane and asks it for the curve colour at every drawing, so colours follow the engine's current
 * order. PrepareForGraph must run before rows are added, because a row takes the list's link when
 * it is made. Removal goes the other way: the list asks the engine, which then clears and refills
 * the list.
 */
#include "planner/graphs/win32/graph_browser.h"

#include "framework/controls/appearance_theme.h"
#include "framework/controls/gray_ramp.h"
#include "panels/browser/column_info.h"
#include "panels/panel_string_lists.h"
#include "render/port/tavrin_gdi.h"
#include "scene/selection/selection.h"

namespace {

constexpr int32_t kNotSupported = -4979;
constexpr int16_t kGraphNameColumnTitle = 33;
constexpr int16_t kListTextColour = 22;

}  // namespace

TGraphItem::TGraphItem(TSelection* object, TSituation* situation, TGraphPaneLink* view, bool ownsObject,
                       bool selfOwned)
    : TSelectionItem(object, situation, ownsObject, selfOwned), mView(view) {}

// The name column is refused here because DrawCell paints it itself, with the swatch; DrawCell
// gets the name by calling the inherited method explicitly, which bypasses this refusal.
int32_t TGraphItem::AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                                   QDRect& textRect) {
    if (column == kColumnName) return kNotSupported;
    return TSelectionItem::AccessCellData(column, text, fontId, truncation, textRect);
}

void TGraphItem::Click(QDPoint point, uint16_t modifiers) {
    // A click anywhere in the row is handled as one in the popup column, with the whole row as its
    // rectangle.
    QDRect rect;
    if (GetBrowser() != nullptr && GetBrowser()->GetItemRect(this, rect)) ClickCell(kColumnPopup, rect, point, modifiers);
}

void TGraphItem::DrawCell(ColumnID column, int16_t selected, const QDRect& rect) {
    if (column != kColumnName) {
        TSelectionItem::DrawCell(column, selected, rect);
        return;
    }
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.ResetPen();
    TDataBrowser* browser = GetBrowser();
    QDRect box = rect;
    if (browser != nullptr) box.bottom = int16_t(rect.top + browser->GetRowHeight() - 2 * browser->GetCellVInset());
    const bool active = browser != nullptr && browser->ActiveAndVisible();
    const int16_t state = active ? 1 : 8;
    // The order is top, left, bottom, right. With box.left at 10 the swatch runs from 6 to 21, and
    // the text starts at 26.
    const QDRect swatch{int16_t(box.top + 3), int16_t(box.left - 4), int16_t(box.bottom - 3), int16_t(box.left + 11)};
    TRGBColor colour;
    // Without a link or an object, or when the object is not graphed, the colour keeps its
    // default.
    if (mView != nullptr && GetObject() != nullptr) mView->GetCurveColour(*GetObject(), colour);
    if (!active) LightenColour(colour, colour);
    gdi.SetDrawColor(&colour);
    gdi.FillRectNoOutline(FRect(swatch));
    TRGBColor outline;
    GetGrayRampColour(outline, 10);
    gdi.SetDrawColor(&outline);
    gdi.OutlineRect(FRect(swatch));
    ThemeSetTextColor(kListTextColour);
    QDRect textBox = box;
    textBox.top = int16_t(box.top + 1);
    textBox.left = int16_t(swatch.right + 5);
    LStr255 text;
    int16_t fontId = 3, truncation = 0x4000;
    TSelectionItem::AccessCellData(kColumnName, text, fontId, truncation, textBox);
    ThemeDrawTextBox(text.PStringPtr(), textBox, uint16_t(fontId), state, 0, true, truncation);
}

TGraphBrowser::TGraphBrowser(LStream* stream) : TSelectionBrowser(stream), TNavigableBrowser(this) {}

void TGraphBrowser::PrepareForGraph(TGraphPaneLink& view) {
    mView = &view;
    // A second call renews the link but adds no second column; rows already made keep their old
    // link.
    if (FindColumn(kColumnName) != nullptr) return;
    int16_t width = 0, height = 0;
    CopyFrameSize(width, height);
    LStr255 title(kColumnTitlesListID, kGraphNameColumnTitle);
    // Least, most and current width are all the list's width, which fixes the column's size.
    AddColumn(new TColumnInfo(kColumnName, title, width, width, width, true, 0, false, false), true);
    SetSortColumn(kColumnName);
    SetOutlineColumn(0);
    SetDeleteAllowed(true);
}

void TGraphBrowser::AddGraphRow(std::unique_ptr<TSelection> object, TSituation* sceneSituation) {
    // Ownership leaves the smart pointer here and passes to the row, which is told that it owns
    // the object.
    AddItem(new TGraphItem(object.release(), sceneSituation, mView, true, true), nullptr);
}

// The engine takes the object off and makes every row again.
void TGraphBrowser::RemoveSelectedItem() {
    if (!GetDeleteAllowed()) return;
    auto* row = dynamic_cast<TGraphItem*>(GetSelectedItem());
    if (row == nullptr || row->GetView() == nullptr || row->GetObject() == nullptr) return;
    // The copy is needed because the engine's rebuild removes this row, and with it the object the
    // row owns.
    std::unique_ptr<TSelection> object = row->GetObject()->Clone();
    row->GetView()->GetEngine().RemoveSelection(*object);
}
