// LView: the scrollable image.
#include "framework/panes/keyboard_mark.h"
#include "framework/panes/pane_geometry.h"
#include "framework/views/view.h"
#include "render/port/tavrin_gdi.h"
#include <cstdlib>

// Keeps the image's position and size against the frame and moves the image under it. Scrolling
// ends in ScrollImageBy, which takes deltas: the pinned calls limit them first, and the position
// calls turn a target into a delta from the current offset. Size changes go through GrowImageBy,
// which may scroll to reconcile. The superview is told after each change of position, size or
// scroll unit.
void LView::CopyImageSize(SImagePoint& size) const { size = SImagePoint{mImageWidth, mImageHeight}; }

void LView::CopyImageOffset(SImagePoint& offset) const { offset = SImagePoint{mLeft - mImageLeft, mTop - mImageTop}; }

void LView::ScrollImageBy(int32_t dh, int32_t dv, bool refresh) {
    if (refresh) {
        int32_t revealedWidth = mRevealedRect.right - mRevealedRect.left;
        // The shift must be smaller than the revealed area both ways, or no old pixels would
        // remain to reuse. llabs widens first, so even the lowest int32_t has a valid magnitude.
        int32_t revealedHeight = mRevealedRect.bottom - mRevealedRect.top;
        // A list with the keys has its keyboard mark round the frame, which moved pixels would
        // carry inside: it is drawn whole.
        if (std::llabs(dh) < revealedWidth && std::llabs(dv) < revealedHeight && !PaneHasKeyboard(*this))
            ScrollPixels(dh, dv);
        else
            InvalidateFrame();
    }
    // A positive dh moves the image left, so the offset grows: mLeft 0 and mImageLeft -30 give 30,
    // and dh 20 makes it 50.
    mImageLeft -= dh;
    mImageTop -= dv;
    ComputePortOrigin();
    ClearFocusIfMine();
    TArrayIterator<LPane*> it(mSubPanes);
    for (LPane* pane = nullptr; it.Advance(pane);) pane->FollowSuperviewScroll(dh, dv);
    if (mSuperView != nullptr) mSuperView->OnSubviewImageChanged(this);
    if (refresh && IsVisible()) PaintNow();
}

// False means that pinning left nothing to move, and then neither superview nor sub-panes are
// told.
bool LView::ScrollPinnedImageBy(int32_t dh, int32_t dv, bool refresh) {
    dh = PinScrollDelta(dh, mImageLeft, mImageWidth, mLeft, mWidth);
    dv = PinScrollDelta(dv, mImageTop, mImageHeight, mTop, mHeight);
    if (dh == 0 && dv == 0) return false;
    ScrollImageBy(dh, dv, refresh);
    return true;
}

void LView::ScrollPixels(int32_t dh, int32_t dv) {
    if (!PrepareToDraw(false)) return;
    TTavrinGDI::Get().ScrollRectArea(mRevealedRect, int16_t(dh), int16_t(dv));
}

bool LView::AutoScrollToward(QDPoint localPoint) {
    QDRect frame;
    if (!GetFrameRectLocal(frame)) return false;
    // A point on the edge does not scroll: with right 100 and unit 10, h 100 gives 0 and h 101
    // gives 10.
    int32_t dh = localPoint.h < frame.left ? -mScrollUnit.h : (localPoint.h > frame.right ? mScrollUnit.h : 0);
    int32_t dv = localPoint.v < frame.top ? -mScrollUnit.v : (localPoint.v > frame.bottom ? mScrollUnit.v : 0);
    if (dh == 0 && dv == 0) return false;
    return ScrollPinnedImageBy(dh, dv, true);
}

void LView::GrowImageBy(int32_t dw, int32_t dh, bool refresh) {
    mImageWidth += dw;
    mImageHeight += dh;
    // Reconciling reads the new size, so it follows both additions.
    ReconcileImage(refresh);
    if (mSuperView != nullptr) mSuperView->OnSubviewImageChanged(this);
}

void LView::OnSubviewImageChanged(LView*) {}

void LView::ReconcileImage(bool refresh) {
    if (mReconcile == 0) return;
    SImagePoint position;
    CopyImageOffset(position);
    int32_t h = ReconciledPosition(position.h, mImageLeft, mImageWidth, mLeft, mWidth);
    int32_t v = ReconciledPosition(position.v, mImageTop, mImageHeight, mTop, mHeight);
    if (h != position.h || v != position.v) ScrollToPosition(h, v, refresh);
}

void LView::ScrollToPosition(int32_t h, int32_t v, bool refresh) {
    SImagePoint position;
    CopyImageOffset(position);
    ScrollImageBy(h - position.h, v - position.v, refresh);
}

bool LView::ScrollPinnedToPosition(int32_t h, int32_t v, bool refresh) {
    SImagePoint position;
    CopyImageOffset(position);
    return ScrollPinnedImageBy(h - position.h, v - position.v, refresh);
}

void LView::SetImageSize(int32_t width, int32_t height, bool refresh) {
    GrowImageBy(width - mImageWidth, height - mImageHeight, refresh);
}

void LView::SetScrollUnits(const SImagePoint& units) {
    // Units of zero or less become 1, so AutoScrollToward cannot stall or run backwards.
    mScrollUnit = SImagePoint{std::max(units.h, 1), std::max(units.v, 1)};
    if (mSuperView != nullptr) mSuperView->OnSubviewImageChanged(this);
}
