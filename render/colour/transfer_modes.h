#pragma once
// Toolbox pen transfer modes as GDI binary raster operations, and the 8 x 8 pen patterns.
#include <array>
#include <cstdint>

// The ROP2 code of a toolbox transfer mode; the pattern modes 8..15 map like 0..7, mode 35
// (an 'or' of the media library) like 'or', anything else to R2_NOP.
int TransferModeToROP2(int16_t mode);

// All eight bytes 0xFF.
bool IsSolidPattern(const uint8_t (&pattern)[8]);
// The rows of an 8 x 8 one-bit bitmap (one 16-bit word each, as bitmaps are stored) whose row
// i is the complement of pattern byte i: a monochrome brush paints clear bits in the text
// colour, so set pattern bits come out in the foreground colour.
std::array<uint16_t, 8> MakePatternRows(const uint8_t (&pattern)[8]);
