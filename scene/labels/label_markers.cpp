/*
 * Computes the small triangle that ties a label to its object, and draws label and triangle
 * through the port. A label is drawn in a fixed order: the leading marker yields the text anchor,
 * the text yields its end point, and the trailing marker starts from that end. The sizes derive
 * from one unit that depends on the scale, and the functions that only compute geometry can be
 * used without a port.
 */
#include "scene/labels/label_markers.h"

#include <algorithm>

#include "foundation/core/numeric_convert.h"

namespace {

struct MarkerSizes {
    double gap, length, height, halfWidth;
};

// At scale 1 the unit is 1, giving gap 2, length 5, height 7 and half width 2.5; at scale 2 the
// unit is 1.2, giving 2.4, 6, 8.4 and 3.
MarkerSizes Sizes(double scale) {
    const double m = LabelMarkerUnit(scale);
    return {2.0 * m, 5.0 * m, 7.0 * m, 2.5 * m};
}

FPoint At(double v, double h) { return FPoint{float(v), float(h)}; }
FPoint Plus(FPoint p, double dv, double dh) { return At(p.v + dv, p.h + dh); }

void DrawMarkerTriangle(TLabelPort& port, const TLabelTriangle& t, double scale, const TFloatColour& colour) {
    if (port.UsesOpenGL()) port.AddBlendRect(t.Bounds());
    // The outline starts above scale 2: at scale 3 it is drawn 1.5 wide, at exactly 2 not at all.
    port.DrawTriangle(t.a, t.b, t.c, colour, scale > 2.0, 0.5 * scale);
}

}  // namespace

FRect TLabelTriangle::Bounds() const {
    return FRect(std::min({a.v, b.v, c.v}), std::min({a.h, b.h, c.h}), std::max({a.v, b.v, c.v}),
                 std::max({a.h, b.h, c.h}));
}

// Scale 0.5 gives 0.5, scales from 1 to about 1.67 stay at 1, and scale 3 gives 1.8.
double LabelMarkerUnit(double scale) { return scale < 1.0 ? scale : std::max(0.6 * scale, 1.0); }

// At scale 1 this is 2 + 1 + 7 = 10, the same distance ComputeLabelMarker puts between object and
// text for style 1: one and a half gaps plus the height. Each part is truncated on its own, so at
// scale 2 the sum is 4 + 2 + 8 = 14.
int32_t LabelMarkerWidth(bool markersOn, double scale) {
    const int32_t w0 = TruncateToInt32(2.0 * scale);
    if (!markersOn) return w0;
    return w0 + w0 / 2 + TruncateToInt32(7.0 * LabelMarkerUnit(scale));
}

void ReadLabelExtents(TLabelPort& port, int32_t& up, int32_t& down) {
    int16_t ascent = 0, descent = 0;
    port.GetFontMetrics(ascent, descent);
    // Ascent 10 and descent 3 give 7 up and 6 down. The same truncated third is used in both, so
    // the two always add up to ascent plus descent.
    up = ascent - ascent / 3;
    down = ascent / 3 + descent;
}

bool ComputeLabelMarker(float v, float h, int32_t style, double scale, TLabelTriangle& t, bool& hasTriangle,
                        FPoint& anchor) {
    const auto [g, L, H, W] = Sizes(scale);
    hasTriangle = style >= 1 && style <= 5;
    switch (style) {
        case 0:
            anchor = At(v, h + g);
            return true;
        case 1:
            // For an object at v 100, h 50 and scale 1 the tip is at (100, 51), the base runs from
            // (97.5, 58) to (102.5, 58) and the text starts at h 60.
            t.a = At(v, h + g / 2);
            t.b = Plus(t.a, -W, H);
            t.c = Plus(t.b, L, 0.0);
            anchor = At(v, double(t.a.h) + H + g);
            return true;
        case 2:
            t.a = At(v - 0.25 * H, h + g / 2);
            t.b = Plus(t.a, 0.5 * H - 0.866 * W, 0.866 * H + 0.5 * W);
            t.c = Plus(t.b, W, -1.732 * W);
            anchor = At(v, h + H + g);
            return true;
        case 3:
            t.a = At(v - 0.5 * H, h);
            t.b = Plus(t.a, 0.8 * H, W);
            t.c = Plus(t.b, 0.0, -L);
            anchor = At(v, h + L + g);
            return true;
        case 4:
            // Style 2 mirrored about the object's v: the v offsets change sign and the h offsets
            // stay. Style 5 mirrors style 3 in the same way, so a change to one of a pair belongs
            // in the other too.
            t.a = At(v + 0.25 * H, h + g / 2);
            t.b = Plus(t.a, 0.866 * W - 0.5 * H, 0.5 * W + 0.866 * H);
            t.c = Plus(t.b, -W, -1.732 * W);
            anchor = At(v, h + H + g);
            return true;
        case 5:
            t.a = At(v + 0.5 * H, h);
            t.b = Plus(t.a, -0.8 * H, W);
            t.c = Plus(t.b, 0.0, -L);
            anchor = At(v, h + L + g);
            return true;
        case 6:
            // No gap and no triangle here; ComputeTrailingMarker supplies the marker of this style
            // once the end of the text is known.
            anchor = At(v, h);
            return true;
        default:
            return false;
    }
}

bool ComputeTrailingMarker(int32_t style, double scale, FPoint& end, TLabelTriangle& t) {
    if (style != 6) return false;
    const auto [g, L, H, W] = Sizes(scale);
    // The corners are taken from the old end, so end may move only afterwards. With end at (100,
    // 80) and scale 1 the base stands at h 82, the tip at (100, 89), and end becomes (100, 89).
    t.a = At(end.v + W, end.h + g);
    t.b = Plus(t.a, -W, H);
    t.c = Plus(t.b, -W, -H);
    end = At(end.v, end.h + H + g);
    return true;
}

void DrawLabelMarker(TLabelPort& port, float v, float h, int32_t style, double scale, const TFloatColour& colour,
                     FPoint& anchor) {
    TLabelTriangle t;
    bool hasTriangle = false;
    if (!ComputeLabelMarker(v, h, style, scale, t, hasTriangle, anchor)) return;
    if (hasTriangle) DrawMarkerTriangle(port, t, scale, colour);
}

void DrawLabelText(TLabelPort& port, float v, float h, const LString& text, const TLabelFont& font, double scale,
                   const TFloatColour& colour, FPoint& end, bool symbol) {
    if (symbol) port.ApplySymbolFont(font, scale);
    else port.ApplyFont(font, scale);
    int16_t ascent = 0, descent = 0;
    // Metrics and width belong to the font in force, so both are read after the font has been
    // applied.
    port.GetFontMetrics(ascent, descent);
    const int32_t width = port.MeasureText(text);
    end = At(v, double(h) + width);
    if (port.UsesOpenGL()) {
        port.DrawTextureText(font, symbol, ascent, descent, text, width, v, h, colour);
    } else {
        // The third of the ascent is added here, in line with ReadLabelExtents; the texture path
        // gets v unchanged along with the metrics.
        port.DrawTextRun(TruncateToInt32(double(v) + ascent / 3), TruncateToInt32(double(h)), text, colour);
    }
}

void DrawTrailingMarker(TLabelPort& port, float, int32_t style, double scale, const TFloatColour& colour, FPoint& end) {
    TLabelTriangle t;
    if (ComputeTrailingMarker(style, scale, end, t)) DrawMarkerTriangle(port, t, scale, colour);
}

void DrawLabelAtPoint(TLabelPort& port, float v, float h, const LString& text, int32_t style, const TLabelFont& font,
                      const TFloatColour& colour, double scale) {
    if (text.Length() == 0) return;
    // Starts at the object point because a style outside 0 to 6 leaves the anchor untouched; the
    // text is then drawn right there without a marker.
    FPoint anchor{v, h};
    DrawLabelMarker(port, v, h, style, scale, colour, anchor);
    FPoint end;
    DrawLabelText(port, anchor.v, anchor.h, text, font, scale, colour, end, false);
    DrawTrailingMarker(port, v, style, scale, colour, end);
}

void DrawSymbolLabelAtPoint(TLabelPort& port, float v, float h, const LString& text, int32_t style,
                            const TLabelFont& font, const TFloatColour& colour, double scale) {
    if (text.Length() == 0) return;
    FPoint anchor{v, h};
    DrawLabelMarker(port, v, h, style, scale, colour, anchor);
    LStr255 first;
    first.AssignRaw(text.TextPtr(), 1);
    FPoint end;
    DrawLabelText(port, anchor.v, anchor.h, first, font, scale, colour, end, true);
    if (text.Length() > 1) {
        LStr255 rest;
        rest.AssignRaw(text.TextPtr() + 1, size_t(text.Length() - 1));
        // The rest continues where the symbol ended. The start is passed by value, so end can
        // serve as input and result of the same call; for a single character it keeps the symbol's
        // end.
        DrawLabelText(port, end.v, end.h, rest, font, scale, colour, end, false);
    }
    DrawTrailingMarker(port, v, style, scale, colour, end);
}
