/*
 * Opens a movie file with the decoder that suits its type, then answers questions of time and
 * draws scaled frames from it. Open copies the decoder's facts into the object, and the time sums
 * work from those alone. DrawFrame has the decoder fill one kept RGBA frame and samples it into
 * the caller's buffer; DrawPosterBGRA builds on it.
 */
#include "toolbox/win32/movie_files.h"

#include <windows.h>

#include <cstring>

#include "foundation/os/file_types.h"
#include "toolbox/movie_info.h"
#include "toolbox/win32/movie_streams.h"

namespace {
bool IsQuickTimeMovie(const std::string& path) {
    FSSpec spec{};
    return MakeFileSpecFromPath(path.c_str(), &spec) == 0 && GetFileTypeFromName(spec, nullptr) == FourCC("MooV");
}

// A QuickTime file without a whole movie atom (cut short, or no movie at all) is refused before
// the system's reader sees it: that reader can wait for ever on such a file.
bool HasWholeMovieAtom(const std::string& path) {
    TMovieInfoTexts texts;
    return ReadMovieInfoTextsFromFile(path, texts);
}
}  // namespace

std::unique_ptr<TMovieFile> TMovieFile::Open(const std::string& path, OSErr& result) {
    TMovieStreamFacts facts;
    const bool quickTime = IsQuickTimeMovie(path);
    // A missing file passes this test, so that the opener reports it as missing rather than as
    // badly formed.
    if (quickTime && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES && !HasWholeMovieAtom(path)) {
        result = kMovieBadFormatErr;
        return nullptr;
    }
    std::unique_ptr<TMovieStreams> streams = quickTime ? OpenMediaFoundationStreams(path, facts, result)
                                                     : OpenAviStreams(path, facts, result);
    if (!streams) return nullptr;
    std::unique_ptr<TMovieFile> movie(new TMovieFile);
    movie->mStreams = std::move(streams);
    movie->mFrame = std::make_unique<TRgbaFrame>();
    movie->mWidth = facts.width;
    movie->mHeight = facts.height;
    movie->mFrames = facts.frames;
    movie->mRate = facts.rate;
    movie->mScale = facts.scale;
    movie->mTimeScale = facts.rate;
    // With the rate as time scale, a frame lasts scale units: 300 frames at 30000 / 1001 make
    // 300300 units, or 10010 ms.
    movie->mDuration = int32_t(int64_t(facts.frames) * facts.scale);
    return movie;
}

TMovieFile::~TMovieFile() = default;

int64_t TMovieFile::LengthInMilliseconds() const { return int64_t(mFrames) * mScale * 1000 / mRate; }

int32_t TMovieFile::FrameAt(int64_t milliseconds) const {
    if (milliseconds <= 0 || mFrames <= 0) return 0;
    // Rounds down to the frame on show: at 30000 / 1001, 1000 ms gives 29.
    const int64_t frame = milliseconds * mRate / (int64_t(mScale) * 1000);
    return frame >= mFrames ? mFrames - 1 : int32_t(frame);
}

bool TMovieFile::DrawFrame(int32_t index, uint8_t* pixels, int32_t width, int32_t height, int32_t rowBytes) {
    if (pixels == nullptr || width <= 0 || height <= 0 || index < 0 || index >= mFrames) return false;
    // The same frame is passed each time because the Media Foundation decoder leaves it untouched
    // when asked again for the index it decoded last.
    TRgbaFrame& frame = *mFrame;
    if (!mStreams->Decode(index, frame) || frame.width <= 0 || frame.height <= 0) return false;
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = pixels + size_t(y) * size_t(rowBytes);
        // Nearest-sample scaling without blending: 4 source rows drawn into 2 take rows 0 and 2.
        const uint8_t* from = frame.pixels.data() + size_t(int64_t(y) * frame.height / height) * size_t(frame.width) * 4;
        for (int32_t x = 0; x < width; ++x) std::memcpy(row + 4 * x, from + size_t(int64_t(x) * frame.width / width) * 4, 4);
    }
    return true;
}

bool TMovieFile::DrawPosterBGRA(std::unique_ptr<uint8_t[]>& pixels) {
    std::unique_ptr<uint8_t[]> rgba(new uint8_t[size_t(mWidth) * size_t(mHeight) * 4]);
    if (!DrawFrame(0, rgba.get(), mWidth, mHeight, mWidth * 4)) return false;
    // Swaps red and blue in place, turning RGBA into BGRA.
    for (size_t i = 0; i < size_t(mWidth) * size_t(mHeight); ++i) std::swap(rgba[4 * i], rgba[4 * i + 2]);
    pixels = std::move(rgba);
    return true;
}
