#pragma once
// Painting a window's client area and reading its pixels back, as the drawing tests check
// what a user would see.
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

}  // namespace caelix_test
