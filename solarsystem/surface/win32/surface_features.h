#pragma once
// The rotation axis and the longitude-latitude grid that bodies draw over their discs when
// the planet options ask for them.
#include "foundation/values/rgb_color.h"

// The axis beyond the north pole, beyond the south pole, and both on paper or a white frame.
inline constexpr TRGBColor kNorthStubColour{0, 0xFFFF, 0xFFFF};
inline constexpr TRGBColor kSouthStubColour{0xFFFF, 0xFFFF, 0};
inline constexpr TRGBColor kStubColourOnWhite{0, 0, 0};
inline constexpr TRGBColor kSurfaceGridColour{0x4444, 0x4444, 0x4444};
inline constexpr TRGBColor kSurfaceGridAccent{0xEEEE, 0, 0};

// The painter through which bodies draw their axis and grid with the program's surface chunker.
class TSurfacePainter;
TSurfacePainter& SurfaceFeaturesPainter();