#pragma once
// Painting a window's client area and reading its pixels back, as the drawing tests check
// what a user would see.
#include "foundation/values/rgb_color.h"
#include <windows.h>

namespace caelix_test {

inline void PaintWindowArea(HWND window, RECT area, COLORREF colour) {
    HDC dc = GetDC(window);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
}

inline COLORREF WindowPixel(HWND window, int x, int y) {
    GdiFlush();
    HDC dc = GetDC(window);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return c;
}

// A pixel of a window's client area as drawn, read through a device context of the system's
// cache: a window whose class keeps its own context answers GetDC with that one, which keeps
// the origin and clip of the pane that drew last.
inline COLORREF ClientPixel(HWND window, int x, int y) {
    GdiFlush();
    HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return c;
}

// A pixel of a window's client area as the screen shows it (with its child windows over it).
inline COLORREF ScreenPixelOfWindow(HWND window, int x, int y) {
    GdiFlush();
    POINT p{x, y};
    ClientToScreen(window, &p);
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return c;
}

// A colour as the drawing object puts it on the screen (without the palette flag).
inline COLORREF DrawnColour(uint16_t red, uint16_t green, uint16_t blue) {
    return COLORREF(ColorRefFromRGB(TRGBColor(red, green, blue)) & 0x00FFFFFF);
}

}  // namespace caelix_test
