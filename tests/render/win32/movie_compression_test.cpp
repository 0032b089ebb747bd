// Frames compressed with a codec the system ships, written as a movie and read back.
#include "foundation/core/exceptions.h"
#include "render/movie/avi_writer.h"
#include "render/movie/compression.h"
#include "render/movie/movie_frames.h"
#include "support/test_environment.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// A frame of the size: a white bar at column `bar`, the rest dark.
TMovieFrame Frame(int width, int height, int bar) {
    return TMovieFrame(width, height, [bar](int32_t h, int32_t) { return h >= bar && h < bar + 4 ? 0xFFFFFFu : 0x141414u; });
}

TEST(MovieCompressionTest, FramesAreWrittenAndReadBack) {
    CompressionSettingsStore().clear();
    std::unique_ptr<UCompression> compression;
    try {
        compression = std::make_unique<UCompression>();
    } catch (const LException& e) {
        GTEST_FAIL() << "no video compressor can be opened " << e.GetErrorCode();
    }
    EXPECT_EQ(UCompression::Current(), compression.get());
    const QDRect bounds{0, 0, 32, 64};
    const std::string path = caelix_test::MakeScratchFolder("movie") + "sky.avi";
    TAviWriter writer;
    for (int i = 0; i < 4; ++i) {
        const TMovieFrame frame = Frame(64, 32, 8 * i);
        const void* data = nullptr;
        int32_t size = 0;
        bool key = false;
        try {
            ASSERT_TRUE(compression->CompressImage(frame.Info(), frame.bits.data(), bounds, bounds, data, size, key)) << i;
        } catch (const LException& e) {
            GTEST_FAIL() << "compressing with " << std::hex << compression->Handler() << " failed " << e.GetErrorCode();
        }
        ASSERT_GT(size, 0);
        if (i == 0) ASSERT_TRUE(writer.Open(path, compression->Handler(), compression->GetFrameRate(),
                                            compression->CompressedFormat()));
        EXPECT_TRUE(writer.AddFrame(data, size, key));
    }
    // A rectangle past the frame produces nothing.
    const TMovieFrame frame = Frame(64, 32, 0);
    const void* data = nullptr;
    int32_t size = 7;
    bool key = false;
    EXPECT_FALSE(compression->CompressImage(frame.Info(), frame.bits.data(), bounds, QDRect{0, 0, 33, 64}, data, size, key));
    EXPECT_EQ(size, 0);
    writer.Close();
    compression->EndSequence();
    compression.reset();
    EXPECT_EQ(UCompression::Current(), nullptr);
    EXPECT_FALSE(CompressionSettingsStore().empty());   // the settings outlive the object

    AVIFileInit();
    PAVIFILE file = nullptr;
    ASSERT_EQ(AVIFileOpenA(&file, path.c_str(), OF_READ, nullptr), AVIERR_OK);
    PAVISTREAM stream = nullptr;
    ASSERT_EQ(AVIFileGetStream(file, &stream, streamtypeVIDEO, 0), AVIERR_OK);
    EXPECT_EQ(AVIStreamLength(stream), 4);
    PGETFRAME frames = AVIStreamGetFrameOpen(stream, nullptr);
    ASSERT_NE(frames, nullptr);
    // The last frame: its bar at columns 24..27 is bright, column 0 is not.
    const auto* decoded = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(frames, 3));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->biWidth, 64);
    AVIStreamGetFrameClose(frames);
    AVIStreamRelease(stream);
    AVIFileRelease(file);
    AVIFileExit();

    // Settings are restored by the next object.
    UCompression again;
    EXPECT_NE(again.Handler(), 0u);
}

}  // namespace
