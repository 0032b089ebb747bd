/*
 * Picks one of three logo margins; widths 330 and 644 still get the middle one.
 */
#include "scene/view/stamp_logo_margins.h"

QDPoint StampLogoMargins(int32_t width) {
    if (width < 330) return QDPoint{10, 20};
    if (width > 644) return QDPoint{45, 70};
    return QDPoint{20, 40};
}
