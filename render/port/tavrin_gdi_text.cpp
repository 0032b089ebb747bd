// Text on the GDI path: the font made from the port's text state, measuring, drawing.
#include "foundation/core/numeric_convert.h"
#include "framework/drawing/text_traits.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The first byte holds the length, so {3, 'a', 'b', 'c'} gives "abc" and a text has at most 255
// characters. Null gives an empty string.
std::string CString(const unsigned char* text) {
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text + 1), text[0]) : std::string();
}

}  // namespace

// Measuring works without a target: the window's device context (the screen's without a
// window) is borrowed for the one call.
struct TTavrinGDI::BorrowedDC {
    // With a target already set nothing is borrowed, and the null `borrowed` tells the destructor
    // to leave that target alone. GetDC can fail, so users of this struct still test mDC.
    explicit BorrowedDC(TTavrinGDI& gdi) : gdi(gdi) {
        if (gdi.mDC != nullptr) return;
        window = gdi.mWindow;
        borrowed = GetDC(window);
        gdi.SetTarget(window, borrowed);
    }
    // The target is cleared before the device context is released, so that the drawing object does
    // not keep a handle it no longer holds.
    ~BorrowedDC() {
        if (borrowed == nullptr) return;
        gdi.SetTarget(window, nullptr);
        ReleaseDC(window, borrowed);
    }
    TTavrinGDI& gdi;
    HWND window = nullptr;
    HDC borrowed = nullptr;
};

// The size is only recorded here and the font marked stale; the next measure or draw calls
// RealizeFont. Several changes in a row therefore cost one font. Without a current port the value
// is dropped.
void TTavrinGDI::SetTextSize(int16_t size) {
    if (GrafPtr port = GetCurrentPort()) port->textSize = size;
    mFontStale = true;
}

// RealizeFont chooses the face by mFontName and does not read this number.
void TTavrinGDI::SetTextFont(int16_t font) {
    if (GrafPtr port = GetCurrentPort()) port->textFont = font;
    mFontStale = true;
}

void TTavrinGDI::SetTextStyle(int16_t style) {
    // Only the low byte is kept: 0x0103 becomes 3, which RealizeFont reads as bold (1) plus italic
    // (2).
    if (GrafPtr port = GetCurrentPort()) port->textStyle = int16_t(style & 0xFF);
    mFontStale = true;
}

void TTavrinGDI::SetTextMode(int16_t mode) {
    if (GrafPtr port = GetCurrentPort()) port->textMode = mode;
}

void TTavrinGDI::SetFontName(const LString& name) {
    mFontName.Assign(name);
    mFontStale = true;
}

// Without a device context the stale flag stays set, so the next call that has one makes the font.
void TTavrinGDI::RealizeFont() {
    GrafPtr port = GetCurrentPort();
    if (mDC == nullptr) return;
    const int16_t size = port != nullptr ? port->textSize : 0;
    const int16_t style = port != nullptr ? port->textStyle : 0;
    LOGFONTA logical{};
    // A negative height asks GDI for the character height instead of the cell height. Size 9 gives
    // -9, and size 0 stands for 12.
    logical.lfHeight = -(size != 0 ? size : 12);
    logical.lfWeight = (style & 1) ? FW_BOLD : 0;
    logical.lfItalic = (style & 2) ? TRUE : FALSE;
    logical.lfUnderline = (style & 4) ? TRUE : FALSE;
    const FontRequest request = RequestForFamily(ToStdString(mFontName));
    // The structure starts zeroed and the last byte is not written, so a face name that is too
    // long is cut but still terminated.
    std::strncpy(logical.lfFaceName, request.face.c_str(), LF_FACESIZE - 1);
    logical.lfCharSet = request.charSet;
    // The framework's font table owns the font for the rest of the run.
    if (HFONT font = GetLogFontFont(logical)) SelectObject(mDC, font);
    mFontStale = false;
}

void TTavrinGDI::RealizeTextColour() {
    GrafPtr port = GetCurrentPort();
    if (mDC == nullptr) return;
    SetTextColor(mDC, ColorRefFromRGB(port != nullptr ? port->foreColor : TRGBColor()));
    mTextColourStale = false;
}

// Gives 0 for null or empty text and when no device context can be had. The width is capped before
// the cast, as 40000 would otherwise wrap to -25536.
int16_t TTavrinGDI::MeasureText(const char* text, int32_t length) {
    if (text == nullptr || length <= 0) return 0;
    BorrowedDC measure(*this);
    if (mDC == nullptr) return 0;
    if (mFontStale) RealizeFont();
    SIZE extent{};
    if (!GetTextExtentPoint32A(mDC, text, length, &extent)) return 0;
    return int16_t(std::min<LONG>(extent.cx, 32767));
}

int32_t TTavrinGDI::MeasurePString(const unsigned char* text) {
    return text != nullptr ? MeasureText(reinterpret_cast<const char*>(text + 1), text[0]) : 0;
}

void TTavrinGDI::GetFontMetrics(FontMetricsRecord& metrics) {
    // Cleared first, so every failure below returns zeros and not the caller's old values.
    metrics = FontMetricsRecord{};
    BorrowedDC measure(*this);
    if (mDC == nullptr) return;
    if (mFontStale) RealizeFont();
    TEXTMETRICA tm{};
    if (!GetTextMetricsA(mDC, &tm)) return;
    metrics.ascent = int16_t(tm.tmAscent);
    metrics.descent = int16_t(tm.tmDescent);
    metrics.widMax = int16_t(tm.tmMaxCharWidth);
    metrics.leading = int16_t(tm.tmExternalLeading);
}

// Draws at the port's pen and moves the pen to the end of the text, so that successive calls run
// on. With a drawer set the text takes the GL path and no GDI state is touched here.
void TTavrinGDI::DrawPString(const unsigned char* text) {
    GrafPtr port = GetCurrentPort();
    if (text != nullptr && port != nullptr && mDrawer != nullptr) {
        DrawPStringGL(text);
        return;
    }
    if (text == nullptr || mDC == nullptr || port == nullptr) return;
    if (mFontStale) RealizeFont();
    if (mTextColourStale) RealizeTextColour();
    SetBkMode(mDC, TRANSPARENT);
    const std::string s = CString(text);
    const QDPoint pen = port->pen.location;
    // Each character goes where the measure puts it: drawn at its own advances a bold face
    // ran wider than it measured under Wine, past the width its line was broken for.
    std::vector<INT> ends(s.size() + 1), advances(s.size() + 1);
    SIZE extent{};
    GetTextExtentExPointA(mDC, s.c_str(), int(s.size()), 0, nullptr, ends.data(), &extent);
    // `ends` holds running widths, from which single advances are taken: 7, 12, 20 gives 7, 5, 8.
    // The spare element keeps data() usable for an empty text.
    for (size_t i = 0; i < s.size(); ++i) advances[i] = ends[i] - (i > 0 ? ends[i - 1] : 0);
    TEXTMETRICA tm{};
    GetTextMetricsA(mDC, &tm);
    // The pen is on the baseline; GDI places text by its top.
    if (!ExtTextOutA(mDC, pen.h, pen.v - tm.tmAscent, 0, nullptr, s.c_str(), UINT(s.size()), advances.data())) return;
    MovePenTo(ClampToInt16(pen.h + extent.cx), pen.v);
}

void TTavrinGDI::DrawChar(char c) {
    const unsigned char text[2] = {1, static_cast<unsigned char>(c)};
    DrawPString(text);
}

void TTavrinGDI::DrawPStringAligned(FPoint point, const unsigned char* text, uint8_t alignment) {
    // 1 ends the text at the point, 2 centres it, anything else starts it there. For a width of 50
    // at h = 100 the text starts at 50 or 75.
    if (alignment == 1 || alignment == 2) {
        const float width = float(MeasurePString(text));
        point.h -= alignment == 1 ? width : width / 2.0f;
    }
    MovePenToF(point);
    DrawPString(text);
}

int32_t TTavrinGDI::DrawPStringRotated(FPoint point, const unsigned char* text, double degrees) {
    if (text == nullptr || mDC == nullptr) return 0;
    if (mFontStale) RealizeFont();
    if (mTextColourStale) RealizeTextColour();
    SetBkMode(mDC, TRANSPARENT);
    const std::string s = CString(text);
    // Selecting a stock font is how the handle of the current font is obtained, so that its
    // description can be copied and turned.
    HGDIOBJ upright = SelectObject(mDC, GetStockObject(SYSTEM_FONT));
    LOGFONTA logical{};
    GetObjectA(upright, sizeof(logical), &logical);
    // GDI counts tenths of a degree anticlockwise, so positive degrees turn the text clockwise: 90
    // becomes -900.
    logical.lfEscapement = TruncateToInt32(degrees * -10.0);
    logical.lfQuality = ANTIALIASED_QUALITY;
    HFONT turned = CreateFontIndirectA(&logical);
    if (turned != nullptr) {
        SelectObject(mDC, turned);
        TextOutA(mDC, TruncateToInt32(point.h) + 12, TruncateToInt32(point.v), s.c_str(), int(s.size()));
    }
    // The turned font must leave the device context before it is deleted. The pen is not moved.
    SelectObject(mDC, upright);
    DeleteGdiObject(turned);
    return 0;
}
