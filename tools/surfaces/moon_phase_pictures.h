#pragma once
// The date popup's Moon-phase pictures: the Moon's near side from its map, lit as at a given
// age (days since new moon) and seen from the Earth's northern hemisphere.
#include "picture_files.h"

// A size x size picture on black; the map is equirectangular with longitude 0 in its middle.
Image RenderMoonPhase(const Image& map, double ageDays, int size);
// The age a picture stands for: picture i (0 to 28) covers ages i to i + 1 days.
double MoonPhasePictureAge(int index);
