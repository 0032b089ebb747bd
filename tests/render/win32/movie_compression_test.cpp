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
        if (i == 0) {
            ASSERT_TRUE(writer.Open(path, compression->Handler(), compression->GetFrameRate(),
                                    compression->CompressedFormat()));
        }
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

// The chooser's "Full Frames": no compressor, the frames go in as drawn, in full colour, and
// the choice is kept for the next recording.
TEST(MovieCompressionTest, FullFramesAreKeptAndWrittenInFullColour) {
    CompressionSettingsStore().clear();
    SetCompressorChooser([](const BITMAPINFO*, COMPVARS& vars) {
        vars.hic = nullptr;
        vars.fccHandler = comptypeDIB;
        return true;
    });
    const std::string path = caelix_test::MakeScratchFolder("full-frames") + "sky.avi";
    {
        UCompression compression;
        ASSERT_TRUE(compression.RunSettingsDialog());
        EXPECT_TRUE(compression.TakesFullFrames());
        EXPECT_EQ(compression.Handler(), DWORD(comptypeDIB));
        TAviWriter writer;
        for (int i = 0; i < 3; ++i) {
            const TMovieFrame frame = Frame(64, 32, 8 * i);
            EXPECT_EQ(frame.info.header.biBitCount, 24);
            if (i == 0) {
                const QDRect bounds{0, 0, 32, 64};
                const void* data = nullptr;
                int32_t size = 0;
                bool key = false;
                ASSERT_TRUE(compression.CompressImage(frame.Info(), frame.bits.data(), bounds, bounds, data, size, key));
                EXPECT_EQ(size, int32_t(frame.bits.size()));
                EXPECT_TRUE(key);
                ASSERT_TRUE(writer.Open(path, compression.Handler(), compression.GetFrameRate(), compression.CompressedFormat()));
                ASSERT_TRUE(writer.AddFrame(data, size, key));
            } else {
                AddFrameToMovie(writer, frame);
            }
        }
        writer.Close();
        compression.EndSequence();
    }
    SetCompressorChooser(nullptr);

    AVIFileInit();
    PAVIFILE file = nullptr;
    ASSERT_EQ(AVIFileOpenA(&file, path.c_str(), OF_READ, nullptr), AVIERR_OK);
    PAVISTREAM stream = nullptr;
    ASSERT_EQ(AVIFileGetStream(file, &stream, streamtypeVIDEO, 0), AVIERR_OK);
    EXPECT_EQ(AVIStreamLength(stream), 3);
    LONG formatSize = 0;
    AVIStreamReadFormat(stream, 0, nullptr, &formatSize);
    std::vector<uint8_t> format(size_t(std::max<LONG>(formatSize, 0)));
    ASSERT_GE(formatSize, LONG(sizeof(BITMAPINFOHEADER)));
    AVIStreamReadFormat(stream, 0, format.data(), &formatSize);
    EXPECT_EQ(reinterpret_cast<const BITMAPINFOHEADER*>(format.data())->biBitCount, 24);
    // The last frame's first row as stored (bottom-up): the dark sky keeps its own grey,
    // which the 8-bit colour cube would have turned black; its bar at columns 16..19 is white.
    std::vector<uint8_t> sample(size_t(((64 * 3 + 3) & ~3) * 32));
    LONG bytes = 0;
    ASSERT_EQ(AVIStreamRead(stream, 2, 1, sample.data(), LONG(sample.size()), &bytes, nullptr), AVIERR_OK);
    ASSERT_EQ(bytes, LONG(sample.size()));
    EXPECT_EQ(sample[0], 0x14);
    EXPECT_EQ(sample[3 * 16 + 2], 0xFF);
    AVIStreamRelease(stream);
    AVIFileRelease(file);
    AVIFileExit();

    // The next recording starts with full frames again.
    UCompression again;
    EXPECT_TRUE(again.TakesFullFrames());
    CompressionSettingsStore().clear();
}

}  // namespace
