/*
 * Keeps an off-screen bitmap that GDI, the star plotters and direct pixel code all draw into, and
 * copies it to a window, a packed bitmap or a movie frame. Allocate builds a World (device
 * context, DIB section and port), and CacheGeometry describes its memory in mBlock for code that
 * writes pixels directly. Drawing goes between BeginDrawing and FinishDrawing; most methods do
 * nothing unless mState is kAllocated. GDI batches its work, so GdiFlush comes before the bits are
 * read or written directly after GDI drawing. Coordinates are local, with mBounds giving the
 * rectangle.
 */
#include "render/surface/screen_environment.h"
#include "foundation/core/exceptions.h"
#include "framework/views/view.h"
#include "render/movie/movie_frames.h"
#include "render/pixels/pixel_formats.h"
#include "render/pixels/rasteriser.h"
#include "render/port/tavrin_gdi.h"
#include "render/render_services.h"
#include "render/surface/palette.h"
#include <algorithm>
#include <cstring>

namespace {

// Zero means not yet detected; GetScreenPixelFormat fills both values on first use and
// ResetScreenPixelFormat forces a new look.
uint32_t gScreenFormat = 0;
int gScreenBits = 0;

// The format of a DIB section the screen would make: its depth and, for 16 bits, its
// green mask.
uint32_t DetectScreenPixelFormat(int& bits) {
    HDC screen = GetDC(nullptr);
    // Without a screen 32 bits are assumed, which leads to BGRA below, as does any depth above 8
    // other than 16.
    bits = screen != nullptr ? GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES) : 32;
    uint32_t format = kPixelFormatBGRA;
    if (bits <= 8) {
        format = kPixelFormat8;
    } else if (bits == 16 && screen != nullptr) {
        // The screen's own bit fields tell 5-6-5 from 5-5-5.
        HBITMAP probe = CreateCompatibleBitmap(screen, 1, 1);
        std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + 3 * sizeof(DWORD), 0);
        auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
        header->biSize = sizeof(BITMAPINFOHEADER);
        if (probe != nullptr) {
            // Two calls are needed: with a zero bit count the first fills in only the header, and
            // the second, given that header, adds the colour masks.
            GetDIBits(screen, probe, 0, 1, nullptr, reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS);
            GetDIBits(screen, probe, 0, 1, nullptr, reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS);
            DeleteObject(probe);
        }
        DWORD greenMask = 0;
        // The masks follow the header as red, green, blue, so green is 4 bytes in. 0x07E0 has six
        // bits set, hence 5-6-5. If the probe failed the block is still zero and 5-5-5 is chosen.
        std::memcpy(&greenMask, info.data() + sizeof(BITMAPINFOHEADER) + 4, 4);
        format = header->biCompression == BI_BITFIELDS && greenMask == 0x07E0 ? kPixelFormatL565 : kPixelFormatL555;
    }
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return format;
}

}  // namespace

uint32_t GetScreenPixelFormat(int* bits) {
    if (gScreenFormat == 0) gScreenFormat = DetectScreenPixelFormat(gScreenBits);
    if (bits != nullptr) *bits = gScreenBits;
    return gScreenFormat;
}

void ResetScreenPixelFormat() {
    gScreenFormat = 0;
    gScreenBits = 0;
}

// Builds the header and what follows it at byte 40: three channel masks, or for 8 bits a table of
// 256 colours. Allocate and MakePackedDIB rely on this layout. The 8-bit table is a copy of the
// palette's entries at the time of the call.
std::vector<uint8_t> MakeBitmapInfo(const QDRect& bounds, uint32_t format) {
    const bool indexed = format == kPixelFormat8;
    std::vector<uint8_t> block(44 + 4 * (indexed ? 256 : 3), 0);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(block.data());
    header->biSize = 40;
    header->biWidth = bounds.right - bounds.left;
    header->biHeight = bounds.top - bounds.bottom;   // negative: rows run top-down
    header->biPlanes = 1;
    header->biBitCount = WORD(GetPixelFormatDepth(format));
    if (!indexed) {
        header->biCompression = BI_BITFIELDS;
        const PixelFormatMasks masks = GetPixelFormatMasks(format);
        const DWORD fields[3] = {masks.red, masks.green, masks.blue};
        std::memcpy(block.data() + 40, fields, sizeof fields);
        return block;
    }
    const auto& entries = TPalette::Get().Entries();
    auto* colours = reinterpret_cast<RGBQUAD*>(block.data() + 40);
    for (size_t i = 0; i < entries.size() && i < 256; ++i)
        colours[i] = RGBQUAD{entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
    header->biClrUsed = DWORD(entries.size());
    return block;
}

// ---- the world -----------------------------------------------------------------------------

// A DIB section and what it was made for.
struct TScreenEnvironment::DibPixels {
    // The memory behind `bits` belongs to the bitmap and goes with it.
    ~DibPixels() { DeleteGdiObject(bitmap); }
    HBITMAP bitmap = nullptr;
    void* bits = nullptr;
    int32_t width = 0, height = 0;
    uint32_t format = 0;
};

// Owns all that one allocation needs. The destructor's body runs before `pixels` is destroyed, so
// the bitmap is out of the device context by the time it is deleted.
struct TScreenEnvironment::World {
    ~World() {
        if (dc != nullptr) {
            // The drawing object must drop the handle while it is still valid. Stock objects are
            // then swapped in, because a pen or brush cannot be deleted while selected.
            TTavrinGDI::Get().ForgetDC(dc);
            DeleteGdiObject(SelectObject(dc, GetStockObject(NULL_PEN)));
            TTavrinGDI::Get().DeleteObjectUnlessCurrent(SelectObject(dc, GetStockObject(NULL_BRUSH)));
            if (previousBitmap != nullptr) SelectObject(dc, previousBitmap);
            DeleteDC(dc);
        }
        // The port lives inside this struct, so the current port would otherwise point at freed
        // memory.
        if (GetCurrentPort() == &port) SetCurrentPort(nullptr);
    }
    HDC dc = nullptr;
    std::unique_ptr<DibPixels> pixels;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    void* bits = nullptr;
    int32_t rowBytes = 0;
    uint32_t format = 0;
    GrafPort port;
};

TScreenEnvironment::TScreenEnvironment() = default;

TScreenEnvironment::~TScreenEnvironment() { ReleaseWorld(); }

HDC TScreenEnvironment::GetDC() const { return mWorld ? mWorld->dc : nullptr; }
HBITMAP TScreenEnvironment::GetBitmap() const { return mWorld ? mWorld->bitmap : nullptr; }
GrafPtr TScreenEnvironment::GetPort() { return mWorld ? &mWorld->port : nullptr; }

// Without a world the answer is BGRA, which matches the packing ColorToPixel then uses.
uint32_t TScreenEnvironment::GetPixelFormat() const { return mWorld ? mWorld->format : kPixelFormatBGRA; }

void TScreenEnvironment::KeepReleasedPixels(bool keep) {
    mKeepPixels = keep;
    if (!keep) mSpare.reset();
}

// With mKeepPixels set, the DIB section moves to mSpare, where MakePixels can pick it up. mBlock
// and the row table are cleared because they point into the released bits. mState is left alone;
// Allocate sets it after each call.
void TScreenEnvironment::ReleaseWorld() {
    if (mKeepPixels && mWorld && mWorld->pixels) {
        // The bitmap leaves the device context before the world goes.
        if (mWorld->dc != nullptr && mWorld->previousBitmap != nullptr) {
            SelectObject(mWorld->dc, mWorld->previousBitmap);
            // Null tells the destructor of World that the bitmap is already out.
            mWorld->previousBitmap = nullptr;
        }
        mSpare = std::move(mWorld->pixels);
    }
    mWorld.reset();
    mBlock = TPixelBlock{};
    mRowTable.clear();
    mBounds = QDRect{};
}

// Mode 2 makes a new world, mode 1 keeps what there is, and any other mode releases it. On failure
// the old world is already gone and the state is kEmpty. Each mode has the star levels rebuilt.
bool TScreenEnvironment::Allocate(int16_t mode, const QDRect& bounds, QDPoint origin, uint32_t format) {
    mStarLevels.built = false;
    if (mode == 1) return true;
    if (mode != 2) {
        ReleaseWorld();
        mState = kEmpty;
        return true;
    }
    ReleaseWorld();
    mState = kEmpty;
    const int32_t width = bounds.right - bounds.left;
    const int32_t height = bounds.bottom - bounds.top;
    if (width <= 0 || height <= 0) return false;
    auto world = std::make_unique<World>();
    world->format = ResolvePixelFormat(format, GetScreenPixelFormat());
    std::vector<uint8_t> info = MakeBitmapInfo(bounds, world->format);
    world->dc = CreateCompatibleDC(nullptr);
    if (world->dc == nullptr) return false;
    if (!MakePixels(*world, info, width, height)) return false;
    world->previousBitmap = SelectObject(world->dc, world->bitmap);
    const int depth = GetPixelFormatDepth(world->format);
    // Rows are padded to whole 32-bit words, as GDI lays them out: 5 pixels of 16 bits are 80
    // bits, and (80 + 31) / 32 * 4 gives 12 bytes.
    world->rowBytes = ((width * depth + 31) / 32) * 4;
    // Local coordinates: the rectangle's top-left less the origin point.
    mBounds = QDRect{int16_t(bounds.top - origin.v), int16_t(bounds.left - origin.h),
                     int16_t(bounds.top - origin.v + height), int16_t(bounds.left - origin.h + width)};
    world->port.window = nullptr;
    world->port.dc = world->dc;
    world->port.pixelDepth = int16_t(depth);
    world->port.origin = QDPoint{mBounds.top, mBounds.left};
    // The device context works in local units, as the window ports' do.
    SetViewportOrgEx(world->dc, -mBounds.left, -mBounds.top, nullptr);
    mWorld = std::move(world);
    CacheGeometry();
    mState = kAllocated;
    return true;
}

// The kept pixels when they fit, erased to black as new ones are; else a new DIB section.
bool TScreenEnvironment::MakePixels(World& world, const std::vector<uint8_t>& info, int32_t width, int32_t height) {
    // The spare is taken out whether it fits or not, so a bitmap of the wrong size or format is
    // freed here.
    std::unique_ptr<DibPixels> pixels = std::move(mSpare);
    if (pixels && (pixels->width != width || pixels->height != height || pixels->format != world.format)) pixels.reset();
    if (pixels && world.format == kPixelFormat8) pixels.reset();   // its colour table is the palette of its day
    if (pixels) {
        // GDI may still have drawing queued for the old bitmap, which would otherwise land on top
        // of the erased pixels.
        GdiFlush();
        const int32_t rowBytes = ((width * GetPixelFormatDepth(world.format) + 31) / 32) * 4;
        std::memset(pixels->bits, 0, size_t(rowBytes) * size_t(height));
    } else {
        pixels = std::make_unique<DibPixels>();
        pixels->bitmap = CreateDIBSection(world.dc, reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS,
                                          &pixels->bits, nullptr, 0);
        if (pixels->bitmap == nullptr || pixels->bits == nullptr) return false;
        pixels->width = width;
        pixels->height = height;
        pixels->format = world.format;
    }
    world.bitmap = pixels->bitmap;
    world.bits = pixels->bits;
    world.pixels = std::move(pixels);
    return true;
}

// Must run again whenever the bits, bounds or palette may have changed; BeginDrawing and
// BuildRowTable therefore call it each time.
void TScreenEnvironment::CacheGeometry() {
    if (!mWorld) return;
    mBlock.base = static_cast<uint8_t*>(mWorld->bits);
    mBlock.rowBytes = mWorld->rowBytes;
    mBlock.width = mBounds.right - mBounds.left;
    mBlock.height = mBounds.bottom - mBounds.top;
    mBlock.originH = mBounds.left;
    mBlock.originV = mBounds.top;
    mBlock.format = mWorld->format;
    // The shift turns a column into a byte offset: 0 for one byte a pixel, 1 for two, 2 for four.
    // Column 10 in BGRA is at byte 40.
    mBlock.pixelShift = mWorld->format == kPixelFormat8 ? 0 : mWorld->format == kPixelFormatBGRA ? 2 : 1;
    mBlock.palette = TPalette::Get().ColorTable();
}

// Makes this surface the current port and the GDI target. FinishDrawing does not put the earlier
// target back, so whoever draws elsewhere next has to set it.
void TScreenEnvironment::BeginDrawing() {
    if (mState != kAllocated) return;
    CacheGeometry();
    // GDI may still be drawing into the bits.
    GdiFlush();
    mDrawing = true;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SelectToolboxPort(&mWorld->port);
    LView::ClearFocusedView(nullptr);
    gdi.SetTarget(nullptr, mWorld->dc);
}

void TScreenEnvironment::FinishDrawing() {
    mDrawing = false;
    FreeRowTable();
    if (mState == kAllocated) GdiFlush();
}

void TScreenEnvironment::CopyToWindow(const QDPoint* offset) {
    if (mState != kAllocated) return;
    HDC target = TTavrinGDI::Get().CurrentDC();
    if (target == nullptr) return;
    GdiFlush();
    // The offset is subtracted: local left 20 with an offset of 15 lands at 5. The source position
    // stays in local units, since the memory device context works in them.
    const int x = mBounds.left - (offset != nullptr ? offset->h : 0);
    const int y = mBounds.top - (offset != nullptr ? offset->v : 0);
    const COLORREF text = SetTextColor(target, RGB(0, 0, 0));
    const COLORREF back = SetBkColor(target, RGB(255, 255, 255));
    BitBlt(target, x, y, mBounds.right - mBounds.left, mBounds.bottom - mBounds.top, mWorld->dc, mBounds.left,
           mBounds.top, SRCCOPY);
    // The target's colours must come back: RealizeTextColour runs only when the text colour is
    // marked stale, so later text would otherwise turn out black.
    SetBkColor(target, back);
    SetTextColor(target, text);
}

uint32_t TScreenEnvironment::ColorToPixel(const TRGBColor& colour) const {
    if (!mWorld) return PackColorBGRA(colour);
    return mBlock.ColorToPixel(colour);
}

// Gives row addresses that may be indexed from -1 to rows + 1. For 100 rows, -1 repeats row 0,
// while 100 and 101 both hold the address just past the last row, which must not be written
// through. The pointer leads into mRowTable and is lost when that is rebuilt or cleared.
uint8_t* const* TScreenEnvironment::BuildRowTable() {
    if (mState != kAllocated) return nullptr;
    CacheGeometry();
    const int32_t rows = mBlock.height;
    if (mRowTable.size() == size_t(rows + 3) && mRowTable[1] == mBlock.base) return mRowTable.data() + 1;
    mRowTable.assign(size_t(rows + 3), nullptr);
    mRowTable[0] = mBlock.base;   // the entry before the first row
    for (int32_t i = 0; i <= rows; ++i) mRowTable[size_t(i + 1)] = mBlock.base + int64_t(i) * mBlock.rowBytes;
    mRowTable[size_t(rows + 2)] = mRowTable[size_t(rows + 1)];
    return mRowTable.data() + 1;
}

void TScreenEnvironment::EraseToBlack() {
    if (mState != kAllocated) return;
    std::memset(mBlock.base, 0, size_t(mBlock.ByteSize()));
}

std::vector<uint8_t> TScreenEnvironment::MakePackedDIB() const {
    if (mState != kAllocated) return {};
    GdiFlush();
    std::vector<uint8_t> info = MakeBitmapInfo(mBounds, mWorld->format);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    // Since the height is now positive, the rows are copied in reverse below: of three rows, row 0
    // goes to slot 2.
    header->biHeight = -header->biHeight;   // bottom-up, as packed bitmaps are read everywhere
    const size_t colours = mWorld->format == kPixelFormat8 ? 4 * 256 : 12;
    const size_t rowBytes = size_t(mBlock.rowBytes);
    header->biSizeImage = DWORD(rowBytes * size_t(mBlock.height));
    // The layout is 40 bytes of header, then 1024 bytes of colours or 12 of masks, then the
    // pixels.
    std::vector<uint8_t> dib(40 + colours + header->biSizeImage);
    std::memcpy(dib.data(), info.data(), 40 + colours);
    for (int32_t row = 0; row < mBlock.height; ++row)
        std::memcpy(dib.data() + 40 + colours + rowBytes * size_t(mBlock.height - 1 - row),
                    mBlock.base + rowBytes * size_t(row), rowBytes);
    return dib;
}

// The rectangle is in local units and must lie wholly inside the surface. The result is 0 whether
// or not a frame was added.
int32_t TScreenEnvironment::AddFrameToMovie(TAviWriter& movie, const QDRect& rect, int32_t) {
    if (mState != kAllocated || rect.IsEmpty() || rect.top < mBounds.top || rect.left < mBounds.left ||
        rect.bottom > mBounds.bottom || rect.right > mBounds.right)
        return 0;
    GdiFlush();
    // The frame counts from its own corner and the block from the surface's, so this difference is
    // added to each point.
    const int32_t dh = rect.left - mBounds.left, dv = rect.top - mBounds.top;
    const TMovieFrame frame(rect.right - rect.left, rect.bottom - rect.top, [&](int32_t h, int32_t v) {
        TRGBColor c;
        mBlock.GetColorAt(int16_t(h + dh), int16_t(v + dv), c);
        // Packs the high byte of each 16-bit channel as 0xRRGGBB: full red gives 0xFF0000.
        return uint32_t(c.Red() >> 8) << 16 | uint32_t(c.Green() >> 8) << 8 | uint32_t(c.Blue() >> 8);
    });
    ::AddFrameToMovie(movie, frame);
    return 0;
}

// ---- star dots ------------------------------------------------------------------------------

void TScreenEnvironment::PlotStarDot(int32_t size, int32_t v, int32_t h, uint32_t colour) {
    // The plotter lives for one call only; mStarLevels outlasts it, so its contents serve later
    // calls until Allocate marks them as not built.
    TStarDotPlotter(mBlock, mStarLevels).PlotStarDot(size, v, h, colour);
}

void TScreenEnvironment::PlotStarSquare(int32_t size, int32_t v, int32_t h, uint32_t colour) {
    TStarDotPlotter(mBlock, mStarLevels).PlotStarSquare(size, v, h, colour);
}

void TScreenEnvironment::PlotColouredCoverage(int32_t h, int32_t v, uint32_t weight, uint32_t colour) {
    TStarDotPlotter(mBlock, mStarLevels).PlotColouredCoverage(h, v, weight, colour);
}

void TScreenEnvironment::PlotGreyCoverage(int32_t h, int32_t v, uint32_t weight) {
    TStarDotPlotter(mBlock, mStarLevels).PlotGreyCoverage(h, v, weight);
}

bool TScreenEnvironment::DrawStarAt(float v, float h, int32_t magnitude, int32_t limit, bool sizeCap, uint32_t colour,
                                    bool discOnly) {
    // The bottom and right edges are outside. On the GDI path a star centred outside is refused,
    // while with GL the point is passed on wherever it lies.
    const bool inside = v >= mBounds.top && v < mBounds.bottom && h >= mBounds.left && h < mBounds.right;
    const auto drawer = RenderServices().starAtDrawer;
    if (drawer == nullptr || (!TTavrinGDI::Get().IsUsingGL() && !inside)) return false;
    drawer(*this, FPoint{v, h}, magnitude, limit, sizeCap, colour, discOnly);
    return true;
}

void TScreenEnvironment::FillDisc(float v, float h, float diameter) {
    const float r = diameter / 2.0f;
    // This goes to the drawing object's current target, so it reaches this surface only after
    // BeginDrawing.
    TTavrinGDI::Get().FillEllipse(FRect(v - r, h - r, v + r, h + r));
}

// The view borrows the surface's pixels and copies its geometry, so it must not be used after the
// surface is allocated anew or released.
TPixMapView PixMapViewOf(const TScreenEnvironment& surface) {
    const TPixelBlock& block = surface.Pixels();
    TPixMapView view;
    view.base = block.base;
    view.rowBytes = block.rowBytes;
    view.pixelSize = block.BitsPerPixel();
    view.format = block.format;
    view.bounds = VRect(block.originV, block.originH, block.originV + block.height, block.originH + block.width);
    return view;
}
