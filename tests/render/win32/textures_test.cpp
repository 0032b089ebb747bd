// Image buffers, texture upload with its alpha handling, textures on both paths and the
// texture budget evicting and reloading.
#include "opengl_fixture.h"
#include "foundation/core/exceptions.h"
#include "render/opengl/image_buffers.h"
#include "render/opengl/texture.h"
#include "render/pixels/pixel_formats.h"
#include "render/port/tavrin_gdi.h"
#include "support/test_environment.h"
#include <cstring>

namespace gl_test {
namespace {

TEST(ImageBufferRules, RoundToPowerOfTwo) {
    struct Case {
        int32_t v, mode, limit, expected;
    };
    // Mode 2 goes to the nearest power of two and a tie goes down: 384 is halfway between 256 and
    // 512 and gives 256, while 385 gives 512. Mode 1 leaves 300 as it is, and mode 4 does not keep
    // an exact power: 64 becomes 128.
    for (const Case& c : {Case{300, 2, 4096, 256}, Case{384, 2, 4096, 256}, Case{385, 2, 4096, 512},
                          Case{5000, 2, 4096, 4096}, Case{64, 4, 0, 128}, Case{300, 3, 0, 256}, Case{300, 1, 0, 300},
                          Case{1, 7, 0, 128}, Case{1, 11, 0, 0}})
        EXPECT_EQ(RoundToPowerOfTwo(c.v, c.mode, c.limit), c.expected) << c.v << " mode " << c.mode;
}

TEST(ImageBufferRules, BuffersArePowersOfTwoWithinTheAreaBound) {
    const int32_t saved = gMaxTextureEdge;
    gMaxTextureEdge = 512;
    struct Case {
        int32_t w, h, ew, eh;
    };
    // The edge value does not cap a single side: with it at 512, widths of 1024 and 2048 still
    // come out for the flatter shapes. The square one is cut to 512 x 512, although 1000 lies
    // nearer to 1024. A height of 10 goes down to 8.
    for (const Case& c : {Case{1000, 1000, 512, 512}, Case{2000, 1000, 1024, 512}, Case{3000, 10, 2048, 8}}) {
        std::unique_ptr<TImageBuffer> buffer;
        ASSERT_TRUE(ComputeTextureSize(c.w, c.h, buffer, true, false));
        EXPECT_EQ(buffer->pixels.width, c.ew) << c.w;
        EXPECT_EQ(buffer->pixels.height, c.eh) << c.w;
        // Four bytes per pixel and one row more than the height: 512 x 512 takes 512 * 4 * 513 =
        // 1050624 bytes.
        EXPECT_EQ(buffer->memory.size(), size_t(c.ew) * 4 * (c.eh + 1)) << "one spare row";
    }
    std::unique_ptr<TImageBuffer> bordered;
    // With the power-of-two flag off and the border flag on, the width grows by two, from 10 to
    // 12.
    ASSERT_TRUE(ComputeTextureSize(10, 6, bordered, false, true));
    EXPECT_EQ(bordered->pixels.width, 12);
    // The pointer still holds the 12-wide buffer when this call starts, so the null below shows
    // that a refused size also drops the earlier buffer.
    EXPECT_FALSE(ComputeTextureSize(0, 6, bordered, false, false));
    EXPECT_EQ(bordered, nullptr);
    gMaxTextureEdge = saved;
}

// A 2 x 1 'RGBA' block of the given pixels (bytes r, g, b, a).
struct SmallBlock {
    explicit SmallBlock(std::initializer_list<uint8_t> bytes, uint32_t format = kPixelFormatRGBA, int width = 2)
        : memory(bytes) {
        // The block points into this object's own vector, so it stays valid only while the vector
        // is not resized; a copy of the struct would still point at the first one's bytes.
        block.base = memory.data();
        block.width = width;
        block.height = 1;
        block.format = format;
        block.pixelShift = format == kPixelFormatRGBA || format == kPixelFormatBGRA ? 2 : 1;
        // The shift is the power of two of the bytes per pixel: two RGBA pixels take 2 << 2 = 8
        // bytes, two 16-bit ones 2 << 1 = 4.
        block.rowBytes = width << block.pixelShift;
    }
    std::vector<uint8_t> memory;
    TPixelBlock block;
};

TEST(ImageBufferPixels, BlackBecomesTransparentAndAnyColourOpaque) {
    // Both alphas start out wrong on purpose, 77 on the black pixel and 0 on the nearly black one,
    // so the results can only come from the colour; a red of 1 is enough to count as opaque.
    SmallBlock pixels{0, 0, 0, 77, 1, 0, 0, 0};
    ASSERT_TRUE(MakeAlphaFromColour(&pixels.block, false));
    EXPECT_EQ(pixels.memory[3], 0);
    EXPECT_EQ(pixels.memory[7], 255);
    // With the flag set the alpha is graded instead of all or nothing: 30, 60, 90 gives 60, their
    // mean, and white gives 255.
    SmallBlock grey{30, 60, 90, 0, 255, 255, 255, 0};
    ASSERT_TRUE(MakeAlphaFromColour(&grey.block, true));
    EXPECT_EQ(grey.memory[3], 60);
    EXPECT_EQ(grey.memory[7], 255);
    SmallBlock padded{1, 2, 3, 4, 5, 6, 7, 8};
    // The row still takes 8 bytes but now holds one pixel of 4, which leaves 4 bytes of padding.
    padded.block.width = 1;   // rows with padding are refused
    EXPECT_FALSE(MakeAlphaFromColour(&padded.block, false));
}

TEST(ImageBufferPixels, SubtractingTheMeanOfUniformGreyLeavesBlack) {
    SmallBlock grey{128, 128, 128, 255, 128, 128, 128, 255};
    ASSERT_TRUE(SubtractMeanColour(&grey.block));
    EXPECT_EQ(grey.memory, (std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 255}));
    // Each channel has its own mean: red averages (200 + 0) / 2 = 100, so 200 becomes 100. The
    // second pixel would fall to -100 and stops at 0 instead of wrapping round. Alpha 9 is left
    // alone.
    SmallBlock mixed{200, 0, 100, 9, 0, 0, 0, 9};
    ASSERT_TRUE(SubtractMeanColour(&mixed.block));
    EXPECT_EQ(mixed.memory[0], 100);
    EXPECT_EQ(mixed.memory[4], 0);
    EXPECT_EQ(mixed.memory[3], 9);
}

TEST(ImageBufferPixels, A565MapIsInvertedButNotUploaded) {
    // Low byte first, these are the 16-bit pixels 0xF800 and 0xFFFF. Inverted they are 0x07FF and
    // 0x0000, stored as FF 07 00 00.
    SmallBlock pixels{0x00, 0xF8, 0xFF, 0xFF};
    // The constructor set the block up as RGBA, so format, shift and row length have to change
    // together: two pixels of 2 bytes make a row of 4.
    pixels.block.format = kPixelFormatL565;
    pixels.block.pixelShift = 1;
    pixels.block.rowBytes = 4;
    uint32_t type = 0, format = 0, texture = 0;
    EXPECT_FALSE(PixelFormatToGL(&pixels.block, type, format));
    EXPECT_FALSE(UploadTexture(false, false, &pixels.block, texture));
    EXPECT_EQ(texture, 0u);
    ASSERT_TRUE(ConvertPixelsForTexture(&pixels.block));
    EXPECT_EQ(pixels.memory, (std::vector<uint8_t>{0xFF, 0x07, 0x00, 0x00}));
}

TEST(ImageBufferRules, PresetsMapToRasteriserModesAndTransferModesToPresets) {
    const std::pair<int32_t, int32_t> modes[] = {{0, 100}, {8, 100}, {1, 200}, {9, 200}, {2, 400},
                                                 {16, 400}, {6, 600}, {7, 600}, {12, 100}};
    for (auto [preset, mode] : modes) EXPECT_EQ(TextureSizeForLevel(preset, 1.0), mode) << preset;
    // For preset 5 the second argument decides as well: the mode switches between 0.96 and 0.97.
    EXPECT_EQ(TextureSizeForLevel(5, 0.96), 400);
    EXPECT_EQ(TextureSizeForLevel(5, 0.97), 100);
    // Transfer modes 0 and 36 give presets 5 and 9, the pairs that the DrawQuad tests below pass
    // together.
    const std::pair<int16_t, int32_t> presets[] = {{0, 5}, {32, 4}, {35, 4}, {36, 9}, {37, 3}, {33, 4}};
    for (auto [transfer, preset] : presets) EXPECT_EQ(MapImageFormatCode(transfer), preset) << transfer;
}

// ---- the budget ----------------------------------------------------------------------------

class TextureBudgetTest : public testing::Test {
protected:
    // The list is one shared object, so it is reset on both sides of a test to keep budgets and
    // counts from reaching the next one.
    void SetUp() override { TTextureBudgetList::Get().ResetForTesting(); }
    void TearDown() override { TTextureBudgetList::Get().ResetForTesting(); }
    // A texture counted as `mb` megabytes, last used at `when`.
    std::unique_ptr<TTexture> Counted(double mb, double when) {
        auto t = std::make_unique<TTexture>();
        // Size and time of use have to be set before Register, which adds the size to the total
        // and may evict at once by age. The caller owns the texture; the list does not keep it
        // alive.
        t->SetByteSizeForTesting(mb * 1048576.0);
        t->SetLastUsedForTesting(when);
        TTextureBudgetList::Get().Register(t.get());
        return t;
    }
};

TEST_F(TextureBudgetTest, BudgetsHaveTheirFloors) {
    TTextureBudgetList& list = TTextureBudgetList::Get();
    list.SetBudget(4);
    EXPECT_EQ(list.BudgetMB(), 8.0);
    // The share depends on the amount of memory: 256 gives 0.4 of it, 102.4, and 1024 gives 0.7,
    // 716.8. For 128 the result is 42, not the 51.2 that 0.4 would give.
    list.SetBudgetFromMemory(256);
    EXPECT_NEAR(list.BudgetMB(), 102.4, 1e-9);
    list.SetBudgetFromMemory(128);
    EXPECT_EQ(list.BudgetMB(), 42.0);
    list.SetBudgetFromMemory(1024);
    EXPECT_NEAR(list.BudgetMB(), 716.8, 1e-9);
}

TEST_F(TextureBudgetTest, AnOverrunReleasesTheLeastRecentlyUsedUntil2MBMoreAreFree) {
    TTextureBudgetList& list = TTextureBudgetList::Get();
    list.SetBudget(16);
    std::vector<std::unique_ptr<TTexture>> old;
    // 15.5 MB: the oldest are 1 MB each, then one of 12.5 MB used recently.
    for (int i = 0; i < 3; ++i) old.push_back(Counted(1.0, 10.0 + i));
    old.push_back(Counted(12.5, 50.0));
    EXPECT_NEAR(list.UsedMB(), 15.5, 1e-9);
    // The total reaches 16.5 and has to come down to 14. Two releases leave 14.5, so a third is
    // needed and 13.5 remain. The choice goes by last use, not size, which is why the 12.5 MB
    // texture stays.
    auto fresh = Counted(1.0, 60.0);
    // 0.5 MB over plus 2 MB: the three oldest (3 MB) go.
    EXPECT_FALSE(list.Contains(old[0].get()));
    EXPECT_FALSE(list.Contains(old[2].get()));
    EXPECT_TRUE(list.Contains(old[3].get()));
    EXPECT_TRUE(list.Contains(fresh.get()));
    EXPECT_NEAR(list.UsedMB(), 13.5, 1e-9);
    // An evicted texture goes back to the untried state, so it can be loaded again, unlike one
    // whose file failed.
    EXPECT_EQ(old[0]->GetState(), TTexture::kNotTried);
}

TEST_F(TextureBudgetTest, TheTextureBeingRegisteredIsNeverEvicted) {
    TTextureBudgetList& list = TTextureBudgetList::Get();
    list.SetBudget(8);
    auto recent = Counted(4.0, 100.0);
    // 4 + 6 = 10 MB is 2 over the budget. By age this texture would go first, but it is the one
    // being registered, so the more recently used one is released and 6 MB remain.
    auto oldest = Counted(6.0, 1.0);   // used longest ago, and the one that overruns
    EXPECT_TRUE(list.Contains(oldest.get()));
    EXPECT_FALSE(list.Contains(recent.get()));
    EXPECT_NEAR(list.UsedMB(), 6.0, 1e-9);
}

TEST_F(TextureBudgetTest, ReleaseLowersTheCountAndNoRegistrationIsLost) {
    TTextureBudgetList& list = TTextureBudgetList::Get();
    list.SetBudget(1000);
    auto t = Counted(2.0, 1.0);
    // Releasing the image takes its 2 MB off the total while the texture object lives on;
    // registering it again at 3 MB must then give 3, not 5.
    t->ReleaseImage();
    EXPECT_NEAR(list.UsedMB(), 0.0, 1e-9);
    t->SetByteSizeForTesting(3 * 1048576.0);
    list.Register(t.get());   // counted again, not twice
    EXPECT_NEAR(list.UsedMB(), 3.0, 1e-9);
    std::vector<std::unique_ptr<TTexture>> many;
    // All of them together hold about 0.4 MB, far below the budget of 1000, so nothing is evicted
    // and the count is 4001 plus the first texture.
    for (int i = 0; i < 4001; ++i) many.push_back(Counted(0.0001, 2.0 + i));
    EXPECT_EQ(list.Count(), 4002u);
    // Destroying a texture takes it out of the list, so no pointer to a dead object stays behind.
    many.clear();
    EXPECT_EQ(list.Count(), 1u);
}

// ---- textures through OpenGL ---------------------------------------------------------------

class OpenGLTextureTest : public OpenGLTest {
protected:
    void SetUp() override {
        OpenGLTest::SetUp();
        TTextureBudgetList::Get().ResetForTesting();
    }
    void TearDown() override {
        TTextureBudgetList::Get().ResetForTesting();
        OpenGLTest::TearDown();
    }
    FSSpec Solid(const char* name, int w, int h, uint32_t rgb) {
        FSSpec spec;
        MakeFileSpecFromPath(WriteSolidImage(folder + name, w, h, rgb).c_str(), &spec);
        return spec;
    }
};

TEST_F(OpenGLTextureTest, AnImageUploadsAndDrawsWithItsPresets) {
    const FSSpec red = Solid("red.png", 300, 100, 0xFF0000);
    BeginBlackFrame();
    TTexture texture;
    ASSERT_TRUE(texture.LoadImageFile(red, TTexture::kFull, 0, true));
    EXPECT_NE(texture.GetGLTexture(), 0u);
    EXPECT_EQ(texture.GetBounds().right, 300);   // the natural size, not the texture's
    // 300 x 100 is stored as 256 x 128, the nearest powers of two, at 4 bytes per pixel: 131072
    // bytes.
    EXPECT_EQ(texture.GetByteSize(), 256.0 * 128 * 4);
    // FRect takes top, left, bottom, right, so this covers columns 10 to 100 and rows 10 to 40,
    // while Pixel takes the column first; column 150 lies outside.
    texture.DrawQuad(FRect(10, 10, 40, 100), FRect(texture.GetBounds()), 5, 0);
    EXPECT_TRUE(ColourNear(Pixel(50, 25), 0xFF0000));
    EXPECT_TRUE(ColourNear(Pixel(150, 25), 0));
    drawer->EndFrame();
}

TEST_F(OpenGLTextureTest, BlackIsTransparentUnderTheAlphaTestPreset) {
    const FSSpec black = Solid("black.png", 64, 64, 0x000000);
    BeginBlackFrame();
    drawer->SetMode(5);
    // Blue lies underneath so that a pixel left out can be told from a black one that was drawn.
    drawer->FillRect(FRect(0, 0, 100, 200), TFloatColour(0, 0, 1, 1));
    TTexture texture;
    ASSERT_TRUE(texture.LoadImageFile(black, TTexture::kFull, 0, false));
    texture.DrawQuad(FRect(10, 10, 50, 50), FRect(texture.GetBounds()), 9, 36);
    EXPECT_TRUE(ColourNear(Pixel(30, 30), 0x0000FF)) << "alpha 0 is kept out";
    texture.DrawQuad(FRect(10, 10, 50, 50), FRect(texture.GetBounds()), 5, 0);
    EXPECT_TRUE(ColourNear(Pixel(30, 30), 0x000000));
    drawer->EndFrame();
}

TEST_F(OpenGLTextureTest, AFailedFileIsNotTriedAgain) {
    FSSpec missing;
    MakeFileSpecFromPath((folder + "none.png").c_str(), &missing);
    drawer->BeginFrame();
    TTexture texture;
    EXPECT_FALSE(texture.LoadImageFile(missing, TTexture::kFull, 0, true));
    EXPECT_EQ(texture.GetState(), fnfErr);
    // The file exists from here on, so the second refusal comes from the state kept in the
    // texture, not from the disk.
    WriteSolidImage(folder + "none.png", 8, 8, 0xFFFFFF);
    EXPECT_FALSE(texture.LoadImageFile(missing, TTexture::kFull, 0, true));
    drawer->EndFrame();
}

// Under a tiny budget the textures evict each other and reload when drawn again.
TEST_F(OpenGLTextureTest, EvictedTexturesReloadWhenDrawn) {
    TTextureBudgetList::Get().SetBudget(8);   // each 1024 x 512 picture holds 2 MB
    const uint32_t colours[5] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFF00FF, 0xFFFF00};
    BeginBlackFrame();
    std::vector<std::unique_ptr<TTexture>> textures;
    for (int i = 0; i < 5; ++i) {
        textures.push_back(std::make_unique<TTexture>());
        const FSSpec spec = Solid(("t" + std::to_string(i) + ".png").c_str(), 1024, 512, colours[i]);
        ASSERT_TRUE(textures.back()->LoadImageFile(spec, TTexture::kFull, 0, false));
        // The times are set by hand so that age follows the order of creation and does not depend
        // on the clock. Four pictures fill the 8 MB; the fifth makes 10, and the oldest has to go.
        textures.back()->SetLastUsedForTesting(double(i + 1));
    }
    EXPECT_EQ(textures[0]->GetGLTexture(), 0u) << "the oldest was released";
    EXPECT_LE(TTextureBudgetList::Get().UsedMB(), 8.0);
    // Drawing is enough to bring the released picture back: the texture name is nonzero again
    // without another call to LoadImageFile.
    textures[0]->DrawQuad(FRect(0, 0, 50, 50), FRect(textures[0]->GetBounds()), 5, 0);
    EXPECT_NE(textures[0]->GetGLTexture(), 0u);
    EXPECT_TRUE(ColourNear(Pixel(25, 25), 0xFF0000));
    textures[4]->DrawQuad(FRect(0, 60, 50, 110), FRect(textures[4]->GetBounds()), 5, 0);
    EXPECT_TRUE(ColourNear(Pixel(85, 25), 0xFFFF00));
    drawer->EndFrame();
}

TEST_F(OpenGLTextureTest, ImageQuadThroughThePortModulatesByAlpha) {
    const FSSpec white = Solid("white.png", 64, 64, 0xFFFFFF);
    BeginBlackFrame();
    TTexture texture;
    ASSERT_TRUE(texture.LoadImageFile(white, TTexture::kFull, 0, false));
    const FPoint t[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    // FPoint takes v before h, so the corners run top left, bottom left, bottom right, top right.
    // Half of white over black gives about 0x80 in each channel, within the tolerance of 8.
    TTavrinGDI::Get().DrawImageQuad(&texture, 5, 0.5, FPoint{10, 10}, FPoint{50, 10}, FPoint{50, 50}, FPoint{10, 50},
                                    nullptr, t, nullptr);
    EXPECT_TRUE(ColourNear(Pixel(30, 30), 0x808080, 8));
    drawer->EndFrame();
}

// ---- textures on the GDI path --------------------------------------------------------------

TEST_F(OpenGLTextureTest, WithoutADrawerTheImageIsHeldAsASurfaceAtTheAskedResolution) {
    const FSSpec spec = Solid("gdi.png", 400, 200, 0x00FF00);
    // No frame is begun before loading, unlike in the OpenGL tests above, and the image ends up in
    // a bitmap with no texture name.
    TTexture texture;
    ASSERT_TRUE(texture.LoadImageFile(spec, TTexture::kQuarter, 0, true));
    EXPECT_EQ(texture.GetGLTexture(), 0u);
    ASSERT_NE(texture.GetBitmap(), nullptr);
    // The bounds describe the held surface, a quarter of 400 x 200; the scaled extent gives back
    // the picture's full size, so drawing code must not mix the two.
    EXPECT_EQ(texture.GetBounds().right, 100);
    EXPECT_EQ(texture.GetBounds().bottom, 50);
    EXPECT_EQ(texture.GetScaledExtent().h, 400);
    EXPECT_EQ(texture.GetScaledExtent().v, 200);
    TRGBColor colour;
    texture.GetBitmap()->GetColorAt(50, 25, colour);
    EXPECT_GT(colour.Green(), 0xF000);
    EXPECT_LT(colour.Red(), 0x1000);
    EXPECT_TRUE(TTextureBudgetList::Get().Contains(&texture));
}

TEST_F(OpenGLTextureTest, ImageQuadWithoutADrawerGoesIntoTheSurface) {
    const FSSpec spec = Solid("quad.png", 32, 32, 0xFF0000);
    TTexture texture;
    ASSERT_TRUE(texture.LoadImageFile(spec, TTexture::kFull, 0, false));
    TScreenEnvironment surface;
    ASSERT_TRUE(surface.Allocate(2, QDRect{0, 0, 60, 60}, QDPoint{}, kPixelFormatBGRA));
    surface.EraseToBlack();
    TTavrinGDI& port = TTavrinGDI::Get();
    const FPoint t[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    port.DrawImageQuad(&texture, 5, 1.0, FPoint{10, 10}, FPoint{40, 10}, FPoint{40, 40}, FPoint{10, 40}, &surface, t,
                       nullptr);
    TRGBColor colour;
    surface.GetColorAt(25, 25, colour);
    EXPECT_GT(colour.Red(), 0xF000);
    surface.GetColorAt(50, 50, colour);
    EXPECT_EQ(colour.Red(), 0);
    // A turned square (a diamond) goes through the rasteriser.
    surface.EraseToBlack();
    port.DrawImageQuad(&texture, 5, 0.99, FPoint{10, 30}, FPoint{30, 10}, FPoint{50, 30}, FPoint{30, 50}, &surface, t,
                       nullptr);
    surface.GetColorAt(30, 30, colour);
    EXPECT_GT(colour.Red(), 0xD000);
    // This point is inside the diamond's bounding box, 10 to 50 each way, but outside the diamond:
    // it is 18 + 18 = 36 from the centre counted along both axes, and the edge is at 20. Filling
    // the whole box would turn it red.
    surface.GetColorAt(12, 12, colour);
    EXPECT_EQ(colour.Red(), 0);
}

TEST_F(OpenGLTextureTest, ImageFilesDrawScaledThroughThePort) {
    const FSSpec spec = Solid("file.png", 8, 8, 0x0000FF);
    TScreenEnvironment surface;
    ASSERT_TRUE(surface.Allocate(2, QDRect{0, 0, 40, 40}, QDPoint{}, kPixelFormatBGRA));
    surface.EraseToBlack();
    surface.BeginDrawing();
    TTavrinGDI::Get().DrawImageFile(spec, FRect(5, 5, 25, 25));
    FSSpec empty;
    EXPECT_THROW(TTavrinGDI::Get().DrawImageFile(empty, FRect(5, 5, 25, 25)), LException);
    surface.FinishDrawing();
    // GDI may still hold drawing calls in its batch, so they are flushed before the surface's
    // pixels are read directly.
    GdiFlush();
    TRGBColor colour;
    surface.GetColorAt(15, 15, colour);
    EXPECT_GT(colour.Blue(), 0xF000);
    surface.GetColorAt(30, 30, colour);
    EXPECT_EQ(colour.Blue(), 0);
}

// Blended modes on GDI: black is clear and any colour covers what lies below, as on the
// OpenGL path; a copy mode takes every pixel.
TEST_F(OpenGLTextureTest, BlendedModesWithoutADrawerKeepBlackClear) {
    PictPixels image;
    image.width = 2;
    image.height = 1;
    // Stretched to 40 columns, the black pixel covers the left 20 and the coloured one the right
    // 20, so columns 10 and 30 sample the middle of each half.
    image.pixels = {0x000000, 0x2060A0};
    const std::string path = folder + "half.png";
    WriteImage(path, image);
    FSSpec spec;
    MakeFileSpecFromPath(path.c_str(), &spec);
    TTexture texture;
    ASSERT_TRUE(texture.LoadImageFile(spec, TTexture::kFull, 0, false));
    ASSERT_EQ(texture.GetGLTexture(), 0u);
    struct Case {
        int16_t mode;
        uint16_t left;   // red level where the picture is black
    };
    // Mode 258 leaves the grey showing where the picture is black; mode 0 copies the black over
    // it.
    for (const Case& c : {Case{258, 0x8080}, Case{0, 0}}) {
        TScreenEnvironment surface;
        ASSERT_TRUE(surface.Allocate(2, QDRect{0, 0, 20, 40}, QDPoint{}, kPixelFormatBGRA));
        surface.BeginDrawing();
        const TRGBColor grey(0x8080, 0x8080, 0x8080);
        TTavrinGDI::Get().SetDrawColor(&grey);
        TTavrinGDI::Get().FillRectNoOutline(FRect(0, 0, 20, 40));
        texture.DrawAt(QDRect{0, 0, 20, 40}, c.mode);
        surface.FinishDrawing();
        GdiFlush();
        TRGBColor colour;
        surface.GetColorAt(10, 10, colour);
        EXPECT_NEAR(colour.Red(), c.left, 0x1800) << "mode " << c.mode;
        surface.GetColorAt(30, 10, colour);
        // Adding would give a red of 0x80 + 0x20 = 0xA0, far outside the tolerance, so this tells
        // covering from adding.
        EXPECT_NEAR(colour.Red(), 0x2020, 0x200) << "mode " << c.mode << ": not added to the grey";
        EXPECT_NEAR(colour.Blue(), 0xA0A0, 0x200) << "mode " << c.mode;
    }
}

}  // namespace
}  // namespace gl_test
