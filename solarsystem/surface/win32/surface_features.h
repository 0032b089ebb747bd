#pragma once
// The rotation axis and the longitude-latitude grid that bodies draw over their discs when
// the planet options ask for them.
#include "foundation/values/rgb_color.h"

inline constexpr TRGBColor kPoleAxisColour{0xEEEE, 0, 0};
inline constexpr TRGBColor kSurfaceGridColour{0x4444, 0x4444, 0x4444};
inline constexpr TRGBColor kSurfaceGridAccent{0xEEEE, 0, 0};

// Bodies draw their axis and grid through the program's surface chunker from now on.
void InstallSurfaceFeatures();