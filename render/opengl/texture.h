#pragma once
// An image file held ready for drawing: an OpenGL texture while a drawer is in force,
// otherwise an offscreen surface copied with GDI. Every loaded texture counts against the
// texture budget; a texture whose image the budget released reloads from its file at its
// next use, so callers keep their textures for good.
#include "foundation/geometry/points_rects.h"
#include "render/surface/screen_environment.h"
#include "toolbox/file_spec.h"
#include <cstdint>

class TTexture {
public:
    enum : int16_t { kNotTried = 0x5F03 };
    enum : uint8_t { kQuarter = 0, kHalf = 1, kFull = 2 };

    TTexture();
    virtual ~TTexture();
    TTexture(const TTexture&) = delete;
    TTexture& operator=(const TTexture&) = delete;

    bool LoadImageFile(const FSSpec& spec, uint8_t code, uint8_t subtract, bool mipmap);
    bool Reload(bool useStoredSubtract, uint8_t subtract);
    void SetFileSpec(const FSSpec& spec);
    // From the textures folder of the data folder, looked up once per release.
    bool LoadFromDataFolder(const char* name);
    bool IsLoaded() const;
    void DrawAt(const QDRect& rect, int16_t mode);
    void DrawQuad(const FRect& dest, const FRect& source, int32_t preset, int16_t mode);
    void ReleaseImage();

    TScreenEnvironment* GetBitmap() { return mSurface.IsDrawable() ? &mSurface : nullptr; }
    bool HasImage() const { return mSurface.IsDrawable() || mGLTexture != 0; }
    // The sums of the 16-bit channels over the bitmap's pixels that are not black, and how
    // many were summed: 0 without a bitmap or for a screen of fewer than 16 bits a pixel.
    int32_t GetColourSums(double& red, double& green, double& blue, const TScreenEnvironment* screen) const;
    const QDRect& GetBounds() const { return mBounds; }
    // The picture's size at full resolution (v height, h width).
    QDPoint GetScaledExtent() const;
    void ForceFullResolution() { mForceFull = true; }
    bool CopyToClipboard() const { return mSurface.CopyToClipboard(); }

    uint32_t GetGLTexture() const { return mGLTexture; }
    int16_t GetState() const { return mState; }
    double GetLastUsed() const { return mLastUsed; }
    double GetByteSize() const { return mByteSize; }
    uint8_t GetLoadedCode() const { return mLoadedCode; }
    double PixelsPerRadianX() const { return mPixelsPerRadianX; }
    double PixelsPerRadianY() const { return mPixelsPerRadianY; }
    void Touch();
    // Test seam: the last use as the budget sees it.
    void SetLastUsedForTesting(double seconds) { mLastUsed = seconds; }
    void SetByteSizeForTesting(double bytes) { mByteSize = bytes; }

private:
    bool LoadForGL(const FSSpec& spec, uint8_t code, uint8_t subtract, bool mipmap, bool same);
    bool LoadForGDI(const FSSpec& spec, uint8_t code, uint8_t subtract, bool same);
    bool AllocateSurface(uint8_t code);
    void ComputeScales();
    bool SameFile(const FSSpec& spec) const;

    TScreenEnvironment mSurface;
    QDRect mBounds;
    double mPixelsPerRadianX = 0.0;
    double mPixelsPerRadianY = 0.0;
    uint8_t mSurfaceCode = kFull;
    uint8_t mLoadedCode = kFull;
    uint8_t mSubtractLevel = 0;
    double mLastUsed = 0.0;
    double mByteSize = 0.0;
    int16_t mState = kNotTried;
    bool mForceFull = false;
    FSSpec mFile;
    uint32_t mGLTexture = 0;
    double mInverseWidth = 1.0;
    double mInverseHeight = 1.0;
    bool mFromDataFolder = false;
};

// The render-state preset standing in for a transfer mode.
int32_t MapImageFormatCode(int16_t mode);
// A texture by number from the data folder (a new one when none is given).
TTexture* GetNumberedTexture(TTexture* texture, int32_t number);
