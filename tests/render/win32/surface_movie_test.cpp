// The software frame's pixels added to a movie as frames: compressed with the current
// settings, written and decoded again with the picture where it was drawn; nothing added
// for a rectangle off the surface or an empty surface, and no compression an error.
#include "foundation/core/exceptions.h"
#include "render/movie/avi_writer.h"
#include "render/movie/compression.h"
#include "render/movie/movie_frames.h"
#include "support/test_environment.h"
#include "surface_fixture.h"

namespace render_test {
namespace {

// The brightness (the larger of red, green and blue) of a decoded frame's pixel, v from the top.
int Brightness(const BITMAPINFOHEADER& header, int h, int v) {
    // A zero biClrUsed stands for a full table at 8 bits or fewer, so 8 bits give 256 entries of 4
    // bytes and the pixels start 1024 bytes after the header. Deeper formats with zero have no
    // table to skip.
    const DWORD colourCount = header.biClrUsed != 0 ? header.biClrUsed : header.biBitCount <= 8 ? 1u << header.biBitCount : 0;
    const auto* bits = reinterpret_cast<const uint8_t*>(&header) + header.biSize + colourCount * 4;
    // A positive height means the bottom row is stored first: with 32 rows, v 16 is stored row 15.
    const int row = header.biHeight > 0 ? header.biHeight - 1 - v : v;
    // Rows are padded to four bytes: 3 pixels of 24 bits take 9 bytes and a stride of 12.
    const int stride = (header.biWidth * header.biBitCount / 8 + 3) & ~3;
    const uint8_t* p = bits + row * stride + h * header.biBitCount / 8;
    if (header.biBitCount == 8) {
        const auto* colours = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const uint8_t*>(&header) + header.biSize);
        const RGBQUAD c = colours[p[0]];
        return std::max({c.rgbRed, c.rgbGreen, c.rgbBlue});
    }
    if (header.biBitCount == 16) {
        // Five bits for each colour, low byte first; the largest level is scaled from 0..31 to
        // 0..255, so 16 gives 131.
        const int word = p[0] | p[1] << 8;
        return std::max({word >> 10 & 31, word >> 5 & 31, word & 31}) * 255 / 31;
    }
    return std::max({p[0], p[1], p[2]});
}

using SurfaceMovieTest = DrawingSurfaceTest;

TEST_F(SurfaceMovieTest, TheSurfacesRectangleBecomesAFrameOfTheMovie) {
    Begin(64, 32);
    surface.EraseToBlack();
    const TRGBColor white(0xFFFF, 0xFFFF, 0xFFFF);
    TTavrinGDI::Get().SetDrawColor(&white);
    TTavrinGDI::Get().FillRectNoOutline(FRect(8, 40, 24, 56));
    CompressionSettingsStore().clear();
    std::unique_ptr<UCompression> compression;
    try {
        compression = std::make_unique<UCompression>();
        // Only the format is wanted here, so the pixels are all 0; the size matches the 64 x 32
        // rectangle added below.
        const TMovieFrame format(64, 32, [](int32_t, int32_t) { return 0u; });
        compression->BeginSequence(format.Info());
    } catch (const LException& e) {
        GTEST_FAIL() << "no video compressor takes the frames " << e.GetErrorCode();
    }
    const std::string path = caelix_test::MakeScratchFolder("surface-movie") + "frames.avi";
    TAviWriter movie;
    ASSERT_TRUE(movie.Open(path, compression->Handler(), compression->GetFrameRate(), compression->CompressedFormat()));
    const QDRect all{0, 0, 32, 64};
    // A result of 0 means no error, not that a frame was added, so the frame count is checked as
    // well.
    EXPECT_EQ(surface.AddFrameToMovie(movie, all, 100), 0);
    EXPECT_EQ(surface.AddFrameToMovie(movie, all, 100), 0);
    EXPECT_EQ(movie.FrameCount(), 2);
    EXPECT_EQ(surface.AddFrameToMovie(movie, QDRect{0, 0, 33, 64}, 100), 0);   // off the surface: nothing
    EXPECT_EQ(movie.FrameCount(), 2);
    movie.Close();
    compression->EndSequence();
    compression.reset();

    AVIFileInit();
    PAVISTREAM stream = nullptr;
    ASSERT_EQ(AVIStreamOpenFromFileA(&stream, path.c_str(), streamtypeVIDEO, 0, OF_READ, nullptr), AVIERR_OK);
    EXPECT_EQ(AVIStreamLength(stream), 2);
    PGETFRAME frames = AVIStreamGetFrameOpen(stream, nullptr);
    ASSERT_NE(frames, nullptr);
    // Frames count from 0, so this is the second. The memory belongs to the decoder and has to be
    // read before the decoder is closed.
    const auto* decoded = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(frames, 1));
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->biWidth, 64);
    // The square covers columns 40 to 56 and rows 8 to 24, so this point is its centre; the wide
    // limits leave room for lossy compression.
    EXPECT_GT(Brightness(*decoded, 48, 16), 200);   // inside the white square
    EXPECT_LT(Brightness(*decoded, 16, 16), 60);
    AVIStreamGetFrameClose(frames);
    AVIStreamRelease(stream);
    AVIFileExit();
}

TEST_F(SurfaceMovieTest, WithoutCompressionAddingIsAnErrorAndAnEmptySurfaceAddsNothing) {
    TAviWriter movie;
    TScreenEnvironment empty;
    // The empty surface returns 0 with no compression set up, the same condition under which the
    // allocated surface below throws.
    EXPECT_EQ(empty.AddFrameToMovie(movie, QDRect{0, 0, 8, 8}, 100), 0);
    Begin(16, 16);
    ASSERT_EQ(UCompression::Current(), nullptr);
    try {
        surface.AddFrameToMovie(movie, QDRect{0, 0, 16, 16}, 100);
        ADD_FAILURE() << "no error without compression settings";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), kNilPointerCode);
    }
    EXPECT_EQ(movie.FrameCount(), 0);
}

}  // namespace
}  // namespace render_test
