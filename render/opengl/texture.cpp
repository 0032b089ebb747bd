/*
 * Loads picture files and draws them through one of two back ends, picked at each call by whether
 * an OpenGL drawer exists: a GL texture, or a memory surface blitted by GDI. Reload and
 * LoadFromDataFolder both lead into LoadImageFile. mState steers them: kNotTried means no attempt
 * stands, 0 a loaded or merely named file, other values an error that blocks another try under the
 * same name. ReleaseImage drops the pixels but keeps the file, size code and subtract level, from
 * which DrawQuad can load them again.
 */
#include "render/opengl/texture.h"
#include "foundation/core/exceptions.h"
#include "foundation/time/timers.h"
#include "framework/app/os_layer.h"
#include "render/opengl/image_buffers.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture_budget.h"
#include "render/pictures/picture_utilities.h"
#include "render/pixels/pixel_formats.h"
#include "render/port/tavrin_gdi.h"
#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstring>
#include <string>

namespace {

// Null means the GDI path, so the callers test this before choosing which image to use.
TOpenGLDrawer* Drawer() { return TTavrinGDI::Get().GetDrawer(); }

// The image drawn scaled into the whole surface.
bool DrawPixelsInto(const PictPixels& image, TScreenEnvironment& surface) {
    const QDRect& b = surface.GetBounds();
    return StretchPixelsInto(surface.GetDC(), image, 0, 0, b.right - b.left, b.bottom - b.top);
}

}  // namespace

// Only the OpenGL path draws by this preset; the GDI path looks at the mode itself.
int32_t MapImageFormatCode(int16_t mode) {
    switch (mode) {
    case 0: return 5;
    case 36: return 9;
    case 37: return 3;
    default: return 4;
    }
}

TTexture::TTexture() {}

TTexture::~TTexture() {
    ReleaseImage();
    // The budget list was given this pointer on loading, so it must drop it before the object
    // goes.
    TTextureBudgetList::Get().Unregister(this);
}

void TTexture::Touch() { mLastUsed = GetPerformanceSeconds(); }

// Compares the length byte and that many characters, so only the name counts, not the folder.
bool TTexture::SameFile(const FSSpec& spec) const { return std::memcmp(mFile.name, spec.name, size_t(spec.name[0]) + 1) == 0; }

// Undoes the reduction of the surface: a picture 1001 wide held at kQuarter has bounds 250 wide
// and reports 1000, the division's remainder being lost.
QDPoint TTexture::GetScaledExtent() const {
    const int factor = mSurfaceCode == kQuarter ? 4 : mSurfaceCode == kHalf ? 2 : 1;
    return QDPoint{int16_t((mBounds.bottom - mBounds.top) * factor), int16_t((mBounds.right - mBounds.left) * factor)};
}

bool TTexture::LoadImageFile(const FSSpec& spec, uint8_t code, uint8_t subtract, bool mipmap) {
    const bool same = SameFile(spec);
    const bool failedBefore = mState != 0 && mState != kNotTried;
    Touch();
    // A file that failed is not read again at every draw; ReleaseImage or SetFileSpec clears the
    // error and allows another try.
    if (same && failedBefore) return false;
    // mForceFull holds for one load only and is used up here.
    if (mForceFull) code = kFull;
    mForceFull = false;
    return Drawer() != nullptr ? LoadForGL(spec, code, subtract, mipmap, same) : LoadForGDI(spec, code, subtract, same);
}

bool TTexture::LoadForGL(const FSSpec& spec, uint8_t code, uint8_t subtract, bool mipmap, bool same) {
    if (same && mGLTexture != 0) return true;
    DeleteGLTexture(mGLTexture);
    mLoadedCode = code;
    FPoint natural;
    uint32_t bytes = 0, name = 0;
    mState = LoadPictureTexture(spec, name, natural, false, mipmap, code == kQuarter, subtract != 0, bytes);
    mFile = spec;
    if (mState == 0) {
        mLoadedCode = kFull;
        mSubtractLevel = subtract;
        mGLTexture = name;
        // Bounds that already have an area are kept on a reload, whatever the picture's own size;
        // DrawQuad measures source rectangles against them.
        if (mBounds.right == mBounds.left || mBounds.bottom == mBounds.top)
            mBounds = QDRect{0, 0, int16_t(natural.v), int16_t(natural.h)};
        ComputeScales();
        mByteSize = bytes;
        TTextureBudgetList::Get().Register(this);
    }
    return mState == 0;
}

// Tries smaller sizes until one can be allocated. mBounds changes only on success, so each try
// starts from the full size: 5000 by 3000 asks for 4040 by 3000 at kFull, then 2500 by 1500 at
// kHalf.
bool TTexture::AllocateSurface(uint8_t code) {
    for (;;) {
        QDRect r = mBounds;
        // The picture is later stretched into the surface, so this limit squeezes a wide one
        // rather than cropping it.
        if (code == kFull && r.right - r.left > 4040) r.right = int16_t(r.left + 4040);
        const int divisor = code == kQuarter ? 4 : code == kHalf ? 2 : 1;
        r = QDRect{0, 0, int16_t((r.bottom - r.top) / divisor), int16_t((r.right - r.left) / divisor)};
        if (r.right > 0 && r.bottom > 0 && mSurface.Allocate(2, r, QDPoint{})) {
            mBounds = r;
            mSurfaceCode = code;
            return true;
        }
        if (code == kQuarter) return false;
        --code;
    }
}

bool TTexture::LoadForGDI(const FSSpec& spec, uint8_t code, uint8_t subtract, bool same) {
    // A surface made for a larger size code also serves a smaller request, but another subtract
    // level needs a fresh decode, as the dimming is done in the pixels themselves.
    if (same && mSurface.IsDrawable() && mLoadedCode >= code && mSubtractLevel == subtract) {
        mSurface.BuildRowTable();
        return true;
    }
    if (HasImage()) ReleaseImage();
    mFile = spec;
    mLoadedCode = code;
    mSubtractLevel = subtract;
    PictPixels image;
    try {
        if (spec.name[0] == 0) ThrowLException(kAssertCode);
        mState = ReadImageFilePixels(spec, image);
        // The error is already in mState when this throws, so the catch below need only return
        // false.
        ThrowIfOSErr(mState);
        // QDRect holds 16-bit coordinates, hence the limit.
        mBounds = QDRect{0, 0, int16_t(std::min(image.height, 32767)), int16_t(std::min(image.width, 32767))};
        if (!AllocateSurface(code)) {
            mState = fnfErr;
            return false;
        }
    } catch (const LException&) {
        return false;
    }
    if (!DrawPixelsInto(image, mSurface)) {
        if (code == kQuarter) return false;
        ReleaseImage();
        const bool loaded = LoadForGDI(spec, uint8_t(code - 1), subtract, false);
        // Records the size asked for, not the smaller one reached, so that the same request finds
        // this surface good enough next time; mSurfaceCode has the real size.
        mLoadedCode = code;
        return loaded;
    }
    mState = 0;
    ComputeScales();
    mByteSize += double(mBounds.right - mBounds.left) * double(mBounds.bottom - mBounds.top) * 4.0;
    TTextureBudgetList::Get().Register(this);
    return true;
}

// Takes the picture as a map of the whole sphere, 2 pi across and pi down: 1024 by 512 gives about
// 163 pixels per radian both ways. The inverses fall back to 1 for an empty side.
void TTexture::ComputeScales() {
    const double w = mBounds.right - mBounds.left, h = mBounds.bottom - mBounds.top;
    mPixelsPerRadianX = w / (2.0 * std::numbers::pi);
    mPixelsPerRadianY = h / std::numbers::pi;
    mInverseWidth = w != 0 ? 1.0 / w : 1.0;
    mInverseHeight = h != 0 ? 1.0 / h : 1.0;
    if (Drawer() != nullptr || !mSurface.IsDrawable()) return;
    mSurface.BuildRowTable();
    // Dimming must come before the alpha is made, since that is worked out from the final colours.
    // Level 16 becomes 4096 in each 16-bit channel.
    if (mSubtractLevel != 0 && mSurface.GetBitsPerPixel() > 8) {
        const uint16_t grey = uint16_t(std::min(mSubtractLevel * 256, 65535));
        mSurface.DimAll(TRGBColor(grey, grey, grey));
    }
    // Decoded pictures carry no alpha; blended modes weigh by it as on the OpenGL path, where
    // black is clear and any colour opaque. Left at zero, a blend would add the picture to
    // what lies below.
    MakeAlphaFromColour(&mSurface.Pixels(), false);
}

bool TTexture::Reload(bool useStoredSubtract, uint8_t subtract) {
    if (mFile.name[0] == 0) return false;
    return LoadImageFile(mFile, mLoadedCode, useStoredSubtract ? mSubtractLevel : subtract, true);
}

// State 0 with no image means named but not read: the first draw loads it, and LoadFromDataFolder,
// which acts only on kNotTried, leaves it alone.
void TTexture::SetFileSpec(const FSSpec& spec) {
    ReleaseImage();
    mFile = spec;
    mLoadedCode = kFull;
    mSubtractLevel = 0;
    mState = 0;
}

// Returns true only when this call did the loading; an image already there gives false, so ask
// IsLoaded instead.
bool TTexture::LoadFromDataFolder(const char* name) {
    mFromDataFolder = true;
    bool loaded = false;
    if (mState == kNotTried) {
        FSSpec spec;
        // Every system this program runs on alpha-blends: the full-colour textures folder.
        if (!GetOpenGLServices().FindDataFileIn("Textures", name, spec))
            mState = fnfErr;
        else
            loaded = LoadImageFile(spec, kFull, 0, false);
    }
    Touch();
    return loaded;
}

// Creates the texture when given null, so the caller must keep the returned pointer. It comes back
// even if loading failed.
TTexture* GetNumberedTexture(TTexture* texture, int32_t number) {
    if (texture == nullptr) texture = new TTexture;
    if (!texture->IsLoaded()) texture->LoadFromDataFolder((std::to_string(number) + ".png").c_str());
    texture->Touch();
    return texture;
}

// Sums the channels of the pixels that are not black and returns their number, for a mean: black,
// (100, 200, 300) and (300, 0, 0) give 400, 200, 300 and 2. The count can be 0, so check it before
// dividing. The screen is only asked its depth.
int32_t TTexture::GetColourSums(double& red, double& green, double& blue, const TScreenEnvironment* screen) const {
    red = green = blue = 0.0;
    if (screen == nullptr || screen->GetBitsPerPixel() < 16 || !mSurface.IsDrawable()) return 0;
    const QDRect& b = mSurface.GetBounds();
    int32_t count = 0;
    for (int32_t v = b.top; v < b.bottom; ++v)
        for (int32_t h = b.left; h < b.right; ++h) {
            TRGBColor c;
            mSurface.GetColorAt(int16_t(h), int16_t(v), c);
            if (c.Red() == 0 && c.Green() == 0 && c.Blue() == 0) continue;
            red += c.Red();
            green += c.Green();
            blue += c.Blue();
            ++count;
        }
    return count;
}

bool TTexture::IsLoaded() const { return Drawer() != nullptr ? mGLTexture != 0 : mSurface.IsDrawable(); }

void TTexture::ReleaseImage() {
    mSurface.Allocate(0, QDRect{}, QDPoint{});
    if (mGLTexture != 0) DeleteGLTexture(mGLTexture);
    mState = kNotTried;
    mByteSize = 0.0;
    TTextureBudgetList::Get().Unaccount(this);
}

void TTexture::DrawAt(const QDRect& r, int16_t mode) {
    DrawQuad(FRect(r), FRect(mBounds), MapImageFormatCode(mode), mode);
}

void TTexture::DrawQuad(const FRect& dest, const FRect& src, int32_t preset, int16_t mode) {
    if (TOpenGLDrawer* drawer = Drawer()) {
        // The 0 is ignored, because true selects the stored subtract level.
        if (mGLTexture == 0) Reload(true, 0);
        Touch();
        if (mGLTexture == 0) return;
        drawer->SetMode(preset);
        drawer->BindTexture(mGLTexture);
        // The current colour outlasts earlier drawing and would otherwise tint the texture.
        glColor4f(1, 1, 1, 1);
        const float w = float(mBounds.right - mBounds.left), h = float(mBounds.bottom - mBounds.top);
        // Source edges become fractions of the bounds: 50 to 150 in a picture 200 wide gives 0.25
        // to 0.75.
        const float s0 = (src.left - mBounds.left) / w, s1 = (src.right - mBounds.left) / w;
        const float t0 = (src.top - mBounds.top) / h, t1 = (src.bottom - mBounds.top) / h;
        glBegin(GL_QUADS);
        glTexCoord2f(s0, t0);
        glVertex2f(dest.left, dest.top);
        glTexCoord2f(s0, t1);
        glVertex2f(dest.left, dest.bottom);
        glTexCoord2f(s1, t1);
        glVertex2f(dest.right, dest.bottom);
        glTexCoord2f(s1, t0);
        glVertex2f(dest.right, dest.top);
        glEnd();
        return;
    }
    if (!IsLoaded()) Reload(true, 0);
    Touch();
    HDC dc = TTavrinGDI::Get().CurrentDC();
    HDC source = mSurface.GetDC();
    if (dc == nullptr || source == nullptr) return;
    const QDRect d = dest.ToQDRect(), s = src.ToQDRect();
    // If the blend fails, control falls through to the plain copy, which draws the picture opaque.
    if (mode > 36) {
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        if (OSAlphaBlend(dc, d.left, d.top, d.right - d.left, d.bottom - d.top, source, s.left, s.top,
                         s.right - s.left, s.bottom - s.top, blend))
            return;
    }
    StretchBlt(dc, d.left, d.top, d.right - d.left, d.bottom - d.top, source, s.left, s.top, s.right - s.left,
               s.bottom - s.top, SRCCOPY);
}
