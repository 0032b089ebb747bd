/*
 * Converts a decoded video frame to RGBA, one output pixel at a time. The sizes and the buffer
 * length are checked before the first write, so a refused frame leaves the output alone. Both
 * layouts then find the luma and the shared chroma of each pixel and pass them to the same
 * fixed-point conversion.
 */
#include "toolbox/yuv_frames.h"

#include <algorithm>
#include <cstddef>

namespace {
uint8_t Clamp(int32_t v) { return uint8_t(std::clamp(v, 0, 255)); }

// The BT.601 matrix in fixed point (x 256), for studio swing (luma 16-235, chroma 16-240)
// and for full range.
struct TYuvMatrix {
    // The factors are magnitudes: rv and bu are added for red and blue, gu and gv are subtracted
    // for green.
    int32_t lumaOffset, luma, rv, gu, gv, bu;
};
constexpr TYuvMatrix kStudioMatrix{16, 298, 409, 100, 208, 516};
constexpr TYuvMatrix kFullMatrix{0, 256, 359, 88, 183, 454};

void PutPixel(const TYuvMatrix& m, int32_t y, int32_t u, int32_t v, uint8_t* out) {
    // Chroma is centred on 128. Adding 128 before the shift by 8 rounds to nearest: studio white,
    // y = 235 with neutral chroma, gives (219 * 298 + 128) >> 8 = 255.
    const int32_t c = (y - m.lumaOffset) * m.luma, d = u - 128, e = v - 128;
    out[0] = Clamp((c + m.rv * e + 128) >> 8);
    out[1] = Clamp((c - m.gu * d - m.gv * e + 128) >> 8);
    out[2] = Clamp((c + m.bu * d + 128) >> 8);
    out[3] = 255;
}

// The rows of the luma plane: decoders may pad the picture's height to whole 16-row blocks,
// which shows as a buffer of exactly that size.
int32_t LumaRows(size_t bytes, int32_t height, int32_t pitch) {
    // A height of 1080 is padded to 1088. The chroma planes start after the padded rows, so taking
    // the wrong count would shift the colours.
    const int32_t padded = (height + 15) / 16 * 16;
    if (padded != height && bytes == size_t(pitch) * size_t(padded) * 3 / 2) return padded;
    return height;
}
}  // namespace

bool ConvertYuvFrame(TYuvLayout layout, TYuvRange range, std::span<const uint8_t> bytes, int32_t width,
                     int32_t height, int32_t pitch, uint8_t* rgba) {
    if (rgba == nullptr || width <= 0 || height <= 0 || pitch <= 0) return false;
    const uint8_t* data = bytes.data();
    const TYuvMatrix& matrix = range == TYuvRange::kStudio ? kStudioMatrix : kFullMatrix;
    if (layout == TYuvLayout::kYUY2) {
        // An odd width still takes a whole last pair: 5 pixels need 3 pairs, 12 bytes. The last
        // row may end without its padding.
        if (pitch < (width + 1) / 2 * 4 || bytes.size() < size_t(pitch) * size_t(height - 1) + size_t((width + 1) / 2 * 4))
            return false;
        for (int32_t y = 0; y < height; ++y) {
            const uint8_t* row = data + size_t(y) * size_t(pitch);
            uint8_t* out = rgba + size_t(y) * size_t(width) * 4;
            for (int32_t x = 0; x < width; ++x) {
                const uint8_t* pair = row + size_t(x / 2) * 4;
                // Even pixels read byte 0 of the pair and odd ones byte 2; both share the chroma
                // in bytes 1 and 3.
                PutPixel(matrix, pair[(x & 1) * 2], pair[1], pair[3], out + size_t(x) * 4);
            }
        }
        return true;
    }
    const int32_t chromaWidth = (width + 1) / 2, chromaHeight = (height + 1) / 2, chromaPitch = (pitch + 1) / 2;
    if (pitch < width) return false;
    const int32_t rows = LumaRows(bytes.size(), height, pitch);
    const size_t luma = size_t(pitch) * size_t(rows);
    const size_t chroma = size_t(chromaPitch) * size_t((rows + 1) / 2);
    // Only the last plane may stop early, right after the last chroma sample that is read.
    if (bytes.size() < luma + chroma + size_t(chromaPitch) * size_t(chromaHeight - 1) + size_t(chromaWidth))
        return false;
    const uint8_t* uPlane = data + luma;
    const uint8_t* vPlane = uPlane + chroma;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* yRow = data + size_t(y) * size_t(pitch);
        const uint8_t* uRow = uPlane + size_t(y / 2) * size_t(chromaPitch);
        const uint8_t* vRow = vPlane + size_t(y / 2) * size_t(chromaPitch);
        uint8_t* out = rgba + size_t(y) * size_t(width) * 4;
        for (int32_t x = 0; x < width; ++x) PutPixel(matrix, yRow[x], uRow[x / 2], vRow[x / 2], out + size_t(x) * 4);
    }
    return true;
}
