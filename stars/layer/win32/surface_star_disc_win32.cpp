/*
 * Turns a magnitude into a size in 1/256 pixel and a size into a disc on the frame in progress.
 * DrawStarAtMagnitude ends in DrawStarDisc, which takes the first route that fits: the OpenGL
 * drawer, the port, then the surface's own dot or picture. Neither function keeps anything between
 * calls.
 */
#include "stars/layer/win32/surface_star_disc.h"

#include <algorithm>

#include "foundation/core/numeric_convert.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "stars/layer/star_disc.h"

void DrawStarDisc(FPoint point, float size, uint32_t colour, TScreenEnvironment& surface, bool discOnly) {
    if (TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer()) {
        const uint32_t rgb = colour != 0 ? colour : 0xFFFFFF;
        constexpr float k = 1.0f / 255.0f;
        const TStarSprite sprite{point, size,
                                 TFloatColour(float(rgb >> 16 & 0xFF) * k, float(rgb >> 8 & 0xFF) * k,
                                              float(rgb & 0xFF) * k, 1.0f)};
        drawer->DrawStars({&sprite, 1}, false);
        return;
    }
    if (!surface.IsDrawable()) {
        surface.FillDisc(point.v, point.h, size);
        return;
    }
    // Sizes and places go to the dot in 1/256 pixel, saturated so that a point far outside the
    // frame cannot overflow the conversion.
    const int32_t size256 = SaturateToInt32(double(size) * 256.0);
    if (size <= kLargestDotPixels || discOnly) {
        surface.PlotStarDot(size256, SaturateToInt32(point.v * 256.0), SaturateToInt32(point.h * 256.0), colour);
        return;
    }
    const QDPoint at{SaturateToInt16(point.v), SaturateToInt16(point.h)};
    // The picture takes hundredths of the 1/256 size: 20 pixels give 5120, then 51. The clamp
    // keeps a huge disc within int16_t.
    surface.DrawStarPicture(at, int16_t(std::clamp<int32_t>(size256 / 100, 7, INT16_MAX)));
}

void DrawStarAtMagnitude(TScreenEnvironment& surface, FPoint point, int32_t magnitude, int32_t limit, bool sizeCap,
                         uint32_t colour, bool discOnly) {
    int32_t size = 0;
    StarSizeFromMagnitude(magnitude, limit, colour, sizeCap, kSingleStarKnee, size);
    DrawStarDisc(point, float(size) / 256.0f, colour, surface, discOnly);
}
