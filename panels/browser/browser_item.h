#pragma once
// TDataBrowserItem: one row of a data browser. It holds its place in the row tree and
// answers the browser's questions about its cells column by column; the defaults suit a
// plain text row. The browser tells it what happens to it through numbered notifications.
#include "foundation/containers/tarray.h"
#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include <cstdint>

class TDataBrowser;
class TColumnInfo;

using ColumnID = uint32_t;
using BrowserRowList = TArray<class TDataBrowserItem*>;

// What the browser tells a row.
enum : int32_t {
    kRowAdded = 1,
    kRowRemoved = 2,
    kRowSelected = 5,
    kRowDeselected = 6,
    kRowDoubleClicked = 7,
    kRowOpened = 8,
    kRowClosed = 10,
    kRowParentOpened = 100,
    kRowParentClosed = 110,
};

// AccessCellData's answer for a cell that is not plain text.
inline constexpr int32_t kCellNotText = -4979;

class TDataBrowserItem {
public:
    explicit TDataBrowserItem(bool selfOwned);
    virtual ~TDataBrowserItem();
    TDataBrowserItem(const TDataBrowserItem&) = delete;
    TDataBrowserItem& operator=(const TDataBrowserItem&) = delete;

    // ---- virtual operations, in slot order ----
    virtual bool IsContainer() const { return false; }
    virtual bool CanHilite() const { return true; }
    virtual bool IsSelected() const;
    virtual bool IsOpen() const { return IsContainer() && mOpen; }
    virtual void PrepareCellStyle(ColumnID column) {}
    virtual int32_t AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                                   QDRect& textRect) {
        return kCellNotText;
    }
    virtual bool FillSelection(TRGBColor& colour, bool active);
    virtual bool DrawRowHilite(const QDRect& rect, bool active, bool& done);
    virtual void GetCellContentRect(const TColumnInfo* column, int16_t depth, QDRect& rect);
    virtual bool IsCellEnabled(ColumnID column) { return true; }
    virtual void Click(QDPoint point, uint16_t modifiers) {}
    virtual void DrawCell(ColumnID column, int16_t selected, const QDRect& rect) {}
    virtual int32_t ClickCell(ColumnID column, const QDRect& contentRect, QDPoint point, uint16_t modifiers) {
        return 1;
    }
    virtual void ReceiveNotification(int32_t message);
    virtual void Invalidate(ColumnID column);
    virtual void ScrollIntoView(ColumnID column, bool toTop);
    virtual bool GetCellBoolean(ColumnID column) { return false; }
    virtual void SetCellBoolean(ColumnID column, bool value) {}
    virtual void SetBrowser(TDataBrowser* browser) { mBrowser = browser; }
    virtual bool HasCellChanged(ColumnID column) { return false; }
    virtual void Activate(QDPoint point);
    virtual void TrackPointer(QDPoint point) {}
    virtual void Deactivate();
    virtual int16_t GetRowHeight() const;
    virtual bool IsCheckboxColumn(ColumnID column) const;
    virtual bool RedrawOnActivate() const { return false; }

    // ---- the row's place in the tree ----
    void SetOpen(bool open);
    int16_t GetDepth() const;
    uint32_t CountChildren() const { return mChildren ? mChildren->GetCount() : 0; }
    BrowserRowList* GetChildren() const { return mChildren; }
    TDataBrowser* GetBrowser() const { return mBrowser; }
    TDataBrowserItem* GetParent() const { return mParent; }
    bool IsSelfOwned() const { return mSelfOwned; }
    bool IsActive() const { return mActive; }
    int16_t GetAnimationOffset() const { return mAnimationOffset; }

private:
    friend class TDataBrowser;
    void SendToChildren(int32_t message);

    BrowserRowList* mChildren = nullptr;   // owned; its rows are not
    TDataBrowser* mBrowser = nullptr;
    TDataBrowserItem* mParent = nullptr;
    bool mOpen = false;
    bool mSelfOwned;
    int16_t mAnimationOffset = 0;
    bool mActive = false;
};
