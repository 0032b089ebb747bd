// TVerticalTabsView: opening, closing and changing width, in steps of the strip's scroll
// unit when asked, and the sash that the user drags.
#include "framework/controls/appearance_theme.h"
#include "framework/views/multi_panel_view.h"
#include "panels/tabs/panel_views.h"
#include "panels/tabs/vertical_tab_button.h"
#include "panels/tabs/vertical_tabs_view.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/win32/system_events.h"
#include <algorithm>
#include <cstdlib>

// The strip takes its full open width at once, then slides into view from the left. The tab's
// panel width, the button column and the sash add up to that width. The final shift brings the
// frame back to where it stood.
void TVerticalTabsView::Open(bool animate) {
    LMultiPanelView* panels = FindMultiPanelView();
    // Nothing to open onto without the panels view or a chosen tab.
    if (panels == nullptr || mCurrentTab == nullptr) return;
    // Close hides this pane, so it has to be shown again before anything slides into view.
    panels->ShowPane();
    const int32_t width = mCurrentTab->GetPanelWidth() + ButtonColumnWidth() + kSashWidth;
    const int32_t old = mWidth;
    SetFrameSize(int16_t(width), mHeight, true);
    if (animate) {
        Broadcast(msg_SuspendSceneDrawing);
        const int32_t distance = width - old;
        const int32_t unit = mScrollUnit.h;
        ShiftFrameBy(-distance, 0, false);
        int32_t moved = 0;
        // The last piece is left to the shift after the loop: a distance of 200 with a unit of 48
        // gives four steps and then 8. A unit of 0 would never advance, so it skips the loop and
        // the whole distance goes in one shift.
        for (; unit > 0 && moved + unit < distance; moved += unit) {
            ShiftFrameBy(unit, 0, true);
            Broadcast(msg_SidePanelsChanged);
            PaintStep();
            Broadcast(msg_ResumeSceneAndDraw);
        }
        ShiftFrameBy(distance - moved, 0, true);
        Broadcast(msg_ResumeSceneDrawing);
    }
    Broadcast(msg_SidePanelsChanged);
}

// The frame keeps its open width while it slides out, and is cut down to column and sash only
// afterwards. The panels pane is hidden last, so it stays shown during the slide.
void TVerticalTabsView::Close(bool animate) {
    const int32_t closed = ButtonColumnWidth() + kSashWidth;
    if (animate) {
        Broadcast(msg_SuspendSceneDrawing);
        const int32_t distance = mWidth - closed;
        const int32_t unit = mScrollUnit.h;
        int32_t moved = 0;
        for (; unit > 0 && moved + unit < distance; moved += unit) {
            ShiftFrameBy(-unit, 0, true);
            Broadcast(msg_SidePanelsChanged);
            PaintStep();
            Broadcast(msg_ResumeSceneAndDraw);
        }
        ShiftFrameBy(-(distance - moved), 0, false);
        // Undoes the whole slide, so that the narrower frame set below stands at the original left
        // edge.
        ShiftFrameBy(distance, 0, false);
        Broadcast(msg_ResumeSceneDrawing);
    }
    SetFrameSize(int16_t(closed), mHeight, true);
    Broadcast(msg_SidePanelsChanged);
    if (LMultiPanelView* panels = FindMultiPanelView()) panels->HidePane();
}

// Unlike Open and Close, this changes the width itself at each step. The width counts panel,
// column and sash together, and an unchanged width sends no message at all.
void TVerticalTabsView::SlideToWidth(bool animate, int32_t width) {
    const int32_t change = width - mWidth;
    if (change == 0) return;
    if (animate) {
        Broadcast(msg_SuspendSceneDrawing);
        TTabSlideMessage start(int16_t(CurrentTabIndex()), this, int16_t(change));
        SendToListeners(&start);
        const int32_t distance = std::abs(change);
        const int32_t unit = mScrollUnit.h;
        const int32_t sign = change > 0 ? 1 : -1;
        int32_t moved = 0;
        for (; unit > 0 && moved + unit < distance; moved += unit) {
            TMessage step(msg_TabSlideStep);
            SendToListeners(&step);
            // The sign gives the direction while the loop counts upwards: a change of -100 with a
            // unit of 30 shrinks by 30 three times, and by 10 after the loop.
            GrowFrameBy(int16_t(sign * unit), 0, true);
            Broadcast(msg_SidePanelsChanged);
            PaintStep();
            Broadcast(msg_ResumeSceneAndDraw);
        }
        if (distance - moved > 0) GrowFrameBy(int16_t(sign * (distance - moved)), 0, true);
        Broadcast(msg_ResumeSceneDrawing);
        TMessage end(msg_TabSlideEnd);
        SendToListeners(&end);
    } else {
        SetFrameSize(int16_t(width), mHeight, true);
    }
    Broadcast(msg_SidePanelsChanged);
}

void TVerticalTabsView::SlideToPanelWidth(uint16_t panelWidth, bool animate) {
    SlideToWidth(animate, ButtonColumnWidth() + panelWidth + kSashWidth);
}

void TVerticalTabsView::SetPaneCursor(QDPoint point, const ToolboxEventRecord&, RgnHandle) {
    WindowPointToLocal(point);
    QDRect sash;
    GetSashRect(sash);
    // These are the conditions under which OnClick starts a drag, so the two must change together.
    const bool onSash = !IsClosed() && mCurrentTab != nullptr && mCurrentTab->IsResizable() && PointInRect(point, sash);
    ThemeSetCursor(onSash ? 17 : 0);
}

void TVerticalTabsView::OnClick(SMouseDownEvent& event) {
    QDRect sash;
    GetSashRect(sash);
    if (IsClosed() || mCurrentTab == nullptr || !mCurrentTab->IsResizable() || !PointInRect(event.whereLocal, sash))
        return;
    EstablishFocus(nullptr);
    int16_t width = 0, height = 0;
    // The pointer needs no test here, because IsClosed is true when there is no panels view.
    FindMultiPanelView()->CopyFrameSize(width, height);
    mDragStartWidth = uint16_t(width);
    mDragStart = event.whereLocal;
    while (IsMouseButtonStillDown()) {
        QDPoint p;
        GetLocalMousePoint(p);
        // Measured from the start of the drag and not from the last step, so clamping adds up no
        // error. With a start width of 200, a press at 210 and the mouse at 250, the wanted width
        // is 240.
        const int32_t wanted = mDragStartWidth + (p.h - mDragStart.h);
        const int32_t clamped = wanted < mCurrentTab->GetSmallestWidth()
                                    ? mCurrentTab->GetSmallestWidth()
                                    : std::min<int32_t>(wanted, mCurrentTab->GetLargestWidth());
        // The tab remembers the width, which Open and SelectTab read later.
        mCurrentTab->SetPanelWidth(uint16_t(clamped));
        SlideToPanelWidth(uint16_t(clamped), false);
        PaintStep();
    }
}
