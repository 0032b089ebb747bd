#pragma once
// The small screen's steps run on the 800 x 600 display of the tour's small-screen run; on
// a larger one they note so and pass.
#include "tour/tour_driver.h"

namespace small_screen {

inline bool OnASmallScreen(tour::Driver& tour) {
    const bool small = GetSystemMetrics(SM_CXSCREEN) <= 800 && GetSystemMetrics(SM_CYSCREEN) <= 600;
    if (!small) tour.Note("the screen is larger than 800 x 600: the small-screen run takes this step");
    return small;
}

}  // namespace small_screen
