/*
 * Works out where the sample stars sit and how large they are, and leaves the drawing to the
 * caller. StarSizeFromMagnitude gives the sizes from the brightness and fade index of the colours
 * passed in.
 */
#include "app/preferences/star_preview.h"
#include "foundation/core/numeric_convert.h"
#include "render/pixels/star_colors.h"
#include "stars/layer/star_disc.h"

namespace {
constexpr int32_t kRows = 5;
constexpr int32_t kColumns = 11;
constexpr int32_t kMargin = 20;
constexpr int32_t kRowSpacing = 20;
}  // namespace

// Brightness 0 gives -100 + 1100 = 1000, 0.5 gives 150 + 1100 = 1250 and 1 gives 1500, that is
// magnitude 15.
int32_t StarPreviewLimit(double brightness) { return TruncateToInt32(brightness * 500.0 - 100.0) + 1100; }

std::vector<StarPreviewStar> LayOutStarPreview(const TStarColors& colours, int32_t width,
                                               const std::function<uint32_t(int32_t colourIndex)>& pixelOf) {
    const int32_t limit = StarPreviewLimit(colours.GetBrightness());
    // Eleven columns have ten gaps: a width of 240 gives (240 - 40) / 10 = 20. The division drops
    // any remainder.
    const int32_t spacing = (width - 2 * kMargin) / (kColumns - 1);
    const int32_t knee = colours.GetFadeIndex();
    std::vector<StarPreviewStar> stars;
    stars.reserve(kRows * kColumns);
    for (int32_t row = 0; row < kRows; ++row) {
        // Row 0 gives -500 and row 2 gives 700; a fraction is cut off, not rounded.
        const int32_t colourIndex = TruncateToInt32((-0.5 + 0.6 * row) * 1000.0);
        const uint32_t pixel = pixelOf(colourIndex);
        for (int32_t column = 0; column < kColumns; ++column) {
            StarPreviewStar star;
            // The second coordinate is the horizontal one, as its spacing comes from the width.
            star.centre = FPoint{float(kMargin + kRowSpacing * row), float(kMargin + column * spacing)};
            star.magnitude = column * 100;
            star.colourIndex = colourIndex;
            StarSizeFromMagnitude(star.magnitude, limit, pixel, true, knee, star.size);
            stars.push_back(star);
        }
    }
    return stars;
}
