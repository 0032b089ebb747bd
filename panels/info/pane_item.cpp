/*
 * Keeps a real pane in step with a row of the information list. Notifications drive it: the pane
 * is made at its first showing, hidden when a parent closes, and deleted when the row is removed
 * or destroyed. The row's height follows the pane's, and falls to 0 while the pane is hidden so
 * that the row takes no space. PlacePaneRows moves the panes to their rows' places in the list's
 * image.
 */
#include "panels/info/pane_item.h"

#include "framework/controls/window_theme_attachment.h"
#include "framework/registry/layout_creation.h"
#include "panels/browser/data_browser.h"
#include "panels/info/info_browser.h"
#include "panels/info/info_panel.h"

namespace {

constexpr int16_t kPaneActiveTheme = 1;
constexpr int16_t kPaneInactiveTheme = 2;

}  // namespace

TPaneItem::~TPaneItem() { DeletePane(); }

bool TPaneItem::IsShownInTree() const {
    for (const TDataBrowserItem* above = GetParent(); above != nullptr; above = above->GetParent())
        if (!above->IsOpen()) return false;
    return true;
}

void TPaneItem::ShowPane() {
    TDataBrowser* browser = GetBrowser();
    if (browser == nullptr) return;
    if (mPane == nullptr) {
        auto* info = dynamic_cast<TInfoBrowser*>(browser);
        TInfoPanel* panel = info != nullptr ? info->GetPanel() : nullptr;
        mPane = CreatePaneFromLayout(mLayoutID, browser, panel != nullptr ? panel->AsCommander() : nullptr);
        mPane->Attach(new LWindowThemeAttachment(mPane, kPaneActiveTheme, kPaneInactiveTheme));
        mPane->SetBackgroundThemes(kPaneActiveTheme, kPaneInactiveTheme);
        int16_t width = 0, height = 0, ignored = 0;
        browser->CopyFrameSize(width, ignored);
        mPane->CopyFrameSize(ignored, height);
        // The pane takes the list's width and keeps the height its layout gave it.
        mPane->SetFrameSize(width, height, false);
        PlacePane(false);
        SetUpPane(mPane);
    }
    // The height is read after SetUpPane, so an override may still resize the pane. It is read at
    // each showing, since closing the group set it to 0.
    int16_t width = 0;
    mPane->CopyFrameSize(width, mHeight);
    mPane->ShowPane();
}

void TPaneItem::DeletePane() {
    if (mPane == nullptr) return;
    // The member is cleared before the pane is hidden and deleted, so a call that comes back here
    // meanwhile finds nothing to delete. The destructor's call after a removal does nothing for
    // the same reason.
    LPane* pane = mPane;
    mPane = nullptr;
    mHeight = 0;
    pane->HidePane();
    delete pane;   // leaves the list's subpanes on its way
}

void TPaneItem::ReceiveNotification(int32_t message) {
    switch (message) {
    case kRowAdded:
        // Added under a group that is open already: no opening will come.
        if (GetParent() != nullptr && IsShownInTree()) {
            ShowPane();
            if (GetBrowser() != nullptr) GetBrowser()->AdjustImageSize(false);
        }
        break;
    case kRowParentOpened: ShowPane(); break;
    case kRowParentClosed:
        if (mPane != nullptr) {
            mHeight = 0;
            mPane->HidePane();
        }
        break;
    case kRowRemoved: DeletePane(); break;
    default: break;
    }
    TDataBrowserItem::ReceiveNotification(message);   // may delete this row
}

void TPaneItem::PlacePane(bool refresh) {
    TDataBrowser* browser = GetBrowser();
    if (mPane == nullptr || browser == nullptr) return;
    // The image's rectangle, so that a row scrolled out of the frame keeps its place.
    SImageRect place;
    browser->GetItemImageRect(this, place);
    mPane->PositionInSuperview(0, place.top, refresh);
}

// Rows under closed groups are visited as well; a row that has no pane yet is passed over by
// PlacePane.
void PlacePaneRows(const BrowserRowList& rows) {
    for (ArrayIndexT i = 1; i <= rows.GetCount(); ++i) {
        TDataBrowserItem* row = rows.ItemAt(i);
        if (auto* paneRow = dynamic_cast<TPaneItem*>(row)) paneRow->PlacePane(false);
        if (const BrowserRowList* children = row->GetChildren()) PlacePaneRows(*children);
    }
}
