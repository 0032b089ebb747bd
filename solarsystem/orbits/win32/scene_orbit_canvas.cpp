/*
 * Draws orbit segments, node and pericentre markers, and trail lines and dots into the current
 * port. The shape methods ask for the OpenGL drawer at each call and, when there is none, draw
 * with the port's pen instead. Segments and trails bring their colours as arguments, while
 * triangles and strokes use the one last given to SetColour, which must therefore come first.
 * Points hold v before h, but OpenGL is given h as x and v as y.
 */
#include "solarsystem/orbits/win32/scene_orbit_canvas.h"

#include <GL/gl.h>

#include "foundation/core/numeric_convert.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/line_pen.h"
#include "render/port/polygon.h"
#include "render/port/tavrin_gdi.h"

namespace {
constexpr int32_t kLinePreset = 8;
constexpr int32_t kFillPreset = 13;

// A null result tells the caller to take the port's path. Otherwise the drawer is left in line
// mode, untextured and at the given width, so this must run before glBegin.
TOpenGLDrawer* LineDrawer(float width) {
    TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer();
    if (gl == nullptr) return nullptr;
    gl->SetMode(kLinePreset);
    gl->DisableTexturing();
    gl->SetLineWidth(width);
    return gl;
}

// Maps 16-bit channels to 0..1, so 0xCCCC becomes 0.8; alpha is opaque throughout.
void GLColour(const TRGBColor& c) { glColor4f(c.Red() / 65535.0f, c.Green() / 65535.0f, c.Blue() / 65535.0f, 1.0f); }

// Whole pixels for the port; far points keep their side.
void MoveTo(FPoint p) { TTavrinGDI::Get().MovePenTo(SaturateToInt16(p.h), SaturateToInt16(p.v)); }
void LineTo(FPoint p) { TTavrinGDI::Get().DrawLineTo(SaturateToInt16(p.h), SaturateToInt16(p.v)); }
}  // namespace

void TSceneOrbitCanvas::SetPenSize(int16_t width, int16_t height) {
    TTavrinGDI::Get().SetPenSize(FPoint{float(height), float(width)});
}

void TSceneOrbitCanvas::SetColour(const TRGBColor& colour) {
    mColour = colour;
    // Points at the member, which lives as long as the canvas, and not at the caller's argument.
    TTavrinGDI::Get().SetDrawColor(&mColour);
}

void TSceneOrbitCanvas::DrawSegment(FPoint from, const TRGBColor& fromColour, FPoint to, const TRGBColor& toColour) {
    if (LineDrawer(1.0f) != nullptr) {
        glBegin(GL_LINES);
        GLColour(fromColour);
        glVertex2f(from.h, from.v);
        GLColour(toColour);
        glVertex2f(to.h, to.v);
        glEnd();
        return;
    }
    gLinePen.MoveTo(from);
    DrawColoredLine(to);
}

void TSceneOrbitCanvas::FillTriangle(FPoint a, FPoint b, FPoint c) {
    if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) {
        gl->SetMode(kFillPreset);
        gl->DisableTexturing();
        glBegin(GL_TRIANGLES);
        GLColour(mColour);
        for (FPoint p : {a, b, c}) glVertex2f(p.h, p.v);
        glEnd();
        return;
    }
    // Declared ahead of the moves, so that the outline is recorded between here and StopRecording;
    // the last line back to a closes it before painting.
    TPolygon outline;
    MoveTo(a);
    LineTo(b);
    LineTo(c);
    LineTo(a);
    outline.StopRecording();
    outline.Paint(TFloatColour::FromRGB(mColour));
}

void TSceneOrbitCanvas::FrameTriangle(FPoint a, FPoint b, FPoint c) {
    if (LineDrawer(1.0f) != nullptr) {
        // The side c-a lies on the orbit line, which is drawn anyway.
        glBegin(GL_LINE_STRIP);
        GLColour(mColour);
        for (FPoint p : {a, b, c}) glVertex2f(p.h, p.v);
        glEnd();
        return;
    }
    // Unlike the strip above, this path draws all three sides, starting and ending at b.
    MoveTo(b);
    LineTo(c);
    LineTo(a);
    LineTo(b);
}

void TSceneOrbitCanvas::DrawStroke(FPoint from, FPoint to) {
    if (TOpenGLDrawer* gl = LineDrawer(2.0f)) {
        glBegin(GL_LINES);
        GLColour(mColour);
        glVertex2f(from.h, from.v);
        glVertex2f(to.h, to.v);
        glEnd();
        // Puts the width back to 1, so that the stroke's 2 does not carry over to later lines.
        gl->SetLineWidth(1.0f);
        return;
    }
    // Holds the port's pen until the function returns, which undoes the 2 by 2 size set next.
    StPenColorSaver saved;
    TTavrinGDI::Get().SetPenSize(FPoint{2.0f, 2.0f});
    MoveTo(from);
    LineTo(to);
}

void TSceneOrbitCanvas::DrawTrailLine(FPoint from, FPoint to, const TRGBColor& colour) {
    // Called only for the line state it sets; the result is not needed, since the clipped line is
    // drawn either way.
    LineDrawer(1.0f);
    DrawClippedLine(from, to, TFloatColour::FromRGB(colour), 1.0f, 0);
}

void TSceneOrbitCanvas::DrawTrailDot(FPoint centre, const TRGBColor& colour, int32_t size) {
    if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) {
        gl->DisableTexturing();
        gl->DrawStar(centre, float(size), TFloatColour::FromRGB(colour), mInverted);
        return;
    }
    const int32_t half = size / 2;
    // The corner is cut to whole pixels: size 4 about h 10.7 gives 8.7, so the dot runs from 8 to
    // 12.
    const float left = float(TruncateToInt32(centre.h - half)), top = float(TruncateToInt32(centre.v - half));
    TTavrinGDI::Get().FillEllipse(FRect(top, left, top + size, left + size));
}

bool TSceneOrbitCanvas::Contains(FPoint point) const { return gLinePen.IsInside(point); }
