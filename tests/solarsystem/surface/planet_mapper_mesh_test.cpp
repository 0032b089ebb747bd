// The planet mapper's geometry apart from drawing: mesh density, the level a body's size
// needs, the cull margin, the tiles of a coarser level, texture coordinates, the triangles
// of a quad and the software shading codes.
#include <gtest/gtest.h>

#include <cmath>

#include "solarsystem/surface/planet_mapper.h"
#include "solarsystem/surface/planet_surface_chunker.h"

namespace {

TEST(PlanetMapperMesh, MeshRowsFollowTheSizeWithinTwelveAndThreeHundred) {
    struct Case {
        double size;
        int32_t rows;
    } cases[] = {
        {0.0, 12},                              // below 12: 12
        {4.0, 12},
        {(13.5 / 1.3) * (13.5 / 1.3), 14},     // 13 is odd: 14
        {(20.2 / 1.3) * (20.2 / 1.3), 20},
        {(299.5 / 1.3) * (299.5 / 1.3), 300},  // 299: 300
        {1.0e6, 300},                           // above 300: 300
    };
    for (const Case& c : cases) EXPECT_EQ(TPlanetMapper::MeshRows(c.size), c.rows) << c.size;
}

TEST(PlanetMapperMesh, LevelSizeGrowsAsTheObserverNearsTheSurface) {
    // Far away the size is about the disc's diameter.
    EXPECT_NEAR(TPlanetMapper::LevelSizeFor(100.0, 1000.0, 1.0), 100.07, 0.01);
    // On or inside the surface the height counts as a thousandth of the radius.
    EXPECT_DOUBLE_EQ(TPlanetMapper::LevelSizeFor(10.0, 1.0, 1.0), 7010.0);
    EXPECT_DOUBLE_EQ(TPlanetMapper::LevelSizeFor(10.0, 0.5, 1.0), (0.7 * 2 + 1.0) * 10.0);
}

TEST(PlanetMapperMesh, CullMarginIsOneEquatorialQuadWideAndOnePixelOnTheSurface) {
    EXPECT_EQ(TPlanetMapper::CullMargin(1.0, 2.0, 100, 1000.0), 62);   // 2π/100 rad × 1000 px
    EXPECT_EQ(TPlanetMapper::CullMargin(1.0, 1.0, 100, 1000.0), 1) << "observer on the surface";
    EXPECT_EQ(TPlanetMapper::CullMargin(1.0, 0.9, 100, 1000.0), 1) << "inside the body";
    EXPECT_EQ(TPlanetMapper::CullMargin(1.0, 1.0 + 1e-12, 10, 1000.0), 1310700);
    EXPECT_EQ(TPlanetMapper::CullMargin(1.0, 1e6, 100, 1.0), 1) << "less than a pixel";
}

TEST(PlanetMapperMesh, ACoarserLevelsTileCoversTheBaseTiles) {
    struct Case {
        int32_t baseTile, baseTiles, levelTiles, tile;
    } cases[] = {
        {3, 4, 2, 2}, {2, 4, 2, 1}, {4, 4, 4, 4}, {4, 4, 1, 1},
        {3, 2, 4, 0},   // a level finer than the base cannot cover: no division by zero
        {1, 1, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TPlanetMapper::CoveringTile(c.baseTile, c.baseTiles, c.levelTiles), c.tile)
            << c.baseTile << " of " << c.baseTiles << " in " << c.levelTiles;
}

TEST(PlanetMapperMesh, EachLevelTileSpansZeroToOne) {
    float st[4][2];
    // 96 quad columns over a level of 4 tile columns: 24 quads a tile; 48 rows over 2 tiles.
    TPlanetMapper::TileTexCoords(96, 48, 4, 2, 30, 25, st);
    EXPECT_FLOAT_EQ(st[0][0], 6.0f / 24);   // k00
    EXPECT_FLOAT_EQ(st[0][1], 1.0f / 24);
    EXPECT_FLOAT_EQ(st[1][0], 7.0f / 24);   // k10: one quad east
    EXPECT_FLOAT_EQ(st[2][1], 2.0f / 24);   // k01: one quad south, t grows southward
    EXPECT_FLOAT_EQ(st[3][0], 7.0f / 24);
    EXPECT_FLOAT_EQ(st[3][1], 2.0f / 24);
    TPlanetMapper::TileTexCoords(96, 48, 4, 2, 47, 47, st);
    EXPECT_FLOAT_EQ(st[3][0], 1.0f) << "the last quad of a tile ends at its edge";
    EXPECT_FLOAT_EQ(st[3][1], 1.0f);
}

TSurfaceCorner Corner(float h, float v, float nz, float sunCosine) {
    TSurfaceCorner c;
    c.point = FPoint{v, h};
    c.normal[2] = nz;
    c.normal[0] = std::sqrt(1 - nz * nz);
    c.sunCosine = sunCosine;
    return c;
}

TEST(PlanetMapperMesh, AQuadMakesTwoTrianglesShadedOnTheDaySideOnly) {
    const TSurfaceCorner k[4] = {Corner(0, 0, -1, -1.0f), Corner(10, 0, -1, -0.5f), Corner(0, 10, -1, 0.3f),
                                 Corner(10, 10, -1, 0.0f)};
    const float st[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const float view[3] = {0, 0, 1};   // looking along +z: normals of -z face the observer
    std::vector<TSurfaceTriangle> out;
    TPlanetMapper::AppendQuad(k, st, view, out);
    ASSERT_EQ(out.size(), 2u);
    // (k00, k01, k11), then (k00, k11, k10).
    EXPECT_EQ(out[0].v[1].y, 10.0f);
    EXPECT_EQ(out[0].v[1].x, 0.0f);
    EXPECT_EQ(out[1].v[2].x, 10.0f);
    EXPECT_EQ(out[1].v[2].y, 0.0f);
    EXPECT_FLOAT_EQ(out[0].v[0].shade, 1.0f);
    EXPECT_FLOAT_EQ(out[1].v[2].shade, 0.5f);
    EXPECT_FLOAT_EQ(out[0].v[1].shade, 0.0f) << "the night side has no sunlight";
    EXPECT_FLOAT_EQ(out[0].v[1].t, 1.0f);
    // A quad turned away from the observer sorts before one that faces it.
    const TSurfaceCorner away[4] = {Corner(0, 0, 0.2f, 0), Corner(1, 0, 0.2f, 0), Corner(0, 1, 0.2f, 0),
                                    Corner(1, 1, 0.2f, 0)};
    std::vector<TSurfaceTriangle> back;
    TPlanetMapper::AppendQuad(away, st, view, back);
    EXPECT_LT(back[0].key, out[0].key);
}

class PlanetMapperShading : public ::testing::Test {
protected:
    void SetUp() override {
        saved = TPlanetMapper::GetSurfaceContrast();
        TPlanetMapper::SetSurfaceContrast(0.4);
    }
    void TearDown() override { TPlanetMapper::SetSurfaceContrast(saved); }
    double saved = 0;
};

TEST_F(PlanetMapperShading, ShadeCodesGoThroughTheToneTable) {
    // With the default tone strength: T[0] 0, T[128] 145, T[192] 203, T[255] 255.
    const TShadeCodes dark = TPlanetMapper::ShadeCodes(0.0, 1.0f, 0.5f, 0.0f, 0.0f);
    EXPECT_EQ(dark.mode, 600);
    EXPECT_EQ(dark.packed, (255u << 24) | (145u << 16) | (0u << 8) | 0u);
    const TShadeCodes half = TPlanetMapper::ShadeCodes(0.5, 0.5f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(half.packed >> 24, 203u) << "the strength widens the lit range";
    EXPECT_EQ((half.packed >> 16) & 0xFF, 255u) << "never past 255";
    const TShadeCodes bright = TPlanetMapper::ShadeCodes(0.995, 0.1f, 0.2f, 0.3f, 0.0f);
    EXPECT_EQ(bright.mode, 100) << "above 0.99 the texture is drawn unshaded";
    EXPECT_EQ(bright.packed, 0u);
}

}  // namespace
