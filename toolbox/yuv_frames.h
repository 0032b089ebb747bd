#pragma once
// Decoded video frames in the luma and chroma layouts that video decoders hand out, turned
// into the program's 32-bit frames: rows top first, bytes red, green, blue, alpha (255).
#include <cstdint>
#include <span>

enum class TYuvLayout {
    kI420,   // a luma plane, then the blue and the red chroma planes at half width and height
    kYUY2,   // one plane: Y0 U Y1 V for each pair of pixels
};

// The chroma's range: studio swing (luma 16-235) is what video carries unless it says otherwise.
enum class TYuvRange { kStudio, kFull };

// Writes width x height pixels into rgba (width * 4 bytes a row). pitch is the bytes of one
// luma row (of the whole row for YUY2). False, and nothing written, when the bytes are too
// few for the frame or the sizes make no sense.
bool ConvertYuvFrame(TYuvLayout layout, TYuvRange range, std::span<const uint8_t> bytes, int32_t width,
                     int32_t height, int32_t pitch, uint8_t* rgba);
