#pragma once
// The graph list ('GrDB') beside the graph pane: a row per graphed object with a swatch in
// its curve colour and its name; Backspace takes the current row's object off the graph.
#include <memory>

#include "panels/browser/navigable_browser.h"
#include "panels/browsers/selection_browser.h"
#include "panels/browsers/selection_item.h"
#include "planner/graphs/graphing_engine.h"

inline constexpr uint32_t kGraphBrowserClassID = 0x47724442;   // 'GrDB'

class TGraphItem : public TSelectionItem {
public:
    TGraphItem(TSelection* object, TSituation* situation, TGraphPaneLink* view, bool ownsObject, bool selfOwned);

    int32_t AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                           QDRect& textRect) override;
    void Click(QDPoint point, uint16_t modifiers) override;
    void DrawCell(ColumnID column, int16_t selected, const QDRect& rect) override;
    TGraphPaneLink* GetView() const { return mView; }

private:
    TGraphPaneLink* mView;   // not owned
};

class TGraphBrowser : public TSelectionBrowser, public TNavigableBrowser, public TGraphRows {
public:
    explicit TGraphBrowser(LStream* stream);

    void RemoveSelectedItem() override;
    // One name column as wide as the list, rows deletable.
    void PrepareForGraph(TGraphPaneLink& view);

    void AddGraphRow(std::unique_ptr<TSelection> object, TSituation* sceneSituation) override;
    void RemoveAllGraphRows() override { RemoveAllItems(); }

private:
    TGraphPaneLink* mView = nullptr;   // not owned
};
