// Rectangle copies between pixel maps of one depth: one-to-one and stretched, skipping a key.
#include "render/pixels/colour_ops.h"
#include "render/pixels/pixel_memory.h"
#include "render/pixels/rasteriser.h"
#include <cstring>

namespace {

// Coordinates are in the map's own system, where the first pixel is (bounds.left, bounds.top), not
// (0, 0). Nothing is checked here: callers clip to the bounds first.
uint8_t* PixelAt(const TPixMapView& map, int32_t h, int32_t v) {
    return map.base + int64_t(v - map.bounds.top) * map.rowBytes + int64_t(h - map.bounds.left) * (map.pixelSize / 8);
}

bool Usable(const TPixMapView& map) {
    // Other depths are refused because the load and store helpers would treat them as 32-bit.
    return map.base != nullptr && (map.pixelSize == 8 || map.pixelSize == 16 || map.pixelSize == 32);
}

}  // namespace

int32_t CopyPixMapKeyed(const TPixMapView& destination, const VRect& destinationRect, const TPixMapView& source,
                        const VRect& sourceRect, uint32_t key, uint32_t factor) {
    // Only differing depths give 0. A map without memory or with an unsupported depth gives 1,
    // though nothing is copied.
    if (destination.pixelSize != source.pixelSize) return 0;
    if (!Usable(destination) || !Usable(source)) return 1;
    const VRect dst = destinationRect.Intersection(destination.bounds);
    const VRect src = sourceRect.Intersection(source.bounds);
    const int32_t depth = destination.pixelSize;
    for (int32_t r = dst.top; r < dst.bottom; ++r) {
        // Offsets count from the unclipped destination rectangle, so cutting its top does not
        // shift the image: with a top of -3 clipped to 0, the first row drawn reads source row
        // src.top + 3.
        const int32_t sv = r - destinationRect.top + src.top;
        // Only the overlap with the clipped source is read.
        if (sv < src.top || sv >= src.bottom) continue;
        for (int32_t c = dst.left; c < dst.right; ++c) {
            const int32_t sh = c - destinationRect.left + src.left;
            if (sh < src.left || sh >= src.right) continue;
            uint32_t pixel = LoadPixelOfDepth(PixelAt(source, sh, sv), depth);
            // The key is compared with the whole stored pixel, unused top bits included, and
            // before scaling, since a scaled pixel would no longer equal it.
            if (pixel == key) continue;
            // 8-bit pixels are palette indices and are copied unscaled at any factor.
            if (factor < 65536 && depth == 16) pixel = ScaleColor16(factor, pixel, source.format);
            if (factor < 65536 && depth == 32) pixel = ScaleColor32(factor, pixel);
            StorePixelOfDepth(PixelAt(destination, c, r), depth, pixel);
        }
    }
    return 1;
}

void CopyPixMapStretched(const TPixMapView& destination, const VRect& destinationRect, const TPixMapView& source,
                         VRect& sourceRect, uint32_t key, int32_t mode) {
    if (destination.pixelSize != source.pixelSize || !Usable(destination) || !Usable(source)) return;
    // The caller's rectangle is changed to its clipped form, even when the empty test below then
    // ends the call.
    sourceRect = sourceRect.Intersection(source.bounds);
    const VRect dst = destinationRect.Intersection(destination.bounds);
    const int32_t dstWidth = destinationRect.right - destinationRect.left;
    const int32_t dstHeight = destinationRect.bottom - destinationRect.top;
    if (dstWidth <= 0 || dstHeight <= 0 || sourceRect.IsEmpty()) return;
    // The 16.16 steps use the full destination size, so clipping does not change the scale. Ten
    // source columns over 40 give a step of 16384, and destination column 5 reads source column 5
    // x 16384 >> 16 = 1.
    const int64_t stepH = (int64_t(sourceRect.right - sourceRect.left) << 16) / dstWidth;
    const int64_t stepV = (int64_t(sourceRect.bottom - sourceRect.top) << 16) / dstHeight;
    const int32_t depth = destination.pixelSize;
    for (int32_t r = dst.top; r < dst.bottom; ++r) {
        const int64_t sv = sourceRect.top + (((r - destinationRect.top) * stepV) >> 16);
        if (sv < sourceRect.top || sv >= sourceRect.bottom) continue;
        for (int32_t c = dst.left; c < dst.right; ++c) {
            const int64_t sh = sourceRect.left + (((c - destinationRect.left) * stepH) >> 16);
            if (sh < sourceRect.left || sh >= sourceRect.right) continue;
            const uint32_t pixel = LoadPixelOfDepth(PixelAt(source, int32_t(sh), int32_t(sv)), depth);
            if (pixel == key) continue;
            uint8_t* out = PixelAt(destination, c, r);
            uint32_t result = pixel;
            // Mode 100 adds to what is already there; other modes, and 8-bit maps in any mode,
            // overwrite it.
            if (mode == 100 && depth == 16) result = AddSaturating16(LoadPixelOfDepth(out, 16), pixel, destination.format);
            if (mode == 100 && depth == 32) result = AddSaturating32(LoadPixelOfDepth(out, 32), pixel);
            StorePixelOfDepth(out, depth, result);
        }
    }
}

// Gives the key the top bits that the map's first pixel has, so that the whole-pixel comparisons
// above can match. For 5-5-5 pixels, key 0x7C1F with first pixel 0xFC1F becomes 0xFC1F. A 32-bit
// key gets a top byte of 0xFF if the first pixel's is non-zero, otherwise 0.
uint32_t MatchKeyTopBits(const TPixMapView& map, uint32_t key) {
    if (map.base == nullptr) return key;
    const uint32_t first = LoadPixelOfDepth(map.base, map.pixelSize);
    if (first == key) return key;
    if (map.pixelSize == 16) return (key & 0x7FFF) | (first & 0x8000);
    if (map.pixelSize == 32) return (key & 0x00FFFFFF) | ((first & 0xFF000000) != 0 ? 0xFF000000 : 0);
    return key;
}
