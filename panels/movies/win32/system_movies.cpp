/*
 * Wraps a movie opened by the system's video layer as a TMovieSource, passing on its duration,
 * time scale and poster.
 */
#include "panels/movies/win32/system_movies.h"

#include "toolbox/win32/movie_files.h"

namespace {
// mMovie is never null here, because OpenSystemMovie wraps only a movie that did open.
class TSystemMovie : public TMovieSource {
public:
    explicit TSystemMovie(std::unique_ptr<TMovieFile> movie) : mMovie(std::move(movie)) {}
    int32_t Duration() const override { return mMovie->Duration(); }
    int32_t TimeScale() const override { return mMovie->TimeScale(); }
    // Width and height are set even when the poster cannot be drawn.
    bool Poster(int32_t& width, int32_t& height, std::unique_ptr<uint8_t[]>& pixels) override {
        width = mMovie->Width();
        height = mMovie->Height();
        return mMovie->DrawPosterBGRA(pixels);
    }

private:
    std::unique_ptr<TMovieFile> mMovie;
};
}  // namespace

std::unique_ptr<TMovieSource> OpenSystemMovie(const std::string& path) {
    OSErr result = 0;
    std::unique_ptr<TMovieFile> movie = TMovieFile::Open(path, result);
    if (!movie) return nullptr;
    return std::make_unique<TSystemMovie>(std::move(movie));
}
