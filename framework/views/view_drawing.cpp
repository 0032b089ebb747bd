// LView: focus, drawing and printing of subpanes, hit-testing, clicks, cursor and wheel.
#include "framework/panes/pane_geometry.h"
#include "framework/views/view.h"
#include "render/port/tavrin_gdi.h"

namespace {
// Walks from the last pane to the first, so that of overlapping panes the front one wins. Indexes
// start at 1; an empty list skips the loop and gives null.
template <class Call>
LPane* LastSubPaneWhere(const TArray<LPane*>& panes, Call test) {
    ArrayIndexT index = ArrayIndexT(panes.GetCount());
    for (; index >= 1; --index) {
        LPane* pane = panes.ItemAt(index);
        if (pane != nullptr && test(pane)) return pane;
    }
    return nullptr;
}
}  // namespace

bool LView::RestorePortState() { return mSuperView != nullptr && mSuperView->RestorePortState(); }

bool LView::EstablishFocus(LPane*) {
    // An all-zero rectangle, as CalcRevealedRect leaves it without a frame, gives 0 < 0 and so
    // false.
    bool revealed = mRevealedRect.left < mRevealedRect.right;
    // Done on every call, even when this view already has the focus and the setup below is
    // skipped.
    TTavrinGDI::Get().UseGLContext(nullptr);
    if (GetFocusedView() != this && RestorePortState()) {
        // The origin is set before the clip, because the clip is given in local coordinates. The
        // revealed rectangle is kept in window coordinates and so is converted on a copy.
        SetPortOrigin(mPortOrigin.h, mPortOrigin.v);
        QDRect clip = mRevealedRect;
        WindowRectToLocal(clip);
        ClipPortToRect(clip);
        SetFocusedView(this);
    }
    return revealed;
}

// Forcing overrides invisibility, but not an empty revealed rectangle.
bool LView::PrepareToDraw(bool force) { return (IsVisible() || force) && EstablishFocus(nullptr); }

void LView::DrawPane(RgnHandle updateRegion, bool withSubpanes, bool withSelf) {
    if (!PrepareToDraw(false)) return;
    RgnHandle draw = DrawRegion();
    SetRegionToRect(draw, mRevealedRect);
    // Both regions are in window coordinates, so they can be intersected without shifting.
    if (updateRegion != nullptr) IntersectRegion(draw, updateRegion, draw);
    // The draw region is emptied at the end, also when a subpane throws.
    struct Emptier {
        RgnHandle region;
        ~Emptier() { SetEmptyRegion(region); }
    } emptier{draw};
    if (IsEmptyRegion(draw)) return;
    if (withSelf) {
        QDRect frame;
        GetFrameRectLocal(frame);
        // An attachment that returns false suppresses the view's own content; the subpanes are
        // drawn all the same.
        if (RunAttachments(msg_DrawOrPrint, &frame)) DrawContent();
    }
    if (withSubpanes) DrawSubPanes();
}

void LView::DrawSubPanes() {
    TArrayIterator<LPane*> it(mSubPanes);
    // Each subpane gets this view's draw region as its update region and so cannot widen it. Back
    // to front order lets later panes paint over earlier ones.
    for (LPane* pane = nullptr; it.Advance(pane);) pane->DrawPane(DrawRegion(), true, true);
}

RgnHandle LView::CopyLocalDrawRegion() {
    RgnHandle copy = NewRegionOrThrow();
    CopyRegion(DrawRegion(), copy);
    // The draw region is in window coordinates; adding the port origin makes the copy local.
    OffsetRegion(copy, mPortOrigin.h, mPortOrigin.v);
    return copy;
}

void LView::InvalidateFrame() {
    if (IsVisible()) InvalidateWindowRect(mRevealedRect, false);
}

void LView::ValidateFrame(bool evenWhenHidden) {
    if (IsVisible() || evenWhenHidden) ValidateWindowRect(mRevealedRect);
}

// ---- hit-testing and mouse -------------------------------------------------------------

LPane* LView::FindSubPaneAt(int32_t h, int32_t v) {
    // Asks each pane whether it accepts the hit. The two finders below test just frame and
    // visibility, whatever AcceptsHitAt would answer.
    return LastSubPaneWhere(mSubPanes, [&](LPane* p) { return p->AcceptsHitAt(h, v); });
}

LPane* LView::FindDeepestSubPaneAt(int32_t h, int32_t v) {
    LPane* pane = LastSubPaneWhere(mSubPanes, [&](LPane* p) { return p->FrameContainsPoint(h, v) && p->IsVisible(); });
    if (pane == nullptr) return nullptr;
    LPane* deeper = pane->FindDeepestSubPaneAt(h, v);
    // Falls back to the direct subpane when nothing deeper lies at the point, so null means that
    // no visible subpane contains it.
    return deeper != nullptr ? deeper : pane;
}

LPane* LView::FindSubPaneContaining(int32_t h, int32_t v) {
    return LastSubPaneWhere(mSubPanes, [&](LPane* p) { return p->FrameContainsPoint(h, v) && p->IsVisible(); });
}

// The event goes to the front subpane that accepts the point, and a nested view repeats the
// search. The view handles the click itself when none accepts it.
void LView::HandleLeftMouseDown(SMouseDownEvent& event) {
    if (LPane* pane = FindSubPaneAt(event.whereWindow.h, event.whereWindow.v))
        pane->HandleLeftMouseDown(event);
    else
        ProcessMouseDown(event, MouseButton::Left);
}

void LView::HandleMiddleMouseDown(SMouseDownEvent& event) {
    if (LPane* pane = FindSubPaneAt(event.whereWindow.h, event.whereWindow.v))
        pane->HandleMiddleMouseDown(event);
    else
        ProcessMouseDown(event, MouseButton::Middle);
}

void LView::HandleRightMouseDown(SMouseDownEvent& event) {
    if (LPane* pane = FindSubPaneAt(event.whereWindow.h, event.whereWindow.v))
        pane->HandleRightMouseDown(event);
    else
        ProcessMouseDown(event, MouseButton::Right);
}

void LView::UpdateCursorRegion(QDPoint point, const ToolboxEventRecord& event, RgnHandle region) {
    if (LPane* pane = FindSubPaneAt(point.h, point.v)) {
        pane->UpdateCursorRegion(point, event, region);
        return;
    }
    // No subpane took the point, so the region starts as the view's own and then loses the frames
    // of its enabled, visible subpanes. Otherwise it would claim places where a subpane decides on
    // the cursor.
    LPane::UpdateCursorRegion(point, event, region);
    TArrayIterator<LPane*> it(mSubPanes);
    for (LPane* pane = nullptr; it.Advance(pane);) {
        QDRect frame;
        if (!pane->EnabledAndVisible() || !pane->GetFrameRectInWindow(frame)) continue;
        StRegion covered(frame);
        DiffRegion(region, covered, region);
    }
}

void LView::HandleMouseWheel(QDPoint point, uint32_t modifiers, int16_t axis, int32_t notches) {
    if (LPane* pane = FindSubPaneAt(point.h, point.v))
        pane->HandleMouseWheel(point, modifiers, axis, notches);
    else
        LPane::HandleMouseWheel(point, modifiers, axis, notches);
}

// ---- printing --------------------------------------------------------------------------

void LView::CountPrintPanels(uint32_t& across, uint32_t& down) {
    // A panel is one frame-sized piece of the image.
    across = PrintPanelsNeeded(mImageWidth, mWidth);
    down = PrintPanelsNeeded(mImageHeight, mHeight);
}

bool LView::ScrollToPrintPanel(const PanelSpec& panel) {
    uint32_t across = 1, down = 1;
    CountPrintPanels(across, down);
    // Panel indexes start at 1. Turning away 0 here also keeps the unsigned subtraction below from
    // wrapping.
    if (panel.horizIndex > across || panel.vertIndex > down || panel.horizIndex < 1 || panel.vertIndex < 1)
        return false;
    // With a frame 600 wide, panel 1 scrolls to 0 and panel 3 to 1200.
    ScrollToPosition(int32_t(panel.horizIndex - 1) * mWidth, int32_t(panel.vertIndex - 1) * mHeight, false);
    return true;
}

namespace {
// The draw region for printing; true when there is something to print.
bool PreparePrintRegion(RgnHandle draw, const QDRect& revealed, RgnHandle clip) {
    SetRegionToRect(draw, revealed);
    if (clip != nullptr) IntersectRegion(draw, clip, draw);
    return !IsEmptyRegion(draw);
}
}  // namespace

void LView::PrintOnePanel(const PanelSpec& panel, RgnHandle clip) { PrintPanelTree(panel, clip, true); }

void LView::PrintPanelContent(const PanelSpec& panel, RgnHandle clip) { PrintPanelTree(panel, clip, false); }

// The top view scrolls its image to the panel first; the views inside it print where they stand.
void LView::PrintPanelTree(const PanelSpec& panel, RgnHandle clip, bool scrollToPanel) {
    if (!IsVisible()) return;
    RgnHandle draw = DrawRegion();
    struct Emptier {
        RgnHandle region;
        ~Emptier() { SetEmptyRegion(region); }
    } emptier{draw};
    if (!PreparePrintRegion(draw, mRevealedRect, clip)) return;
    // Scrolling comes before the focus, since it moves the image and the port must take the origin
    // that results.
    if (scrollToPanel && !ScrollToPrintPanel(panel)) return;
    if (!EstablishFocus(nullptr)) return;
    QDRect frame;
    GetFrameRectLocal(frame);
    if (RunAttachments(msg_DrawOrPrint, &frame)) PrintContent(panel);
    TArrayIterator<LPane*> it(mSubPanes);
    // The subpanes get the region already cut to this view as their clip, and the same panel
    // without scrolling to it.
    for (LPane* pane = nullptr; it.Advance(pane);) pane->PrintPanelContent(panel, draw);
}
