#pragma once
// One picture added to a movie as a frame: laid out as a bottom-up 8-bit bitmap of a fixed
// 3-3-2 colour cube (the input every shipped compressor takes; wine's run-length one takes
// nothing deeper), or in 24-bit colour when the current settings take full frames; compressed
// with the program's current settings and written as one sample.
#include <cstdint>
#include <functional>
#include <vector>
#include <windows.h>

class TAviWriter;

// The bottom-up bitmap of the size, from pixels given top-down as 0x00RRGGBB.
struct TMovieFrame {
    TMovieFrame(int32_t width, int32_t height, const std::function<uint32_t(int32_t h, int32_t v)>& pixel);
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(&info); }
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } info{};
    std::vector<uint8_t> bits;
};

// The colour cube's index of a colour: three bits of red, three of green, two of blue.
uint8_t MovieColourIndex(uint32_t rgb);

// Throws 'nilP' without a current compression, and the failure's code when the frame
// cannot be compressed or added; an empty compressed frame adds nothing.
void AddFrameToMovie(TAviWriter& movie, const TMovieFrame& frame);
