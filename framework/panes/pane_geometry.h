#pragma once
// The arithmetic of panes and views, apart from any window: 16-bit fitting, the edge
// anchor rules, the port origin, scroll pinning, image reconciling, print panels and
// click nearness.
#include "foundation/geometry/points_rects.h"
#include <cstdint>

// A frame fits the 16-bit window rectangle when left > -32768, top > -32768,
// left + width < 32767 and top + height < 32767.
bool FrameFits16(int32_t left, int32_t top, int32_t width, int32_t height);

struct AnchorFollow {
    int32_t moveH = 0;
    int32_t moveV = 0;
    int32_t growH = 0;
    int32_t growV = 0;
};
// The superview grew by (dw, dh): a set far anchor moves the pane, or stretches it when the
// near anchor is set too. anchors: left, top, right, bottom.
AnchorFollow FollowResize(const uint8_t (&anchors)[4], int32_t dw, int32_t dh);
// The superview's image scrolled by (dh, dv): the move of a pane, which follows the image
// on each axis that has no anchor.
VPoint FollowScroll(const uint8_t (&anchors)[4], int32_t dh, int32_t dv);

// One coordinate of the port origin from the image location on that axis.
int16_t PortOriginFromImage(int32_t imagePosition);

// A scroll step on one axis limited so that the image keeps covering the frame.
int32_t PinScrollDelta(int32_t delta, int32_t imageStart, int32_t imageSize, int32_t frameStart, int32_t frameSize);

// The scroll position on one axis after the image or frame changed size.
int32_t ReconciledPosition(int32_t position, int32_t imageStart, int32_t imageSize, int32_t frameStart,
                           int32_t frameSize);

// Panels needed on one axis to print the image through the frame.
uint32_t PrintPanelsNeeded(int32_t imageSize, int32_t frameSize);

// Within 4 pixels on both axes (16-bit differences).
bool PointsAreNear(QDPoint a, QDPoint b);
// (time - last), unsigned, is at most limit.
bool TimeIsWithin(uint32_t time, uint32_t last, uint32_t limit);
