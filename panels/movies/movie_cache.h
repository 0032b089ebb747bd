#pragma once
// The program's list of the movies in its movie folder, kept for the whole run: what the
// movies list shows of each, and its poster, made when first asked for.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "panels/movies/movie_texts.h"

// What the list needs of an opened movie.
class TMovieSource {
public:
    virtual ~TMovieSource() = default;
    virtual int32_t Duration() const = 0;    // in TimeScale() units
    virtual int32_t TimeScale() const = 0;   // units per second
    // The first frame in its natural size, rows top first, bytes blue, green, red, alpha.
    virtual bool Poster(int32_t& width, int32_t& height, std::unique_ptr<uint8_t[]>& pixels) = 0;
};
// Null when the file cannot be opened as a movie.
using TMovieOpener = std::unique_ptr<TMovieSource> (*)(const std::string& path);

struct TPosterImage {
    int32_t width = 0, height = 0;
    std::unique_ptr<uint8_t[]> pixels;   // blue, green, red, alpha; rows top first
};

class TMovieCacheItem {
public:
    TMovieCacheItem(const std::string& path, TMovieOpener opener);
    const std::string& GetPath() const { return mPath; }
    const LStr255& GetFileName() const { return mFileName; }
    bool HasMovie() const { return mMovie != nullptr; }
    const LStr255& GetTitle() const { return mFacts.title; }
    int32_t GetSortOrder() const { return mFacts.sortOrder; }
    bool IsOnDataVolume() const { return mFacts.onDataVolume; }
    // The running time, or unknownText (see MovieDurationText).
    bool GetDurationText(const LString& unknownText, LString& out) const;
    bool HasPosterImage() const { return mPosterAttempted && mPoster != nullptr; }
    // Made once, at most 268 pixels wide; null when the movie gives none.
    const TPosterImage* GetPosterImage();

private:
    std::string mPath;
    LStr255 mFileName;
    std::unique_ptr<TMovieSource> mMovie;
    TMovieFacts mFacts;
    int32_t mDuration = 0, mTimeScale = 0;
    bool mPosterAttempted = false;
    std::unique_ptr<TPosterImage> mPoster;
};

class TMovieCache {
public:
    explicit TMovieCache(TMovieOpener opener) : mOpener(opener) {}
    // Adds an item for every movie file of the folder (".MOV" and ".AVI", letter case
    // ignored); the number added.
    int32_t ScanFolder(const std::string& folder);
    int32_t CountItems() const { return int32_t(mItems.size()); }
    TMovieCacheItem* GetItem(int32_t index) const { return mItems[size_t(index)].get(); }

private:
    TMovieOpener mOpener;
    std::vector<std::unique_ptr<TMovieCacheItem>> mItems;
};

bool IsMovieFileName(const std::string& name);
// Whether the folder holds a file the movies list shows; its entries are looked at in order
// until the first one. False for a folder that is missing.
bool FolderHoldsMovie(const std::string& folder);
