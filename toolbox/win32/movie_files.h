#pragma once
// Movie files opened through the system's media layers (AVI files through Video for Windows,
// QuickTime movies through Media Foundation): natural size, length and rate, and any frame
// decoded into 32-bit pixels scaled to a buffer of the caller's size.
#include <cstdint>
#include <memory>
#include <string>

#include "toolbox/result_codes.h"

// The file is there but holds no movie the system can decode.
constexpr OSErr kMovieBadFormatErr = -2048;

class TMovieStreams;
struct TRgbaFrame;

class TMovieFile {
public:
    // Null with the failure in result (-43 when the file is missing or no video is in it).
    static std::unique_ptr<TMovieFile> Open(const std::string& path, OSErr& result);
    ~TMovieFile();
    TMovieFile(const TMovieFile&) = delete;
    TMovieFile& operator=(const TMovieFile&) = delete;

    int32_t Width() const { return mWidth; }
    int32_t Height() const { return mHeight; }
    // The length in time units of TimeScale() per second.
    int32_t Duration() const { return mDuration; }
    int32_t TimeScale() const { return mTimeScale; }
    int32_t FrameCount() const { return mFrames; }
    // The frame shown at that many milliseconds from the start (the last one past the end).
    int32_t FrameAt(int64_t milliseconds) const;
    int64_t LengthInMilliseconds() const;
    // The frame scaled to width x height, rows top first, bytes red, green, blue, alpha
    // (alpha 255); false when it cannot be decoded.
    bool DrawFrame(int32_t index, uint8_t* pixels, int32_t width, int32_t height, int32_t rowBytes);
    // The first frame in its natural size, rows top first, bytes blue, green, red, alpha.
    bool DrawPosterBGRA(std::unique_ptr<uint8_t[]>& pixels);

private:
    TMovieFile() = default;
    std::unique_ptr<TMovieStreams> mStreams;
    std::unique_ptr<TRgbaFrame> mFrame;
    int32_t mWidth = 0, mHeight = 0, mDuration = 0, mTimeScale = 0, mFrames = 0;
    int32_t mRate = 0, mScale = 1;
};
