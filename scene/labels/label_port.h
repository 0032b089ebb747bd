#pragma once
// What labels need of the drawing port: a font applied at a scale, its metrics, text
// widths, text runs and filled triangles. The scene's port provides it on either drawing
// path; tests measure and record through their own.
#include <cstdint>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include "render/colour/float_colour.h"

// A font face as labels hand it to the port: family name (empty: the face's kind decides),
// kind, point size and style.
struct TLabelFont {
    LStr255 name;
    int32_t kind = 1;   // the default family
    int32_t size = 9;
    int32_t style = 0;
};

class TLabelPort {
public:
    virtual ~TLabelPort() = default;

    // The face at size x scale (truncated); the symbol form takes the symbol family instead.
    virtual void ApplyFont(const TLabelFont& font, double scale) = 0;
    virtual void ApplySymbolFont(const TLabelFont& font, double scale) = 0;
    // Changes only the size of the font in force.
    virtual void SetTextSize(int16_t size) = 0;
    virtual void GetFontMetrics(int16_t& ascent, int16_t& descent) = 0;
    virtual int32_t MeasureText(const LString& text) = 0;

    // True while frames are drawn through OpenGL.
    virtual bool UsesOpenGL() const = 0;
    // The text with its top-left pen point on the GDI path.
    virtual void DrawTextRun(int32_t penV, int32_t penH, const LString& text, const TFloatColour& colour) = 0;
    // The text through the texture font (OpenGL path).
    virtual void DrawTextureText(const TLabelFont& font, bool symbol, int16_t ascent, int16_t descent,
                                 const LString& text, int32_t width, float v, float h, const TFloatColour& colour) = 0;
    virtual void DrawTriangle(FPoint a, FPoint b, FPoint c, const TFloatColour& colour, bool outline,
                              double lineWidth) = 0;
    // Keeps the rectangle opaque in pictures saved with transparency (OpenGL path).
    virtual void AddBlendRect(const FRect& rect) = 0;
    virtual void OutlineRect(const FRect& rect, const TRGBColor& colour) = 0;
};

// The application's label switches.
struct TLabelPreferences {
    uint8_t labelMarkers = 1;
    bool labelFading = true;
    bool showLabelPatches = false;   // outlines every claimed label rectangle
    bool gridLabelsAlongLines = false;   // grid labels turned along their lines, not upright
};
TLabelPreferences& GetLabelPreferences();
