// The movie folder's list: which files are movies, their texts from the files, posters made
// once and at most 268 pixels wide, and a file that cannot be opened still listed.
#include "panels/movies/movie_cache.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/test_environment.h"
#include "foundation/core/lstring_test_support.h"

namespace {
using caelix_test::Text;

// Every FakeMovie shares this count, because the movies are made through OpenFake and the tests
// never hold one directly. The poster test zeroes it after the scan, so only calls made from then
// on are counted.
int gPosterCalls = 0;

class FakeMovie : public TMovieSource {
public:
    explicit FakeMovie(bool poster) : mPoster(poster) {}
    // 3725 seconds at 600 units each: 3600 + 2 * 60 + 5, the 01:02:05 expected from the list test.
    int32_t Duration() const override { return 3725 * 600; }
    int32_t TimeScale() const override { return 600; }
    bool Poster(int32_t& width, int32_t& height, std::unique_ptr<uint8_t[]>& pixels) override {
        // Counted before the refusal below, so a failed attempt shows in the total as well; the
        // expected count of 2 at the end of the poster test relies on that.
        ++gPosterCalls;
        if (!mPoster) return false;
        width = 640, height = 480;
        pixels.reset(new uint8_t[640 * 480 * 4]);
        for (int i = 0; i < 640 * 480; ++i) {
            const bool left = i % 640 < 320;
            // Four bytes a pixel, blue first and red third: the left 320 columns are blue and the
            // rest red, so a mirrored picture or swapped channels would show.
            pixels[4 * i] = left ? 255 : 0, pixels[4 * i + 1] = 0, pixels[4 * i + 2] = left ? 0 : 255, pixels[4 * i + 3] = 255;
        }
        return true;
    }

private:
    bool mPoster;
};

// The path chooses the behaviour: "broken" gives no movie at all, "noposter" a movie whose poster
// fails, anything else a good one. The whole path is searched, so a scratch folder's name must
// contain neither word.
std::unique_ptr<TMovieSource> OpenFake(const std::string& path) {
    if (path.find("broken") != std::string::npos) return nullptr;
    return std::make_unique<FakeMovie>(path.find("noposter") == std::string::npos);
}

// Writes a RIFF form of type AVI holding only the given info bytes, with no picture data. The size
// field leaves out the first eight bytes and is stored low byte first: with empty info the form is
// 12 bytes long and the field holds 4.
void WriteForm(const std::string& path, const std::vector<uint8_t>& info) {
    std::vector<uint8_t> form{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '};
    form.insert(form.end(), info.begin(), info.end());
    const uint32_t size = uint32_t(form.size() - 8);
    for (int i = 0; i < 4; ++i) form[4 + size_t(i)] = uint8_t(size >> (8 * i));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(form.data()), std::streamsize(form.size()));
}

// Names must match exactly, letter case included; nullptr means that no item has the name.
TMovieCacheItem* Find(const TMovieCache& cache, const char* name) {
    for (int32_t i = 0; i < cache.CountItems(); ++i)
        if (Text(cache.GetItem(i)->GetFileName()) == name) return cache.GetItem(i);
    return nullptr;
}
}  // namespace

TEST(MovieCache, ListsTheMovieFilesWithTheirTexts) {
    const std::string folder = caelix_test::MakeScratchFolder("movie-cache");
    WriteForm(folder + "Eclipse.1999.avi", {});
    WriteForm(folder + "Comet.MOV", MakeMovieInfoList("Comet Hale-Bopp", "12", "yes"));
    // The texts in this file are well formed, yet the checks below expect an empty title and 9999:
    // once the opener refuses a file, its texts must not show.
    WriteForm(folder + "broken.avi", MakeMovieInfoList("Never read", "1", ""));
    std::ofstream(folder + "notes.txt") << "not a movie";
    // The extension fits but this is a directory, so the expected count of 3 leaves it out along
    // with notes.txt.
    std::filesystem::create_directory(folder + "sub.avi");

    TMovieCache cache(OpenFake);
    EXPECT_EQ(cache.ScanFolder(folder), 3);
    ASSERT_NE(Find(cache, "Eclipse.1999.avi"), nullptr);
    // With no title text the name serves, cut at its first dot and not just before the extension.
    EXPECT_EQ(Text(Find(cache, "Eclipse.1999.avi")->GetTitle()), "Eclipse");
    TMovieCacheItem* comet = Find(cache, "Comet.MOV");
    ASSERT_NE(comet, nullptr);
    EXPECT_EQ(Text(comet->GetTitle()), "Comet Hale-Bopp");
    EXPECT_EQ(comet->GetSortOrder(), 12);
    EXPECT_FALSE(comet->IsOnDataVolume());
    LStr255 time;
    EXPECT_TRUE(comet->GetDurationText(LStr255("--"), time));
    EXPECT_EQ(Text(time), "01:02:05");

    TMovieCacheItem* broken = Find(cache, "broken.avi");
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->HasMovie());
    EXPECT_EQ(Text(broken->GetTitle()), "");
    EXPECT_EQ(broken->GetSortOrder(), 9999);
    // Even without a movie the result is true, and the text is the placeholder passed in.
    EXPECT_TRUE(broken->GetDurationText(LStr255("--"), time));
    EXPECT_EQ(Text(time), "--");
    EXPECT_EQ(broken->GetPosterImage(), nullptr);
}

TEST(MovieCache, PostersAreMadeOnceAndShrunkTo268) {
    const std::string folder = caelix_test::MakeScratchFolder("movie-posters");
    WriteForm(folder + "wide.avi", {});
    WriteForm(folder + "noposter.avi", {});
    TMovieCache cache(OpenFake);
    cache.ScanFolder(folder);
    gPosterCalls = 0;
    TMovieCacheItem* wide = Find(cache, "wide.avi");
    // Scanning alone makes no poster; the first GetPosterImage call does.
    EXPECT_FALSE(wide->HasPosterImage());
    const TPosterImage* poster = wide->GetPosterImage();
    ASSERT_NE(poster, nullptr);
    EXPECT_EQ(poster->width, 268);
    EXPECT_EQ(poster->height, 201);
    EXPECT_EQ(poster->pixels[0], 255);                       // the blue left half stays left
    // The last pixel of the top row: 267 * 4 + 2 is byte 1070, its red value.
    EXPECT_EQ(poster->pixels[(268 - 1) * 4 + 2], 255);       // the red right half right
    EXPECT_EQ(wide->GetPosterImage(), poster);
    TMovieCacheItem* none = Find(cache, "noposter.avi");
    EXPECT_EQ(none->GetPosterImage(), nullptr);
    EXPECT_EQ(none->GetPosterImage(), nullptr);
    EXPECT_EQ(gPosterCalls, 2);   // one each: a failed poster is not tried again
}

// The movies panel comes with a folder that holds something its list shows: a playable AVI
// counts, whatever the letter case; other files, folders named like movies and a missing
// folder do not.
TEST(MovieCache, AFolderHoldsAMovieWhenItsListWouldShowOne) {
    struct Case {
        const char* what;
        std::vector<const char*> files;
        std::vector<const char*> folders;
        bool holds;
    };
    const Case cases[] = {
        {"a recorded movie", {"Sky Movie.avi"}, {}, true},
        {"upper-case extension", {"ECLIPSE.AVI"}, {}, true},
        {"a movie after other files", {"notes.txt", "read me.html", "z.avi"}, {}, true},
        {"only other files", {"notes.txt", "movie.avi.txt", "avi"}, {}, false},
        {"a folder named like a movie", {"notes.txt"}, {"clips.avi"}, false},
        {"nothing", {}, {}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The counter gives each case a folder name of its own, so files from one case cannot sway
        // the next.
        const std::string folder = caelix_test::MakeScratchFolder(("movie-presence-" + std::to_string(n++)).c_str());
        // One byte is no playable movie, so the cases expecting true show that the name decides,
        // not the content.
        for (const char* name : c.files) std::ofstream(folder + name) << "x";
        for (const char* name : c.folders) std::filesystem::create_directory(folder + name);
        EXPECT_EQ(FolderHoldsMovie(folder), c.holds) << c.what;
    }
    EXPECT_FALSE(FolderHoldsMovie(caelix_test::MakeScratchFolder("movie-presence-gone") + "missing"));
}
