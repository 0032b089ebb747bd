// The texture mapper and the pixel-map copies on small grids, against a brute-force
// coverage reference and hand-made textures.
#include "render/pixels/pixel_formats.h"
#include "render/pixels/rasteriser.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace {

struct Map {
    Map(int32_t width, int32_t height, int32_t depth = 32, uint32_t fill = 0, int32_t left = 0, int32_t top = 0) {
        view.pixelSize = depth;
        view.format = depth == 16 ? kPixelFormatL555 : kPixelFormatBGRA;
        view.rowBytes = width * depth / 8;
        view.bounds = VRect(top, left, top + height, left + width);
        memory.assign(size_t(view.rowBytes) * height + 64, 0xEE);   // 64 guard bytes after
        view.base = memory.data();
        for (int32_t v = 0; v < height; ++v)
            for (int32_t h = 0; h < width; ++h) Set(h + left, v + top, fill);
    }
    uint8_t* At(int32_t h, int32_t v) {
        return view.base + (v - view.bounds.top) * view.rowBytes + (h - view.bounds.left) * view.pixelSize / 8;
    }
    uint32_t Get(int32_t h, int32_t v) {
        uint32_t x = 0;
        std::memcpy(&x, At(h, v), size_t(view.pixelSize / 8));
        return x;
    }
    void Set(int32_t h, int32_t v, uint32_t x) { std::memcpy(At(h, v), &x, size_t(view.pixelSize / 8)); }
    bool GuardIntact() const {
        for (size_t i = memory.size() - 64; i < memory.size(); ++i)
            if (memory[i] != 0xEE) return false;
        return true;
    }
    std::vector<uint8_t> memory;
    TPixMapView view;
};

// Brute force: a row's span runs over the columns whose right edge midpoint (c + 1, r + 0.5)
// lies inside the convex shape, tested against each edge's half-plane.
bool InsideConvex(const std::vector<FPoint>& shape, double x, double y) {
    int sign = 0;
    for (size_t i = 0; i < shape.size(); ++i) {
        const FPoint a = shape[i], b = shape[(i + 1) % shape.size()];
        const double cross = (double(b.h) - a.h) * (y - a.v) - (double(b.v) - a.v) * (x - a.h);
        const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (s == 0) continue;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    return true;
}

// The mapper in copy mode from a one-colour texture marks what it fills.
std::vector<std::vector<bool>> Fill(int32_t size, FPoint p1, FPoint p2, FPoint p3, bool triangle) {
    Map dst(size, size);
    // The texture points sit inside a larger texture: samples a little outside the shape
    // still find a texel.
    Map tex(16, 16, 32, 0x00FFFFFF);
    RasterizeTexturedPolygon(dst.view, p1, p2, p3, tex.view, FPoint{4, 4}, FPoint{4, 8}, FPoint{8, 4}, 0, kRasterCopy,
                             65536, 0, 0, triangle);
    std::vector<std::vector<bool>> filled(size, std::vector<bool>(size));
    for (int32_t r = 0; r < size; ++r)
        for (int32_t c = 0; c < size; ++c) filled[r][c] = dst.Get(c, r) != 0;
    EXPECT_TRUE(dst.GuardIntact());
    return filled;
}

TEST(RasteriserTest, CoverageMatchesTheReference) {
    struct Case {
        FPoint p1, p2, p3;
        bool triangle;
    };
    // Corners off the pixel grid so that no sample point lies on an edge.
    const Case cases[] = {
        {{1.3f, 1.2f}, {2.1f, 9.7f}, {8.6f, 2.4f}, false},    // a slanted parallelogram
        {{1.3f, 1.2f}, {2.1f, 9.7f}, {8.6f, 2.4f}, true},     // its p1 half
        {{0.7f, 5.1f}, {6.2f, 10.8f}, {9.4f, 0.6f}, true},    // a wide triangle
        {{-3.2f, -2.7f}, {-1.9f, 14.3f}, {15.1f, -0.6f}, false},  // reaching past every edge
    };
    const int32_t size = 12;
    for (const Case& c : cases) {
        std::vector<FPoint> shape = {c.p1, c.p2};
        if (!c.triangle) shape.push_back(FPoint{c.p2.v + c.p3.v - c.p1.v, c.p2.h + c.p3.h - c.p1.h});
        shape.push_back(c.p3);
        const auto filled = Fill(size, c.p1, c.p2, c.p3, c.triangle);
        for (int32_t r = 0; r < size; ++r)
            for (int32_t col = 0; col < size; ++col) {
                // The span is also limited to the destination and to the shape's box.
                bool want = InsideConvex(shape, col + 1.0, r + 0.5);
                EXPECT_EQ(filled[r][col], want) << "row " << r << " col " << col << " triangle " << c.triangle;
            }
    }
}

TEST(RasteriserTest, CollinearPointsFillNothing) {
    const auto filled = Fill(8, FPoint{1, 1}, FPoint{3, 3}, FPoint{5, 5}, true);
    for (const auto& row : filled)
        for (bool f : row) EXPECT_FALSE(f);
}

TEST(RasteriserTest, OneToOneCopyAndKey) {
    Map tex(4, 4);
    for (int32_t v = 0; v < 4; ++v)
        for (int32_t h = 0; h < 4; ++h) tex.Set(h, v, 0x00010000u * uint32_t(v + 1) + uint32_t(h + 1));
    const uint32_t key = 0x00020002;   // texel (1, 1)
    for (int32_t mode : {kRasterCopy, kRasterKeyed}) {
        Map dst(4, 4, 32, 0x00777777);
        RasterizeTexturedPolygon(dst.view, FPoint{0, 0}, FPoint{0, 4}, FPoint{4, 0}, tex.view, FPoint{0, 0},
                                 FPoint{0, 4}, FPoint{4, 0}, key, mode, 65536, 0, 0, false);
        for (int32_t v = 0; v < 4; ++v)
            for (int32_t h = 0; h < 4; ++h) {
                const bool keyed = mode == kRasterKeyed && h == 1 && v == 1;
                EXPECT_EQ(dst.Get(h, v), keyed ? 0x00777777u : tex.Get(h, v)) << mode << " " << h << "," << v;
            }
    }
}

TEST(RasteriserTest, TexelsOutsideTheImageLeaveTheDestination) {
    // The texture points reach two texels past each side of a 4 x 4 image: the
    // destination pixels that would read them keep their colour, the others take texels.
    Map tex(4, 4, 32, 0x00112233);
    Map dst(8, 8, 32, 0x00777777);
    RasterizeTexturedPolygon(dst.view, FPoint{0, 0}, FPoint{0, 8}, FPoint{8, 0}, tex.view, FPoint{-2, -2},
                             FPoint{-2, 6}, FPoint{6, -2}, 0, kRasterCopy, 65536, 0, 0, false);
    EXPECT_EQ(dst.Get(0, 0), 0x00777777u);
    EXPECT_EQ(dst.Get(7, 3), 0x00777777u);   // column 5 of the texture
    EXPECT_EQ(dst.Get(3, 7), 0x00777777u);   // row 5 of the texture
    EXPECT_EQ(dst.Get(2, 2), 0x00112233u);
    EXPECT_EQ(dst.Get(5, 5), 0x00112233u);
    EXPECT_TRUE(tex.GuardIntact());
}

TEST(RasteriserTest, CoincidentTexturePointsFillWithOneTexel) {
    Map tex(4, 4);
    tex.Set(2, 1, 0x00ABCDEF);
    Map dst(6, 6);
    RasterizeTexturedPolygon(dst.view, FPoint{0, 0}, FPoint{0, 6}, FPoint{6, 0}, tex.view, FPoint{1.5f, 2.5f},
                             FPoint{1.5f, 2.5f}, FPoint{1.5f, 2.5f}, 0, kRasterCopy, 65536, 0, 0, false);
    EXPECT_EQ(dst.Get(0, 0), 0x00ABCDEFu);
    EXPECT_EQ(dst.Get(5, 5), 0x00ABCDEFu);
}

TEST(RasteriserTest, CombinationModes) {
    Map tex(2, 2, 32, 0x00402010);
    auto run = [&](int32_t mode, uint32_t factor, uint32_t replacement, uint32_t tint, uint32_t before) {
        Map dst(2, 2, 32, before);
        RasterizeTexturedPolygon(dst.view, FPoint{0, 0}, FPoint{0, 2}, FPoint{2, 0}, tex.view, FPoint{0, 0},
                                 FPoint{0, 2}, FPoint{2, 0}, 0, mode, factor, replacement, tint, false);
        return dst.Get(1, 1);
    };
    EXPECT_EQ(run(kRasterAdd, 65536, 0, 0, 0x00F0F0F0), 0x00FFFFFFu);
    EXPECT_EQ(run(kRasterAdd, 1000, 0, 0, 0x00010101), 0x00010101u);   // 64 x 1000 >> 16 = 0
    EXPECT_EQ(run(kRasterRecolour, 0, 0x00ABCDEF, 0x00111111, 0x00111111), 0x00ABCDEFu);
    EXPECT_EQ(run(kRasterRecolour, 0, 0x00ABCDEF, 0x00111111, 0x00222222), 0x00222222u);
    EXPECT_EQ(run(kRasterTint, 32768, 0, 0, 0x00FFFFFF), 0x00201008u);
    EXPECT_EQ(run(kRasterTint, 65536, 0, 0x00100010, 0), 0x00442014u);
    // Lit with all three corners at full light: the texel as it is (ambient 0).
    SetRasterAmbient(0.0);
    EXPECT_EQ(run(kRasterLit, 0xFFFFFF00u, 0, 0, 0), 0x00402010u);
    // No packed light: the ambient level alone.
    SetRasterAmbient(0.5);
    EXPECT_EQ(run(kRasterLit, 0, 0, 0, 0x00FFFFFF), 0x00201008u);
    SetRasterAmbient(0.0);
}

TEST(RasteriserTest, DepthsMustMatch) {
    Map tex(2, 2, 16, 0x7FFF);
    Map dst(2, 2, 32, 0x00777777);
    RasterizeTexturedPolygon(dst.view, FPoint{0, 0}, FPoint{0, 2}, FPoint{2, 0}, tex.view, FPoint{0, 0}, FPoint{0, 2},
                             FPoint{2, 0}, 0, kRasterCopy, 65536, 0, 0, false);
    EXPECT_EQ(dst.Get(0, 0), 0x00777777u);
    EXPECT_EQ(CopyPixMapKeyed(dst.view, VRect(0, 0, 2, 2), tex.view, VRect(0, 0, 2, 2), 0, 65536), 0);
}

TEST(PixMapCopyTest, KeyedCopyClipsBothRectangles) {
    Map src(3, 3);
    for (int32_t v = 0; v < 3; ++v)
        for (int32_t h = 0; h < 3; ++h) src.Set(h, v, uint32_t(10 * v + h + 1));
    src.Set(1, 1, 0x99);   // the key
    Map dst(4, 4, 32, 0xEE, 10, 20);   // world coordinates from (10, 20)
    // The destination rectangle hangs one pixel off the left and top of the map.
    EXPECT_EQ(CopyPixMapKeyed(dst.view, VRect(19, 9, 22, 12), src.view, VRect(0, 0, 3, 3), 0x99, 65536), 1);
    EXPECT_EQ(dst.Get(10, 20), 0xEEu);   // the key is skipped
    EXPECT_EQ(dst.Get(11, 20), 13u);
    EXPECT_EQ(dst.Get(10, 21), 22u);
    EXPECT_EQ(dst.Get(12, 20), 0xEEu);
    EXPECT_TRUE(dst.GuardIntact());
}

TEST(PixMapCopyTest, StretchRepeatsColumnsAndAdds) {
    Map src(10, 1);
    for (int32_t h = 0; h < 10; ++h) src.Set(h, 0, uint32_t(h + 1));
    Map dst(20, 1);
    VRect srcRect(0, 0, 1, 10);
    CopyPixMapStretched(dst.view, VRect(0, 0, 1, 20), src.view, srcRect, 0xFFFFFFFF, 0);
    for (int32_t h = 0; h < 20; ++h) EXPECT_EQ(dst.Get(h, 0), uint32_t(h / 2 + 1)) << h;
    CopyPixMapStretched(dst.view, VRect(0, 0, 1, 20), src.view, srcRect, 0xFFFFFFFF, 100);
    EXPECT_EQ(dst.Get(19, 0), 20u);
    // A source rectangle past the image is cut to it.
    VRect wide(0, 5, 4, 30);
    CopyPixMapStretched(dst.view, VRect(0, 0, 1, 20), src.view, wide, 0xFFFFFFFF, 0);
    EXPECT_EQ(wide.right, 10);
    EXPECT_EQ(wide.bottom, 1);
    EXPECT_TRUE(dst.GuardIntact());
}

TEST(PixMapCopyTest, KeyTopBitsFollowTheFirstPixel) {
    Map m16(1, 1, 16, 0x8001);
    EXPECT_EQ(MatchKeyTopBits(m16.view, 0x0002), 0x8002u);
    Map m32(1, 1, 32, 0x00000001);
    EXPECT_EQ(MatchKeyTopBits(m32.view, 0xFF000002), 0x00000002u);
}

}  // namespace

namespace {

// Four destination columns over a texture whose left column is black and right column
// grey: the columns sample texels 0, 0.5, 1 and 1.5.
std::vector<uint32_t> SampleRow(int32_t depth, int32_t mode, uint32_t factor, uint32_t key, bool filtered) {
    const uint32_t grey = depth == 16 ? 0x7FFFu : 0x00C8C8C8u;
    Map tex(2, 2, depth, 0);
    tex.Set(1, 0, grey);
    tex.Set(1, 1, grey);
    Map dst(4, 4, depth, 0);
    SetRasterFilteredSampling(filtered);
    RasterizeTexturedPolygon(dst.view, FPoint{0, 0}, FPoint{0, 4}, FPoint{4, 0}, tex.view, FPoint{0, 0},
                             FPoint{0, 2}, FPoint{2, 0}, key, mode, factor, 0, 0, false);
    SetRasterFilteredSampling(false);
    EXPECT_TRUE(dst.GuardIntact());
    return {dst.Get(0, 2), dst.Get(1, 2), dst.Get(2, 2), dst.Get(3, 2)};
}

}  // namespace

TEST(RasteriserTest, FilteredSamplingBlendsNeighbouringTexels) {
    using Row = std::vector<uint32_t>;
    // Unfiltered, the column at texel 1 takes texel 1 whole.
    EXPECT_EQ(SampleRow(32, kRasterAdd, 65536, 0xFF000000u, false), (Row{0, 0, 0x00C8C8C8u, 0x00C8C8C8u}));
    // Filtered, it lies halfway between the texel centres; past the last column the last
    // texel repeats; before the first, the first.
    const Row blended{0, 0, 0x00646464u, 0x00C8C8C8u};
    EXPECT_EQ(SampleRow(32, kRasterAdd, 65536, 0xFF000000u, true), blended);
    EXPECT_EQ(SampleRow(32, kRasterLit, 0xFFFFFF00u, 0, true), blended);
    // A factor scales the blend: half of 100 and of 200.
    EXPECT_EQ(SampleRow(32, kRasterAdd, 32768, 0xFF000000u, true), (Row{0, 0, 0x00323232u, 0x00646464u}));
    // Five-bit channels: half of 31.
    EXPECT_EQ(SampleRow(16, kRasterAdd, 65536, 0x8000u, true), (Row{0, 0, 0x3DEFu, 0x7FFFu}));
    // The add mode skips a destination pixel whose own texel is the key.
    EXPECT_EQ(SampleRow(32, kRasterAdd, 65536, 0x00C8C8C8u, true), (Row{0, 0, 0, 0}));
}
