// QuickTime movies read through the system's media layer: the committed colour-bars movie
// (tools/data/make_test_movie.sh) gives its size, running time and frames; every frame shows
// its bars moved on by one, read forwards, backwards and by jumps; frames scale to any buffer;
// the poster comes in blue-green-red order; what is missing or no movie is refused.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "panels/movies/movie_cache.h"
#include "panels/movies/win32/system_movies.h"
#include "toolbox/win32/movie_files.h"
#include "foundation/core/lstring_test_support.h"
#include "tests/support/test_environment.h"

namespace {

constexpr int kWidth = 112, kHeight = 64, kBarWidth = 16;

std::string BarsMovie() { return caelix_test::ProgramFolder() + "test-movies\\colour-bars.mov"; }

// The bars from left to right in the first frame; each frame moves them one bar to the left.
enum Bar { kWhite, kYellow, kCyan, kGreen, kMagenta, kRed, kBlue };
Bar BarAt(int frame, int column) { return Bar((column + frame) % 7); }

// Which channels a bar lights: the decoder's range and the JPEG's loss leave the exact values open.
std::array<bool, 3> Lit(Bar bar) {
    switch (bar) {
    case kWhite: return {true, true, true};
    case kYellow: return {true, true, false};
    case kCyan: return {false, true, true};
    case kGreen: return {false, true, false};
    case kMagenta: return {true, false, true};
    case kRed: return {true, false, false};
    case kBlue: return {false, false, true};
    }
    return {};
}

// The colour of pixel (x, y) of a frame drawn at its own size, red first.
testing::AssertionResult ShowsBar(const std::vector<uint8_t>& rgba, int width, int x, int y, Bar bar) {
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    const std::array<bool, 3> lit = Lit(bar);
    for (int c = 0; c < 3; ++c)
        if (lit[c] ? p[c] < 200 : p[c] > 50)
            return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(p[0]) << "," << int(p[1])
                                               << "," << int(p[2]) << ", not bar " << int(bar);
    if (p[3] != 255) return testing::AssertionFailure() << "alpha " << int(p[3]);
    return testing::AssertionSuccess();
}

std::unique_ptr<TMovieFile> OpenBars() {
    OSErr result = 1;
    std::unique_ptr<TMovieFile> movie = TMovieFile::Open(BarsMovie(), result);
    EXPECT_EQ(result, 0) << BarsMovie();
    return movie;
}

TEST(QuickTimeMovieFile, SizeRunningTimeAndFrames) {
    std::unique_ptr<TMovieFile> movie = OpenBars();
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->Width(), kWidth);
    EXPECT_EQ(movie->Height(), kHeight);
    EXPECT_EQ(movie->FrameCount(), 24);
    ASSERT_GT(movie->TimeScale(), 0);
    EXPECT_EQ(movie->Duration(), 12 * movie->TimeScale()) << "twelve seconds";
    EXPECT_EQ(movie->LengthInMilliseconds(), 12000);
    EXPECT_EQ(movie->FrameAt(0), 0);
    EXPECT_EQ(movie->FrameAt(1050), 2);
    EXPECT_EQ(movie->FrameAt(50000), 23);
}

TEST(QuickTimeMovieFile, EachFrameShowsItsBars) {
    std::unique_ptr<TMovieFile> movie = OpenBars();
    ASSERT_NE(movie, nullptr);
    std::vector<uint8_t> rgba(size_t(kWidth) * kHeight * 4);
    // In order, then back to the start, a jump to the end, and back into the middle.
    for (int frame : {0, 1, 2, 3, 0, 23, 7, 8, 22, 4}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        std::fill(rgba.begin(), rgba.end(), uint8_t(0));
        ASSERT_TRUE(movie->DrawFrame(frame, rgba.data(), kWidth, kHeight, kWidth * 4));
        for (int column = 0; column < 7; ++column) {
            const int x = column * kBarWidth + kBarWidth / 2;
            EXPECT_TRUE(ShowsBar(rgba, kWidth, x, 4, BarAt(frame, column))) << "column " << column;
            EXPECT_TRUE(ShowsBar(rgba, kWidth, x, 30, BarAt(frame, column))) << "column " << column;
        }
    }
    EXPECT_FALSE(movie->DrawFrame(24, rgba.data(), kWidth, kHeight, kWidth * 4)) << "past the last frame";
    EXPECT_FALSE(movie->DrawFrame(-1, rgba.data(), kWidth, kHeight, kWidth * 4));
}

// Drawn 7 pixels wide, each pixel is one bar; a row pitch wider than the pixels is kept.
TEST(QuickTimeMovieFile, FramesScaleToTheBuffer) {
    std::unique_ptr<TMovieFile> movie = OpenBars();
    ASSERT_NE(movie, nullptr);
    constexpr int kRowBytes = 7 * 4 + 8;
    std::vector<uint8_t> pixels(size_t(kRowBytes) * 2, 0xEE);
    ASSERT_TRUE(movie->DrawFrame(2, pixels.data(), 7, 2, kRowBytes));
    for (int y = 0; y < 2; ++y) {
        std::vector<uint8_t> row(pixels.begin() + y * kRowBytes, pixels.begin() + y * kRowBytes + 28);
        for (int column = 0; column < 7; ++column) EXPECT_TRUE(ShowsBar(row, 7, column, 0, BarAt(2, column)));
        for (int b = 28; b < kRowBytes; ++b) EXPECT_EQ(pixels[size_t(y * kRowBytes + b)], 0xEE) << "padding written";
    }
}

TEST(QuickTimeMovieFile, PosterIsTheFirstFrameBlueFirst) {
    std::unique_ptr<TMovieFile> movie = OpenBars();
    ASSERT_NE(movie, nullptr);
    std::unique_ptr<uint8_t[]> bgra;
    ASSERT_TRUE(movie->DrawPosterBGRA(bgra));
    // The last bar of the first frame is blue: its first byte lit, its third dark.
    const uint8_t* blue = &bgra[(size_t(20) * kWidth + 6 * kBarWidth + 8) * 4];
    EXPECT_GT(blue[0], 200);
    EXPECT_LT(blue[2], 50);
    const uint8_t* red = &bgra[(size_t(20) * kWidth + 5 * kBarWidth + 8) * 4];
    EXPECT_LT(red[0], 50);
    EXPECT_GT(red[2], 200);
}

TEST(QuickTimeMovieFile, MissingOrBrokenFilesAreRefused) {
    const std::string folder = caelix_test::MakeScratchFolder("quicktime");
    OSErr result = 0;
    EXPECT_EQ(TMovieFile::Open(folder + "missing.mov", result), nullptr);
    EXPECT_EQ(result, fnfErr);
    std::ofstream(folder + "broken.mov", std::ios::binary) << "no movie here, only text";
    result = 0;
    EXPECT_EQ(TMovieFile::Open(folder + "broken.mov", result), nullptr);
    EXPECT_EQ(result, kMovieBadFormatErr);
    // The first half of the movie: its index comes at the end of the file, so no movie is there.
    const std::string bytes = caelix_test::ReadWholeFile(BarsMovie());
    ASSERT_GT(bytes.size(), 1000u);
    std::ofstream(folder + "cut.mov", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    result = 0;
    EXPECT_EQ(TMovieFile::Open(folder + "cut.mov", result), nullptr);
    EXPECT_EQ(result, kMovieBadFormatErr);
}

// The movies list takes a QuickTime movie as it takes an AVI: its row has the running time
// and a poster, and its title is the file name up to the first '.'.
TEST(QuickTimeMovieFile, ListedWithRunningTimeAndPoster) {
    const std::string folder = caelix_test::MakeScratchFolder("quicktime-list");
    std::filesystem::copy_file(BarsMovie(), folder + "Colour Bars.Test.mov");
    TMovieCache cache(OpenSystemMovie);
    ASSERT_EQ(cache.ScanFolder(folder), 1);
    TMovieCacheItem* item = cache.GetItem(0);
    ASSERT_NE(item, nullptr);
    LStr255 unknown, time;
    unknown.AssignRaw("?", 1);
    ASSERT_TRUE(item->GetDurationText(unknown, time));
    EXPECT_EQ(caelix_test::Text(time), "00:00:12");
    EXPECT_EQ(caelix_test::Text(item->GetTitle()), "Colour Bars");
    const TPosterImage* poster = item->GetPosterImage();
    ASSERT_NE(poster, nullptr);
    ASSERT_GT(poster->width, 0);
    ASSERT_GT(poster->height, 0);
    // The first frame's last bar, blue, at the poster's right (blue, green, red order).
    const uint8_t* blue = &poster->pixels[(size_t(poster->height / 3) * size_t(poster->width) +
                                           size_t(poster->width * (6 * kBarWidth + 8) / kWidth)) * 4];
    EXPECT_GT(blue[0], 200);
    EXPECT_LT(blue[2], 50);
}

}  // namespace
