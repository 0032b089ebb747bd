/*
 * Each drawing call appends one record to a single vector, in call order, so a test can check what
 * was drawn and in which sequence. The font calls draw nothing: they leave a size and a symbol
 * flag that later metrics, measuring and plain text runs depend on. A font therefore has to be
 * applied before text is measured or drawn. Texture text takes its symbol flag from the call
 * instead.
 */
#pragma once
// A label port for host tests: text size decides the metrics (ascent = size, descent =
// size / 4, every character size * 2 / 3 pixels wide) and every drawing call is recorded.
#include <string>
#include <vector>

#include "scene/labels/label_port.h"

namespace label_test {

// One record serves all kinds of call; a recording method fills just the fields its kind needs, so
// check what before reading the others.
struct Drawn {
    std::string what;   // "text", "symbol text", "triangle", "outline", "blend"
    std::string text;
    int32_t penV = 0, penH = 0;
    FPoint a, b, c;
    FRect rect;
    TFloatColour colour;
    bool outline = false;
    double lineWidth = 0.0;
    TRGBColor rgb;
};

class TestPort : public TLabelPort {
public:
    void ApplyFont(const TLabelFont& font, double scale) override {
        // The scaled size is truncated: 9 at scale 1.5 gives 13.
        size = int32_t(font.size * scale);
        symbol = false;
    }
    void ApplySymbolFont(const TLabelFont& font, double scale) override {
        size = int32_t(font.size * scale);
        symbol = true;
    }
    // Changes the size alone; the symbol flag stays as the last font call left it.
    void SetTextSize(int16_t s) override { size = s; }
    void GetFontMetrics(int16_t& ascent, int16_t& descent) override {
        ascent = int16_t(size);
        descent = int16_t(size / 4);
    }
    // The division comes last, so rounding happens once per run: five characters at size 10 give
    // 100 / 3 = 33, while five separate ones give 5 * 6 = 30.
    int32_t MeasureText(const LString& text) override { return text.Length() * size * 2 / 3; }
    bool UsesOpenGL() const override { return openGL; }
    void DrawTextRun(int32_t penV, int32_t penH, const LString& text, const TFloatColour& colour) override {
        Drawn d;
        d.what = symbol ? "symbol text" : "text";
        d.text.assign(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
        d.penV = penV;
        d.penH = penH;
        d.colour = colour;
        drawn.push_back(d);
    }
    void DrawTextureText(const TLabelFont&, bool isSymbol, int16_t, int16_t, const LString& text, int32_t, float v,
                         float h, const TFloatColour& colour) override {
        Drawn d;
        d.what = isSymbol ? "symbol texture" : "texture";
        d.text.assign(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
        // The position goes into a, vertical first; penV and penH stay 0 for texture text.
        d.a = FPoint{v, h};
        d.colour = colour;
        drawn.push_back(d);
    }
    void DrawTriangle(FPoint a, FPoint b, FPoint c, const TFloatColour& colour, bool outline, double lineWidth) override {
        Drawn d;
        d.what = "triangle";
        d.a = a;
        d.b = b;
        d.c = c;
        d.colour = colour;
        d.outline = outline;
        d.lineWidth = lineWidth;
        drawn.push_back(d);
    }
    void AddBlendRect(const FRect& rect) override {
        Drawn d;
        d.what = "blend";
        d.rect = rect;
        drawn.push_back(d);
    }
    void OutlineRect(const FRect& rect, const TRGBColor& colour) override {
        Drawn d;
        d.what = "outline";
        d.rect = rect;
        d.rgb = colour;
        drawn.push_back(d);
    }
    // Texture text is left out; look in drawn for it.
    std::vector<Drawn> Texts() const {
        std::vector<Drawn> out;
        for (const Drawn& d : drawn)
            if (d.what == "text" || d.what == "symbol text") out.push_back(d);
        return out;
    }

    int32_t size = 9;
    bool symbol = false;
    bool openGL = false;
    std::vector<Drawn> drawn;
};

inline LStr255 Text(const char* text) {
    LStr255 s;
    s.AssignRaw(text, std::char_traits<char>::length(text));
    return s;
}

}  // namespace label_test
