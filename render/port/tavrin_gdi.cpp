#include "render/port/tavrin_gdi.h"
#include <algorithm>

COLORREF ColorRefFromRGB(const TRGBColor& colour) {
    return RGB(colour.Red() >> 8, colour.Green() >> 8, colour.Blue() >> 8);
}

TTavrinGDI& TTavrinGDI::Get() {
    static TTavrinGDI object;
    return object;
}

void TTavrinGDI::SetTarget(HWND window, HDC dc) {
    if (window == mWindow && dc == mDC) return;
    mWindow = window;
    mDC = dc;
    mFontStale = true;
}

void TTavrinGDI::ForgetDC(HDC dc) {
    if (dc != nullptr && dc == mDC) SetTarget(nullptr, nullptr);
}

void TTavrinGDI::SelectToolboxPort(GrafPtr port) {
    SetCurrentPort(port);
    if (port != nullptr) SetTarget(static_cast<HWND>(port->window), static_cast<HDC>(port->dc));
}

void TTavrinGDI::SetDrawColor(const TRGBColor* colour) {
    TRGBColor value = colour != nullptr ? *colour : TRGBColor(0xFFFF, 0xFFFF, 0xFFFF);
    if (GrafPtr port = GetCurrentPort()) port->foreColor = value;
    if (mDC != nullptr) SetTextColor(mDC, ColorRefFromRGB(value));
}

void TTavrinGDI::SetBackgroundColor(const TRGBColor& colour) {
    if (GrafPtr port = GetCurrentPort()) port->backColor = colour;
    if (mDC != nullptr) SetBkColor(mDC, ColorRefFromRGB(colour));
}

void TTavrinGDI::GetDrawColor(TRGBColor& colour) const {
    GrafPtr port = GetCurrentPort();
    colour = (mDC != nullptr && port != nullptr) ? port->foreColor : TRGBColor();
}

void TTavrinGDI::GetBackgroundColor(TRGBColor& colour) const {
    GrafPtr port = GetCurrentPort();
    colour = (mDC != nullptr && port != nullptr) ? port->backColor : TRGBColor();
}

void TTavrinGDI::MovePenTo(int16_t h, int16_t v) {
    if (GrafPtr port = GetCurrentPort()) port->pen.location = QDPoint{v, h};
}

void TTavrinGDI::DrawLineTo(int16_t h, int16_t v) {
    GrafPtr port = GetCurrentPort();
    if (port == nullptr) return;
    QDPoint from = port->pen.location;
    port->pen.location = QDPoint{v, h};
    if (mDC == nullptr || port->penVisibility < 0) return;
    COLORREF colour = ColorRefFromRGB(port->foreColor);
    HPEN pen = CreatePen(PS_SOLID, std::max<int>(1, port->pen.size.h), colour);
    if (pen == nullptr) return;
    HGDIOBJ old = SelectObject(mDC, pen);
    int oldMode = SetROP2(mDC, port->pen.mode == 2 ? R2_NOTXORPEN : R2_COPYPEN);
    MoveToEx(mDC, from.h, from.v, nullptr);
    LineTo(mDC, h, v);
    // LineTo leaves out the end point; the toolbox line includes it.
    if (port->pen.mode != 2) SetPixel(mDC, h, v, colour);
    SetROP2(mDC, oldMode);
    SelectObject(mDC, old);
    DeleteObject(pen);
}

void TTavrinGDI::ResetPen() {
    if (mDC != nullptr) {
        SetROP2(mDC, R2_COPYPEN);
        SetBkMode(mDC, OPAQUE);
    }
    ResetPortPen();
}

void TTavrinGDI::HidePen() {
    if (GrafPtr port = GetCurrentPort()) --port->penVisibility;
}

void TTavrinGDI::ShowPen() {
    if (GrafPtr port = GetCurrentPort()) ++port->penVisibility;
}

ToolboxPenState TTavrinGDI::ReadPenState() const {
    GrafPtr port = GetCurrentPort();
    return port != nullptr ? port->pen : ToolboxPenState{};
}

void TTavrinGDI::ApplyPenState(const ToolboxPenState& state) {
    if (GrafPtr port = GetCurrentPort()) port->pen = state;
}

void TTavrinGDI::FillRectNoOutline(const FRect& rect) {
    GrafPtr port = GetCurrentPort();
    if (mDC == nullptr || port == nullptr) return;
    QDRect r = rect.ToQDRect();
    RECT area{r.left, r.top, r.right, r.bottom};
    HBRUSH brush = CreateSolidBrush(ColorRefFromRGB(port->foreColor));
    if (brush == nullptr) return;
    FillRect(mDC, &area, brush);
    DeleteObject(brush);
}

void TTavrinGDI::FillWithBackground(const QDRect& rect) {
    GrafPtr port = GetCurrentPort();
    if (mDC == nullptr || port == nullptr) return;
    RECT area{rect.left, rect.top, rect.right, rect.bottom};
    HBRUSH brush = CreateSolidBrush(ColorRefFromRGB(port->backColor));
    if (brush == nullptr) return;
    FillRect(mDC, &area, brush);
    DeleteObject(brush);
}

void TTavrinGDI::ScrollRectArea(const QDRect& windowRect, int16_t dh, int16_t dv) {
    GrafPtr port = GetCurrentPort();
    if (mDC == nullptr || mWindow == nullptr) return;
    QDPoint origin = port != nullptr ? port->origin : QDPoint{};
    // The device context works in local units: window + origin.
    RECT area{windowRect.left + origin.h, windowRect.top + origin.v, windowRect.right + origin.h,
              windowRect.bottom + origin.v};
    HRGN uncovered = CreateRectRgn(0, 0, 0, 0);
    ScrollDC(mDC, -dh, -dv, &area, &area, uncovered, nullptr);
    if (uncovered != nullptr) {
        InvalidateRgn(mWindow, uncovered, FALSE);
        DeleteObject(uncovered);
    }
}

// ---- text --------------------------------------------------------------------------

struct TTavrinGDI::MeasureDC {
    explicit MeasureDC(HDC target) : dc(target) {
        if (dc == nullptr) dc = borrowed = GetDC(nullptr);
    }
    ~MeasureDC() {
        if (borrowed != nullptr) ReleaseDC(nullptr, borrowed);
    }
    HDC dc;
    HDC borrowed = nullptr;
};

HFONT TTavrinGDI::CurrentFont() {
    GrafPtr port = GetCurrentPort();
    int16_t size = port != nullptr ? port->textSize : 0;
    int16_t style = port != nullptr ? port->textStyle : 0;
    // The port's text state may change under us: the font follows it.
    if (!mFontStale && size == mFontSize && style == mFontStyle) return mFont;
    if (mFont != nullptr) DeleteObject(mFont);
    mFont = nullptr;
    mFontStale = false;
    mFontSize = size;
    mFontStyle = style;
    if (mFontName.Length() == 0 && size == 0 && style == 0) return mFont;   // the stock face
    LOGFONTA face{};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(face), &face);
    if (size > 0) face.lfHeight = -size;
    face.lfWeight = (style & 1) ? FW_BOLD : FW_NORMAL;
    face.lfItalic = (style & 2) ? TRUE : FALSE;
    face.lfUnderline = (style & 4) ? TRUE : FALSE;
    if (mFontName.Length() > 0) {
        size_t count = std::min<size_t>(mFontName.Length(), LF_FACESIZE - 1);
        std::copy_n(mFontName.TextPtr(), count, face.lfFaceName);
        face.lfFaceName[count] = '\0';
    }
    mFont = CreateFontIndirectA(&face);
    return mFont;
}

void TTavrinGDI::SelectFont(HDC dc) {
    HFONT font = CurrentFont();
    SelectObject(dc, font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
}

void TTavrinGDI::DrawPString(const unsigned char* text) {
    GrafPtr port = GetCurrentPort();
    if (text == nullptr || mDC == nullptr || port == nullptr) return;
    SelectFont(mDC);
    FontMetricsRecord metrics;
    GetFontMetrics(metrics);
    int oldMode = SetBkMode(mDC, TRANSPARENT);
    SetTextColor(mDC, ColorRefFromRGB(port->foreColor));
    // The pen is on the baseline; GDI places text by its top.
    TextOutA(mDC, port->pen.location.h, port->pen.location.v - metrics.ascent,
             reinterpret_cast<const char*>(text + 1), text[0]);
    SetBkMode(mDC, oldMode);
    port->pen.location.h = int16_t(port->pen.location.h + MeasurePString(text));
}

int16_t TTavrinGDI::MeasureText(const char* text, int32_t length) {
    if (text == nullptr || length <= 0) return 0;
    MeasureDC measure(mDC);
    if (measure.dc == nullptr) return 0;
    SelectFont(measure.dc);
    SIZE extent{};
    if (!GetTextExtentPoint32A(measure.dc, text, length, &extent)) return 0;
    return int16_t(std::min<LONG>(extent.cx, 32767));
}

int16_t TTavrinGDI::MeasurePString(const unsigned char* text) {
    return text != nullptr ? MeasureText(reinterpret_cast<const char*>(text + 1), text[0]) : 0;
}

void TTavrinGDI::GetFontMetrics(FontMetricsRecord& metrics) {
    metrics = FontMetricsRecord{};
    MeasureDC measure(mDC);
    if (measure.dc == nullptr) return;
    SelectFont(measure.dc);
    TEXTMETRICA tm{};
    if (!GetTextMetricsA(measure.dc, &tm)) return;
    metrics.ascent = int16_t(tm.tmAscent);
    metrics.descent = int16_t(tm.tmDescent);
    metrics.widMax = int16_t(tm.tmMaxCharWidth);
    metrics.leading = int16_t(tm.tmExternalLeading);
}

void TTavrinGDI::SetTextSize(int16_t size) {
    if (GrafPtr port = GetCurrentPort()) port->textSize = size;
    mFontStale = true;
}

void TTavrinGDI::SetTextStyle(int16_t style) {
    if (GrafPtr port = GetCurrentPort()) port->textStyle = style;
    mFontStale = true;
}

void TTavrinGDI::SetTextMode(int16_t mode) {
    if (GrafPtr port = GetCurrentPort()) port->textMode = mode;
    mFontStale = true;
}

void TTavrinGDI::SetFontName(const LString& name) {
    mFontName.Assign(name);
    mFontStale = true;
}
