#pragma once
// TGrayTableView: the program's list look over a table view. Every cell is painted as a
// coloured row with a white separator line under it, the subclass draws what is inside,
// and the selected row is shown by painting it again in the selection colour with white
// text. Each selection change is announced with message 10016.
#include "foundation/messaging/broadcaster.h"
#include "foundation/values/rgb_color.h"
#include "framework/framework_messages.h"
#include "framework/tables/table_view.h"

class LPane;

// The disclosure triangle of an outline row, open or closed, as the theme draws it. The
// theme's triangle needs nothing of the press, the row's item or the pane.
void DrawDisclosureTriangle(const QDRect& rect, bool expanded, bool pressed, const void* item, LPane* pane);

class TGrayTableView : public LTableView, public LBroadcaster {
public:
    explicit TGrayTableView(LStream* stream);
    TGrayTableView(const PaneRecord& pane, const ViewRecord& view);
    ~TGrayTableView() override;

    void DrawContent() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSelectionChanged() override;
    void DrawActiveHilite(const SCellPos& cell, bool hilite) override;
    void DrawInactiveHilite(const SCellPos& cell, bool hilite) override;
    void DrawCell(const SCellPos& cell, const QDRect& rect) override;

    virtual void DrawCellContent(const SCellPos& cell, const QDRect& rect, bool selected) = 0;
    virtual void GetRowColour(const SCellPos& cell, bool selected, TRGBColor& colour);
    virtual void PaintCellBackground(const SCellPos& cell, bool selected);

protected:
    // The local draw region's bounding box; empty when nothing is to be drawn.
    QDRect LocalDrawBox();
    // Clips the device context to a local rectangle for the life of the scope.
    class StLocalClip {
    public:
        StLocalClip(LView& view, const QDRect& local);
        ~StLocalClip();
        StLocalClip(const StLocalClip&) = delete;
        StLocalClip& operator=(const StLocalClip&) = delete;

    private:
        int mSaved;
    };
};
