/*
 * Draws themed text, colours, separators and cursors with the port's GDI layer and Win32, choosing
 * each result from numeric ids. The text functions select the font first and then measure or draw
 * with the port's current metrics, so their order matters. Cursors come from the system or are
 * built from resources and cached by id. The drawing functions return 0 for success, even for many
 * ids they do not know, or an unsupported code. The last two functions do no drawing: they choose
 * and place the cells of a texture strip.
 */
#include "framework/controls/appearance_theme.h"
#include "foundation/values/rgb_color.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_drawing.h"
#include "framework/drawing/text_traits.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"
#include "toolbox/result_codes.h"
#include "toolbox/win32/bitmap_info.h"
#include <windows.h>
#include <cstring>
#include <map>

namespace {

constexpr TRGBColor kThemeWhite{0xFFFF, 0xFFFF, 0xFFFF};
constexpr TRGBColor kThemeLightGrey{0xF5F5, 0xF5F5, 0xF5F5};
constexpr TRGBColor kDimmedText{0x9999, 0x9999, 0x9999};

// Skips the length byte of a length-prefixed string. The result is not zero-terminated, so callers
// pass text[0] along as the length.
const char* TextOf(const unsigned char* text) { return reinterpret_cast<const char*>(text + 1); }

// Describes the font set at the moment of the call, so ThemeSetFont has to run before it.
FontMetricsRecord CurrentMetrics() {
    FontMetricsRecord metrics;
    TTavrinGDI::Get().GetFontMetrics(metrics);
    return metrics;
}

// A toolbox 'CURS' resource: 16 rows of image bits, 16 of mask bits, the hot spot (v, h).
// Made once per id and kept for the program's life.
HCURSOR CursorFromResource(int16_t id) {
    static std::map<int16_t, HCURSOR> made;
    if (auto found = made.find(id); found != made.end()) return found->second;
    Handle resource = GetResource(FourCC("CURS"), id);
    // 32 image bytes, 32 mask bytes and 4 for the hot spot make 68. A missing or short resource is
    // not cached, so a later call looks again.
    if (resource == nullptr || GetMemoryHandleSize(resource) < 68) return nullptr;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(*resource);
    // The toolbox's image is black where set, its mask opaque where set (white where the
    // image is clear); Win32's AND bits keep the screen, its XOR bits then make white.
    const int width = GetSystemMetrics(SM_CXCURSOR), height = GetSystemMetrics(SM_CYCURSOR);
    const int rowBytes = width / 8;
    // Starting with AND bits set and XOR bits clear leaves the screen untouched wherever the 16 x
    // 16 image does not reach on a larger system cursor.
    std::vector<uint8_t> andMask(size_t(rowBytes * height), 0xFF), xorMask(size_t(rowBytes * height), 0);
    for (int row = 0; row < 16 && row < height; ++row)
        for (int b = 0; b < 2; ++b) {
            const uint8_t image = bytes[row * 2 + b], mask = bytes[32 + row * 2 + b];
            // With mask 0xF0 and image 0xC0, the AND byte is 0x0F and the XOR byte 0x30: two black
            // pixels, two white ones and four that show the screen. An image bit outside the mask
            // comes out black.
            andMask[size_t(row * rowBytes + b)] = uint8_t(~(mask | image));
            xorMask[size_t(row * rowBytes + b)] = uint8_t(mask & ~image);
        }
    // The values are stored high byte first with the vertical one leading, while CreateCursor
    // takes the horizontal one first.
    const int16_t hotV = int16_t(bytes[64] << 8 | bytes[65]), hotH = int16_t(bytes[66] << 8 | bytes[67]);
    HCURSOR cursor = CreateCursor(GetModuleHandleA(nullptr), hotH, hotV, width, height, andMask.data(), xorMask.data());
    made[id] = cursor;
    return cursor;
}

// A colour cursor 'crsr': the 68 bytes of its black-and-white form (whose mask says which
// cells are set and whose hot spot it shares), then 16 x 16 cells of red, green, blue.
// Made once per id and kept for the program's life.
HCURSOR CursorFromColourResource(int16_t id) {
    constexpr size_t kMonoBytes = 68, kCells = 16 * 16;
    static std::map<int16_t, HCURSOR> made;
    if (auto found = made.find(id); found != made.end()) return found->second;
    Handle resource = GetResource(FourCC("crsr"), id);
    // 68 bytes plus 3 for each of 256 cells: at least 836.
    if (resource == nullptr || size_t(GetMemoryHandleSize(resource)) < kMonoBytes + 3 * kCells) return nullptr;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(*resource);
    const int width = GetSystemMetrics(SM_CXCURSOR), height = GetSystemMetrics(SM_CYCURSOR);
    // Set cells are opaque (AND 0) and take their colour; the rest keep the screen.
    std::vector<uint16_t> andRows(size_t(height) * size_t((width + 15) / 16), 0xFFFF);
    std::vector<uint32_t> colours(size_t(width) * size_t(height), 0);
    // Counted in 16-bit words, because the rows of a CreateBitmap bitmap are word-aligned.
    const size_t andStride = size_t((width + 15) / 16);
    for (int row = 0; row < 16 && row < height; ++row) {
        const uint16_t mask = uint16_t(bytes[32 + row * 2] << 8 | bytes[33 + row * 2]);
        const uint16_t bits = uint16_t(~mask);
        // A word is stored low byte first, but the leftmost pixels must come first in memory. For
        // mask 0x8000 the inverted bits 0x7FFF are swapped to 0xFF7F, which lies in memory as 7F
        // FF and clears just the leftmost pixel.
        andRows[size_t(row) * andStride] = uint16_t(bits >> 8 | bits << 8);   // bytes in screen order
        for (int column = 0; column < 16 && column < width; ++column) {
            // The highest bit is column 0. Unset cells keep colour 0, which together with their
            // AND bit of 1 leaves the screen as it is.
            if ((mask & (0x8000u >> column)) == 0) continue;
            // Cells run row by row: row 1, column 2 is cell 18 and starts at byte 68 + 54 = 122.
            const uint8_t* rgb = bytes + kMonoBytes + 3 * size_t(row * 16 + column);
            // Red in the third byte and blue in the lowest is the layout of a 32-bit DIB pixel.
            colours[size_t(row) * size_t(width) + size_t(column)] = uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
        }
    }
    HBITMAP maskBitmap = CreateBitmap(width, height, 1, 1, andRows.data());
    HDC screen = GetDC(nullptr);
    const BITMAPINFO info = TopDownBitmapInfo(width, height);
    void* pixels = nullptr;
    HBITMAP colourBitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    ReleaseDC(nullptr, screen);
    HCURSOR cursor = nullptr;
    if (maskBitmap != nullptr && colourBitmap != nullptr && pixels != nullptr) {
        std::memcpy(pixels, colours.data(), colours.size() * sizeof(uint32_t));
        ICONINFO icon{};
        // FALSE asks for a cursor rather than an icon; the hot spot fields count only then.
        icon.fIcon = FALSE;
        icon.yHotspot = DWORD(bytes[64] << 8 | bytes[65]);
        icon.xHotspot = DWORD(bytes[66] << 8 | bytes[67]);
        icon.hbmMask = maskBitmap;
        icon.hbmColor = colourBitmap;
        cursor = CreateIconIndirect(&icon);
    }
    // CreateIconIndirect copies both bitmaps, so they are released here whether or not the cursor
    // was made.
    if (maskBitmap != nullptr) DeleteObject(maskBitmap);
    if (colourBitmap != nullptr) DeleteObject(colourBitmap);
    // A failed creation is stored as null too, so it is not tried again for this id.
    made[id] = cursor;
    return cursor;
}

}  // namespace

// Read at every call: the user may change the system colours while the program runs.
TRGBColor SystemColour(int index) {
    const COLORREF c = GetSysColor(index);
    // Widens 8 bits to 16 by shifting: 0xC0 becomes 0xC000 and 0xFF becomes 0xFF00.
    return TRGBColor(uint16_t(GetRValue(c) << 8), uint16_t(GetGValue(c) << 8), uint16_t(GetBValue(c) << 8));
}

// ---- fonts and text -----------------------------------------------------------------------

int32_t ThemeSetFont(uint16_t fontId, int16_t) {
    int16_t traits = 0;
    switch (fontId) {
        case 0: traits = 0; break;
        case 1:
        case 2: traits = 144; break;
        case 3: traits = 250; break;
        case 999: traits = 599; break;
        // An unknown font id leaves the current font in place and still returns 0.
        default: return 0;
    }
    // Applying a text style can change the drawing colours; the saver keeps that from reaching the
    // caller, who gets just the font change.
    StColorSaver colours;
    ApplyTextStyleById(traits);
    return 0;
}

int32_t ThemeDrawTextBox(const unsigned char* text, const QDRect& rect, uint16_t fontId, int16_t,
                         int16_t justification, bool oneLine, int16_t truncation) {
    // A box without width or a null text draws nothing and counts as success. The font is left
    // unchanged in that case.
    if (rect.right <= rect.left || text == nullptr) return 0;
    ThemeSetFont(fontId);
    if (oneLine)
        DrawStringInBox(text, rect, justification, true, 0, truncation);
    else
        DrawTextJustified(TextOf(text), text[0], rect, justification);
    return 0;
}

QDPoint ThemeGetTextHeight(const unsigned char* text, int16_t& baseline, uint16_t fontId, int16_t) {
    ThemeSetFont(fontId);
    const FontMetricsRecord m = CurrentMetrics();
    // The baseline is reported as the descent, that is, measured up from the bottom of the line.
    baseline = m.descent;
    const int32_t width = text != nullptr ? TTavrinGDI::Get().MeasurePString(text) : 0;
    // The point takes the vertical value first: line height, then text width. A null text has
    // width 0 but still a full line height.
    return QDPoint{int16_t(m.ascent + m.descent + m.leading), int16_t(width)};
}

int32_t ThemeMeasureText(const unsigned char* text, uint16_t fontId, int16_t, bool wrap, QDPoint& extent,
                         int16_t& baseline) {
    ThemeSetFont(fontId);
    const FontMetricsRecord m = CurrentMetrics();
    baseline = m.descent;
    if (wrap) {
        // When wrapping, extent.h is an input, the width to wrap in, and just extent.v is written.
        // Without wrapping both are results, so the caller need not set them.
        extent.v = text != nullptr ? MeasureTextHeight(TextOf(text), text[0], extent.h) : 0;
    } else {
        extent.h = int16_t(text != nullptr ? TTavrinGDI::Get().MeasurePString(text) : 0);
        extent.v = int16_t(m.ascent + m.descent + m.leading);
    }
    return 0;
}

int32_t ThemeGetMetric(int32_t metric, int32_t& value) {
    switch (metric) {
        case 6: value = 1; break;
        case 17:
        case 22: value = 9; break;
        case 20: value = 21; break;
        case 50:
        case 51: value = 17; break;
        // An unknown metric leaves value as the caller set it, so it should hold a usable default
        // beforehand.
        default: break;
    }
    return 0;
}

// ---- brushes and colours --------------------------------------------------------------------

int32_t ThemeSetBackground(int16_t brush, int16_t, bool) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    switch (brush) {
        case -2:
        case 10: gdi.SetBackgroundColor(kThemeWhite); return 0;
        case 1:
        case 2:
        case 5:
        case 6:
        case 15:
        case 51:
        case 52: gdi.SetBackgroundColor(SystemColour(COLOR_BTNFACE)); return 0;
        case 7:
        case 8: gdi.SetBackgroundColor(SystemColour(COLOR_WINDOW)); return 0;
        case 9: gdi.SetBackgroundColor(kThemeLightGrey); return 0;
        // An unknown brush still sets a background, the button face, but the result tells the
        // caller that it was a fallback.
        default: gdi.SetBackgroundColor(SystemColour(COLOR_BTNFACE)); return kThemeUnsupported;
    }
}

int32_t ThemeSetFillColour(int16_t brush) {
    // Brushes -3 and -4 take the selection colour; other ids get the button face.
    const TRGBColor colour = SystemColour(brush == -4 || brush == -3 ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
    TTavrinGDI::Get().SetDrawColor(&colour);
    return 0;
}

int32_t ThemeSetTextColor(int16_t colourId, int16_t, bool) {
    // Colour id 2 gives the dimmed grey and any other id black.
    TTavrinGDI::Get().SetDrawColor(colourId == 2 ? &kDimmedText : &kBlackRGB);
    return 0;
}

int32_t ThemeDrawSeparator(const QDRect& rect, int16_t state) {
    static constexpr TRGBColor kActive{0x7171, 0x8989, 0xABAB};
    static constexpr TRGBColor kInactive{0xBCBC, 0xBCBC, 0xABAB};
    // Puts the drawing colours back on return, so the separator's colour does not leak into the
    // caller's drawing.
    StColorSaver colours;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.ResetPen();
    gdi.SetDrawColor(state == 1 ? &kActive : &kInactive);
    gdi.OutlineRect(FRect(rect));
    return 0;
}

// ---- cursors ----------------------------------------------------------------------------------

int32_t ThemeSetCursor(int32_t cursorId) {
    LPCSTR system = nullptr;
    switch (cursorId) {
        case 0:
        case 3:
        case 10: system = IDC_ARROW; break;
        case 15:
        case 16:
        case 17: system = IDC_SIZEWE; break;
        case 299: system = IDC_SIZENS; break;
        case 8:
        case 9:
            // If the resource cursor cannot be made, the present cursor stays and the result is
            // still 0.
            if (HCURSOR cursor = CursorFromResource(cursorId == 8 ? 308 : 303)) SetCursor(cursor);
            return 0;
        default: return 0;
    }
    SetCursor(LoadCursorA(nullptr, system));
    return 0;
}

bool SetResourceCursor(int16_t cursorId) {
    HCURSOR cursor = CursorFromResource(cursorId);
    // False means that the cursor on screen has not been changed, so the caller can choose
    // another.
    if (cursor == nullptr) return false;
    SetCursor(cursor);
    return true;
}

bool SetColourCursor(int16_t cursorId) {
    HCURSOR cursor = CursorFromColourResource(cursorId);
    if (cursor == nullptr) return false;
    SetCursor(cursor);
    return true;
}

// ---- without a Win32 counterpart ------------------------------------------------------------

int32_t ThemeGetDrawingState(void**) { return kThemeUnsupported; }
int32_t ThemeSetDrawingState(void*, bool) { return kThemeUnsupported; }
int32_t ThemeDrawEditTextFrame(const QDRect&, int16_t) { return kThemeUnsupported; }
int32_t ThemeDrawListBoxFrame(const QDRect&, int16_t) { return kThemeUnsupported; }

// ---- texture strips -------------------------------------------------------------------------

int16_t ThemeStateGroup(int32_t state, int32_t value) {
    // Any value other than 1 counts as off.
    const bool on = value == 1;
    switch (state) {
        case 1: return on ? 1 : 0;
        case 0:
        case 7:
        case 8: return on ? 3 : 2;
        case 2: return on ? 5 : 4;
        // An unknown state gets group 0 whatever the value is.
        default: return 0;
    }
}

std::vector<ThemeCellPlacement> ThemeTextureFrameCells(const QDRect& rect, int16_t group, bool horizontal,
                                                       bool startCap, bool endCap, int16_t unit) {
    // Each group takes five consecutive cells, so group 2 starts at cell 10.
    const int16_t first = int16_t(5 * group);
    const int16_t start = horizontal ? rect.left : rect.top;
    const int16_t end = horizontal ? rect.right : rect.bottom;
    // Replaces the two edges along the strip's direction and keeps the rectangle's other two,
    // which lets one calculation serve both directions.
    auto span = [&](int16_t from, int16_t to) {
        QDRect r = rect;
        (horizontal ? r.left : r.top) = from;
        (horizontal ? r.right : r.bottom) = to;
        return r;
    };
    std::vector<ThemeCellPlacement> cells;
    const int16_t startFar = int16_t(start + unit), endNear = int16_t(end - unit);
    // With group 2, a horizontal rectangle from 0 to 40, unit 8 and both caps, the result is cell
    // 10 over 0 to 8, cell 14 over 32 to 40 and cell 13 over 8 to 32. Without caps the ends use
    // cells 12 and 11 instead.
    cells.push_back({int16_t(first + (startCap ? 0 : 2)), span(start, startFar)});
    cells.push_back({int16_t(first + (endCap ? 4 : 1)), span(endNear, end)});
    // The middle is left out when the ends meet or overlap. A length of 12 with unit 8 gives 0 to
    // 8 and 4 to 12, and nothing between.
    if (startFar < endNear) cells.push_back({int16_t(first + 3), span(startFar, endNear)});
    return cells;
}
