#pragma once
// The complement of every colour pixel of a block: White Sky turns the dark sky drawn so
// far into black on white.
#include "render/pixels/pixel_block.h"

// 32-bit pixels keep their fourth byte; 16-bit pixels invert their colour bits only.
// False, and nothing changed, for a block that is empty or has 8-bit pixels.
bool InvertPixels(const TPixelBlock& block);
