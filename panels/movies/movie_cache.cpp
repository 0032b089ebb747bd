/*
 * Finds the movie files of a folder and keeps for each an item with its opened movie, its facts
 * and, once asked for, a reduced poster. ScanFolder filters by file extension and builds the
 * items, whose constructor opens the movie and reads its texts. The poster is left until
 * GetPosterImage, since scaling every picture during the scan would be wasted on rows nobody looks
 * at.
 */
#include "panels/movies/movie_cache.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace {
std::string LeafOf(const std::string& path) {
    const size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}
}  // namespace

bool IsMovieFileName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string extension = name.substr(name.size() - 4);
    // The cast matters: toupper is undefined for the negative values that a plain char above 127
    // may have.
    for (char& c : extension) c = char(std::toupper(static_cast<unsigned char>(c)));
    return extension == ".MOV" || extension == ".AVI";
}

bool FolderHoldsMovie(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && IsMovieFileName(it->path().filename().string())) return true;
    return false;
}

TMovieCacheItem::TMovieCacheItem(const std::string& path, TMovieOpener opener) : mPath(path) {
    const std::string leaf = LeafOf(path);
    mFileName.AssignRaw(leaf.data(), leaf.size());
    mFacts.title.AssignRaw("", 0);
    if (opener != nullptr) mMovie = opener(path);
    // A file that does not open stays an item with its path and file name, an empty title, the
    // default sort order and no duration.
    if (!mMovie) return;
    mDuration = mMovie->Duration();
    mTimeScale = mMovie->TimeScale();
    TMovieInfoTexts texts;
    ReadMovieInfoTextsFromFile(path, texts);
    ReadMovieFacts(texts, leaf, mFacts);
}

bool TMovieCacheItem::GetDurationText(const LString& unknownText, LString& out) const {
    return MovieDurationText(mDuration, mTimeScale, mFacts.onDataVolume, unknownText, out);
}

const TPosterImage* TMovieCacheItem::GetPosterImage() {
    if (mPoster || mPosterAttempted) return mPoster.get();
    // Set before the attempt, so a movie that gives no poster is asked only once and answers null
    // from then on.
    mPosterAttempted = true;
    int32_t width = 0, height = 0;
    std::unique_ptr<uint8_t[]> natural;
    if (!mMovie || !mMovie->Poster(width, height, natural) || width <= 0 || height <= 0) return nullptr;
    auto poster = std::make_unique<TPosterImage>();
    poster->width = width;
    poster->height = height;
    FitPosterSize(poster->width, poster->height);
    // A very flat picture can shrink to nothing: 3000 by 5 becomes 268 by 0.
    if (poster->height <= 0) return nullptr;
    poster->pixels.reset(new uint8_t[size_t(poster->width) * size_t(poster->height) * 4]);
    for (int32_t y = 0; y < poster->height; ++y)
        for (int32_t x = 0; x < poster->width; ++x) {
            // Takes the nearest source pixel, rounding down, so the index stays inside the
            // picture: from 536 wide to 268, column 10 reads source column 20.
            const uint8_t* from = &natural[(size_t(int64_t(y) * height / poster->height) * size_t(width) +
                                            size_t(int64_t(x) * width / poster->width)) * 4];
            std::copy(from, from + 4, &poster->pixels[(size_t(y) * size_t(poster->width) + size_t(x)) * 4]);
        }
    mPoster = std::move(poster);
    return mPoster.get();
}

int32_t TMovieCache::ScanFolder(const std::string& folder) {
    std::error_code error;
    int32_t added = 0;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        const std::string name = it->path().filename().string();
        if (!IsMovieFileName(name)) continue;
        try {
            // Items are appended without a check for the same path, so scanning a folder twice
            // lists its movies twice.
            mItems.push_back(std::make_unique<TMovieCacheItem>(it->path().string(), mOpener));
            ++added;
        } catch (...) {
            // A file that cannot be listed is left out; the others still are.
        }
    }
    return added;
}
