/*
 * Lends a plug-in a memory bitmap to draw on with GDI and turns the result into a texture over the
 * OpenGL frame. The constructor makes the bitmap and its device context, the plug-in draws,
 * LayOver copies and draws the pixels, and the destructor frees the GDI objects. A null mDC means
 * there is no overlay, and LayOver then returns at once. LayOver has to come after the plug-in's
 * drawing and while the frame is still being drawn.
 */
#include "plugins/host/plugin_gdi_overlay.h"

#include "render/opengl/image_buffers.h"
#include "render/opengl/opengl_drawer.h"
#include "toolbox/win32/bitmap_info.h"
#include <GL/gl.h>
#include <cstring>
#include <vector>

namespace {
constexpr int32_t kMostEdge = 8192;
constexpr int32_t kAlphaBlendPreset = 4;   // source alpha over what is there
constexpr int32_t kPlainPreset = 1;
constexpr int32_t kPowerAbove = 4;
}  // namespace

TPluginGDIOverlay::TPluginGDIOverlay(TOpenGLDrawer* drawer, const QDRect& frame) {
    const int32_t width = frame.right - frame.left, height = frame.bottom - frame.top;
    if (drawer == nullptr || !drawer->InFrame() || width <= 0 || height <= 0 || width > kMostEdge || height > kMostEdge)
        return;
    const BITMAPINFO info = TopDownBitmapInfo(width, height);
    void* bits = nullptr;
    mBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    mDC = mBitmap != nullptr ? CreateCompatibleDC(nullptr) : nullptr;
    // The bitmap is freed and nulled here so that the destructor does not delete it a second time.
    if (mDC == nullptr) {
        if (mBitmap != nullptr) DeleteObject(mBitmap);
        mBitmap = nullptr;
        return;
    }
    mPrevious = SelectObject(mDC, mBitmap);
    // Shifts the origin so that frame coordinates hit the bitmap: with frame.left at 100, a point
    // drawn at h 100 lands in column 0.
    SetViewportOrgEx(mDC, -frame.left, -frame.top, nullptr);
    mPixels = static_cast<uint32_t*>(bits);
    std::memset(mPixels, 0, size_t(width) * size_t(height) * 4);
    mDrawer = drawer;
    mLeft = frame.left;
    mTop = frame.top;
    mWidth = width;
    mHeight = height;
}

TPluginGDIOverlay::~TPluginGDIOverlay() {
    if (mDC != nullptr) {
        // GDI does not delete a bitmap that is still selected into a device context, so the
        // previous one goes back first.
        SelectObject(mDC, mPrevious);
        DeleteDC(mDC);
    }
    if (mBitmap != nullptr) DeleteObject(mBitmap);
}

void TPluginGDIOverlay::LayOver() {
    if (mDC == nullptr) return;
    // GDI may batch its calls; without the flush the last drawing could be missing from the pixels
    // read below.
    GdiFlush();
    const int32_t textureWidth = RoundToPowerOfTwo(mWidth, kPowerAbove, kMostEdge);
    const int32_t textureHeight = RoundToPowerOfTwo(mHeight, kPowerAbove, kMostEdge);
    // A texture smaller than the view would let the copy below run past the buffer.
    if (textureWidth < mWidth || textureHeight < mHeight) return;
    // Black is what the plug-in left alone; every other pixel is opaque.
    std::vector<uint8_t> rgba(size_t(textureWidth) * size_t(textureHeight) * 4, 0);
    bool drawn = false;
    for (int32_t v = 0; v < mHeight; ++v) {
        const uint32_t* row = mPixels + size_t(v) * size_t(mWidth);
        uint8_t* out = rgba.data() + size_t(v) * size_t(textureWidth) * 4;
        for (int32_t h = 0; h < mWidth; ++h, out += 4) {
            // The top byte is masked off because it is no colour. A pixel 0x00FF8000 becomes the
            // bytes FF, 80, 00, FF.
            const uint32_t pixel = row[h] & 0xFFFFFFu;
            if (pixel == 0) continue;
            out[0] = uint8_t(pixel >> 16);
            out[1] = uint8_t(pixel >> 8);
            out[2] = uint8_t(pixel);
            out[3] = 0xFF;
            drawn = true;
        }
    }
    if (!drawn) return;
    TPixelBlock block;
    block.base = rgba.data();
    block.rowBytes = textureWidth * 4;
    block.width = textureWidth;
    block.height = textureHeight;
    block.format = kPixelFormatRGBA;
    uint32_t texture = 0;
    if (!UploadTexture(false, false, &block, texture)) return;
    mDrawer->SetMode(kAlphaBlendPreset);
    mDrawer->BindTexture(texture);
    const float l = float(mLeft), t = float(mTop), r = float(mLeft + mWidth), b = float(mTop + mHeight);
    // The view fills only the top left of the texture: 800 pixels in a texture 1024 wide give s =
    // 0.78125.
    const float s = float(mWidth) / float(textureWidth), u = float(mHeight) / float(textureHeight);
    glColor4f(1, 1, 1, 1);
    mDrawer->DrawTexturedTriangle({FPoint{t, l}, FPoint{t, r}, FPoint{b, r}}, {FPoint{0, 0}, FPoint{0, s}, FPoint{u, s}});
    mDrawer->DrawTexturedTriangle({FPoint{t, l}, FPoint{b, r}, FPoint{b, l}}, {FPoint{0, 0}, FPoint{u, s}, FPoint{u, 0}});
    mDrawer->DisableTexturing();
    mDrawer->SetMode(kPlainPreset);
    GLuint name = texture;
    glDeleteTextures(1, &name);
    // OpenGL may hand out a deleted name again, so the drawer must not go on taking it for this
    // texture.
    TOpenGLDrawer::ForgetDeletedTexture(texture);
}
