/*
 * Turns a dragged box into a rectangle, a new view scale and side labels, using the current
 * radians per pixel to convert its sides to angles.
 */
#include "scene/view/zoom_box.h"

#include <algorithm>

#include "foundation/core/lstring.h"
#include "foundation/text/angle_text.h"

FRect ZoomBoxOf(FPoint a, FPoint b) {
    return FRect(std::min(a.v, b.v), std::min(a.h, b.h), std::max(a.v, b.v), std::max(a.h, b.h));
}

double ZoomBoxScale(const FRect& box, double radiansPerPixel, const FRect& frame) {
    const float width = box.right - box.left, height = box.bottom - box.top;
    const bool wide = width > height;
    // The angle is a divisor, so the longer side must not be zero. A box 100 wide and 50 high at
    // 0.001 radians per pixel spans 0.1; a frame 800 wide then gives 8000.
    const double angle = double(wide ? width : height) * radiansPerPixel;
    return double(wide ? frame.right - frame.left : frame.bottom - frame.top) / angle;
}

void ZoomBoxLabel(float side, double radiansPerPixel, LString& out) {
    LStr255 angle;
    FormatAngleLargestUnit(double(side) * radiansPerPixel, angle, true);
    out.AssignRaw("~", 1);
    out.Append(angle);
}
