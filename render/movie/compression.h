#pragma once
// Compression of the sky view's frames for a movie, through the system's video compressors:
// the user picks a compressor and its settings once (kept across runs as a settings blob),
// then frames are compressed one after another as a sequence.
#include "foundation/geometry/points_rects.h"
#include <cstdint>
#include <vector>
#include <windows.h>
#include <vfw.h>

// The chooser dialog behind a seam: fills the variables and answers whether the user
// confirmed. Tests put their own in place.
using CompressorChooser = bool (*)(const BITMAPINFO* input, COMPVARS& vars);
void SetCompressorChooser(CompressorChooser chooser);

// The settings kept in the preferences (empty until the first recording).
std::vector<uint8_t>& CompressionSettingsStore();

class UCompression {
public:
    // Restores the stored settings, else a default compressor at high quality; throws
    // 'nilP' when no compressor can be opened. Full frames (the chooser's "no compressor")
    // are kept like a compressor.
    UCompression();
    virtual ~UCompression();
    UCompression(const UCompression&) = delete;
    UCompression& operator=(const UCompression&) = delete;

    static UCompression* Current();

    bool RunSettingsDialog();
    // The frame (a bottom-up bitmap of `info`, its pixels at `bits`) within `rect` of
    // `bounds`; false, producing nothing, when the rectangle leaves the bitmap.
    bool CompressImage(const BITMAPINFO* info, const void* bits, const QDRect& bounds, const QDRect& rect,
                       const void*& data, int32_t& size, bool& keyFrame);
    void BeginSequence(const BITMAPINFO* info);
    void EndSequence();
    static bool IsUsablePixMap(const void* bits, const QDRect& bounds, const QDRect& rect);
    double GetFrameRate() const { return mFrameRate; }
    // The compressed frames' format, valid while a sequence runs.
    const BITMAPINFO* CompressedFormat() const;
    DWORD Handler() const { return mFullFrames ? comptypeDIB : mVars.fccHandler; }
    // Frames go into the movie as they are, in full colour, not through a compressor.
    bool TakesFullFrames() const { return mFullFrames; }

private:
    static constexpr size_t kNotDefault = size_t(-1);
    // Opens the first default compressor from that place of the list that exists.
    bool OpenDefaultHandler(size_t from);

    COMPVARS mVars{};
    size_t mDefaultHandler = kNotDefault;   // place in the default list, when one of them
    double mFrameRate = 15.0;
    bool mSequenceRunning = false;
    bool mFullFrames = false;
    BITMAPINFO mFullFormat{};   // the frames' own format while full frames run
};
