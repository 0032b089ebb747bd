#pragma once
// The pixels of a drawing surface as memory: base address, row bytes, size and the world
// coordinates of its top-left pixel. Every access is checked against the block: a pixel
// outside it is never read or written (plots there are dropped, reads give 0).
#include "foundation/values/rgb_color.h"
#include <cstdint>
#include <span>

struct TPixelBlock {
    uint8_t* base = nullptr;
    int32_t rowBytes = 0;
    int32_t width = 0;    // pixels per row that belong to the image
    int32_t height = 0;
    int32_t originH = 0;  // world coordinates of the first pixel
    int32_t originV = 0;
    int32_t pixelShift = 2;   // log2 of bytes per pixel
    uint32_t format = 0;
    // The colours of an 8-bit block's indices.
    std::span<const TRGBColor> palette;

    bool IsDrawable() const { return base != nullptr && width > 0 && height > 0; }
    int32_t ByteSize() const { return rowBytes * height; }
    int BitsPerPixel() const { return 8 << pixelShift; }

    // Address of pixel (h, v), or null off the block.
    uint8_t* PixelAddress(int32_t h, int32_t v) const;
    void SetPixelAt(int32_t h, int32_t v, uint32_t pixel) const;
    // Adds with per-channel saturation (8 bits: stores); the pixel's address, null when off.
    uint8_t* AddPixel(int32_t h, int32_t v, uint32_t pixel) const;
    // The pixel (zero-extended) and its address; 0 and null off the block.
    uint32_t GetPixelAt(int32_t h, int32_t v, uint8_t** address = nullptr) const;
    void GetColorAt(int32_t h, int32_t v, TRGBColor& colour) const;
    uint32_t ColorToPixel(const TRGBColor& colour) const;
    // Subtracts the colour from every pixel, floored at 0 (8-bit blocks stay as they are).
    void DimAll(const TRGBColor& colour) const;
};

// The palette index nearest to the colour (0 for an empty palette).
uint8_t NearestPaletteIndex(std::span<const TRGBColor> palette, const TRGBColor& colour);
