#pragma once
// What a plug-in layer draws with GDI in an OpenGL frame: the plug-in draws into a bitmap the
// size of the view, cleared to black, and what it drew in any other colour is laid over the
// frame afterwards. In a GDI frame the frame's own device context serves and this does nothing.
#include "foundation/geometry/points_rects.h"
#include <cstdint>
#include <windows.h>

class TOpenGLDrawer;

class TPluginGDIOverlay {
public:
    // A device context over the view's frame, in the frame's own coordinates (as the
    // frame's device context of a GDI frame), or none without an OpenGL frame.
    TPluginGDIOverlay(TOpenGLDrawer* drawer, const QDRect& frame);
    ~TPluginGDIOverlay();
    TPluginGDIOverlay(const TPluginGDIOverlay&) = delete;
    TPluginGDIOverlay& operator=(const TPluginGDIOverlay&) = delete;

    // Null when there is no bitmap.
    HDC DeviceContext() const { return mDC; }
    // Lays what was drawn over the frame.
    void LayOver();

private:
    TOpenGLDrawer* mDrawer = nullptr;
    HDC mDC = nullptr;
    HBITMAP mBitmap = nullptr;
    HGDIOBJ mPrevious = nullptr;
    uint32_t* mPixels = nullptr;
    int32_t mLeft = 0, mTop = 0, mWidth = 0, mHeight = 0;
};
