/*
 * Inverts a block in place by XOR with a mask of its colour bits, so a second call restores the
 * first picture.
 */
#include "render/pixels/pixel_invert.h"

#include <cstring>

#include "render/pixels/pixel_formats.h"

bool InvertPixels(const TPixelBlock& block) {
    if (!block.IsDrawable()) return false;
    uint32_t mask = 0;
    switch (block.pixelShift) {
    case 2: mask = 0x00FFFFFFu; break;
    // The 5-5-5 mask leaves the top bit alone: 0x8000, black with that bit set, becomes 0xFFFF.
    case 1: mask = block.format == kPixelFormatL565 ? 0xFFFFu : 0x7FFFu; break;
    default: return false;
    }
    for (int32_t row = 0; row < block.height; ++row) {
        uint8_t* p = block.base + int64_t(row) * block.rowBytes;
        if (block.pixelShift == 2) {
            // Only `width` pixels are visited, so padding at the end of a row is untouched.
            // 0xFF102030 becomes 0xFFEFDFCF.
            for (int32_t column = 0; column < block.width; ++column, p += 4) {
                uint32_t pixel;
                std::memcpy(&pixel, p, 4);
                pixel ^= mask;
                std::memcpy(p, &pixel, 4);
            }
        } else {
            for (int32_t column = 0; column < block.width; ++column, p += 2) {
                uint16_t pixel;
                std::memcpy(&pixel, p, 2);
                pixel = uint16_t(pixel ^ mask);
                std::memcpy(p, &pixel, 2);
            }
        }
    }
    return true;
}
