/*
 * Paints filled or framed outlines and round dots through the current port. Under OpenGL a dot is
 * built as a polygon and goes through the outline routine; under GDI it is the port's own ellipse.
 * Both routes clamp coordinates to the drawable range first.
 */
#include "ephemeris/drawing/win32/body_painting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ephemeris/drawing/screen/limb_outline.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/polygon.h"
#include "render/port/tavrin_gdi.h"

namespace {
constexpr int32_t kPresetFlat = 5;
}

void PaintOutline(const std::vector<FPoint>& outline, const TFloatColour& colour, bool fill) {
    TPolygon polygon;
    polygon.StopRecording();
    for (const FPoint& p : outline) {
        const FPoint q = ClampToDrawable(p);
        polygon.AddPoint(q.v, q.h);
    }
    if (fill)
        polygon.Paint(colour);
    else
        polygon.Frame(colour, 1.0f);
}

void PaintDot(FPoint centre, float diameter, const TRGBColor& colour) {
    // Written as a negation so that a NaN diameter is turned away along with zero and negative
    // ones.
    if (!(diameter > 0.0f)) return;
    TTavrinGDI& port = TTavrinGDI::Get();
    port.ResetPen();
    const FPoint c = ClampToDrawable(centre);
    const float r = diameter / 2.0f;
    if (TOpenGLDrawer* gl = port.GetDrawer()) {
        // A polygon of its own: the port's ellipse goes through the line pen and its clip.
        const int n = std::clamp(int(diameter), 12, 72);
        std::vector<FPoint> circle;
        // Running to n inclusive repeats the starting point and closes the circle: diameter 6
        // gives 12 steps of 30 degrees and 13 points, diameter 200 stops at 72 steps of 5 degrees.
        for (int i = 0; i <= n; ++i) {
            const double a = 2.0 * std::numbers::pi * i / n;
            circle.push_back(FPoint{float(c.v + r * std::sin(a)), float(c.h + r * std::cos(a))});
        }
        gl->SetMode(kPresetFlat);
        PaintOutline(circle, TFloatColour(colour.Red() / 65535.0f, colour.Green() / 65535.0f, colour.Blue() / 65535.0f, 1.0f),
                     true);
        return;
    }
    port.SetDrawColor(&colour);
    port.FillEllipse(FRect(c.v - r, c.h - r, c.v + r, c.h + r));
}
