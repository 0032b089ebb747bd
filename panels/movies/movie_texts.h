#pragma once
// What the movies list shows of a movie: its title, order, running time and poster size.
#include <cstdint>
#include <string>

#include "foundation/core/lstring.h"
#include "toolbox/movie_info.h"

constexpr int32_t kMovieDefaultSortOrder = 9999;
constexpr int32_t kWidestPoster = 268;

struct TMovieFacts {
    LStr255 title;
    int32_t sortOrder = kMovieDefaultSortOrder;
    bool onDataVolume = false;
};
// From the movie's own texts; the title falls back on the file name up to its first '.'.
void ReadMovieFacts(const TMovieInfoTexts& texts, const std::string& fileName, TMovieFacts& out);

// The running time as hh:mm:ss. False when no time is shown (a movie on the data volume, or
// one shorter than two seconds); a movie without a length answers true with unknownText.
bool MovieDurationText(int32_t duration, int32_t timeScale, bool onDataVolume, const LString& unknownText,
                       LString& out);
// Hours, minutes and seconds, two digits each at least.
void FormatRunningTime(int32_t seconds, LString& out);

// A poster wider than the widest is shrunk to it, keeping its proportions.
void FitPosterSize(int32_t& width, int32_t& height);
// The poster's height when drawn that wide; without a poster, 0.6 of the width.
int16_t PosterHeightForWidth(int32_t posterWidth, int32_t posterHeight, int32_t width);

// The list's order: sort order, then file name byte by byte; -1 or 1 (equal names give 1).
int16_t CompareMovies(int32_t orderA, const LString& nameA, int32_t orderB, const LString& nameB);
