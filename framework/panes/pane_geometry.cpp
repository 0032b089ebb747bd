/*
 * Does pane arithmetic on plain numbers and keeps no state, so the functions can be called in any
 * order. The scroll, reconcile and panel functions take one axis at a time, while the anchor
 * functions handle both axes in one call. Image and frame ends are summed in 64 bits before they
 * are compared, so large 32-bit positions do not wrap.
 */
#include "framework/panes/pane_geometry.h"
#include <cstdlib>

bool FrameFits16(int32_t left, int32_t top, int32_t width, int32_t height) {
    return left > -32768 && top > -32768 && int64_t(left) + width < 32767 && int64_t(top) + height < 32767;
}

AnchorFollow FollowResize(const uint8_t (&anchors)[4], int32_t dw, int32_t dh) {
    AnchorFollow follow;
    if (anchors[2] != 0) (anchors[0] != 0 ? follow.growH : follow.moveH) = dw;
    if (anchors[3] != 0) (anchors[1] != 0 ? follow.growV : follow.moveV) = dh;
    return follow;
}

VPoint FollowScroll(const uint8_t (&anchors)[4], int32_t dh, int32_t dv) {
    VPoint move;
    if (anchors[0] == 0 && anchors[2] == 0) move.h = -dh;
    if (anchors[1] == 0 && anchors[3] == 0) move.v = -dv;
    return move;
}

int16_t PortOriginFromImage(int32_t imagePosition) {
    int64_t origin = -int64_t(imagePosition);
    // An image position of -20000 gives 20000, which masks to 3616; a position of 40000 gives
    // -40000, which is held at -32768.
    if (origin > 16384) origin &= 0x3FFF;
    if (origin < -32768) origin = -32768;
    // Between 16384 and 32767 cannot occur: such values were masked.
    return int16_t(origin);
}

int32_t PinScrollDelta(int32_t delta, int32_t imageStart, int32_t imageSize, int32_t frameStart, int32_t frameSize) {
    if (delta == 0) return 0;
    int64_t newStart = int64_t(imageStart) - delta;
    if (newStart > frameStart) {
        // The step is cut to end flush: image start -30, frame start 0 and delta -50 give -30.
        if (imageStart <= frameStart) return imageStart - frameStart;
        // A gap is already open at the start, so a step that widens it is refused and one that
        // narrows it passes whole.
        return delta < 0 ? 0 : delta;
    }
    if (newStart + imageSize < int64_t(frameStart) + frameSize) {
        // With image 0..500, frame 0..200 and delta 400, the step becomes 300, which leaves both
        // ends at 200.
        if (int64_t(imageStart) + imageSize >= int64_t(frameStart) + frameSize)
            return int32_t(int64_t(imageStart) - frameStart + imageSize - frameSize);
        return delta > 0 ? 0 : delta;
    }
    return delta;
}

int32_t ReconciledPosition(int32_t position, int32_t imageStart, int32_t imageSize, int32_t frameStart,
                           int32_t frameSize) {
    if (int64_t(frameStart) + frameSize > int64_t(imageStart) + imageSize) {
        int32_t pinned = imageSize - frameSize;
        return pinned < 0 ? 0 : pinned;
    }
    return position;
}

uint32_t PrintPanelsNeeded(int32_t imageSize, int32_t frameSize) {
    if (frameSize <= 0 || imageSize <= 0) return 1;
    // Rounds up: 800 over 400 gives 2 panels, 801 gives 3.
    return uint32_t((imageSize - 1) / frameSize + 1);
}

bool PointsAreNear(QDPoint a, QDPoint b) {
    return std::abs(int16_t(a.v - b.v)) <= 4 && std::abs(int16_t(a.h - b.h)) <= 4;
}

// The unsigned difference survives a wrap of the clock: last 0xFFFFFFF0 and time 5 are 21 apart.
bool TimeIsWithin(uint32_t time, uint32_t last, uint32_t limit) { return uint32_t(time - last) <= limit; }
