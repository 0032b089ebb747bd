// Whether a finished movie can take the chosen name: a file of that name stands in the way
// only while it is open elsewhere without leave to be replaced.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scene/pane/movie_file_place.h"
#include "tests/support/test_environment.h"

namespace {

TEST(MovieFilePlace, OnlyAFileHeldWithoutLeaveToReplaceItStandsInTheWay) {
    const std::string folder = caelix_test::MakeScratchFolder("movie-place");
    const std::string path = folder + "film.avi";
    EXPECT_EQ(MovieFileBlock(path), 0u) << "no file of that name";
    std::ofstream(path) << "film";
    EXPECT_EQ(MovieFileBlock(path), 0u) << "a file nobody holds";
    const struct {
        DWORD share;
        uint32_t block;
    } cases[] = {{FILE_SHARE_READ, ERROR_SHARING_VIOLATION},
                 {FILE_SHARE_READ | FILE_SHARE_WRITE, ERROR_SHARING_VIOLATION},
                 {FILE_SHARE_READ | FILE_SHARE_DELETE, 0}};
    for (const auto& c : cases) {
        HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, c.share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_EQ(MovieFileBlock(path), c.block) << c.share;
        CloseHandle(held);
    }
    EXPECT_EQ(MovieFileBlock(path), 0u) << "let go";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
