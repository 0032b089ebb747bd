#pragma once
// Where the heads-up box of an object goes: its size from its columns and rows, placed
// below and left of the mouse point so that the titles end there, above the pointer where
// there is no room below, moved back into the pane, and beside the object's disc when it
// would cover it. Pure arithmetic, so that
// it is the same in every build.
#include <cstdint>

#include "foundation/geometry/points_rects.h"

constexpr int32_t kHoverColumnPadding = 5;   // added to each column
constexpr int32_t kHoverColumnGap = 5;
constexpr int32_t kHoverTopLimit = 10;       // a box moved up stops here
constexpr int32_t kHoverCornerLeft = 10;
constexpr int32_t kHoverDiscGap = 10;        // between the object's disc and a box moved off it
constexpr int32_t kHoverPointerGap = 10;     // between the pointer and a box above or left of it
constexpr int32_t kHoverPointOffset = 16;    // the point the box is placed at lies this far right of the pointer

struct THoverBoxSize {
    int32_t lineHeight = 0;
    int32_t titleColumn = 0;   // the widest title, padding included
    int32_t valueColumn = 0;   // the widest value, padding included
    int32_t height = 0;        // every row's line and the description's height

    int32_t Width() const { return titleColumn + kHoverColumnGap + valueColumn; }
};

// The columns of the widest title and value, and the height of the rows.
THoverBoxSize MeasureHoverBox(int32_t lineHeight, int32_t widestTitle, int32_t widestValue, int32_t lineRows,
                              int32_t descriptionHeight);

struct THoverBoxRect {
    int32_t top = 0, left = 0, bottom = 0, right = 0;
};

// The described object's disc on the scene (centre and radius in pixels); a radius that is not
// above 0 is no disc.
struct THoverDisc {
    float v = 0.0f, h = 0.0f, radius = 0.0f;
};

// The box for the point (v, h) inside the bounds; in the corner layout one line down and 10
// from the left. With no room below the point the box ends 10 above it; with none there
// either it moves up to end at the bounds' bottom and then goes left of the pointer (16
// left of h), else right of h, so as not to cover it. A box near the point that would cover the disc goes beside it (right of it,
// else left of it, else below or above it) where that side has room in the bounds; with no
// such room it stays. False, and no box, when the point does not convert to whole pixels
// (NaN, infinite or beyond 32 bits).
bool PlaceHoverBox(const THoverBoxSize& size, const FRect& bounds, float v, float h, bool corner, THoverBoxRect& box,
                   const THoverDisc& disc = {});

// Whether the box and the disc share any pixel.
bool BoxMeetsDisc(const THoverBoxRect& box, const THoverDisc& disc);
