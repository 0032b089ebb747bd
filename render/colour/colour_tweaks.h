#pragma once
// Colour tweaks in hue, saturation and lightness: only the lightness changes.
#include "foundation/values/rgb_color.h"
#include <cstdint>

// Lightness up by the amount, at most 0xFFFF.
void LightenRGB(TRGBColor* colour, uint16_t amount);
// Lightness down by the amount, at least 0.
void DarkenRGB(TRGBColor* colour, uint16_t amount);
// Lightness becomes 0xFFFF minus itself.
void InvertLightness(TRGBColor* colour);
// Bytes of a pixel map: row bytes (flag bits masked off) times its height.
int32_t PixMapByteSize(uint16_t rowBytes, int16_t top, int16_t bottom);
