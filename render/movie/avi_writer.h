#pragma once
// A movie file of one video stream of compressed frames.
#include <cstdint>
#include <string>
#include <windows.h>
#include <vfw.h>

class TAviWriter {
public:
    TAviWriter();
    ~TAviWriter();
    TAviWriter(const TAviWriter&) = delete;
    TAviWriter& operator=(const TAviWriter&) = delete;

    // A new file (replacing any) for frames of the format at the rate; false on failure.
    bool Open(const std::string& path, DWORD handler, double framesPerSecond, const BITMAPINFO* format);
    bool AddFrame(const void* data, int32_t size, bool keyFrame);
    void Close();
    int32_t FrameCount() const { return mFrames; }

private:
    PAVIFILE mFile = nullptr;
    PAVISTREAM mStream = nullptr;
    int32_t mFrames = 0;
    std::string mPath;
    double mFramesPerSecond = 0.0;
};
