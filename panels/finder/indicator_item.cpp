/*
 * Each row ties one indicator to one scene: it listens to the indicator, takes texts and the
 * checkbox state from it on demand, and caches none of them. Name and place are worked out with
 * the scene's current situation. A tick in the checkbox changes the indicator itself, so the
 * handler and every scene hear of it. When the indicator dies, the row clears its pointer and
 * leaves the browser.
 */
#include "panels/finder/indicator_item.h"

#include "framework/controls/theme_textures.h"
#include "framework/drawing/savers.h"
#include "layers/finder/indicator.h"
#include "layers/finder/indicator_texts.h"
#include "layers/finder/telrad_handler.h"
#include "panels/browser/browser_checkbox.h"
#include "panels/browser/data_browser.h"
#include "panels/finder/indicator_dialogs.h"
#include "panels/finder/indicator_panel.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"

TIndicatorItem::TIndicatorItem(TIndicator* indicator, TScene* scene)
    : TDataBrowserItem(true), mIndicator(indicator), mScene(scene) {
    if (mIndicator != nullptr) mIndicator->AttachListener(this);
}

TIndicatorItem::~TIndicatorItem() = default;

int32_t TIndicatorItem::AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                                       QDRect& textRect) {
    // A null indicator means the row is on its way out, so no column offers text.
    if (mIndicator == nullptr) return kCellNotText;
    TSituation* situation = mScene != nullptr ? mScene->GetSituation() : nullptr;
    switch (column) {
    case kIndicatorNameColumn: mIndicator->GetName(text, situation); return 0;
    case kIndicatorTypeColumn: mIndicator->GetTypeName(text); return 0;
    case kIndicatorSizeColumn: FormatIndicatorSize(*mIndicator, text); return 0;
    case kIndicatorPlaceColumn: DescribeIndicatorPlace(*mIndicator, situation, text); return 0;
    default: return TDataBrowserItem::AccessCellData(column, text, fontId, truncation, textRect);
    }
}

void TIndicatorItem::DrawCell(ColumnID column, int16_t, const QDRect& rect) {
    if (mIndicator == nullptr) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    if (column == kIndicatorColourColumn) {
        StPenColorSaver saver;
        // Inset by 2 on each side: a cell from 10 to 26 gives a swatch from 12 to 24. The fill
        // comes first so that the black outline lies on top of it.
        const FRect swatch(QDRect{int16_t(rect.top + 2), int16_t(rect.left + 2), int16_t(rect.bottom - 2),
                                  int16_t(rect.right - 2)});
        gdi.SetDrawColor(&mIndicator->GetColour());
        gdi.FillRectNoOutline(swatch);
        const TRGBColor black{0, 0, 0};
        gdi.SetDrawColor(&black);
        gdi.OutlineRect(swatch);
    } else if (column == kIndicatorShownColumn) {
        DrawRowCheckbox(*this, rect, mIndicator->IsShown());
    }
}

int32_t TIndicatorItem::ClickCell(ColumnID column, const QDRect& contentRect, QDPoint point, uint16_t modifiers) {
    // The click ends here with -1 and does not reach the base class, unlike clicks in the other
    // columns.
    if (column == kIndicatorColourColumn) {
        OpenEditDialog();
        return -1;
    }
    return TDataBrowserItem::ClickCell(column, contentRect, point, modifiers);
}

void TIndicatorItem::ReceiveNotification(int32_t message) {
    if (message == kRowDoubleClicked) OpenEditDialog();
    TDataBrowserItem::ReceiveNotification(message);   // may delete the row
}

bool TIndicatorItem::GetCellBoolean(ColumnID column) {
    return column == kIndicatorShownColumn && mIndicator != nullptr && mIndicator->IsShown();
}

void TIndicatorItem::SetCellBoolean(ColumnID column, bool value) {
    // Setting the value already held stops here, which spares an announcement and a redraw of all
    // scenes.
    if (column != kIndicatorShownColumn || mIndicator == nullptr || mIndicator->IsShown() == value) return;
    // Set before the announcement, so that listeners reading the indicator find the new state.
    mIndicator->SetShown(value);
    if (TTelradLH* handler = GetTelradHandler()) handler->AnnounceChange(mIndicator);
    TScene::RedrawAllScenes(false);
}

void TIndicatorItem::ReceiveMessage(TMessage* message) {
    if (message->GetNumber() != msg_SelectionDying) return;
    // The indicator is going: the row goes with it (a self-owned row deletes itself).
    mIndicator = nullptr;
    // Removal may delete this row, so nothing may touch its members afterwards.
    if (TDataBrowser* browser = GetBrowser()) browser->RemoveItem(this);
}

void TIndicatorItem::OpenEditDialog() {
    if (mIndicator != nullptr) OpenIndicatorEditDialog(mIndicator, mScene);
}
