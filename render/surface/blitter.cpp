/*
 * Copies a rectangle of pixels from the current drawing target into a private bitmap and later
 * back to the same place. The order is Allocate, GrabFromWindow, the overlay's drawing, then
 * BlitToWindow. mPlacement carries the position from the grab to the blit, which does nothing
 * while it is empty.
 */
#include "render/surface/blitter.h"
#include "render/pixels/pixel_formats.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "foundation/core/numeric_convert.h"

void TBlitter::Allocate(int16_t width, int16_t height) {
    mWidth = width;
    mHeight = height;
    Release();
    if (width <= 0 || height <= 0) return;
    mMemoryDC = CreateCompatibleDC(TTavrinGDI::Get().CurrentDC());
    if (mMemoryDC == nullptr) return;
    std::vector<uint8_t> info = MakeBitmapInfo(QDRect{0, 0, height, width}, kPixelFormatBGRA);
    void* bits = nullptr;
    mBitmap = CreateDIBSection(mMemoryDC, reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (mBitmap != nullptr) SelectObject(mMemoryDC, mBitmap);
}

// The device context goes first, because GDI does not delete a bitmap that is still selected into
// one. Clearing mPlacement keeps a new buffer from being blitted before it has grabbed anything.
void TBlitter::Release() {
    mPlacement = QDRect{};
    if (mMemoryDC != nullptr) DeleteDC(mMemoryDC);
    DeleteGdiObject(mBitmap);
    mMemoryDC = nullptr;
    mBitmap = nullptr;
}

void TBlitter::GrabFromWindow(int32_t v, int32_t h) {
    HDC dc = TTavrinGDI::Get().CurrentDC();
    if (IsEmpty() || dc == nullptr || GetCurrentPort() == nullptr) return;
    // The port's device context works in local units.
    BitBlt(mMemoryDC, 0, 0, mWidth, mHeight, dc, h, v, SRCCOPY);
    mPlacement = QDRect{ClampToInt16(v), ClampToInt16(h), ClampToInt16(v + mHeight),
                        ClampToInt16(h + mWidth)};
}

void TBlitter::BlitToWindow() {
    HDC dc = TTavrinGDI::Get().CurrentDC();
    if (IsEmpty() || dc == nullptr || GetCurrentPort() == nullptr || mPlacement.IsEmpty()) return;
    BitBlt(dc, mPlacement.left, mPlacement.top, mWidth, mHeight, mMemoryDC, 0, 0, SRCCOPY);
}
