// Decoded video frames turned into the program's frames: the colours of the standard bars in
// both ranges, chroma shared by each 2 x 2 (planar) or 2 x 1 (packed) block of pixels, rows
// padded by the decoder, and buffers too short for the frame refused.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "toolbox/yuv_frames.h"

namespace {

using Rgb = std::array<int, 3>;

Rgb PixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    EXPECT_EQ(p[3], 255);
    return {p[0], p[1], p[2]};
}

void ExpectNear(const Rgb& seen, const Rgb& wanted, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], wanted[i], 2) << what << " channel " << i;
}

// An I420 frame of one colour: pitch bytes a luma row, lumaRows rows in the luma plane.
std::vector<uint8_t> FlatI420(int pitch, int lumaRows, int y, int u, int v) {
    std::vector<uint8_t> bytes(size_t(pitch) * size_t(lumaRows), uint8_t(y));
    const size_t chroma = size_t((pitch + 1) / 2) * size_t((lumaRows + 1) / 2);
    bytes.insert(bytes.end(), chroma, uint8_t(u));
    bytes.insert(bytes.end(), chroma, uint8_t(v));
    return bytes;
}

struct ColourCase {
    const char* name;
    TYuvRange range;
    int y, u, v;
    Rgb rgb;
};

TEST(YuvFrames, ColoursOfBothRanges) {
    const ColourCase cases[] = {
        {"studio white", TYuvRange::kStudio, 235, 128, 128, {255, 255, 255}},
        {"studio black", TYuvRange::kStudio, 16, 128, 128, {0, 0, 0}},
        {"studio below black stays black", TYuvRange::kStudio, 4, 128, 128, {0, 0, 0}},
        {"studio red", TYuvRange::kStudio, 81, 90, 240, {255, 0, 0}},
        {"studio green", TYuvRange::kStudio, 145, 54, 34, {0, 255, 0}},
        {"studio blue", TYuvRange::kStudio, 41, 240, 110, {0, 0, 255}},
        {"full white", TYuvRange::kFull, 255, 128, 128, {255, 255, 255}},
        {"full mid grey", TYuvRange::kFull, 128, 128, 128, {128, 128, 128}},
        {"full red", TYuvRange::kFull, 76, 85, 255, {254, 0, 0}},
        {"full blue", TYuvRange::kFull, 29, 255, 107, {0, 0, 255}},
    };
    for (const ColourCase& c : cases) {
        std::vector<uint8_t> out(4 * 4 * 4);
        const std::vector<uint8_t> planar = FlatI420(4, 4, c.y, c.u, c.v);
        ASSERT_TRUE(ConvertYuvFrame(TYuvLayout::kI420, c.range, planar, 4, 4, 4, out.data())) << c.name;
        ExpectNear(PixelAt(out, 4, 3, 3), c.rgb, c.name);
        const std::vector<uint8_t> packed = {uint8_t(c.y), uint8_t(c.u), uint8_t(c.y), uint8_t(c.v)};
        ASSERT_TRUE(ConvertYuvFrame(TYuvLayout::kYUY2, c.range, packed, 2, 1, 4, out.data())) << c.name;
        ExpectNear(PixelAt(out, 2, 1, 0), c.rgb, c.name);
    }
}

// A 4 x 2 frame, left half red and right half blue in chroma, with a bright and a dark luma
// column inside each half: the chroma of a block reaches all its pixels, the luma stays each one's.
TEST(YuvFrames, PlanarChromaCoversTwoByTwoBlocks) {
    const std::vector<uint8_t> bytes = {
        81, 41, 81, 41,  81, 41, 81, 41,   // luma rows (pitch 4)
        90, 240,                           // blue-difference plane: one row of two
        240, 110,                          // red-difference plane
    };
    std::vector<uint8_t> out(4 * 2 * 4);
    ASSERT_TRUE(ConvertYuvFrame(TYuvLayout::kI420, TYuvRange::kStudio, bytes, 4, 2, 4, out.data()));
    ExpectNear(PixelAt(out, 4, 0, 1), {255, 0, 0}, "red block");
    EXPECT_LT(PixelAt(out, 4, 1, 0)[0], PixelAt(out, 4, 0, 0)[0] - 30) << "the red block's dark column";
    ExpectNear(PixelAt(out, 4, 3, 1), {0, 0, 255}, "blue block");
    EXPECT_GT(PixelAt(out, 4, 2, 0)[2], 250) << "the blue block's bright column";
}

TEST(YuvFrames, PackedPairsShareTheirChroma) {
    // Two pairs in a row of pitch 12 (4 bytes of padding): white then red.
    const std::vector<uint8_t> bytes = {235, 128, 235, 128, 81, 90, 81, 240, 0, 0, 0, 0,
                                        16, 128, 16, 128, 41, 240, 41, 110, 0, 0, 0, 0};
    std::vector<uint8_t> out(4 * 2 * 4);
    ASSERT_TRUE(ConvertYuvFrame(TYuvLayout::kYUY2, TYuvRange::kStudio, bytes, 4, 2, 12, out.data()));
    ExpectNear(PixelAt(out, 4, 1, 0), {255, 255, 255}, "first pair");
    ExpectNear(PixelAt(out, 4, 2, 0), {255, 0, 0}, "second pair");
    ExpectNear(PixelAt(out, 4, 0, 1), {0, 0, 0}, "second row");
    ExpectNear(PixelAt(out, 4, 3, 1), {0, 0, 255}, "second row, second pair");
}

// A 4 x 20 frame whose decoder padded the luma plane to 32 rows: the chroma planes start
// after the padding, so the bottom rows still get their own colour.
TEST(YuvFrames, PlanarFramesPaddedToWholeBlocks) {
    std::vector<uint8_t> bytes = FlatI420(4, 32, 81, 90, 240);   // red everywhere
    const size_t uStart = 4 * 32, vStart = uStart + 2 * 16;
    // Chroma rows 8 and 9 (pixel rows 16-19) blue.
    for (size_t row : {8, 9}) {
        bytes[uStart + row * 2] = bytes[uStart + row * 2 + 1] = 240;
        bytes[vStart + row * 2] = bytes[vStart + row * 2 + 1] = 110;
        for (size_t y = row * 2; y < row * 2 + 2; ++y)
            for (size_t x = 0; x < 4; ++x) bytes[y * 4 + x] = 41;
    }
    std::vector<uint8_t> out(4 * 20 * 4);
    ASSERT_TRUE(ConvertYuvFrame(TYuvLayout::kI420, TYuvRange::kStudio, bytes, 4, 20, 4, out.data()));
    ExpectNear(PixelAt(out, 4, 0, 0), {255, 0, 0}, "top row");
    ExpectNear(PixelAt(out, 4, 0, 15), {255, 0, 0}, "row 15");
    ExpectNear(PixelAt(out, 4, 3, 19), {0, 0, 255}, "bottom row");
}

TEST(YuvFrames, OddSizesTakeTheLastChromaSample) {
    // 3 x 3: chroma planes of 2 x 2 (pitch 3, chroma pitch 2).
    std::vector<uint8_t> bytes = FlatI420(3, 3, 235, 128, 128);
    ASSERT_EQ(bytes.size(), 9u + 4u + 4u);
    bytes[9 + 3] = 90, bytes[13 + 3] = 240;   // the bottom right chroma block red
    bytes[8] = 81;
    std::vector<uint8_t> out(3 * 3 * 4);
    ASSERT_TRUE(ConvertYuvFrame(TYuvLayout::kI420, TYuvRange::kStudio, bytes, 3, 3, 3, out.data()));
    ExpectNear(PixelAt(out, 3, 2, 2), {255, 0, 0}, "last pixel");
    ExpectNear(PixelAt(out, 3, 0, 0), {255, 255, 255}, "first pixel");
    // 3 x 1 packed: the third pixel is the first of a pair whose second is cut off.
    const std::vector<uint8_t> packed = {235, 128, 235, 128, 81, 90, 0, 240};
    ASSERT_TRUE(ConvertYuvFrame(TYuvLayout::kYUY2, TYuvRange::kStudio, packed, 3, 1, 8, out.data()));
    ExpectNear(PixelAt(out, 3, 2, 0), {255, 0, 0}, "last packed pixel");
}

TEST(YuvFrames, RefusesWhatCannotHoldTheFrame) {
    std::vector<uint8_t> out(8 * 8 * 4, 7);
    const std::vector<uint8_t> planar = FlatI420(8, 8, 128, 128, 128);
    const std::span<const uint8_t> cut(planar.data(), planar.size() - 1);
    EXPECT_FALSE(ConvertYuvFrame(TYuvLayout::kI420, TYuvRange::kStudio, cut, 8, 8, 8, out.data()));
    EXPECT_FALSE(ConvertYuvFrame(TYuvLayout::kI420, TYuvRange::kStudio, planar, 8, 8, 4, out.data()))
        << "pitch under the width";
    EXPECT_FALSE(ConvertYuvFrame(TYuvLayout::kYUY2, TYuvRange::kStudio, planar, 8, 8, 16, out.data()))
        << "packed rows of 16 bytes need 128";
    EXPECT_FALSE(ConvertYuvFrame(TYuvLayout::kI420, TYuvRange::kStudio, planar, 0, 8, 8, out.data()));
    EXPECT_FALSE(ConvertYuvFrame(TYuvLayout::kI420, TYuvRange::kStudio, planar, 8, 8, 0, out.data()));
    EXPECT_FALSE(ConvertYuvFrame(TYuvLayout::kI420, TYuvRange::kStudio, planar, 8, 8, 8, nullptr));
    for (uint8_t b : out) ASSERT_EQ(b, 7) << "a refused frame wrote pixels";
}

}  // namespace
