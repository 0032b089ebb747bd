/*
 * Clamps a Moon age to a picture index: 29.5 gives 28.
 */
#include "panels/calendar/moon_phase_picture.h"

#include <algorithm>
#include <cmath>

int MoonPhasePictureIndex(double ageDays) {
    if (!(ageDays > 0)) return 0;
    return int(std::min(std::trunc(ageDays), double(kMoonPhasePictures - 1)));
}
