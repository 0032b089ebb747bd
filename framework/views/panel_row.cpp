/*
 * Keeps a row's image width in step with its frame by resizing the last panel. GrowFrameBy
 * measures that panel, lets PanelRowImageWidth choose the new image width, resizes frame and
 * panel, and then pulls the scroll offset back into range.
 */
#include "framework/views/panel_row.h"

#include <algorithm>

int32_t PanelRowImageWidth(int32_t image, int32_t frame, int32_t slack) {
    // With an image of 500 and a slack of 80, a frame of 450 gives 450, while a frame of 400 gives
    // 420 and leaves 20 to scroll. A negative slack counts as 0.
    if (frame >= image) return frame;
    return std::max(frame, image - std::max<int32_t>(slack, 0));
}

TPanelRow::TPanelRow(LStream* stream) : LView(stream) {}

LPane* TPanelRow::LastPane() const {
    LPane* last = nullptr;
    int64_t lastRight = 0;
    for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubPanes.GetCount()); ++i) {
        LPane* pane = mSubPanes.ItemAt(i);
        int32_t left = 0, top = 0;
        int16_t width = 0, height = 0;
        pane->CopyFrameLocation(left, top);
        pane->CopyFrameSize(width, height);
        // Chosen by right edge, not by order in the list; on equal edges the earlier pane stays.
        if (last == nullptr || int64_t(left) + width > lastRight) {
            last = pane;
            lastRight = int64_t(left) + width;
        }
    }
    return last;
}

void TPanelRow::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    LPane* last = LastPane();
    int16_t lastWidth = 0, lastHeight = 0;
    if (last != nullptr) last->CopyFrameSize(lastWidth, lastHeight);
    const int32_t image = PanelRowImageWidth(mImageWidth, mWidth + dw, lastWidth - kLeastLastWidth);
    // The frame, and the panels' heights (their sides follow the image, below).
    LView::GrowFrameBy(dw, dh, refresh);
    if (last != nullptr && image != mImageWidth) last->GrowFrameBy(int16_t(image - mImageWidth), 0, refresh);
    mImageWidth = image;
    mImageHeight = mHeight;
    // A wider frame may show past the image's end: the image comes back to it.
    SImagePoint offset;
    CopyImageOffset(offset);
    // An image of 600 in a frame of 560 may scroll 40 at most, so an offset of 100 is moved back
    // by 60.
    const int32_t most = std::max<int32_t>(0, mImageWidth - mWidth);
    if (offset.h > most) ScrollImageBy(most - offset.h, 0, false);
    if (refresh) InvalidateFrame();
    if (mSuperView != nullptr) mSuperView->OnSubviewImageChanged(this);
}

void TPanelRow::ScrollImageBy(int32_t dh, int32_t dv, bool refresh) {
    LView::ScrollImageBy(dh, dv, false);
    if (!refresh) return;
    InvalidateFrame();
    if (IsVisible()) PaintNow();
}
