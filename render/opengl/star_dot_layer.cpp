#include "render/opengl/star_dot_layer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/opengl/opengl_drawer.h"
#include "render/pixels/colour_ops.h"
#include "render/pixels/pixel_formats.h"

namespace {
constexpr int32_t kPresetReset = 1;
constexpr int32_t kPresetStars = 2;
}  // namespace

void TStarDotLayer::Resize(int32_t width, int32_t height) {
    mPixels.assign(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), 0u);
    mBlock = TPixelBlock{};
    mBlock.base = reinterpret_cast<uint8_t*>(mPixels.data());
    mBlock.rowBytes = width * 4;
    mBlock.width = width;
    mBlock.height = height;
    mBlock.pixelShift = 2;
    mBlock.format = kPixelFormatBGRA;
    mLevels.Build(mBlock);
    mTop = mBottom = 0;
    mUsedTop = mUsedBottom = 0;
}

void TStarDotLayer::ClearUsedRows() {
    if (mUsedTop < mUsedBottom)
        std::memset(mPixels.data() + size_t(mUsedTop) * size_t(mBlock.width), 0,
                    size_t(mUsedBottom - mUsedTop) * size_t(mBlock.width) * 4);
    mUsedTop = mUsedBottom = 0;
}

void TStarDotLayer::Plot(FPoint centre, float size, uint32_t colour, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return;
    if (width != mBlock.width || height != mBlock.height) Resize(width, height);
    // A dot reaches at most its size and a pixel beyond its centre's either side.
    const int32_t v = int32_t(std::floor(centre.v));
    const int32_t reach = int32_t(std::ceil(std::max(size, 0.0f))) + 2;
    const int32_t first = std::max(v - reach, 0), last = std::min(v + reach + 1, height);
    if (first >= last) return;
    if (IsEmpty()) {
        ClearUsedRows();
        mTop = first;
        mBottom = last;
    } else {
        mTop = std::min(mTop, first);
        mBottom = std::max(mBottom, last);
    }
    // Colour 0 plots white by grey levels.
    TStarDotPlotter(mBlock, mLevels)
        .PlotStarDot(int32_t(size * 256.0f), int32_t(centre.v * 256.0f), int32_t(centre.h * 256.0f), colour);
}

uint32_t TStarDotLayer::PixelAt(int32_t h, int32_t v) const { return mBlock.GetPixelAt(h, v) & 0xFFFFFF; }

// The texture is bound.
void TStarDotLayer::Upload() {
    if (mTextureWidth != mBlock.width || mTextureHeight != mBlock.height) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
        // Unsized, so that the driver keeps the memory's order of bytes and copies them in.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, mBlock.width, mBlock.height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                     nullptr);
        mTextureWidth = mBlock.width;
        mTextureHeight = mBlock.height;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, mTop, mBlock.width, mBottom - mTop, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                    mPixels.data() + size_t(mTop) * size_t(mBlock.width));
}

void TStarDotLayer::Draw(TOpenGLDrawer& drawer) {
    if (IsEmpty()) return;
    drawer.SetMode(kPresetReset);
    if (!TFrameRowsCopy::Usable() || !AddByCopy(drawer)) DrawRectangle(drawer);
    // The rectangle's blend function is not a preset's, and either binds a texture of its
    // own: the stars' preset puts their state in force again.
    drawer.SetMode(kPresetStars);
    mUsedTop = mTop;
    mUsedBottom = mBottom;
    mTop = mBottom = 0;
}

// The frame's rows come bottom row first; the sums go top row first, as the dots lie.
bool TStarDotLayer::AddByCopy(TOpenGLDrawer& drawer) {
    const int32_t width = mBlock.width, rows = mBottom - mTop;
    mCopy.Read(mTop, mBottom, width, mBlock.height, mFrameRows);
    mSums.resize(mFrameRows.size());
    for (int32_t i = 0; i < rows; ++i)
        AddLightToRow32(mFrameRows.data() + size_t(rows - 1 - i) * size_t(width),
                        mPixels.data() + size_t(mTop + i) * size_t(width), mSums.data() + size_t(i) * size_t(width),
                        size_t(width));
    return mCopy.Write(drawer, mSums.data(), mTop, mBottom, width, mBlock.height);
}

// The dots' light is added as the software frame adds it: one plus one.
void TStarDotLayer::DrawRectangle(TOpenGLDrawer& drawer) {
    if (mTexture == 0) {
        GLuint name = 0;
        glGenTextures(1, &name);
        mTexture = name;
    }
    drawer.BindTexture(mTexture);
    Upload();
    glBlendFunc(GL_ONE, GL_ONE);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    const float w = float(mBlock.width), top = float(mTop), bottom = float(mBottom);
    const float t0 = top / float(mBlock.height), t1 = bottom / float(mBlock.height);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, t0);
    glVertex2f(0.0f, top);
    glTexCoord2f(0.0f, t1);
    glVertex2f(0.0f, bottom);
    glTexCoord2f(1.0f, t1);
    glVertex2f(w, bottom);
    glTexCoord2f(1.0f, t0);
    glVertex2f(w, top);
    glEnd();
}
