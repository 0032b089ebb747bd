/*
 * Writes a 24-bit uncompressed AVI by asking the caller's colour function for every pixel of every
 * frame and passing each filled buffer to TAviWriter, then appends the texts to the finished file
 * by its path if at least one of them was given.
 */
#pragma once
// Small uncompressed movies written for the tests, with the texts the movies list reads.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "render/movie/avi_writer.h"
#include "toolbox/movie_info.h"

namespace media_test {

// colour(frame, x, y) as 0xRRGGBB, y from the top. False when the file could not be made.
inline bool WriteTestMovie(const std::string& path, int width, int height, int frames, double framesPerSecond,
                           const std::function<uint32_t(int, int, int)>& colour, const std::string& title = "",
                           const std::string& order = "", const std::string& requirement = "") {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // DIB rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16,
    // while a width of 320 needs exactly 960.
    const int stride = (width * 3 + 3) & ~3;
    info.bmiHeader.biSizeImage = DWORD(stride * height);
    {
        TAviWriter writer;
        if (!writer.Open(path, mmioFOURCC('D', 'I', 'B', ' '), framesPerSecond, &info)) return false;
        std::vector<uint8_t> bits(size_t(stride) * size_t(height));
        for (int f = 0; f < frames; ++f) {
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const uint32_t c = colour(f, x, y);
                    // A positive biHeight means the rows are stored bottom-up, so y is flipped:
                    // with a height of 240, y 0 goes to row 239 of the buffer.
                    uint8_t* p = &bits[size_t(height - 1 - y) * size_t(stride) + size_t(x) * 3];
                    // Pixels are stored as blue, green, red, so 0xFF0000 becomes the bytes 0, 0,
                    // 255.
                    p[0] = uint8_t(c), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c >> 16);
                }
            if (!writer.AddFrame(bits.data(), int32_t(bits.size()), true)) return false;
        }
        writer.Close();
    }
    if (title.empty() && order.empty() && requirement.empty()) return true;
    return AppendMovieInfoList(path, MakeMovieInfoList(title, order, requirement));
}

}  // namespace media_test
