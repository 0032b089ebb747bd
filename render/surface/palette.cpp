/*
 * Turns a palette resource into a GDI palette and selects it into windows on screens of at most 8
 * bits. Realize builds on demand: Build reads the resource and the system's colours, and
 * BuildFromResource merges them. mEntries, mColorTable and mPalette are filled together and
 * emptied together by Release, so an index means the same colour in each.
 */
#include "render/surface/palette.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"
#include <algorithm>

namespace {
constexpr ResType kPaletteType = FourCC("pltt");
constexpr int16_t kProgramPalette = 1012;

uint16_t BigEndian16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }
}  // namespace

TPalette& TPalette::Get() {
    static TPalette palette;
    return palette;
}

TPalette::~TPalette() { Release(); }

void TPalette::Release() {
    mColorTable.clear();
    mEntries.clear();
    DeleteGdiObject(mPalette);
    mPalette = nullptr;
}

void TPalette::Build(int16_t resourceId) {
    Release();
    Handle h = GetResource(kPaletteType, resourceId);
    if (h == nullptr || *h == nullptr) return;
    const int32_t size = GetMemoryHandleSize(h);
    std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t*>(*h), reinterpret_cast<const uint8_t*>(*h) + size);
    // The bytes were copied above, since the handle's memory may not be used after this.
    ReleaseResource(h);
    HDC screen = ::GetDC(nullptr);
    if (screen == nullptr) return;
    const int depth = GetDeviceCaps(screen, BITSPIXEL);
    const int reserved = GetDeviceCaps(screen, NUMRESERVED);
    PALETTEENTRY system[256] = {};
    GetSystemPaletteEntries(screen, 0, 256, system);
    ReleaseDC(nullptr, screen);
    BuildFromResource(bytes, reserved, system, depth);
}

void TPalette::BuildFromResource(std::span<const uint8_t> resource, int reserved, const PALETTEENTRY* system,
                                 int depth) {
    Release();
    if (depth > 8 || resource.size() < 2) return;
    // Only the entries the resource really holds count.
    const int available = resource.size() > 16 ? int((resource.size() - 16) / 16) : 0;
    // The count in the resource is not taken on trust: 1616 bytes hold (1616 - 16) / 16 = 100
    // entries, whatever the first word says.
    const int count = std::min<int>(BigEndian16(resource.data()), available);
    reserved = std::clamp(reserved, 0, 256);
    const int n = std::min(count + reserved, 256);
    const int half = reserved / 2;
    mEntries.assign(size_t(n), PALETTEENTRY{});
    // With 100 colours and 20 reserved, n is 120 and half is 10: system colours 0-9 go to 0-9,
    // system colours 246-255 to 110-119, and the resource's colours to 10-109.
    for (int i = 0; i < half && i < n; ++i) {
        mEntries[size_t(i)] = system[i];
        mEntries[size_t(n - half + i)] = system[256 - half + i];
    }
    for (int i = 0; i < n - reserved && i < count; ++i) {
        const uint8_t* entry = resource.data() + 16 + 16 * i;
        // The channels are 16 bits wide and only their high bytes are used. PC_NOCOLLAPSE asks for
        // a system palette slot of its own instead of a match with an existing colour.
        mEntries[size_t(half + i)] = PALETTEENTRY{uint8_t(BigEndian16(entry) >> 8), uint8_t(BigEndian16(entry + 2) >> 8),
                                                  uint8_t(BigEndian16(entry + 4) >> 8), PC_NOCOLLAPSE};
    }
    for (const PALETTEENTRY& e : mEntries)
        mColorTable.emplace_back(uint16_t(e.peRed * 257), uint16_t(e.peGreen * 257), uint16_t(e.peBlue * 257));
    std::vector<uint8_t> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * size_t(n + 2), 0);
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = WORD(n);
    std::copy(mEntries.begin(), mEntries.end(), logical->palPalEntry);
    mPalette = CreatePalette(logical);
}

bool TPalette::Realize(HWND window, bool background) {
    if (GetScreenBitDepth() > 8) return false;
    // A failed build leaves mPalette null, so the next call tries again; this one still
    // invalidates the window and returns true.
    if (mPalette == nullptr) {
        ResetScreenPixelFormat();
        GetScreenPixelFormat();
        Build(kProgramPalette);
    }
    HDC dc = ::GetDC(window);
    if (dc == nullptr) return false;
    if (mPalette != nullptr) {
        SelectPalette(dc, mPalette, background ? TRUE : FALSE);
        RealizePalette(dc);
    }
    if (window != nullptr) InvalidateRect(window, nullptr, TRUE);
    ReleaseDC(window, dc);
    return true;
}
