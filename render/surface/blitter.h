#pragma once
// A save-under buffer: a rectangle of window pixels kept in a 32-bit bitmap so that an
// overlay drawn over the window can be wiped again without redrawing what lies beneath.
// Transfers go between its own memory device context and the drawing object's.
#include "foundation/geometry/points_rects.h"
#include <windows.h>

class TBlitter {
public:
    TBlitter() = default;
    virtual ~TBlitter() { Release(); }
    TBlitter(const TBlitter&) = delete;
    TBlitter& operator=(const TBlitter&) = delete;

    // Empty for a width or height of zero or less.
    void Allocate(int16_t width, int16_t height);
    void Release();
    bool IsEmpty() const { return mBitmap == nullptr || mMemoryDC == nullptr; }
    // Saves the pixels whose top-left is the port point (v, h).
    void GrabFromWindow(int32_t v, int32_t h);
    // Puts the saved pixels back where they came from.
    void BlitToWindow();
    const QDRect& GetPlacement() const { return mPlacement; }

private:
    QDRect mPlacement;
    int16_t mWidth = 0;
    int16_t mHeight = 0;
    HBITMAP mBitmap = nullptr;
    HDC mMemoryDC = nullptr;
};
