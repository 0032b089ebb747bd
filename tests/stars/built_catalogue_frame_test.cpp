// One software frame of the built catalogue: the bright stars of Orion lie at their computed
// screen points, read back from the frame's pixels.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/os/memory_margin.h"
#include "render/pixels/pixel_formats.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "stars/star_test_support.h"
#include "support/test_environment.h"

namespace {

using namespace star_test;

TEST(BuiltCatalogueFrame, BrightStarsLightTheirComputedPoints) {
    constexpr int32_t kWidth = 640, kHeight = 480;
    TStarLH handler;
    handler.AddDI(OpenCatalogue(caelix_test::ProgramFolder() + "Stars.dat", true));
    ASSERT_EQ(handler.CountCatalogues(), 1u);
    TStarLayer layer(nullptr, &handler);
    std::vector<uint8_t> memory(size_t(kWidth) * kHeight * 4, 0);
    TPixelBlock block;
    block.base = memory.data();
    block.rowBytes = kWidth * 4;
    block.width = kWidth;
    block.height = kHeight;
    block.format = kPixelFormatBGRA;
    block.pixelShift = 2;
    TPixelStarCanvas canvas(block);
    TTestProjection projection(83.8, 0, 40, kWidth, kHeight);   // Orion
    TStarFrame frame;
    frame.projection = &projection;
    frame.canvas = &canvas;
    frame.colours = &GetProgramStarColors();
    frame.pixelFormat = kPixelFormatBGRA;
    frame.view = projection.View();
    frame.levelLimit = 650;
    frame.sizeReference = 650;
    frame.centuriesTT = 0.26;   // 2026
    layer.DrawFrame(frame, false);
    EXPECT_GT(layer.GetStarsDrawn(), 300);

    auto brightness = [&](double ra, double dec) {
        FPoint p;
        projection.ProjectFromFrame(4, Direction(ra, dec), p);
        const uint8_t* pixel = &memory[size_t(int32_t(p.v)) * kWidth * 4 + size_t(int32_t(p.h)) * 4];
        return int(pixel[0]) + pixel[1] + pixel[2];
    };
    // Betelgeuse, Rigel, Bellatrix and the belt star Alnilam.
    EXPECT_GT(brightness(88.7929, 7.4071), 300);
    EXPECT_GT(brightness(78.6345, -8.2016), 300);
    EXPECT_GT(brightness(81.2828, 6.3497), 300);
    EXPECT_GT(brightness(84.0534, -1.2019), 300);
    // Betelgeuse is red: more red than blue; Rigel is blue-white: more blue than red.
    FPoint p;
    projection.ProjectFromFrame(4, Direction(88.7929, 7.4071), p);
    const uint8_t* betelgeuse = &memory[size_t(int32_t(p.v)) * kWidth * 4 + size_t(int32_t(p.h)) * 4];
    EXPECT_GT(betelgeuse[2], betelgeuse[0]);
    projection.ProjectFromFrame(4, Direction(78.6345, -8.2016), p);
    const uint8_t* rigel = &memory[size_t(int32_t(p.v)) * kWidth * 4 + size_t(int32_t(p.h)) * 4];
    EXPECT_GE(rigel[0], rigel[2]);
    // An empty patch of sky between them stays dark.
    EXPECT_LT(brightness(86.0, 3.0), 60);
}

}  // namespace

namespace {

using namespace star_test;

class TNoCanvas : public TStarCanvas {
public:
    void DrawStarDisc(FPoint, float, uint32_t, bool) override { ++discs; }
    int32_t discs = 0;
};

int32_t ResidentChunks(const THTStarsDI& di) {
    int32_t n = 0;
    for (int32_t k = 0; k < di.ChunkCount(); ++k) n += di.IsResident(k) ? 1 : 0;
    return n;
}

TEST(BuiltCatalogueFrame, ReadChunkByChunkFramesPurgeWhatTheViewLeftBehind) {
    TStarLH handler;
    handler.AddDI(OpenCatalogue(caelix_test::ProgramFolder() + "Stars.dat", false));
    ASSERT_EQ(handler.CountCatalogues(), 1u);
    auto& di = static_cast<THTStarsDI&>(*handler.GetCatalogue(0));
    ASSERT_FALSE(di.IsMapped());
    TStarLayer layer(nullptr, &handler);
    TNoCanvas canvas;
    auto draw = [&](TTestProjection& projection) {
        TStarFrame frame;
        frame.projection = &projection;
        frame.canvas = &canvas;
        frame.view = projection.View();
        frame.levelLimit = 1200;
        frame.sizeReference = 1200;
        layer.DrawFrame(frame, false);
    };
    TTestProjection orion(83.8, 0, 60, 800, 600), scorpius(250, -30, 60, 800, 600);
    draw(orion);
    const int32_t first = layer.GetChunksLoaded();
    EXPECT_GT(first, 0);
    EXPECT_EQ(ResidentChunks(di), first);
    const int32_t orionDiscs = canvas.discs;
    // The same view again draws the same stars from memory.
    canvas.discs = 0;
    draw(orion);
    EXPECT_EQ(layer.GetChunksLoaded(), 0);
    EXPECT_EQ(canvas.discs, orionDiscs);
    // Elsewhere: the missing chunks are read after the purge, which frees what Orion used.
    draw(scorpius);
    const int32_t second = layer.GetChunksLoaded();
    EXPECT_GT(second, 0);
    EXPECT_LT(ResidentChunks(di), first + second);
    // Trimming against a small memory frees every chunk the last frame did not use.
    const int32_t before = ResidentChunks(di);
    const uint64_t recorded = GetRecordedPhysicalMemory();
    RecordPhysicalMemory(1000);
    draw(orion);
    di.TrimCache(true);
    RecordPhysicalMemory(recorded);
    EXPECT_LT(ResidentChunks(di), before + layer.GetChunksLoaded());
    for (int32_t k = 0; k < di.ChunkCount(); ++k) {
        if (di.IsResident(k)) {
            EXPECT_EQ(di.GetChunkState(k), TMetaChunkedDI::kUsed) << k;
        }
    }
}

}  // namespace
