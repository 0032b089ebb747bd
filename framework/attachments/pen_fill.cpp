/*
 * Paints rectangles through the current drawing context with the pen settings of the current port.
 * The filling function turns the port's 8-byte pattern and two colours into a GDI brush for one
 * call and puts the context's colours and brush origin back afterwards. Outlining is built on
 * filling: it cuts the border into four strips, or fills the whole rectangle when the pen leaves
 * no interior. Port and context are looked up again on each fill, so both must be current when a
 * call is made.
 */
#include "framework/attachments/pen_fill.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/win32/ports.h"
#include <algorithm>
#include <windows.h>

namespace {

// The array reference keeps the length of 8 in the type, so a bare pointer cannot be passed by
// mistake.
bool Uniform(const uint8_t (&pattern)[8], uint8_t value) {
    return std::all_of(pattern, pattern + 8, [value](uint8_t b) { return b == value; });
}

// An 8 x 8 brush of the pattern. A monochrome brush paints clear bits in the text colour
// and set bits in the background colour, so the bits go in inverted.
HBRUSH PatternBrush(const uint8_t (&pattern)[8]) {
    WORD rows[8];
    // CreateBitmap expects word-aligned rows and shows the low byte first, so the pattern sits
    // there and the high byte is padding. A pattern row 0xAA goes in as 0x55.
    for (int i = 0; i < 8; ++i) rows[i] = WORD(uint8_t(~pattern[i]));
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, rows);
    if (bitmap == nullptr) return nullptr;
    HBRUSH brush = CreatePatternBrush(bitmap);
    // The brush has its own copy of the bits, so the bitmap can go at once, even when no brush was
    // made.
    DeleteObject(bitmap);
    return brush;
}

}  // namespace

void FillRectWithPen(const QDRect& rect) {
    GrafPtr port = GetCurrentPort();
    HDC dc = TTavrinGDI::Get().CurrentDC();
    // A negative penVisibility means a hidden pen.
    if (port == nullptr || dc == nullptr || port->penVisibility < 0) return;
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    RECT area{rect.left, rect.top, rect.right, rect.bottom};
    const uint8_t(&pattern)[8] = port->pen.pattern;
    COLORREF fore = ColorRefFromRGB(port->foreColor);
    COLORREF back = ColorRefFromRGB(port->backColor);
    // A uniform pattern needs no bitmap: 0xFF is plain foreground and 0x00 plain background.
    if (Uniform(pattern, 0xFF) || Uniform(pattern, 0x00)) {
        HBRUSH brush = CreateSolidBrush(Uniform(pattern, 0xFF) ? fore : back);
        if (brush == nullptr) return;
        FillRect(dc, &area, brush);
        DeleteObject(brush);
        return;
    }
    HBRUSH brush = PatternBrush(pattern);
    if (brush == nullptr) return;
    COLORREF oldText = SetTextColor(dc, fore);
    COLORREF oldBack = SetBkColor(dc, back);
    // The pattern is anchored to the port's local origin, as the toolbox anchors it.
    POINT oldOrigin{};
    SetBrushOrgEx(dc, 0, 0, &oldOrigin);
    FillRect(dc, &area, brush);
    SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
    SetBkColor(dc, oldBack);
    SetTextColor(dc, oldText);
    // FillRect takes the brush as an argument and never leaves it selected in the context, so it
    // can be deleted here.
    DeleteObject(brush);
}

void OutlineRectWithPen(const QDRect& rect) {
    GrafPtr port = GetCurrentPort();
    if (port == nullptr) return;
    int16_t width = port->pen.size.h;
    int16_t height = port->pen.size.v;
    if (width <= 0 || height <= 0) return;
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    // An outline thicker than the rectangle fills it.
    if (2 * width >= rect.right - rect.left || 2 * height >= rect.bottom - rect.top) return FillRectWithPen(rect);
    // The side strips run between the top and bottom strips, so no pixel is painted twice. With
    // top 0, left 0, bottom 10, right 20 and a pen 2 wide and 1 high, the horizontal strips cover
    // rows 0 to 1 and 9 to 10, and the sides cover rows 1 to 9 at columns 0 to 2 and 18 to 20.
    int16_t innerTop = int16_t(rect.top + height);
    int16_t innerBottom = int16_t(rect.bottom - height);
    FillRectWithPen(QDRect{rect.top, rect.left, innerTop, rect.right});
    FillRectWithPen(QDRect{innerBottom, rect.left, rect.bottom, rect.right});
    FillRectWithPen(QDRect{innerTop, rect.left, innerBottom, int16_t(rect.left + width)});
    FillRectWithPen(QDRect{innerTop, int16_t(rect.right - width), innerBottom, rect.right});
}
