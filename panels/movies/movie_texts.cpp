/*
 * Turns a movie's own texts and numbers into what the list shows, and gives the rules for poster
 * sizes and row order. The functions keep no state; their results depend on their arguments alone.
 */
#include "panels/movies/movie_texts.h"

#include <cstdio>

void ReadMovieFacts(const TMovieInfoTexts& texts, const std::string& fileName, TMovieFacts& out) {
    out = TMovieFacts{};
    if (texts.hasTitle && !texts.title.empty()) {
        out.title.AssignRaw(texts.title.data(), texts.title.size());
    } else {
        // "Mars.Flyby.mov" gives "Mars"; a name without a dot is taken whole.
        std::string stem = fileName.substr(0, fileName.find('.'));
        out.title.AssignRaw(stem.data(), stem.size());
    }
    if (texts.hasComment && !texts.comment.empty()) out.sortOrder = LStr255(texts.comment.c_str()).ToLong();
    out.onDataVolume = texts.hasRequirement && texts.requirement == "Yes";
}

void FormatRunningTime(int32_t seconds, LString& out) {
    if (seconds < 0) seconds = 0;
    char text[32];
    // 3725 seconds give 01:02:05. Hours above 99 simply take more digits.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60));
    out.AssignRaw(text, std::char_traits<char>::length(text));
}

bool MovieDurationText(int32_t duration, int32_t timeScale, bool onDataVolume, const LString& unknownText,
                       LString& out) {
    // Set first, so out holds the unknown text on every path that formats no time.
    out.Assign(unknownText);
    if (onDataVolume) return false;
    if (duration <= 0 || timeScale <= 0) return true;
    // The division drops fractions: 1100 units at 600 a second count as 1 second and show no time,
    // 1500 count as 2.
    const int32_t seconds = duration / timeScale;
    if (seconds < 2) return false;
    FormatRunningTime(seconds, out);
    return true;
}

void FitPosterSize(int32_t& width, int32_t& height) {
    if (width <= kWidestPoster) return;
    // The height must be worked out before the width is overwritten: 640 by 480 becomes 268 by
    // 201.
    height = int32_t(int64_t(height) * kWidestPoster / width);
    width = kWidestPoster;
}

int16_t PosterHeightForWidth(int32_t posterWidth, int32_t posterHeight, int32_t width) {
    if (posterWidth <= 0 || posterHeight <= 0) return int16_t(width * 0.6);
    // A poster of 200 by 100 drawn 300 wide is 150 high.
    return int16_t(posterHeight * (double(width) / posterWidth));
}

int16_t CompareMovies(int32_t orderA, const LString& nameA, int32_t orderB, const LString& nameB) {
    if (orderA != orderB) return orderA < orderB ? -1 : 1;
    return CompareByteRuns(nameA.TextPtr(), nameB.TextPtr(), nameA.Length(), nameB.Length()) < 0 ? -1 : 1;
}
