#pragma once
// One star's disc drawn for a caller outside the star layer (planets, sky layers, plug-ins)
// on the frame in progress: a sprite on an OpenGL frame, otherwise into the surface as an
// anti-aliased dot, a stamped picture for the largest, or a port disc when the surface
// cannot be drawn into.
#include "foundation/geometry/points_rects.h"
#include <cstdint>

class TScreenEnvironment;

// The knee of the magnitude-to-size rule for single stars.
inline constexpr int32_t kSingleStarKnee = 460;
// Discs above this many pixels are stamped from the star pictures.
inline constexpr float kLargestDotPixels = 12.0f;

// Size in pixels; colour a pixel of the surface's format, 0 for white.
void DrawStarDisc(FPoint point, float size, uint32_t colour, TScreenEnvironment& surface, bool discOnly);
// The size from the magnitude against the limit (hundredths), then the disc: what
// TScreenEnvironment::DrawStarAt calls as the render services' star-at drawer.
void DrawStarAtMagnitude(TScreenEnvironment& surface, FPoint point, int32_t magnitude, int32_t limit, bool sizeCap,
                         uint32_t colour, bool discOnly);
