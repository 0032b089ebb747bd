#include "scene/selection/hover_box_layout.h"

#include <algorithm>
#include <limits>

#include "foundation/core/numeric_convert.h"

THoverBoxSize MeasureHoverBox(int32_t lineHeight, int32_t widestTitle, int32_t widestValue, int32_t lineRows,
                              int32_t descriptionHeight) {
    THoverBoxSize size;
    size.lineHeight = lineHeight;
    size.titleColumn = widestTitle + kHoverColumnPadding;
    size.valueColumn = widestValue + kHoverColumnPadding;
    size.height = lineHeight * lineRows + descriptionHeight;
    return size;
}

bool PlaceHoverBox(const THoverBoxSize& size, const FRect& bounds, float v, float h, bool corner, THoverBoxRect& box) {
    constexpr int32_t kNoPixel = std::numeric_limits<int32_t>::min();
    int64_t top = 0, left = 0;
    if (corner) {
        top = size.lineHeight;
        left = kHoverCornerLeft;
    } else {
        const int32_t pointTop = TruncateToInt32(double(size.lineHeight) + double(v) + 10.0);
        const int32_t pointLeft = TruncateToInt32(double(h) - double(size.titleColumn));
        if (pointTop == kNoPixel || pointLeft == kNoPixel) return false;
        top = pointTop;
        left = pointLeft;
        const int64_t boundsBottom = TruncateToInt32(bounds.bottom);
        const int64_t boundsRight = TruncateToInt32(bounds.right);
        const int64_t boundsLeft = TruncateToInt32(bounds.left);
        if (top + size.height > boundsBottom) top = std::max<int64_t>(boundsBottom - size.height, kHoverTopLimit);
        if (left + size.Width() > boundsRight) left = boundsRight - size.Width();
        if (left < boundsLeft) left = boundsLeft;
    }
    box.top = int32_t(top);
    box.left = int32_t(left);
    box.bottom = int32_t(top + size.height);
    box.right = int32_t(left + size.Width());
    return true;
}
