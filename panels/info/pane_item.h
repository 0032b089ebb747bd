#pragma once
// TPaneItem: a row of the information list that shows a whole pane made from a layout
// (the H-R diagram and its options are such panes). The pane is made when the group above
// first opens, hidden while it is closed and deleted with the row; it lies in the list's
// image at the row's place, so it scrolls with the rows and follows rows opening above it.
#include "panels/browser/browser_item.h"

class LPane;

class TPaneItem : public TDataBrowserItem {
public:
    explicit TPaneItem(int16_t layoutID) : TDataBrowserItem(true), mLayoutID(layoutID) {}
    ~TPaneItem() override;

    void ReceiveNotification(int32_t message) override;
    int16_t GetRowHeight() const override { return mHeight; }
    bool CanHilite() const override { return false; }
    // Called once with the pane just made, before it shows.
    virtual void SetUpPane(LPane* pane) {}

    // Moves the pane to the row's place in the list's image.
    void PlacePane(bool refresh);
    LPane* GetPane() const { return mPane; }

private:
    void ShowPane();
    void DeletePane();
    // Whether every row above this one is open, so that the row is shown.
    bool IsShownInTree() const;

    LPane* mPane = nullptr;   // owned; a subpane of the list while it exists
    int16_t mLayoutID;
    int16_t mHeight = 0;      // 0 while the pane is hidden
};

// Places the pane of every pane row of the list (opened or not) at its row.
void PlacePaneRows(const BrowserRowList& rows);
