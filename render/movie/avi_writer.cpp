/*
 * Writes one video stream through the Video for Windows file functions. Open makes the file and
 * its stream, AddFrame appends samples numbered from zero, and Close releases both and then sets
 * the frame duration in the finished file's header. Open first closes whatever was still running,
 * so one object can write several movies in turn.
 */
#include "render/movie/avi_writer.h"
#include "foundation/core/numeric_convert.h"

#include <cmath>

#include "toolbox/movie_info.h"

TAviWriter::TAviWriter() { AVIFileInit(); }

TAviWriter::~TAviWriter() {
    Close();
    AVIFileExit();
}

bool TAviWriter::Open(const std::string& path, DWORD handler, double framesPerSecond, const BITMAPINFO* format) {
    Close();
    if (format == nullptr || framesPerSecond <= 0) return false;
    DeleteFileA(path.c_str());
    if (AVIFileOpenA(&mFile, path.c_str(), OF_CREATE | OF_WRITE, nullptr) != AVIERR_OK) {
        mFile = nullptr;
        return false;
    }
    AVISTREAMINFOA info{};
    info.fccType = streamtypeVIDEO;
    info.fccHandler = handler;
    info.dwScale = 1000;
    // Rate over scale is frames per second: 12.5 gives 12500 / 1000.
    info.dwRate = DWORD(TruncateToInt32(framesPerSecond * 1000.0));
    info.dwQuality = DWORD(-1);
    SetRect(&info.rcFrame, 0, 0, format->bmiHeader.biWidth, std::abs(format->bmiHeader.biHeight));
    // The colour table follows the header, so its entries count towards the format's size.
    const LONG formatSize = LONG(format->bmiHeader.biSize + format->bmiHeader.biClrUsed * sizeof(RGBQUAD));
    if (AVIFileCreateStreamA(mFile, &mStream, &info) != AVIERR_OK ||
        AVIStreamSetFormat(mStream, 0, const_cast<BITMAPINFO*>(format), formatSize) != AVIERR_OK) {
        // The stored rate is still zero here, so Close releases the handles and leaves the header
        // alone.
        Close();
        return false;
    }
    mPath = path;
    mFramesPerSecond = framesPerSecond;
    return true;
}

bool TAviWriter::AddFrame(const void* data, int32_t size, bool keyFrame) {
    if (mStream == nullptr || data == nullptr || size <= 0) return false;
    if (AVIStreamWrite(mStream, mFrames, 1, const_cast<void*>(data), size, keyFrame ? AVIIF_KEYFRAME : 0, nullptr,
                       nullptr) != AVIERR_OK)
        return false;
    ++mFrames;
    return true;
}

void TAviWriter::Close() {
    if (mStream != nullptr) AVIStreamRelease(mStream);
    const bool written = mFile != nullptr;
    // Releasing the file finishes writing it, so the header is set by path only afterwards; 15
    // frames a second give 66667 microseconds.
    if (mFile != nullptr) AVIFileRelease(mFile);
    // The file layer fills the main header's frame duration from the stream's rate the wrong
    // way round on some systems (15 s a frame at 15 frames a second); players time by it.
    if (written && mFramesPerSecond > 0.0)
        SetAviMicroSecondsPerFrame(mPath, uint32_t(std::lround(1e6 / mFramesPerSecond)));
    mStream = nullptr;
    mFile = nullptr;
    mFrames = 0;
    mFramesPerSecond = 0.0;
}
