// White Sky's inversion of the surface's pixels.
#include <gtest/gtest.h>

#include <vector>

#include "render/pixels/pixel_formats.h"
#include "render/pixels/pixel_invert.h"

namespace {

TEST(PixelInvert, ComplementsColourBitsOfEachDepth) {
    // 32 bits, one pixel a row: the fourth byte is kept, the padding after each row too.
    std::vector<uint32_t> wide = {0xFF0000FFu, 0x00123456u, 0xABCDEFu, 0x77777777u};
    // Rows are 8 bytes apart but hold one 4-byte pixel, so words 1 and 3 are padding. Word 2 goes
    // from 0xABCDEF to 0x543210, each channel becoming 255 minus itself.
    TPixelBlock block{reinterpret_cast<uint8_t*>(wide.data()), 8, 1, 2, 0, 0, 2, kPixelFormatBGRA, {}};
    ASSERT_TRUE(InvertPixels(block));
    EXPECT_EQ(wide, (std::vector<uint32_t>{0xFFFFFF00u, 0x00123456u, 0x00543210u, 0x77777777u}));

    std::vector<uint16_t> narrow = {0x0000, 0x7C00};
    TPixelBlock n555{reinterpret_cast<uint8_t*>(narrow.data()), 4, 2, 1, 0, 0, 1, kPixelFormatL555, {}};
    ASSERT_TRUE(InvertPixels(n555));
    EXPECT_EQ(narrow, (std::vector<uint16_t>{0x7FFF, 0x03FF}));
    // Works on what the 555 pass left, so the order matters. All 16 bits flip here, 0x7FFF to
    // 0x8000, while the 555 pass kept the top bit clear.
    TPixelBlock n565{reinterpret_cast<uint8_t*>(narrow.data()), 4, 2, 1, 0, 0, 1, kPixelFormatL565, {}};
    ASSERT_TRUE(InvertPixels(n565));
    EXPECT_EQ(narrow, (std::vector<uint16_t>{0x8000, 0xFC00}));
}

TEST(PixelInvert, RefusesIndexedAndEmptyBlocks) {
    uint8_t indices[4] = {1, 2, 3, 4};
    TPixelBlock indexed{indices, 4, 4, 1, 0, 0, 0, kPixelFormat8, {}};
    // A palette index has no colour bits to complement, so the call reports false and leaves the
    // index bytes alone.
    EXPECT_FALSE(InvertPixels(indexed));
    EXPECT_EQ(indices[0], 1);
    EXPECT_FALSE(InvertPixels(TPixelBlock{}));
}

}  // namespace
