/*
 * Turns a pixel function into a Windows bitmap and sends it through the current compression into
 * an AVI stream. The constructor picks the bitmap's depth from the current compression, so a frame
 * has to be built under the same settings AddFrameToMovie later compresses it with.
 */
#include "render/movie/movie_frames.h"

#include <algorithm>

#include "foundation/core/exceptions.h"
#include "render/movie/avi_writer.h"
#include "render/movie/compression.h"

// Keeps the top bits of each channel: 0x00FF8040 gives 7 << 5 | 4 << 2 | 1 = 241.
uint8_t MovieColourIndex(uint32_t rgb) { return uint8_t((rgb >> 21 & 7) << 5 | (rgb >> 13 & 7) << 2 | (rgb >> 6 & 3)); }

TMovieFrame::TMovieFrame(int32_t width, int32_t height, const std::function<uint32_t(int32_t h, int32_t v)>& pixel) {
    const UCompression* compression = UCompression::Current();
    const bool fullColour = compression != nullptr && compression->TakesFullFrames();
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Bitmap rows are padded to four bytes: a width of 5 takes 16 bytes in 24-bit colour and 8 in
    // 8-bit.
    const size_t stride = fullColour ? size_t(width * 3 + 3) & ~size_t(3) : size_t(width + 3) & ~size_t(3);
    bits.resize(stride * size_t(height));
    BITMAPINFOHEADER& header = info.header;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = fullColour ? 24 : 8;
    header.biCompression = BI_RGB;
    header.biSizeImage = DWORD(bits.size());
    header.biClrUsed = fullColour ? 0 : 256;
    // The table undoes MovieColourIndex by stretching each field over 0..255: entry 241 becomes
    // red 255, green 145, blue 85.
    if (!fullColour)
        for (int i = 0; i < 256; ++i)
            info.colours[i] = RGBQUAD{BYTE((i & 3) * 255 / 3), BYTE((i >> 2 & 7) * 255 / 7), BYTE((i >> 5) * 255 / 7), 0};
    for (int32_t v = 0; v < height; ++v) {
        // The picture's top row goes last in memory, as a positive biHeight means bottom-up.
        uint8_t* row = bits.data() + size_t(height - 1 - v) * stride;
        for (int32_t h = 0; h < width; ++h) {
            const uint32_t rgb = pixel(h, v);
            if (!fullColour) {
                row[h] = MovieColourIndex(rgb);
                continue;
            }
            // 24-bit bitmaps store blue first.
            row[3 * h] = uint8_t(rgb);
            row[3 * h + 1] = uint8_t(rgb >> 8);
            row[3 * h + 2] = uint8_t(rgb >> 16);
        }
    }
}

void AddFrameToMovie(TAviWriter& movie, const TMovieFrame& frame) {
    UCompression* compression = UCompression::Current();
    if (compression == nullptr) ThrowLException(kNilPointerCode);
    const QDRect bounds{0, 0, int16_t(frame.info.header.biHeight), int16_t(frame.info.header.biWidth)};
    const void* data = nullptr;
    int32_t size = 0;
    bool key = false;
    if (!compression->CompressImage(frame.Info(), frame.bits.data(), bounds, bounds, data, size, key) || size <= 0) return;
    if (!movie.AddFrame(data, size, key)) ThrowLException(kAssertCode);
}
