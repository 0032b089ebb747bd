#pragma once
// TColumnHeaderView: the control above a data browser that draws one list-header button
// per column, marks the sort column and its direction, sorts by a clicked sortable column
// (a second click flips the direction) and resizes a column by dragging its right edge.
// TDataBrowserFrameAttachment draws a plain grey frame inside the pane that holds a browser.
#include "foundation/messaging/attachment.h"
#include "framework/controls/control.h"

class TDataBrowser;
class TColumnInfo;

// Part codes: the right edge of column n is 99 + n, the body of sortable column n 399 + n.
inline constexpr int16_t kHeaderResizeParts = 100;
inline constexpr int16_t kHeaderBodyParts = 400;
// Half the width of the zone around a column's right edge that resizes it.
inline constexpr int16_t kHeaderEdgeZone = 5;

class TColumnHeaderView : public LControl {
public:
    TColumnHeaderView(const PaneRecord& pane, TDataBrowser* browser);
    ~TColumnHeaderView() override;

    void OnClick(SMouseDownEvent& event) override;
    void SetPaneCursor(QDPoint point, const ToolboxEventRecord& event, RgnHandle region) override;
    void DrawContent() override;
    void OnPartClicked(int16_t part) override;
    int16_t PartAtPoint(QDPoint localPoint) override;
    bool PointInPart(QDPoint localPoint, int16_t part) override { return PartAtPoint(localPoint) == part; }
    bool TrackPart(int16_t part, QDPoint localStart, uint32_t modifiers) override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;

    TColumnInfo* ColumnForPart(int16_t part) const;
    bool GetColumnHeaderRect(const TColumnInfo* column, QDRect& rect);
    void DrawColumnHeader(const TColumnInfo* column, bool pressed, bool isSortColumn, bool descending);
    // The theme cursor a resize part shows at the column's present width (0 the arrow).
    int32_t ResizeCursorFor(const TColumnInfo* column) const;
    int32_t GetLastCursor() const { return mLastCursor; }
    TDataBrowser* GetBrowser() const { return mBrowser; }
    void ForgetBrowser() { mBrowser = nullptr; }

private:
    // How far the browser's image is scrolled left: the columns stand that much to the left.
    int16_t ScrolledLeftBy() const;
    void SetCursorId(int32_t id);
    int16_t ThemeState() const;

    TDataBrowser* mBrowser;
    QDPoint mTrackStart;
    int16_t mTrackStartWidth = 0;
    int32_t mLastCursor = 0;
};

class TDataBrowserFrameAttachment : public LAttachment {
public:
    TDataBrowserFrameAttachment(bool flag, TDataBrowser* browser);
    void Perform(int32_t message, void* parameter) override;

private:
    TDataBrowser* mBrowser;
};
