/*
 * Pure geometry and size tests on marquee points, plus one static dash pattern handed out by
 * reference, so a rotation made through one caller shows in each later read.
 */
#include "scene/view/marquee_box.h"

#include <algorithm>

// With the anchor at 10, 17 gives 10 + 4 * (7 / 4) = 14 and 3 gives 10 + 4 * (-7 / 4) = 6.
QDPoint SnapMarqueePoint(QDPoint anchor, QDPoint point) {
    // Integer division truncates towards zero: the corner never passes the pointer.
    auto snap = [](int16_t from, int16_t to) { return int16_t(from + kMarqueeSnap * ((to - from) / kMarqueeSnap)); };
    return QDPoint{snap(anchor.v, point.v), snap(anchor.h, point.h)};
}

QDRect MarqueeRectOf(QDPoint a, QDPoint b) {
    return QDRect{std::min(a.v, b.v), std::min(a.h, b.h), std::max(a.v, b.v), std::max(a.h, b.h)};
}

bool MarqueeCaptures(const QDRect& r) {
    return r.right - r.left > kSmallestMarqueeSide && r.bottom - r.top > kSmallestMarqueeSide;
}

bool MovieMarqueeAccepted(const QDRect& r) {
    return r.right - r.left > kSmallestMovieWidth && r.bottom - r.top > kSmallestMovieHeight;
}

uint8_t (&MarqueePattern())[8] {
    static uint8_t pattern[8] = {0x0F, 0x87, 0xC3, 0xE1, 0xF0, 0x78, 0x3C, 0x1E};
    return pattern;
}

void RotateMarqueePattern(uint8_t (&pattern)[8]) { std::rotate(pattern, pattern + 1, pattern + 8); }
