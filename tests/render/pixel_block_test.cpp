// Surface pixels: formats, packing, saturating adds, dimming and every edge of the block.
#include "render/pixels/colour_ops.h"
#include "render/pixels/pixel_block.h"
#include "render/pixels/pixel_formats.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// A block of width x height pixels of the format over its own memory, with spare bytes
// before and after it that must never change.
struct Fixture {
    Fixture(uint32_t format, int32_t width, int32_t height, int32_t originH = 0, int32_t originV = 0) {
        block.format = format;
        block.pixelShift = format == kPixelFormat8 ? 0 : format == kPixelFormatBGRA ? 2 : 1;
        block.width = width;
        block.height = height;
        block.rowBytes = ((width << block.pixelShift) + 3) & ~3;
        block.originH = originH;
        block.originV = originV;
        memory.assign(size_t(block.ByteSize()) + 2 * kGuard, 0xA5);
        block.base = memory.data() + kGuard;
        std::fill(block.base, block.base + block.ByteSize(), 0);
    }
    bool GuardsIntact() const {
        for (size_t i = 0; i < kGuard; ++i)
            if (memory[i] != 0xA5 || memory[memory.size() - 1 - i] != 0xA5) return false;
        return true;
    }
    static constexpr size_t kGuard = 64;
    std::vector<uint8_t> memory;
    TPixelBlock block;
};

TEST(PixelFormatTest, NormalisationAndResolution) {
    struct Case { uint32_t in, out; };
    for (Case c : {Case{1, 8}, Case{4, 8}, Case{8, 8}, Case{36, 8}, Case{40, 8}, Case{16, kPixelFormatL555},
                   Case{0x42353635, kPixelFormatL555}, Case{kPixelFormatL565, kPixelFormatL555}, Case{24, kPixelFormatBGRA},
                   Case{32, kPixelFormatBGRA}, Case{0x12345678, kPixelFormatBGRA}})
        EXPECT_EQ(NormalizePixelFormat(c.in), c.out) << c.in;
    EXPECT_EQ(ResolvePixelFormat(0, kPixelFormatL565), kPixelFormatL565);
    EXPECT_EQ(ResolvePixelFormat(kPixelFormatL565, kPixelFormatBGRA), kPixelFormatL565);
    EXPECT_EQ(ResolvePixelFormat(24, kPixelFormatL565), kPixelFormatBGRA);
    bool direct = true;
    EXPECT_EQ(GetPixelFormatDepth(8, &direct), 8);
    EXPECT_FALSE(direct);
    EXPECT_EQ(GetPixelFormatDepth(kPixelFormatL555, &direct), 16);
    EXPECT_TRUE(direct);
}

TEST(PixelFormatTest, PackingAndUnpacking) {
    const TRGBColor white(0xFFFF, 0xFFFF, 0xFFFF);
    EXPECT_EQ(PackColorBGRA(white), 0xFFFFFFFFu);
    EXPECT_EQ(PackColor555(white), 0xFFFFu);   // the top bit is set
    EXPECT_EQ(PackColor565(white), 0xFFFFu);
    const TRGBColor c(0x8421, 0x4210, 0x1234);
    EXPECT_EQ(PackColor565(c), (0x10u << 11) | (0x10u << 5) | 0x02u);
    EXPECT_EQ(PackColor555(c), (0x10u << 10) | (0x08u << 5) | 0x02u | 0x8000u);
    EXPECT_EQ(PackColorBGRA(c), 0xFF844212u);
    // Channels come back at the top of 16 bits, low bits empty.
    EXPECT_EQ(UnpackDirectPixel(PackColor565(c), kPixelFormatL565), TRGBColor(0x8000, 0x4000, 0x1000));
    EXPECT_EQ(UnpackDirectPixel(PackColor555(c), kPixelFormatL555), TRGBColor(0x8000, 0x4000, 0x1000));
    EXPECT_EQ(UnpackDirectPixel(PackColorBGRA(c), kPixelFormatBGRA), TRGBColor(0x8400, 0x4200, 0x1200));
    EXPECT_EQ(UnpackDirectPixel(0xFFFF, 8), TRGBColor());
}

TEST(PixelBlockTest, AddPixelSaturatesEachChannel) {
    Fixture f32(kPixelFormatBGRA, 4, 4);
    f32.block.SetPixelAt(1, 1, 0x00808080);
    f32.block.AddPixel(1, 1, 0x00FF8040);
    EXPECT_EQ(f32.block.GetPixelAt(1, 1), 0x00FFFFC0u);

    Fixture f565(kPixelFormatL565, 4, 4);
    f565.block.SetPixelAt(0, 0, 0x07C0);          // green 62
    f565.block.AddPixel(0, 0, 0x0040 | 0x0001);   // green +2, blue +1
    EXPECT_EQ(f565.block.GetPixelAt(0, 0), 0x07E1u);   // green stops at 63

    Fixture f555(kPixelFormatL555, 4, 4);
    f555.block.SetPixelAt(0, 0, 0x83C0);          // top bit and green 30
    f555.block.AddPixel(0, 0, 0x8040);            // green +2, top bit set in the addend
    EXPECT_EQ(f555.block.GetPixelAt(0, 0), 0x03E0u);   // green stops at 31; top bit cleared
}

TEST(PixelBlockTest, EveryEdgeIsCheckedAndOffBlockPlotsAreDropped) {
    for (uint32_t format : {kPixelFormat8, kPixelFormatL555, kPixelFormatL565, kPixelFormatBGRA}) {
        // 5 x 3 pixels whose world coordinates start at (10, 20).
        Fixture f(format, 5, 3, 10, 20);
        const TPixelBlock& b = f.block;
        b.SetPixelAt(10, 20, 7);
        struct Point { int32_t h, v; };
        // Just past each edge, far past them, and the column past the right edge of row 0
        // (which on the row layout would be the first pixel of row 1).
        for (Point p : {Point{9, 20}, Point{15, 20}, Point{10, 19}, Point{10, 23}, Point{-30000, -30000},
                        Point{40000, 40000}, Point{15, 21}}) {
            uint8_t* address = reinterpret_cast<uint8_t*>(1);
            EXPECT_EQ(b.GetPixelAt(p.h, p.v, &address), 0u) << format << " " << p.h << "," << p.v;
            EXPECT_EQ(address, nullptr);
            EXPECT_EQ(b.AddPixel(p.h, p.v, 5), nullptr);
            b.SetPixelAt(p.h, p.v, 3);
        }
        // Nothing but the one pixel written inside has changed, and nothing around the block.
        EXPECT_EQ(b.GetPixelAt(10, 20), 7u) << format;
        EXPECT_EQ(b.GetPixelAt(11, 21), 0u) << format;
        EXPECT_EQ(b.GetPixelAt(10, 21), 0u) << format;
        EXPECT_TRUE(f.GuardsIntact()) << format;
        // The last pixel is inside.
        EXPECT_NE(b.AddPixel(14, 22, 1), nullptr) << format;
        EXPECT_EQ(b.GetPixelAt(14, 22), 1u) << format;
    }
}

TEST(PixelBlockTest, EmptyBlockAnswersNothing) {
    TPixelBlock empty;
    EXPECT_EQ(empty.GetPixelAt(0, 0), 0u);
    EXPECT_EQ(empty.AddPixel(0, 0, 1), nullptr);
    empty.SetPixelAt(0, 0, 1);
    empty.DimAll(TRGBColor(1, 1, 1));
}

TEST(PixelBlockTest, DimAll) {
    Fixture f16(kPixelFormatL565, 3, 2);
    f16.block.SetPixelAt(0, 0, 0xFFFF);
    f16.block.DimAll(TRGBColor(2048, 2048, 2048));   // reduced by 2048 first: nothing left
    EXPECT_EQ(f16.block.GetPixelAt(0, 0), 0xFFFFu);
    f16.block.DimAll(TRGBColor(4096, 0, 65535));      // less 2048: red 1 step, blue 30
    EXPECT_EQ(f16.block.GetPixelAt(0, 0), 0xF7E1u);

    Fixture f32(kPixelFormatBGRA, 3, 2);
    f32.block.SetPixelAt(2, 1, 0xFF102004);
    f32.block.DimAll(TRGBColor(2048, 2048, 2048));
    EXPECT_EQ(f32.block.GetPixelAt(2, 1), 0x00081800u);   // minus 8 each, floored, alpha 0
    EXPECT_TRUE(f32.GuardsIntact());
}

TEST(PixelBlockTest, IndexedColoursGoThroughThePalette) {
    const TRGBColor palette[3] = {TRGBColor(0, 0, 0), TRGBColor(0xFFFF, 0, 0), TRGBColor(0xFFFF, 0xFFFF, 0xFFFF)};
    Fixture f(kPixelFormat8, 2, 2);
    f.block.palette = palette;
    EXPECT_EQ(f.block.ColorToPixel(TRGBColor(0xF000, 0x1000, 0x1000)), 1u);
    EXPECT_EQ(f.block.ColorToPixel(TRGBColor(0xE000, 0xE000, 0xE000)), 2u);
    f.block.SetPixelAt(1, 1, 1);
    TRGBColor got;
    f.block.GetColorAt(1, 1, got);
    EXPECT_EQ(got, TRGBColor(0xFFFF, 0, 0));
    f.block.AddPixel(1, 1, 2);   // indices are stored, not added
    EXPECT_EQ(f.block.GetPixelAt(1, 1), 2u);
}

TEST(ColourOpsTest, ScalingAndTints) {
    // The smallest pixel for a faint factor on 16 bits, nothing like it on 32 bits.
    EXPECT_EQ(ScaleColor16(2048, 0x7FFF, kPixelFormatL555), 0x0421u);
    EXPECT_EQ(ScaleColor16(2048, 0xFFFF, kPixelFormatL565), 0x0821u);
    EXPECT_EQ(ScaleColor16(2048, 0, kPixelFormatL565), 0u);
    EXPECT_EQ(ScaleColor16(32768, 0xFFFF, kPixelFormatL555), (15u << 10) | (15u << 5) | 15u);
    EXPECT_EQ(ScaleColor16(65536, 0xFFFF, kPixelFormatL555), 0xFFFFu);
    EXPECT_EQ(ScaleColor32(32768, 0xFF804020), 0x00402010u);
    EXPECT_EQ(ScaleColor32(70000, 0xFF804020), 0xFF804020u);
    // A factor of 1000 adds nothing to 5-bit channels and nothing to 8-bit ones up to 65.
    EXPECT_EQ(AddScaledColor16(1000, 0x7FFF, 0x0000, kPixelFormatL555), 0u);
    EXPECT_EQ(AddScaledColor32(1000, 0x00414141, 0x00010203), 0x00010203u);
    EXPECT_EQ(AddScaledColor32(1000, 0x00424242, 0x00010203), 0x00020304u);
    EXPECT_EQ(AddScaledColor32(65536, 0x00F0F0F0, 0xFF202020), 0x00FFFFFFu);
    // max + min / 4 per channel.
    EXPECT_EQ(SoftMaxTint32(65536, 0x00400010, 0x00100040), 0x00440044u);
    EXPECT_EQ(SoftMaxTint16(65536, (20u << 10), (16u << 10), kPixelFormatL555), (24u << 10));
    EXPECT_EQ(SoftMaxTint16(65536, (31u << 10), (31u << 10), kPixelFormatL555), (31u << 10));
}

// Seven pixels: the four-at-a-time part and the rest each see every kind of pixel.
TEST(ColourOpsTest, LightAddedToARowKeepsTheFramesAlphaAndStopsEachChannelAtItsTop) {
    struct Case {
        uint32_t under, light, sum;
    };
    const Case cases[] = {
        {0xFF102030, 0x00010203, 0xFF112233},   // plain sums
        {0x80F0F0F0, 0x00203040, 0x80FFFFFF},   // each channel stops at 255
        {0x00000000, 0xFF405060, 0x00405060},   // the light's alpha byte adds nothing
        {0xFFFFFFFF, 0x00000000, 0xFFFFFFFF},
        {0x7F00FF00, 0x00FF01FF, 0x7FFFFFFF},
    };
    std::vector<uint32_t> under, light, expected;
    for (int i = 0; i < 7; ++i) {
        const Case& c = cases[(i * 3) % 5];
        under.push_back(c.under);
        light.push_back(c.light);
        expected.push_back(c.sum);
    }
    std::vector<uint32_t> out(under.size(), 0xDEADBEEF);
    AddLightToRow32(under.data(), light.data(), out.data(), out.size());
    EXPECT_EQ(out, expected);
    AddLightToRow32(under.data(), light.data(), under.data(), under.size());   // in place
    EXPECT_EQ(under, expected);
}

}  // namespace
