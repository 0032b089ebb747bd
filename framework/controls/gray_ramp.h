#pragma once
// The grey ramp and the small edge and pixel drawings the grey appearance is made of.
#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include <cstdint>

inline constexpr int kGrayRampSize = 20;

// Index 0 (white) to 19; indexes outside the ramp give black.
void GetGrayRampColour(TRGBColor& colour, int8_t index);
TRGBColor GrayRampColour(int8_t index);
void DarkenColourByHalf(TRGBColor& out, const TRGBColor& colour);
void LightenColour(TRGBColor& out, const TRGBColor& colour);
// Lines with the current pen along the top and left, or bottom and right, edges of the
// rectangle, each edge moved in by its inset.
void DrawTopLeftEdges(const QDRect& rect, int16_t topInset, int16_t leftInset, int16_t bottomInset,
                      int16_t rightInset);
void DrawBottomRightEdges(const QDRect& rect, int16_t topInset, int16_t leftInset, int16_t bottomInset,
                          int16_t rightInset);
// One pixel in the colour (which stays the drawing colour).
void SetPixelColour(int16_t h, int16_t v, const TRGBColor& colour);
