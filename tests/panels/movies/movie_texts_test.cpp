// What the movies list shows of each movie: title, order, running time, poster size.
#include "panels/movies/movie_texts.h"

#include <gtest/gtest.h>
#include "foundation/core/lstring_test_support.h"

namespace {
using caelix_test::Text;
}  // namespace

TEST(MovieTexts, RunningTimes) {
    struct Case {
        int32_t duration, scale;
        bool onDataVolume;
        bool shown;
        const char* text;
    } cases[] = {
        {3725, 1, false, true, "01:02:05"},
        {3, 2, false, false, "?"},                 // 1.5 s: too short to show
        {36000 * 600, 600, false, true, "10:00:00"},   // past the 16-bit seconds
        {100, 0, false, true, "?"},                // no time scale: the unknown text
        {0, 600, false, true, "?"},
        {3725, 1, true, false, "?"},               // on the data volume: never shown
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so text left by the one before cannot satisfy the check.
        LStr255 out;
        // The result and the text are checked separately: the cases that return false still expect
        // the unknown text in out.
        EXPECT_EQ(MovieDurationText(c.duration, c.scale, c.onDataVolume, LStr255("?"), out), c.shown) << c.duration;
        EXPECT_EQ(Text(out), c.text) << c.duration;
    }
}

TEST(MovieTexts, FactsFromTheMovieTextsAndItsName) {
    // The same facts object goes through all three reads, so each must overwrite what the last one
    // left: the order goes from 9999 to 12 to 0.
    TMovieFacts facts;
    ReadMovieFacts(TMovieInfoTexts{}, "Eclipse.1999.mov", facts);
    EXPECT_EQ(Text(facts.title), "Eclipse");
    EXPECT_EQ(facts.sortOrder, 9999);
    EXPECT_FALSE(facts.onDataVolume);

    TMovieInfoTexts texts;
    texts.title = "";
    texts.hasTitle = true;   // an empty title falls back on the name too
    texts.comment = "12";
    texts.hasComment = true;
    texts.requirement = "yes";   // letter case counts
    texts.hasRequirement = true;
    ReadMovieFacts(texts, "Comet.avi", facts);
    EXPECT_EQ(Text(facts.title), "Comet");
    EXPECT_EQ(facts.sortOrder, 12);
    EXPECT_FALSE(facts.onDataVolume);

    // A comment that is present but holds no number gives 0, while a missing one gives 9999, so
    // such a movie sorts to the front and not the end.
    texts.comment = "soon";
    texts.requirement = "Yes";
    ReadMovieFacts(texts, "Comet.avi", facts);
    EXPECT_EQ(facts.sortOrder, 0);
    EXPECT_TRUE(facts.onDataVolume);
}

TEST(MovieTexts, PostersAreAtMost268Wide) {
    int32_t w = 640, h = 480;
    FitPosterSize(w, h);
    // 640 shrinks to 268, and the height follows in proportion: 480 * 268 / 640 = 201.
    EXPECT_EQ(w, 268);
    EXPECT_EQ(h, 201);
    // Narrower than the limit already, so it stays as it is and is not enlarged.
    w = 200, h = 150;
    FitPosterSize(w, h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 150);
    EXPECT_EQ(PosterHeightForWidth(268, 201, 200), 150);
    // With no poster size there is no ratio to use, so the height is 0.6 of the width: 200 gives
    // 120.
    EXPECT_EQ(PosterHeightForWidth(0, 0, 200), 120);
}

TEST(MovieTexts, OrderIsSortOrderThenNameByteByByte) {
    EXPECT_EQ(CompareMovies(5, LStr255("B.mov"), 9999, LStr255("A.mov")), -1);
    EXPECT_EQ(CompareMovies(9999, LStr255("A.mov"), 5, LStr255("B.mov")), 1);
    // Bytes are compared, so 'Z' (90) comes before 'a' (97); ignoring case would turn this round.
    EXPECT_EQ(CompareMovies(7, LStr255("Zeta.avi"), 7, LStr255("alpha.avi")), -1);
    EXPECT_EQ(CompareMovies(7, LStr255("Sky"), 7, LStr255("Sky2")), -1);
    // Equal entries give 1, not 0, so a caller cannot use a zero result to detect duplicates.
    EXPECT_EQ(CompareMovies(7, LStr255("Sky"), 7, LStr255("Sky")), 1);
}
