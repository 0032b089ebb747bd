// A written movie's main header times its frames as its stream does: players that read the
// header play the frames at the chosen rate, not one every fifteen seconds.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "render/movie/avi_writer.h"
#include "support/test_environment.h"
#include "toolbox/movie_info.h"

namespace {

// Reads four bytes, lowest first, whatever the byte order of the machine: 6B 04 01 00 gives
// 0x1046B, which is 66667. It checks no bounds, so the caller must know that at + 3 is inside the
// data.
uint32_t LE32(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(AviWriter, TheMainHeaderGivesTheFrameDurationOfTheRate) {
    const struct {
        double rate;
        // One million divided by the rate, rounded to nearest: 15 frames a second give 66666.67,
        // so 66667.
        uint32_t microseconds;
    } cases[] = {{15.0, 66667}, {30.0, 33333}, {1.0, 1000000}};
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = 4;
    format.bmiHeader.biHeight = 4;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    // Rows are padded to four bytes; 4 pixels of 3 bytes make 12, which needs no padding, and 4
    // rows make 48.
    format.bmiHeader.biSizeImage = 48;
    const std::vector<uint8_t> pixels(48, 0x80);
    const std::string folder = caelix_test::MakeScratchFolder("avi-header");
    for (const auto& c : cases) {
        const std::string path = folder + "rate" + std::to_string(int(c.rate)) + ".avi";
        {
            // There is no explicit close: the writer goes out of scope before the file is read, so
            // its destructor has to finish the movie.
            TAviWriter writer;
            ASSERT_TRUE(writer.Open(path, mmioFOURCC('D', 'I', 'B', ' '), c.rate, &format)) << c.rate;
            for (int i = 0; i < 3; ++i) ASSERT_TRUE(writer.AddFrame(pixels.data(), 48, true)) << c.rate;
        }
        const std::vector<uint8_t> file = ReadAll(path);
        // Covers the reads below, the last of which ends at byte 52.
        ASSERT_GE(file.size(), 64u) << c.rate;
        // The RIFF header takes 12 bytes and the LIST header 12 more, so the "avih" tag is at 24,
        // its size at 28 and its data at 32. The frame duration is the first field, and the total
        // frame count is 16 bytes further on, at 48.
        ASSERT_EQ(std::memcmp(file.data() + 24, "avih", 4), 0) << c.rate;
        EXPECT_EQ(LE32(file, 32), c.microseconds) << c.rate;
        EXPECT_EQ(LE32(file, 48), 3u) << c.rate;   // the frame count beside it is left alone
    }
}

// A file that is not a movie is not touched.
TEST(AviWriter, TheFrameDurationIsSetOnlyInAMovie) {
    const std::string path = caelix_test::MakeScratchFolder("avi-header") + "text.avi";
    // A valid RIFF file, but of form WAVE. The length comes from sizeof, less the terminator,
    // because the zeros inside would end a plain C string early.
    static const char kBytes[] = "RIFF\x10\0\0\0WAVEfmt \x04\0\0\0abcdefghijklmnopqrstuvwxyz0123456789";
    const std::string text(kBytes, sizeof kBytes - 1);
    std::ofstream(path, std::ios::binary).write(text.data(), std::streamsize(text.size()));
    EXPECT_FALSE(SetAviMicroSecondsPerFrame(path, 66667));
    EXPECT_EQ(ReadAll(path), std::vector<uint8_t>(text.begin(), text.end()));
    EXPECT_FALSE(SetAviMicroSecondsPerFrame(path + ".missing", 66667));
}

}  // namespace
