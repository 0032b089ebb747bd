#pragma once
// The grid of sample stars the preferences window shows so that the user sees the star
// brightness settings as the sky will draw them: five rows of colour indices, eleven
// columns of magnitudes 0 to 10, each star sized by the star layer's rule.
#include "foundation/geometry/points_rects.h"
#include <cstdint>
#include <functional>
#include <vector>

class TStarColors;

struct StarPreviewStar {
    FPoint centre;          // local coordinates of the preview
    int32_t magnitude;      // hundredths
    int32_t colourIndex;    // B-V in thousandths
    int32_t size;           // 1/256 pixel
};

// The faintest magnitude the preview shows, in hundredths, for the brightness (0 to 1).
int32_t StarPreviewLimit(double brightness);
// The stars of a preview of that width; pixelOf gives a row's pixel value for its colour
// index (0 when the surface has none, which leaves the stars unbrightened).
std::vector<StarPreviewStar> LayOutStarPreview(const TStarColors& colours, int32_t width,
                                               const std::function<uint32_t(int32_t colourIndex)>& pixelOf);
