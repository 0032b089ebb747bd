// The port's primitives that carry their own float colour, and the choice between the
// OpenGL drawer and GDI.
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/opengl_text.h"
#include "render/port/polygon.h"
#include "render/port/tavrin_gdi.h"
#include <GL/gl.h>

// Activity is tested only here: an inactive drawer counts as none and sends the primitives to GDI.
// The drawer is not owned.
void TTavrinGDI::UseGLContext(TOpenGLDrawer* drawer) { mDrawer = drawer != nullptr && drawer->IsActive() ? drawer : nullptr; }

void TTavrinGDI::SetRecordingPolygon(TPolygon* polygon) { mRecordingPolygon = polygon; }

// True means the point went into the polygon, which tells the line primitives to draw nothing
// themselves.
bool TTavrinGDI::RecordPolygonPoint(FPoint point) {
    if (mRecordingPolygon == nullptr) return false;
    mRecordingPolygon->AddPoint(point.v, point.h);
    return true;
}

void TTavrinGDI::DrawLine(FPoint from, FPoint to, const TFloatColour& colour, float width, uint16_t stipple) {
    // Both ends must be recorded, so this result is dropped and the one for the second point
    // decides whether to return.
    RecordPolygonPoint(from);
    if (RecordPolygonPoint(to)) return;
    if (mDrawer != nullptr) {
        mDrawer->DrawLine(from, to, colour, width, stipple);
        return;
    }
    // The GDI path works through the port, so the port's pen size and location stay changed after
    // the call.
    SetPenSize(FPoint{width, width});
    colour.ApplyAsForeColour();
    MovePenToF(from);
    DrawLineToF(to);
}

void TTavrinGDI::FillQuad(FPoint p1, FPoint p2, FPoint p3, FPoint p4, int32_t preset, const TFloatColour& colour) {
    if (mDrawer != nullptr) {
        mDrawer->DisableTexturing();
        mDrawer->SetMode(preset);
        glColor4f(colour.red, colour.green, colour.blue, colour.alpha);
        glBegin(GL_QUADS);
        // Points are held as (v, h), while OpenGL takes x first, hence the swap.
        for (FPoint p : {p1, p2, p3, p4}) glVertex2f(p.h, p.v);
        glEnd();
        return;
    }
    TPolygon quad;
    // The first corner is added again at the end to close the outline.
    for (FPoint p : {p1, p2, p3, p4, p1}) quad.AddPoint(p.v, p.h);
    quad.StopRecording();
    quad.Paint(colour);
}

void TTavrinGDI::DrawTriangle(FPoint p1, FPoint p2, FPoint p3, int32_t preset, const TFloatColour& colour,
                              bool outline, float width) {
    if (mDrawer != nullptr) {
        mDrawer->DisableTexturing();
        mDrawer->SetMode(preset);
        glColor4f(colour.red, colour.green, colour.blue, colour.alpha);
        if (outline) {
            mDrawer->SetLineWidth(width);
            glBegin(GL_LINE_STRIP);
            for (FPoint p : {p1, p2, p3, p1}) glVertex2f(p.h, p.v);
            glEnd();
            // Line width is lasting OpenGL state, so it is put back to 1 for whatever is drawn
            // next.
            mDrawer->SetLineWidth(1.0f);
        } else {
            glBegin(GL_TRIANGLES);
            for (FPoint p : {p1, p2, p3}) glVertex2f(p.h, p.v);
            glEnd();
        }
        return;
    }
    TPolygon triangle;
    for (FPoint p : {p1, p2, p3, p1}) triangle.AddPoint(p.v, p.h);
    triangle.StopRecording();
    if (outline)
        triangle.Frame(colour, 1.0f);
    else
        triangle.Paint(colour);
}

void TTavrinGDI::FillPolygonPoints(const POINT* points, int count) {
    // Fewer than three points enclose no area.
    if (mDC == nullptr || count < 3) return;
    if (mBrushStale) RealizeBrush();
    // The shared solid brush and the pattern brushes take their colour from the context's text
    // colour, so a current brush alone is not enough.
    if (mTextColourStale) RealizeTextColour();
    HGDIOBJ previous = SelectObject(mDC, GetStockObject(NULL_PEN));
    Polygon(mDC, points, count);
    // Putting the realised pen back keeps mPenStale truthful: a later line can use the pen without
    // making it again.
    SelectObject(mDC, previous);
}

// Needs a drawer in force and a current port, since both are used without a test.
void TTavrinGDI::DrawPStringGL(const unsigned char* text) {
    GrafPtr port = GetCurrentPort();
    mDrawer->SetMode(4);
    mDrawer->DisableTexturing();
    TFloatColour colour;
    colour.SetFromForeColour();
    // Has to come before glRasterPos2i, which latches the current colour for the glyph bitmaps; a
    // later glColor call would not change them.
    glColor4f(colour.red, colour.green, colour.blue, 1.0f);
    glRasterPos2i(port->pen.location.h, port->pen.location.v);
    const std::string font(reinterpret_cast<const char*>(mFontName.TextPtr()), mFontName.Length());
    if (DrawTextWithFontLists(font, port->textSize, port->textStyle, text)) return;
    // No glyph lists on this driver: the same text as a texture, anchored on the baseline.
    FontMetricsRecord metrics;
    GetFontMetrics(metrics);
    // The first byte of the text is its length, and the characters start after it.
    const std::string s(reinterpret_cast<const char*>(text + 1), text[0]);
    // In whole numbers, a pen at v 100 with an ascent of 12 gives 100 - 12 + 24 / 3 = 96, a third
    // of the ascent above the pen.
    const FPoint anchor{float(port->pen.location.v - metrics.ascent + metrics.ascent * 2 / 3),
                        float(port->pen.location.h)};
    DrawTextWithTextureFont(font, port->textSize != 0 ? port->textSize : 12, metrics.ascent, metrics.descent,
                            port->textStyle, s, MeasurePString(text), anchor, colour, 0.0);
}
