// The button-bar strips as the loader reads them: an 8-bit bottom-up bitmap of 47 pictures,
// the face grey exact (the 3-D colour mapping replaces only exact greys), pictures where they
// were placed, and the greyed strip without the dark ink of the normal one.
#include <gtest/gtest.h>

#include "tools/buttonbar/button_strips.h"
#include <algorithm>

namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

struct Bitmap {
    explicit Bitmap(std::vector<uint8_t> bytes) : file(std::move(bytes)) {}
    // The palette colour (r, g, b) of the pixel at (x, y), y from the top.
    std::array<int, 3> At(int x, int y) const {
        const int width = int(U32(file, 18));
        const int height = int(U32(file, 22));
        const int rowBytes = (width + 3) & ~3;
        const uint8_t index = file[U32(file, 10) + size_t(height - 1 - y) * rowBytes + x];
        const size_t entry = 54 + size_t(index) * 4;
        return {file[entry + 2], file[entry + 1], file[entry]};
    }
    std::vector<uint8_t> file;
};

ButtonStrip StripWithUndoInk() {
    ButtonStrip strip;
    std::vector<uint8_t> icon(16 * 16 * 4, 0);
    for (int i = 0; i < 16; ++i) icon[(5 * 16 + i) * 4 + 3] = 255;   // a black row at y = 5
    PlaceIcon(strip, 3, icon);
    for (int image = 0; image < kButtonImageCount; ++image)
        if (StandardIconName(image).empty()) DrawSkyImage(strip, image);
    return strip;
}

TEST(ButtonStrips, TheFileIsAnEightBitStripOfFortySevenPictures) {
    const Bitmap bmp(StripBitmapFile(StripWithUndoInk(), false));
    ASSERT_GE(bmp.file.size(), 54u + 1024u);
    EXPECT_EQ(bmp.file[0], 'B');
    EXPECT_EQ(U32(bmp.file, 18), 752u);
    EXPECT_EQ(U32(bmp.file, 22), 16u);
    EXPECT_EQ(bmp.file[28], 8);
    EXPECT_EQ(bmp.file.size(), U32(bmp.file, 10) + 752u * 16u);
    EXPECT_EQ(bmp.At(0, 0), (std::array<int, 3>{192, 192, 192}));
    EXPECT_EQ(bmp.At(3 * 16 + 4, 5), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(bmp.At(3 * 16 + 4, 6), (std::array<int, 3>{192, 192, 192}));
}

TEST(ButtonStrips, StandardAndDrawnPicturesSplitAsTheButtonsNeed) {
    EXPECT_EQ(StandardIconName(3), "edit-undo-symbolic.symbolic.png");
    EXPECT_EQ(StandardIconName(4), "edit-redo-symbolic.symbolic.png");
    EXPECT_EQ(StandardIconName(46), "");
    EXPECT_EQ(StandardIconName(47), "");
    // Every drawn picture puts something on the face.
    const Bitmap bmp(StripBitmapFile(StripWithUndoInk(), false));
    for (int image = 0; image < kButtonImageCount; ++image) {
        if (!StandardIconName(image).empty()) continue;
        int marked = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) marked += bmp.At(image * 16 + x, y) != std::array<int, 3>{192, 192, 192};
        EXPECT_GT(marked, 8) << image;
    }
}

TEST(ButtonStrips, TheGreyedStripIsGreyAndLighterThanTheInk) {
    const Bitmap bmp(StripBitmapFile(StripWithUndoInk(), true));
    EXPECT_EQ(bmp.At(0, 0), (std::array<int, 3>{192, 192, 192}));
    for (int x = 0; x < 752; ++x)
        for (int y = 0; y < 16; ++y) {
            const auto c = bmp.At(x, y);
            ASSERT_TRUE(c[0] == c[1] && c[1] == c[2]) << x << "," << y;
            ASSERT_GE(c[0], 110) << x << "," << y;
        }
}

}  // namespace
