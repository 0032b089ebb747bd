#pragma once
// The capture marquees' rectangle: sides kept at multiples of 4 pixels from the anchor
// unless Ctrl is held, the strip below a movie rectangle, the sizes that are captured, and
// the dashes that crawl along the outline.
#include <cstdint>

#include "foundation/geometry/points_rects.h"

constexpr int16_t kMarqueeSnap = 4;
// A side of this many pixels or less gets no label and captures nothing.
constexpr int16_t kSmallestMarqueeSide = 5;
// The movie's status strip below its rectangle, and the margin kept free for it.
constexpr int16_t kMovieStripHeight = 19;
// A movie rectangle must be wider and higher than these.
constexpr int16_t kSmallestMovieWidth = 100;
constexpr int16_t kSmallestMovieHeight = 80;

// Each coordinate moved towards the anchor to a multiple of 4 pixels from it.
QDPoint SnapMarqueePoint(QDPoint anchor, QDPoint point);
// The rectangle spanned by two points, top-left first.
QDRect MarqueeRectOf(QDPoint a, QDPoint b);
bool MarqueeCaptures(const QDRect& rect);
bool MovieMarqueeAccepted(const QDRect& rect);

// The dashes of the outline, shifted one row on every still pass; shared by all marquees.
uint8_t (&MarqueePattern())[8];
void RotateMarqueePattern(uint8_t (&pattern)[8]);
