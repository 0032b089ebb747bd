#pragma once
// TIndicatorItem: one row of the indicator panel's list. It draws the indicator's on/off box
// and colour, writes its texts, opens its edit dialog on a double click or a click on the
// colour, and takes itself out of the list when the indicator is destroyed.
#include "foundation/messaging/broadcaster.h"
#include "panels/browser/browser_item.h"

class TIndicator;
class TScene;

class TIndicatorItem : public TDataBrowserItem, public LListener {
public:
    // A self-owned row; it listens to the indicator.
    TIndicatorItem(TIndicator* indicator, TScene* scene);
    ~TIndicatorItem() override;

    int32_t AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                           QDRect& textRect) override;
    void DrawCell(ColumnID column, int16_t selected, const QDRect& rect) override;
    int32_t ClickCell(ColumnID column, const QDRect& contentRect, QDPoint point, uint16_t modifiers) override;
    void ReceiveNotification(int32_t message) override;
    bool GetCellBoolean(ColumnID column) override;
    void SetCellBoolean(ColumnID column, bool value) override;
    void ReceiveMessage(TMessage* message) override;

    TIndicator* GetIndicator() const { return mIndicator; }
    TScene* GetScene() const { return mScene; }
    void OpenEditDialog();

private:
    TIndicator* mIndicator;   // listed in the finder list; not owned
    TScene* mScene;           // the panel's; not owned
};
