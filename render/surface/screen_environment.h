#pragma once
// The software drawing surface: pixels in the screen's format in a DIB section with its own
// memory device context and toolbox port. Without OpenGL a view draws its whole picture
// here through the drawing object, then copies it to the window in one blit; star dots and
// dimming work on the pixels directly.
#include "render/pixels/pixel_block.h"
#include "render/pixels/star_dots.h"
#include "toolbox/memory_handles.h"
#include "toolbox/win32/ports.h"
#include <cstdint>
#include <memory>
#include <vector>
#include <windows.h>

// The screen's pixel format (one of the four), detected on first use; `bits` its depth.
uint32_t GetScreenPixelFormat(int* bits = nullptr);
void ResetScreenPixelFormat();

// A zero-filled BITMAPINFO for a top-down bitmap of the rectangle's size: bit fields for
// the direct formats, the program palette as colour table for 8 bits.
std::vector<uint8_t> MakeBitmapInfo(const QDRect& bounds, uint32_t format);

class TAviWriter;

class TScreenEnvironment {
public:
    enum : uint8_t { kEmpty = 0, kAllocated = 2 };

    TScreenEnvironment();
    virtual ~TScreenEnvironment();
    TScreenEnvironment(const TScreenEnvironment&) = delete;
    TScreenEnvironment& operator=(const TScreenEnvironment&) = delete;

    // Mode 2 makes a new world for the rectangle whose top-left, less the origin point, is
    // its local origin (format 0: the screen's), black all over; mode 0 releases; mode 1
    // changes nothing. False when mode 2 failed: the surface is then empty.
    bool Allocate(int16_t mode, const QDRect& bounds, QDPoint origin, uint32_t format = 0);
    // With keeping on, the pixels of a released world are kept for the next one of the same
    // size and format (a surface made for every frame): memory fresh to the system costs more
    // to touch than a frame takes to draw.
    void KeepReleasedPixels(bool keep);
    // The drawing object draws into the surface until FinishDrawing (which leaves the
    // drawing object's target for the caller to restore).
    void BeginDrawing();
    void FinishDrawing();
    bool IsDrawable() const { return mState == kAllocated; }
    bool IsDrawing() const { return mDrawing; }
    // The whole surface to the drawing object's device context at its bounds less the offset.
    void CopyToWindow(const QDPoint* offset = nullptr);

    int GetBitsPerPixel() const { return mWorld ? mBlock.BitsPerPixel() : 32; }
    uint32_t GetPixelFormat() const;
    uint8_t* GetBaseAddress() const { return mBlock.base; }
    const TPixelBlock& Pixels() const { return mBlock; }
    const QDRect& GetBounds() const { return mBounds; }   // local coordinates
    HDC GetDC() const;
    HBITMAP GetBitmap() const;
    GrafPtr GetPort();

    // Row starts, with one spare entry before and after; freed by FinishDrawing.
    uint8_t* const* BuildRowTable();
    void FreeRowTable() { mRowTable.clear(); }
    void EraseToBlack();
    // The pixels as a device-independent bitmap (header, masks or colours, then rows
    // bottom-up), ready for the clipboard or a file; empty when there is no world.
    std::vector<uint8_t> MakePackedDIB() const;
    // A picture of the whole surface (null when empty); leaves the drawing state as it was.
    Handle MakePicture();
    // The picture goes to the clipboard as CF_DIB. The copy is made before the clipboard is
    // touched, so a failed copy leaves the clipboard as it was. False on any failure
    // (beeps when the clipboard is busy).
    bool CopyToClipboard() const;

    // The rectangle (local coordinates, inside the bounds) as one frame of the movie,
    // compressed with the current settings: 0, also when there is nothing to add; a failure
    // to add is thrown. The movie's frames share its rate, so the duration is not used.
    int32_t AddFrameToMovie(TAviWriter& movie, const QDRect& rect, int32_t duration);

    // ---- pixels (world coordinates; outside the surface nothing happens) ----------------
    void SetPixelAt(int16_t h, int16_t v, uint32_t pixel) { mBlock.SetPixelAt(h, v, pixel); }
    uint8_t* AddPixel(int16_t h, int16_t v, uint32_t pixel) { return mBlock.AddPixel(h, v, pixel); }
    uint32_t GetPixelAt(int16_t h, int16_t v, uint8_t** address = nullptr) const {
        return mBlock.GetPixelAt(h, v, address);
    }
    void GetColorAt(int16_t h, int16_t v, TRGBColor& colour) const { mBlock.GetColorAt(h, v, colour); }
    uint32_t ColorToPixel(const TRGBColor& colour) const;
    void DimAll(const TRGBColor& colour) { mBlock.DimAll(colour); }

    // ---- star dots (1/256 pixel) ---------------------------------------------------------
    void BuildStarLevelTable() { mStarLevels.Build(mBlock); }
    void PlotStarDot(int32_t size, int32_t v, int32_t h, uint32_t colour);
    void PlotStarSquare(int32_t size, int32_t v, int32_t h, uint32_t colour);
    void PlotColouredCoverage(int32_t h, int32_t v, uint32_t weight, uint32_t colour);
    void PlotGreyCoverage(int32_t h, int32_t v, uint32_t weight);
    // A filled disc through the drawing object: the fallback when the surface is not drawable.
    void FillDisc(float v, float h, float diameter);
    // One star by its magnitude against the limit (hundredths) at the float point: with an
    // OpenGL drawer in the port, or when the point lies on the surface, the star layer's disc
    // drawing (TRenderServices::starAtDrawer) sizes and draws it (sprite, dot, picture or
    // disc). False when it was skipped.
    bool DrawStarAt(float v, float h, int32_t magnitude, int32_t limit, bool sizeCap, uint32_t colour, bool discOnly);
    // One of the star pictures (by kind: 0 to 7, 8, 9, 10, 11 and up) centred on the point,
    // at its own size; nothing when that picture is missing.
    void DrawStarPicture(QDPoint point, int16_t kind);

private:
    struct World;
    struct DibPixels;
    void ReleaseWorld();
    void CacheGeometry();
    bool MakePixels(World& world, const std::vector<uint8_t>& info, int32_t width, int32_t height);

    std::unique_ptr<World> mWorld;
    std::unique_ptr<DibPixels> mSpare;   // the pixels of the last world, kept for the next
    bool mKeepPixels = false;
    TPixelBlock mBlock;
    QDRect mBounds;
    std::vector<uint8_t*> mRowTable;
    TStarLevelTable mStarLevels;
    uint8_t mState = kEmpty;
    bool mDrawing = false;
};

// The surface's pixels as the software rasteriser reads and writes them.
struct TPixMapView;
TPixMapView PixMapViewOf(const TScreenEnvironment& surface);
