#pragma once
// Pixel formats of the software drawing surfaces, named by 32-bit codes: 8 (palette
// index), 'L555' and 'L565' (16-bit little-endian), 'BGRA' (32-bit, bytes blue, green,
// red, alpha in memory). Packing and unpacking of 16-bit-per-channel colours.
#include "foundation/values/rgb_color.h"
#include <cstdint>

constexpr uint32_t kPixelFormat8 = 8;
constexpr uint32_t kPixelFormatL555 = 0x4C353535;   // 'L555'
constexpr uint32_t kPixelFormatL565 = 0x4C353635;   // 'L565'
constexpr uint32_t kPixelFormatBGRA = 0x42475241;   // 'BGRA'

struct PixelFormatMasks {
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = 0;
};

bool IsSupportedPixelFormat(uint32_t format);
// Bits per pixel (0 for an unsupported code); `direct` is false for the indexed format.
int GetPixelFormatDepth(uint32_t format, bool* direct = nullptr);
// The masks of a direct format; all zero for the others.
PixelFormatMasks GetPixelFormatMasks(uint32_t format);
// Indexed and grey depths to 8; 16 and the 16-bit codes to 'L555'; anything else 'BGRA'.
uint32_t NormalizePixelFormat(uint32_t format);
// 0 stands for the screen's format; supported formats stay, others are normalised.
uint32_t ResolvePixelFormat(uint32_t requested, uint32_t screenFormat);

// The 5-6-5 masks for 'L565', the 5-5-5 ones for any other 16-bit code.
PixelFormatMasks Masks16(uint32_t format);

uint32_t PackColor565(const TRGBColor& colour);
uint32_t PackColor555(const TRGBColor& colour);   // top bit set
uint32_t PackColorBGRA(const TRGBColor& colour);  // alpha 0xFF
// A direct pixel's channels moved to the top of 16 bits (low bits not filled); black for
// other formats.
TRGBColor UnpackDirectPixel(uint32_t pixel, uint32_t format);
