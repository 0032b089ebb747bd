// The program's palette on a screen of 8 bits per pixel (this suite runs in a display of that
// depth of its own): the system's reserved colours stay at both ends, the palette resource's
// colours lie between them, the palette is realised in the screen and in a window, and 8-bit
// surfaces take its colours as their table.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include <windows.h>

#include "render/surface/palette.h"
#include "render/surface/screen_environment.h"
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"

namespace {

constexpr int16_t kProgramPalette = 1012;
constexpr ResType kPaletteType = 0x706C7474;   // 'pltt'

int ScreenCaps(int index) {
    HDC screen = GetDC(nullptr);
    const int value = GetDeviceCaps(screen, index);
    ReleaseDC(nullptr, screen);
    return value;
}

class PaletteOnAnEightBitScreen : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ScreenCaps(BITSPIXEL) * ScreenCaps(PLANES), 8) << "this suite needs a display of 8 bits per pixel";
        ResetScreenPixelFormat();
    }
    void TearDown() override {
        TPalette::Get().Release();
        ResetScreenPixelFormat();
    }
};

TEST_F(PaletteOnAnEightBitScreen, TheResourcesColoursLieBetweenTheSystemsReservedOnes) {
    EXPECT_NE(ScreenCaps(RASTERCAPS) & RC_PALETTE, 0) << "the screen does not use a palette";
    Handle resource = GetResource(kPaletteType, kProgramPalette);
    ASSERT_NE(resource, nullptr);
    // A copy: building the palette releases the resource, and with it the memory this handle shares.
    const auto* start = reinterpret_cast<const uint8_t*>(*resource);
    const std::vector<uint8_t> copy(start, start + GetMemoryHandleSize(resource));
    const uint8_t* bytes = copy.data();
    const int count = bytes[0] << 8 | bytes[1];
    const int reserved = ScreenCaps(NUMRESERVED);
    PALETTEENTRY system[256] = {};
    HDC screen = GetDC(nullptr);
    GetSystemPaletteEntries(screen, 0, 256, system);
    ReleaseDC(nullptr, screen);

    TPalette& palette = TPalette::Get();
    palette.Build(kProgramPalette);
    ASSERT_NE(palette.PaletteHandle(), nullptr);
    const std::vector<PALETTEENTRY>& entries = palette.Entries();
    const int n = std::min(count + reserved, 256);
    ASSERT_EQ(int(entries.size()), n);
    const int half = reserved / 2;
    for (int i = 0; i < half; ++i) {
        EXPECT_EQ(entries[size_t(i)].peRed, system[i].peRed) << i;
        EXPECT_EQ(entries[size_t(n - half + i)].peBlue, system[256 - half + i].peBlue) << i;
    }
    // The first of the resource's own colours, its channels' high bytes, kept from collapsing.
    const uint8_t* first = bytes + 16;
    EXPECT_EQ(entries[size_t(half)].peRed, first[0]);
    EXPECT_EQ(entries[size_t(half)].peGreen, first[2]);
    EXPECT_EQ(entries[size_t(half)].peBlue, first[4]);
    EXPECT_EQ(entries[size_t(half)].peFlags, PC_NOCOLLAPSE);
    // The Windows palette holds the same colours.
    std::vector<PALETTEENTRY> held(static_cast<size_t>(n));
    EXPECT_EQ(int(GetPaletteEntries(palette.PaletteHandle(), 0, UINT(n), held.data())), n);
    EXPECT_EQ(held[size_t(half)].peGreen, first[2]);
    EXPECT_EQ(palette.ColorTable()[size_t(half)].Red(), uint16_t(first[0] * 257));
}

TEST_F(PaletteOnAnEightBitScreen, ItIsRealisedInTheScreenAndAWindowAndColoursEightBitSurfaces) {
    TPalette& palette = TPalette::Get();
    palette.Release();
    // The screen's realisation builds the palette when there is none yet.
    EXPECT_TRUE(palette.Realize(nullptr, false));
    ASSERT_NE(palette.PaletteHandle(), nullptr);
    HWND window = CreateWindowExA(0, "STATIC", "palette", WS_POPUP | WS_VISIBLE, 10, 10, 60, 40, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(palette.Realize(window, true));
    DestroyWindow(window);

    int bits = 0;
    const uint32_t format = GetScreenPixelFormat(&bits);
    EXPECT_EQ(bits, 8);
    const std::vector<uint8_t> info = MakeBitmapInfo(QDRect{0, 0, 4, 4}, format);
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(info.data());
    EXPECT_EQ(header->biBitCount, 8);
    ASSERT_EQ(header->biClrUsed, DWORD(palette.Entries().size()));
    const auto* colours = reinterpret_cast<const RGBQUAD*>(info.data() + 40);
    const size_t middle = palette.Entries().size() / 2;
    EXPECT_EQ(colours[middle].rgbRed, palette.Entries()[middle].peRed);
    EXPECT_EQ(colours[middle].rgbBlue, palette.Entries()[middle].peBlue);
}

}  // namespace
