#pragma once
// Labels drawn through the program's drawing object: fonts, metrics and text on its GDI
// path, text through the texture font on its OpenGL path, marker triangles as filled
// polygons in the current device context.
#include "render/port/font_face.h"
#include "scene/labels/label_port.h"

// The face as labels carry it, and back.
TLabelFont LabelFontOf(const TFontFace& face);
void MakeFontFace(const TLabelFont& font, TFontFace& face);

class TPortLabels : public TLabelPort {
public:
    void ApplyFont(const TLabelFont& font, double scale) override;
    void ApplySymbolFont(const TLabelFont& font, double scale) override;
    void SetTextSize(int16_t size) override;
    void GetFontMetrics(int16_t& ascent, int16_t& descent) override;
    int32_t MeasureText(const LString& text) override;
    bool UsesOpenGL() const override;
    void DrawTextRun(int32_t penV, int32_t penH, const LString& text, const TFloatColour& colour) override;
    void DrawTextureText(const TLabelFont& font, bool symbol, int16_t ascent, int16_t descent, const LString& text,
                         int32_t width, float v, float h, const TFloatColour& colour) override;
    void DrawTriangle(FPoint a, FPoint b, FPoint c, const TFloatColour& colour, bool outline, double lineWidth) override;
    void AddBlendRect(const FRect& rect) override;
    void OutlineRect(const FRect& rect, const TRGBColor& colour) override;

private:
    // The text as the font in force draws it (the symbol family's stand-in needs its letters).
    LStr255 Shown(const LString& text) const;

    bool mSymbol = false;   // the symbol family is in force
};
