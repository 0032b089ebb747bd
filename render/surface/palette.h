#pragma once
// The program's own logical palette for displays of 8 bits per pixel or less: the system's
// reserved colours at both ends, the colours of a palette resource between them. On deeper
// displays it does nothing.
#include "foundation/values/rgb_color.h"
#include <cstdint>
#include <span>
#include <vector>
#include <windows.h>

class TPalette {
public:
    static TPalette& Get();
    virtual ~TPalette();

    // Builds from the palette resource (big-endian: count, then 16-byte entries from byte 16
    // starting with red, green, blue), keeping `reserved` system colours split over both ends.
    void Build(int16_t resourceId);
    void BuildFromResource(std::span<const uint8_t> resource, int reserved, const PALETTEENTRY* system, int depth);
    // False, doing nothing, on deeper screens; else selects and realises the palette in the
    // window (null: the screen) and invalidates it.
    bool Realize(HWND window, bool background);
    void Release();

    const std::vector<PALETTEENTRY>& Entries() const { return mEntries; }
    // The entries as colours (each 8-bit channel widened by 257), for 8-bit surfaces.
    const std::vector<TRGBColor>& ColorTable() const { return mColorTable; }
    HPALETTE PaletteHandle() const { return mPalette; }

private:
    TPalette() = default;

    std::vector<TRGBColor> mColorTable;
    std::vector<PALETTEENTRY> mEntries;
    HPALETTE mPalette = nullptr;
};
