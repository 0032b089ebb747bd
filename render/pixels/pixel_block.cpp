/*
 * Gives checked access to the pixels of a drawing surface in world coordinates. PixelAddress holds
 * the bounds test, and the single-pixel methods go through it, so they share one rule for what is
 * off the block. Conversion between colours and pixels follows `format`, while loads and stores
 * follow `pixelShift`, so the two fields must agree. DimAll is the exception that walks the memory
 * directly.
 */
#include "render/pixels/pixel_block.h"
#include "render/pixels/colour_ops.h"
#include "render/pixels/pixel_formats.h"
#include "render/pixels/pixel_memory.h"
#include <cstring>

namespace {
// Shifts 0, 1 and 2 become depths 8, 16 and 32.
uint32_t Load(const uint8_t* p, int32_t shift) { return LoadPixelOfDepth(p, 8 << shift); }
void Store(uint8_t* p, int32_t shift, uint32_t value) { StorePixelOfDepth(p, 8 << shift, value); }
}  // namespace

uint8_t* TPixelBlock::PixelAddress(int32_t h, int32_t v) const {
    if (!IsDrawable()) return nullptr;
    // The subtraction is done in 64 bits, so a far-off coordinate cannot overflow and wrap back
    // into the block.
    const int64_t column = int64_t(h) - originH;
    const int64_t row = int64_t(v) - originV;
    // Each coordinate on its own: a column past the right edge must not land in the next row.
    if (column < 0 || column >= width || row < 0 || row >= height) return nullptr;
    return base + row * rowBytes + (column << pixelShift);
}

void TPixelBlock::SetPixelAt(int32_t h, int32_t v, uint32_t pixel) const {
    if (uint8_t* p = PixelAddress(h, v)) Store(p, pixelShift, pixel);
}

uint8_t* TPixelBlock::AddPixel(int32_t h, int32_t v, uint32_t pixel) const {
    uint8_t* p = PixelAddress(h, v);
    if (p == nullptr) return nullptr;
    switch (pixelShift) {
    // An 8-bit pixel is a palette index, and the sum of two indices would be an unrelated colour,
    // so the new index replaces the old.
    case 0: *p = uint8_t(pixel); break;
    case 1: Store(p, 1, AddSaturating16(Load(p, 1), pixel, format)); break;
    default: Store(p, 2, AddSaturating32(Load(p, 2), pixel)); break;
    }
    return p;
}

uint32_t TPixelBlock::GetPixelAt(int32_t h, int32_t v, uint8_t** address) const {
    uint8_t* p = PixelAddress(h, v);
    // The address is what tells a pixel of value 0 from a position off the block, as both return
    // 0.
    if (address != nullptr) *address = p;
    return p != nullptr ? Load(p, pixelShift) : 0;
}

void TPixelBlock::GetColorAt(int32_t h, int32_t v, TRGBColor& colour) const {
    const uint32_t pixel = GetPixelAt(h, v);
    if (format == kPixelFormat8) {
        // An index past the end of the palette gives the default colour. A position off the block
        // reads as index 0, so it gives the first palette entry.
        colour = pixel < palette.size() ? palette[pixel] : TRGBColor();
        return;
    }
    colour = UnpackDirectPixel(pixel, format);
}

uint32_t TPixelBlock::ColorToPixel(const TRGBColor& colour) const {
    switch (format) {
    case kPixelFormatL565: return PackColor565(colour);
    case kPixelFormatL555: return PackColor555(colour);
    case kPixelFormatBGRA: return PackColorBGRA(colour);
    case kPixelFormat8: return NearestPaletteIndex(palette, colour);
    default: return 0;
    }
}

void TPixelBlock::DimAll(const TRGBColor& colour) const {
    if (!IsDrawable() || pixelShift == 0) return;
    // The count covers whole rows of rowBytes, so bytes past `width` at the end of a row are
    // dimmed too.
    const int32_t count = ByteSize() >> pixelShift;
    if (pixelShift == 1) {
        // Takes 2048, one step of a five-bit channel, off the colour first: 0x2000 subtracts 3
        // steps instead of 4, and a channel of 2048 or less subtracts nothing.
        auto reduced = [](uint16_t c) { return uint16_t(c > 2048 ? c - 2048 : 0); };
        const uint32_t dim =
            ColorToPixel(TRGBColor(reduced(colour.Red()), reduced(colour.Green()), reduced(colour.Blue())));
        for (int32_t i = 0; i < count; ++i) {
            uint8_t* p = base + (int64_t(i) << 1);
            Store(p, 1, SubtractFloored16(Load(p, 1), dim, format));
        }
        return;
    }
    // The packed alpha of 0xFF does not take part in the subtraction, and the stored pixels end
    // with alpha 0.
    const uint32_t dim = PackColorBGRA(colour);
    for (int32_t i = 0; i < count; ++i) {
        uint8_t* p = base + (int64_t(i) << 2);
        Store(p, 2, SubtractFloored32(Load(p, 2), dim));
    }
}

uint8_t NearestPaletteIndex(std::span<const TRGBColor> palette, const TRGBColor& colour) {
    uint8_t best = 0;
    int64_t bestDistance = INT64_MAX;
    for (size_t i = 0; i < palette.size() && i < 256; ++i) {
        // Differences reach 65535, and the sum of three squares about 1.3 x 10^10, which needs 64
        // bits.
        const int64_t dr = int64_t(palette[i].Red()) - colour.Red();
        const int64_t dg = int64_t(palette[i].Green()) - colour.Green();
        const int64_t db = int64_t(palette[i].Blue()) - colour.Blue();
        const int64_t distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index among equally near or duplicate colours.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = uint8_t(i);
        }
    }
    return best;
}
