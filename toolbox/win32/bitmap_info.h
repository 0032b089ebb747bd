#pragma once
// The header of an uncompressed device-independent bitmap, as GDI reads, draws and fills one.
#include <windows.h>
#include <cstdint>

// Rows top first (a negative height in the header), 32 bits a pixel unless told; a bottom-up
// bitmap takes the positive height afterwards.
inline BITMAPINFO TopDownBitmapInfo(int32_t width, int32_t height, uint16_t bitsPerPixel = 32) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}
