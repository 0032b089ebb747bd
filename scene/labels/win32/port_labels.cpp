/*
 * Carries out a label port's measuring and drawing through the shared drawing object. ApplyFont or
 * ApplySymbolFont comes first: it puts the font on the port and records in mSymbol which kind it
 * is. Measuring and both text routes then pass the text through Shown, so a measured width belongs
 * to the characters that are drawn. Triangles go to OpenGL when it is in use, otherwise to the
 * device context.
 */
#include "scene/labels/win32/port_labels.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/core/numeric_convert.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/opengl_text.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/win32/ports.h"

namespace {


constexpr int32_t kMarkerRenderPreset = 3;

TRGBColor RGBOf(const TFloatColour& colour) {
    // Clamping keeps the result in 16 bits: 1.0 gives 65535, and so does 1.2 instead of wrapping
    // round. The added half rounds, so 0.5 gives 32768.
    const auto channel = [](float value) { return uint16_t(TruncateToInt32(std::clamp(value, 0.0f, 1.0f) * 65535.0f + 0.5f)); };
    return TRGBColor(channel(colour.red), channel(colour.green), channel(colour.blue));
}

COLORREF ColorRefOf(const TFloatColour& colour) {
    const TRGBColor rgb = RGBOf(colour);
    // COLORREF has 8 bits a channel, so the high byte is kept: 32768 becomes 128.
    return RGB(rgb.Red() >> 8, rgb.Green() >> 8, rgb.Blue() >> 8);
}

}  // namespace

TLabelFont LabelFontOf(const TFontFace& face) {
    TLabelFont font;
    font.name = face.GetName();
    font.kind = face.GetKind();
    font.size = face.GetSize();
    font.style = face.GetStyle();
    return font;
}

// Copies back the same four fields that LabelFontOf reads from a face.
void MakeFontFace(const TLabelFont& font, TFontFace& face) {
    face.SetKind(font.kind);
    face.SetName(font.name);
    face.SetSize(font.size);
    face.SetStyle(font.style);
}

void TPortLabels::ApplyFont(const TLabelFont& font, double scale) {
    TFontFace face;
    MakeFontFace(font, face);
    face.ApplyToPort(scale);
    mSymbol = false;
}

void TPortLabels::ApplySymbolFont(const TLabelFont& font, double scale) {
    TFontFace face;
    MakeFontFace(font, face);
    face.ApplySymbolToPort(scale);
    mSymbol = true;
}

// The text as the current font needs it: unchanged for a text font, converted for the symbol font.
// It depends on the last Apply call, so measure and draw under the same one.
LStr255 TPortLabels::Shown(const LString& text) const {
    if (!mSymbol) return LStr255(text);
    const std::string shown = SymbolFamilyText(ToStdString(text));
    LStr255 out;
    // The length of an LStr255 is a single byte, so a longer conversion is cut at 255.
    out.AssignRaw(shown.data(), std::min<size_t>(shown.size(), 255));
    return out;
}

void TPortLabels::SetTextSize(int16_t size) { TTavrinGDI::Get().SetTextSize(size); }

void TPortLabels::GetFontMetrics(int16_t& ascent, int16_t& descent) {
    FontMetricsRecord metrics;
    TTavrinGDI::Get().GetFontMetrics(metrics);
    ascent = metrics.ascent;
    descent = metrics.descent;
}

int32_t TPortLabels::MeasureText(const LString& text) {
    const LStr255 shown = Shown(text);
    return TTavrinGDI::Get().MeasurePString(shown.PStringPtr());
}

bool TPortLabels::UsesOpenGL() const { return TTavrinGDI::Get().IsUsingGL(); }

void TPortLabels::DrawTextRun(int32_t penV, int32_t penH, const LString& text, const TFloatColour& colour) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const TRGBColor rgb = RGBOf(colour);
    gdi.SetDrawColor(&rgb);
    // The pen takes 16-bit coordinates; positions beyond that range stop at its limit instead of
    // wrapping to the other side.
    gdi.MovePenTo(SaturateToInt16(penH), SaturateToInt16(penV));
    const LStr255 shown = Shown(text);
    gdi.DrawPString(shown.PStringPtr());
}

// The font the port holds after ApplyFont or ApplySymbolFont, at the port's text size; the
// anchor is the text's top-left corner less a third of its ascent, as on the GDI path.
void TPortLabels::DrawTextureText(const TLabelFont&, bool, int16_t ascent, int16_t descent, const LString& text,
                                  int32_t width, float v, float h, const TFloatColour& colour) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    GrafPtr port = GetCurrentPort();
    // Size 12 stands in when there is no port or its text size is 0. The font argument is not
    // read, so the right font must already be applied.
    const int32_t size = port != nullptr && port->textSize != 0 ? port->textSize : 12;
    const int32_t style = port != nullptr ? port->textStyle : 0;
    const std::string font = ToStdString(gdi.GetFontName());
    DrawTextWithTextureFont(font, size, ascent, descent, style, ToStdString(Shown(text)), width, FPoint{v, h}, colour,
                            0.0);
}

void TPortLabels::DrawTriangle(FPoint a, FPoint b, FPoint c, const TFloatColour& colour, bool outline, double lineWidth) {
    // In OpenGL the frame is drawn by the drawer: a polygon put on the device context never shows.
    if (TTavrinGDI::Get().IsUsingGL()) {
        TTavrinGDI::Get().DrawTriangle(a, b, c, kMarkerRenderPreset, colour, outline, float(lineWidth));
        return;
    }
    HDC dc = TTavrinGDI::Get().CurrentDC();
    if (dc == nullptr) return;
    // Corners go to the nearest whole pixel: 10.6 becomes 11, where truncation alone would give
    // 10.
    const POINT corners[3] = {{TruncateToInt32(std::round(a.h)), TruncateToInt32(std::round(a.v))},
                              {TruncateToInt32(std::round(b.h)), TruncateToInt32(std::round(b.v))},
                              {TruncateToInt32(std::round(c.h)), TruncateToInt32(std::round(c.v))}};
    HBRUSH brush = CreateSolidBrush(ColorRefOf(colour));
    // A width of 0.4 truncates to 0 and is raised to 1. Without an outline the pen is a stock
    // object, which is why only the outline pen is deleted below.
    HPEN pen = outline ? CreatePen(PS_SOLID, std::max(1, TruncateToInt32(lineWidth)), ColorRefOf(colour))
                       : static_cast<HPEN>(GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Polygon(dc, corners, 3);
    // The old pen and brush go back first, because GDI objects must not be deleted while selected.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
    if (outline) DeleteObject(pen);
    // The drawing object's own pen and brush were replaced behind its back.
    TTavrinGDI::Get().MarkPenStale();
    TTavrinGDI::Get().MarkBrushStale();
}

void TPortLabels::AddBlendRect(const FRect& rect) {
    // Does nothing when there is no OpenGL drawer.
    if (TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer()) drawer->AddBlendRect(rect);
}

void TPortLabels::OutlineRect(const FRect& rect, const TRGBColor& colour) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetDrawColor(&colour);
    gdi.OutlineRect(rect);
}
